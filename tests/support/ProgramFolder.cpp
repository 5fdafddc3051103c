/*
 * Lays out a temporary program folder, puts a template database into it and lets tests make chosen
 * writes fail. The order matters: the folder sets gProgrammPfad, then the database file is copied,
 * and only then is the data module created.
 */
#include "support/ProgramFolder.h"

#include "base/ProgramPaths.h"
#include "base/QIRVariable.h"
#include "db/Table.h"
#include "platform/SecretStore.h"
#include "support/Folders.h"

#include <filesystem>

// QTemporaryDir replaces the XXXXXX, so each test gets a folder of its own.
ProgramFolder::ProgramFolder() : folder(QDir::temp().filePath("Vorta Prüfung-XXXXXX"))
{
    gProgrammPfad = folder.path() + '/';
    gSettings = {};
    SecretStore::useMemoryOnly();

    QDir(folder.path()).mkdir("data");
    for (const QFileInfo& entry : QDir(buildPath("program")).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        // Tests add scripts and change settings; what they only read is linked.
        if (entry.fileName() == "SQL" || entry.fileName() == "log")
            std::filesystem::copy(entry.filesystemFilePath(), path(entry.fileName()).toStdString(),
                                  std::filesystem::copy_options::recursive);
        else
            QFile::link(entry.filePath(), path(entry.fileName()));
    }
}

ProgramFolder::~ProgramFolder()
{
    // The data module goes first, while its database file still exists; the member `folder` is
    // removed after this body.
    DBXDAOFacotry.reset();
    gProgrammPfad.clear();
}

void ProgramFolder::addDatabase() const
{
    // QFile::copy does not overwrite, so a second call for the same folder throws.
    if (!QFile::copy(buildPath("tests/template.fdb"), ProgramPaths::databaseFile()))
        throw Error("The template database cannot be copied.");
}

DatabaseTest::DatabaseTest()
{
    folder.addDatabase();
    DBXDAOFacotry = std::make_unique<TDBXDAOFacotry>();
}

void DatabaseTest::createGenerator(const QString& table, int pVereinID)
{
    database().execute("CREATE GENERATOR " + generatorName(table, pVereinID));
}

void DatabaseTest::refuse(const QString& write, const QString& table, const QString& condition)
{
    // The trigger names this exception, so it has to exist first.
    database().execute("CREATE OR ALTER EXCEPTION REFUSED 'verweigert'");
    // The trigger is named after the table alone, so a table takes one refusal per test:
    // stopRefusing() switches the trigger off but does not drop it.
    database().execute(QString("CREATE TRIGGER REFUSE_%1 FOR %1 BEFORE %2 AS BEGIN IF (%3) THEN EXCEPTION REFUSED; END")
                           .arg(table, write, condition));
}

void DatabaseTest::stopRefusing(const QString& table)
{
    database().execute("ALTER TRIGGER REFUSE_" + table + " INACTIVE");
}
