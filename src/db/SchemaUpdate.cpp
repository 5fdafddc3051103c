/*
 * Brings the database to the schema that the program expects, by numbered scripts from the SQL
 * folder and by direct checks of the catalogue. updateTable takes the whole database through the
 * versions one by one, and runOnce counts the finished statements in SCHEMA_UPDATE, so that an
 * interrupted update resumes where it stopped. updateTableDate applies only the club scripts to
 * one club and keeps no such count. addMissingSchema needs no version, as it looks for each table,
 * column or index before it changes anything.
 */
#include "db/SchemaUpdate.h"

#include "base/ProgramPaths.h"
#include "base/QIRVariable.h"
#include "db/SqlScript.h"
#include "db/Table.h"
#include "platform/Encoding.h"
#include "platform/Files.h"

#include <QFile>
#include <QRegularExpression>

namespace {

const QString ClubPlaceholder = "%VEREIN_NUMMER%";
const QString ClubScript = "update_verein_tabledata_%1.sql";

/// Empty when there is no such script.
QString scriptPath(const QString& pattern, int version)
{
    const QString path = pathIgnoringCase(ProgramPaths::sqlFolder(), pattern.arg(version));
    return QFile::exists(path) ? path : QString();
}

QStringList statementsOf(const QString& pattern, int version)
{
    const QString path = scriptPath(pattern, version);
    return path.isEmpty() ? QStringList() : readSQL(path);
}

QStringList clubStatements(int version, int pVereinID)
{
    // Statements without the placeholder are left out, and the placeholder takes the club's ID,
    // not its number. The count that runOnce keeps for a club therefore refers to this filtered
    // list.
    QStringList statements = statementsOf(ClubScript, version).filter(ClubPlaceholder);
    return statements.replaceInStrings(ClubPlaceholder, QString::number(pVereinID), Qt::CaseInsensitive);
}

void updateGenerators(sql::Connection& db, int version, const std::vector<int>& clubs)
{
    const QString path = scriptPath("update_generator_%1.txt", version);
    if (path.isEmpty())
        return;
    for (const QString& table :
         decodeUnmarkedText(readFile(path)).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
        for (const int club : clubs) {
            // The test makes a repeated run harmless, which matters because this step is not
            // counted in SCHEMA_UPDATE.
            if (const QString generator = generatorName(table.toUpper(), club); !db.hasGenerator(generator))
                db.execute("CREATE GENERATOR " + generator);
        }
    }
}

/// Runs those statements of a script that no earlier run has done.
void runOnce(sql::Connection& db, const QString& script, const QStringList& statements)
{
    if (statements.isEmpty())
        return;
    if (!db.hasTable("SCHEMA_UPDATE"))
        db.execute("CREATE TABLE SCHEMA_UPDATE (SCRIPT VARCHAR(100) NOT NULL PRIMARY KEY, DONE INTEGER NOT NULL)");

    // DONE is both the number of finished statements and the index of the next one: with 3 of 5
    // done, the loop goes on with statements[3], the fourth. A script that has run somewhere must
    // therefore keep the order of its statements; new ones can only go at the end.
    for (int done = db.scalar("SELECT DONE FROM SCHEMA_UPDATE WHERE SCRIPT = ?", {script}).toInt();
         done < statements.size(); ++done) {
        try {
            // The count and the statement share a transaction, so a failing statement takes its
            // count back with it and is tried again on the next run.
            sql::Transaction transaction(db);
            db.execute("UPDATE OR INSERT INTO SCHEMA_UPDATE (SCRIPT, DONE) VALUES (?, ?)", {script, done + 1});
            db.execute(statements[done]);
            transaction.commit();
        } catch (const Error& error) {
            throw Error(QString("%1, Anweisung %2: %3").arg(script, QString::number(done + 1), errorText(error)));
        }
    }
}

} // namespace

