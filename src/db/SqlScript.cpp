/*
 * Cuts script files into statements and runs them against a database under a provisional name,
 * which a final rename turns into the requested one. An error in a script gains the script's name
 * and ends the run.
 */
#include "db/SqlScript.h"

#include "base/ProgramPaths.h"
#include "platform/Encoding.h"
#include "platform/Files.h"

#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>

namespace {

void runScripts(sql::Connection& db, const QFileInfoList& scripts)
{
    for (const QFileInfo& script : scripts) {
        try {
            sql::Transaction transaction(db);
            for (const QString& statement : readSQL(script.filePath()))
                db.execute(statement);
            transaction.commit();
        } catch (const Error& error) {
            throw Error(script.fileName() + ": " + errorText(error));
        }
    }
}

} // namespace

QStringList readSQL(const QString& pFilename)
{
    static const QRegularExpression comment("--[^\n]*");
    QStringList statements = decodeUnmarkedText(readFile(pFilename)).split('^');
    // The lambda strips comments from its own copy, just to test for emptiness: a last piece like
    // "\n-- end\n" is dropped, while kept statements still hold their comments.
    statements.removeIf([](QString statement) { return statement.remove(comment).trimmed().isEmpty(); });
    return statements;
}

void createDatabase(const QString& path, const sql::Login& login)
{
    const QDir folder(ProgramPaths::sqlFolder() + "/create");
    const QFileInfoList scripts = folder.entryInfoList({"*.sql"}, QDir::Files, QDir::Name);
    if (scripts.isEmpty())
        throw Error(QString("Im Ordner %1 fehlen die Skripte für eine neue Datenbank.").arg(folder.path()));

    const QString unfinished = path + ".neu";
    QFile::remove(unfinished);
    const auto cleanUp = qScopeGuard([&] { QFile::remove(unfinished); });
    {
        // The block ends the connection's life before the rename. If a script throws, the
        // connection, declared after the guard, is destroyed first and the file removed
        // afterwards.
        sql::Connection db(unfinished, login, sql::Connection::Mode::Create);
        runScripts(db, scripts);
    }
    if (QFile file(unfinished); !file.rename(path))
        throw Error(QString("Die Datenbank %1 kann nicht angelegt werden: %2").arg(path, file.errorString()));
}
