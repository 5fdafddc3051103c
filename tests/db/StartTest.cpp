/*
 * Starts the database layer on a temporary program folder and checks what each start creates,
 * repairs or refuses. A test first brings the folder into some state, by scripts, an ini file or
 * changed tables, then calls start() and looks at the files and rows. Tests of older databases
 * take a current one and remove what an update has to bring back. The factory is global, so every
 * start replaces the one before.
 */
#include "base/ProgramPaths.h"
#include "base/QIRUtils.h"
#include "db/DAO_Inventar.h"
#include "db/DAO_Uebernahme.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "support/ClubTest.h"

namespace {

class Start : public testing::Test {
protected:
    static void start()
    {
        // The old factory must be gone before the new one opens the same database; assigning alone
        // would build the new one first. If the constructor throws, the pointer stays null until a
        // later start succeeds.
        DBXDAOFacotry.reset();
        DBXDAOFacotry = std::make_unique<TDBXDAOFacotry>();
    }
    void script(const QString& name, const QByteArray& text) const { replaceFile(folder.path("SQL/" + name), text); }
    static int iniVersion() { return IniFile(ProgramPaths::iniFile()).readInteger("QIR_Vorta", "DateiVersion", 0); }

    ProgramFolder folder;
};

TEST_F(Start, TheFirstStartMakesTheDatabaseWhollyOrNotAtAll)
{
    script("create/99_broken.sql", "NONSENSE");
    EXPECT_THAT(failureOf(start), HasText("99_broken.sql"));
    // A failed creation leaves no file behind, otherwise the next start would take a half-made
    // database for a finished one.
    EXPECT_THAT(QDir(ProgramPaths::dataFolder()).entryList(QDir::Files), IsEmpty());

    QFile::remove(folder.path("SQL/create/99_broken.sql"));
    start();
    EXPECT_EQ(DBXDAOFacotry->lastClub.nummer, "13156789");
    EXPECT_TRUE(gIsNeuInstallation && gHitergrundBilder);

    QIRVerein = createClub("7/8");
    gHitergrundBilder = false;
    writeIniFile();
    // With the club gone from memory, its number can reach the next start only through what was
    // stored.
    QIRVerein.reset();
    start();
    EXPECT_EQ(DBXDAOFacotry->lastClub.nummer, "7/8");
    EXPECT_FALSE(gIsNeuInstallation || gHitergrundBilder);
}

TEST_F(Start, NamesWhatIsInTheWayAndReplacesNothing)
{
    replaceFile(ProgramPaths::databaseFile(), "not a database");
    EXPECT_THAT(failureOf(start), HasText("VEREINSDATEN.FDB kann nicht geöffnet werden"));
    EXPECT_EQ(readFile(ProgramPaths::databaseFile()), "not a database");

    QDir(ProgramPaths::dataFolder()).removeRecursively();
    EXPECT_THAT(failureOf(start), HasText("Datenordner"));
}

TEST_F(Start, AFailedUpdateGoesOnWhereItStopped)
{
    folder.addDatabase();
    start();
    const int first = createClub("1").ID, second = createClub("2").ID;
    // Without this column the database looks older, and the start has to add it again.
    database().execute("ALTER TABLE BUCHUNG DROP IS_PAUSCHAL");

    replaceFile(ProgramPaths::iniFile(), "[QIR_Vorta]\nVersion=0.9\nDateiVersion=26\n");
    // The ini file names 26 as done, so the update begins with 27; running this script would fail
    // the start.
    script("update_table_26.sql", "NEVER RUN");
    script("update_table_27.sql", "CREATE TABLE SPUR (N INTEGER, TEXT VARCHAR(20));^\r\n");
    script("update_generator_27.txt", "SPUR\r\n");
    // The byte \xfc is ü in Latin-1 and not valid UTF-8; it has to arrive as "grün".
    script("update_tabledata_27.sql", "INSERT INTO SPUR VALUES (0, 'gr\xfcn')");
    // Runs for each club, with the placeholder replaced in either letter case. The DELETE after
    // the separator must have no effect, since the rows written before it are expected at the end.
    script("update_verein_tabledata_27.sql",
           "INSERT INTO SPUR VALUES (%VEREIN_NUMMER%, '%verein_nummer%')^ DELETE FROM SPUR");
    // The first statement is stored before the second fails, and the third is not reached.
    script("update_tabledata_28.sql", "INSERT INTO SPUR VALUES (8, 'a')^ BROKEN^ INSERT INTO SPUR VALUES (9, 'c')");
    EXPECT_THAT(failureOf(start), HasText("update_tabledata_28.sql, Anweisung 2"));
    // The ini version stays at 26 although 27 is done, so it alone cannot tell where to go on.
    EXPECT_EQ(iniVersion(), 26);

    script(
        "update_tabledata_28.sql",
        "INSERT INTO SPUR VALUES (8, 'a')^ UPDATE SPUR SET TEXT = 'b' WHERE N = 8^ INSERT INTO SPUR VALUES (9, 'c')");
    start();
    // One row each for 0, 8 and 9 shows that nothing ran twice. The "b" comes from statement 2
    // changing the row that the failed start had stored as "a".
    EXPECT_THAT(
        database().list("SELECT TEXT FROM SPUR ORDER BY N", {}, [](const Row& row) { return row.text("TEXT"); }),
        ElementsAre("grün", QString::number(first), QString::number(second), "b", "c"));
    EXPECT_TRUE(database().hasGenerator(generatorName("SPUR", second)));
    EXPECT_TRUE(database().hasColumn("BUCHUNG", "IS_PAUSCHAL"));
    writeIniFile();
    EXPECT_EQ(iniVersion(), CurrentDateiVersion);
}

TEST_F(Start, AnOlderDatabaseGetsRoomForTheWholePurposeOnAReceipt)
{
    folder.addDatabase();
    start();
    const auto purposes = [] {
        return database().list("SELECT BEMERKUNG FROM SPEND_QUITTUNG ORDER BY ID", {},
                               [](const Row& row) { return row.text("BEMERKUNG"); });
    };
    const auto store = [](int id, const QString& purpose) {
        database().execute("INSERT INTO SPEND_QUITTUNG (ID, SPENDER_ID, VEREIN_ID, BEMERKUNG) VALUES (?, 1, 1, ?)",
                           {id, purpose});
    };
    // Firebird does not shorten a VARCHAR column, so it is dropped and added anew at the old
    // width.
    database().execute("ALTER TABLE SPEND_QUITTUNG DROP BEMERKUNG");
    database().execute("ALTER TABLE SPEND_QUITTUNG ADD BEMERKUNG VARCHAR(50)");
    store(1, "Förderung des Sports");
    // Proves that the old width is in force; without this the test could pass with no widening at
    // all.
    EXPECT_FALSE(failureOf([&] { store(2, QString(51, 'x')); }).isEmpty());

    start();
    // The phrase has 37 characters, so six of them make 222, cut to 200. ID 2 is free, as the
    // failed insert left no row.
    const QString whole = QString("Förderung des Sports und der Jugend, ").repeated(6).left(200);
    store(2, whole);
    EXPECT_THAT(purposes(), ElementsAre("Förderung des Sports", whole));
}

TEST_F(Start, AnOlderDatabaseGetsRoomForWhatATakeOverWrote)
{
    folder.addDatabase();
    start();
    const auto hasIndex = [] {
        return !database()
                    .scalar("SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'UEBERNAHME_WERT_BY_VEREIN'")
                    .isNull();
    };
    database().execute("DROP TABLE UEBERNAHME_WERT");
    EXPECT_FALSE(failureOf([] { TakeOverRecordDAO::read(1); }).isEmpty());
    start();
    EXPECT_TRUE(hasIndex());
    // As a start leaves it that was killed after the table and before its index.
    database().execute("DROP INDEX UEBERNAHME_WERT_BY_VEREIN");
    start();
    EXPECT_TRUE(hasIndex());
    const std::map<QString, QString> record{{"Stammdaten|Rechtsform", "12"}, {"Saldo|100", "288824"}};
    TakeOverRecordDAO::replace(1, record);
    // A start on a complete database must keep the record, not make the table anew.
    start();
    EXPECT_EQ(TakeOverRecordDAO::read(1), record);
}

TEST_F(Start, AnOlderDatabaseLeavesTheSpecialDepreciationOfEarlierYearsOfItsAssetsUnrecorded)
{
    folder.addDatabase();
    start();
    database().execute("ALTER TABLE INVENTAR DROP S_VORJAHRE");
    database().execute("INSERT INTO INVENTAR (VEREIN_ID, ID, NUMMER, INVENTAR_ALT_ID) VALUES (1, 1, 400, 7)");

    start();
    EXPECT_TRUE(database().hasColumn("INVENTAR", "S_VORJAHRE"));
    // Earlier years stay unknown rather than zero: the added column is NULL in old rows, and the
    // DAO gives that as nullopt.
    EXPECT_EQ(InventarDAO(database()).getInventarByAltID(1, 7).value().SBetragVorjahre, std::nullopt);
}

} // namespace