void updateTable(sql::Connection& db, int pDateiVersion)
{
    // The given version is the one already reached: from 3 with a current version of 5, the
    // scripts 4 and 5 run. A negative number starts at script 1, and one above the current version
    // runs nothing.
    for (int version = std::clamp(pDateiVersion, 0, CurrentDateiVersion) + 1; version <= CurrentDateiVersion;
         ++version) {
        const auto run = [&](const QString& pattern) {
            runOnce(db, pattern.arg(version), statementsOf(pattern, version));
        };
        run("update_table_%1.sql");
        const auto clubs = db.list("SELECT ID FROM VEREIN ORDER BY REGISTER_JAHR, NAME", {},
                                   [](const Row& row) { return row.integer("ID"); });
        updateGenerators(db, version, clubs);
        run("update_tabledata_%1.sql");
        // Club and script together form the name in SCHEMA_UPDATE, so each club has its own count
        // and a failure at one does not repeat the statements of those before it.
        for (const int club : clubs)
            runOnce(db, QString("%1, Verein %2").arg(ClubScript.arg(version)).arg(club), clubStatements(version, club));
    }
}

void updateTableDate(sql::Connection& db, int pDateiVersion, int pVereinID)
{
    // One transaction spans all versions, so the club gets every step or none. A second call with
    // the same version would run the statements again.
    sql::Transaction transaction(db);
    for (int version = std::max(pDateiVersion, 0); version < CurrentDateiVersion; ++version) {
        for (const QString& statement : clubStatements(version + 1, pVereinID))
            db.execute(statement);
    }
    transaction.commit();
}

void addMissingSchema(sql::Connection& db)
{
    // VereinDAO::deleteVerein depends on this primary key: UPDATE OR INSERT without a MATCHING
    // clause finds the row to replace by it.
    if (!db.hasTable("VERGEBENE_NUMMERN"))
        db.execute("CREATE TABLE VERGEBENE_NUMMERN (VEREIN_NUMMER VARCHAR(100) NOT NULL, VEREIN_TYPE_ID INTEGER NOT "
                   "NULL, REGISTER_JAHR INTEGER NOT NULL, TABELLE VARCHAR(31) NOT NULL, LETZTE BIGINT NOT NULL, "
                   "CONSTRAINT PK_VERGEBENE_NUMMERN PRIMARY KEY (VEREIN_NUMMER, VEREIN_TYPE_ID, REGISTER_JAHR, "
                   "TABELLE))");
    // What the last take-over wrote into a year, so that the next one keeps what the year changed since. Each statement
    // is whole or not done, so a start that is killed before the index leaves it to the next.
    if (!db.hasTable("UEBERNAHME_WERT"))
        db.execute("CREATE TABLE UEBERNAHME_WERT (VEREIN_ID INTEGER NOT NULL, SCHLUESSEL VARCHAR(500) NOT NULL, "
                   "WERT VARCHAR(2000) NOT NULL)");
    if (db.scalar("SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'UEBERNAHME_WERT_BY_VEREIN'").isNull())
        db.execute("CREATE INDEX UEBERNAHME_WERT_BY_VEREIN ON UEBERNAHME_WERT (VEREIN_ID)");
    for (const QString table : {"BUCHUNG", "STAMMDATEN"}) {
        if (!db.hasColumn(table, "IS_PAUSCHAL"))
            db.execute("ALTER TABLE " + table + " ADD IS_PAUSCHAL INTEGER");
    }
    // A receipt states the club's whole purpose, which the master data hold with up to 200 characters.
    constexpr int PurposeLength = 200;
    // Firebird keeps a column's length with its domain in RDB$FIELDS, hence the join. The value is
    // null if the column does not exist, and then nothing is altered.
    const Value purposeLength =
        db.scalar("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R "
                  "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                  "WHERE R.RDB$RELATION_NAME = 'SPEND_QUITTUNG' AND R.RDB$FIELD_NAME = 'BEMERKUNG'");
    // The column is only ever widened: a length of 100 becomes 200, while 200 or 255 stays.
    if (!purposeLength.isNull() && purposeLength.toInt() < PurposeLength) {
        sql::Transaction transaction(db);
        db.execute(QString("ALTER TABLE SPEND_QUITTUNG ALTER COLUMN BEMERKUNG TYPE VARCHAR(%1)").arg(PurposeLength));
        transaction.commit();
    }
}
