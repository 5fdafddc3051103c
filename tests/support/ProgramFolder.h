// A program folder of its own for one test, and the fixture for tests that need the database.
#pragma once

#include "db/DAOFactory_DBX.h"
#include "support/Testing.h"

#include <QTemporaryDir>

/// A temporary folder with the program's files and an empty data folder. While it lives it is `gProgrammPfad`.
/// Its path has a blank and an umlaut in it, as users' paths do.
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();

    QString path(const QString& relative) const { return folder.filePath(relative); }
    /// Puts a new database into the data folder, much quicker than the program's first start makes one.
    void addDatabase() const;

private:
    QTemporaryDir folder;
};

/// The data module is open on a new database: starting data, and no club.
class DatabaseTest : public testing::Test {
protected:
    DatabaseTest();

    /// Lets a club draw IDs without anything else of it being there.
    static void createGenerator(const QString& table, int pVereinID);
    /// Makes the database fail with "verweigert" on this kind of write to the table's rows that meet the condition,
    /// until stopRefusing().
    static void refuse(const QString& write, const QString& table, const QString& condition = "TRUE");
    static void stopRefusing(const QString& table);

    ProgramFolder folder;
};
