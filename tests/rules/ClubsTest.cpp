/*
 * Creates, changes and deletes clubs through singletons such as VereinBO and BuchungBO, then
 * checks what is left in the database, in the backup files and in the sums of the tax form.
 * Results are read back through the same singletons, by plain SQL or from a written file. Steps
 * within a test build on one another, so their order matters. QIRVerein is global and outlives a
 * single test, and backups of different clubs meet in one data folder, where their names can
 * collide.
 */
#include "base/ProgramPaths.h"
#include "platform/Files.h"
#include "platform/SecretStore.h"
#include "rules/BO_BetriebWirtschaft.h"
#include "rules/BO_Buchung.h"
#include "rules/BO_EUER.h"
#include "rules/BO_Inventar.h"
#include "rules/BO_Spend.h"
#include "rules/BO_Verein.h"
#include "support/ClubTest.h"

namespace {

class Clubs : public SampleClubTest {
protected:
    // Adds up the club's rows over whatever tables have a VEREIN_ID column, so a table added later
    // is counted without a change here.
    static int rowsOf(int club)
    {
        int rows = 0;
        // Firebird's system table lists the columns of every relation, which saves a hand-kept
        // list of tables.
        const auto tables =
            database().list("SELECT RDB$RELATION_NAME AS T FROM RDB$RELATION_FIELDS WHERE RDB$FIELD_NAME = 'VEREIN_ID'",
                            {}, [](const Row& row) { return row.text("T"); });
        // A table name cannot be a bound parameter, so it is joined into the statement; the club's
        // ID is bound.
        for (const QString& table : tables)
            rows += database().scalar("SELECT COUNT(*) FROM " + table + " WHERE VEREIN_ID = ?", {club}).toInt();
        return rows;
    }

    VereinBO& clubs = VereinBO::getInstance();
};

TEST_F(Clubs, AreCreatedAndDeletedWhollyAndAlone)
{
    // The name of 61 characters is what makes the first insert fail: once Vorsetzende is emptied,
    // the same record goes in.
    VereinDTO broken{.ID = clubs.getID(), .VereinType = {1}, .Vorsetzende = {.Name = QString(61, 'x')}};
    EXPECT_THROW(clubs.insertVerein(broken), Error);
    // A failed insert must leave no partial rows behind, and the ID stays usable for the second
    // attempt.
    EXPECT_EQ(rowsOf(broken.ID), 0);
    broken.Vorsetzende = {};
    clubs.insertVerein(broken);
    // The club read back has final IDs and the name of its type, where the inserted one had just
    // the type's number 1. The expected value is brought to that state before comparing.
    broken.giveFixedIDs();
    broken.VereinType.Bezeichnung = "Sportverein";
    EXPECT_EQ(clubs.getVerein(broken.ID), broken);

    // Counted before the deletion, so that the last check shows the other club kept its rows.
    const int rowsOfOther = rowsOf(broken.ID);
    clubs.deleteVerein(clubID);
    EXPECT_EQ(rowsOf(clubID), 0);
    // The club's own sequence is not a row, so rowsOf would not notice one left behind.
    EXPECT_FALSE(database().hasGenerator(generatorName("BUCHUNG", clubID)));
    EXPECT_EQ(rowsOf(broken.ID), rowsOfOther);
}

TEST_F(Clubs, NewIDsSkipThoseInUse)
{
    for (const int taken : {clubID, defaultAssignmentsID(ProgramYear)}) {
        // The sequence's next value would be the taken ID itself, so getID has to step over it to
        // taken + 1.
        database().execute(QString("SET GENERATOR SEQ_VEREIN TO %1").arg(taken - 1));
        EXPECT_EQ(clubs.getID(), taken + 1);
    }
    EXPECT_EQ(BuchungBO::getInstance().getNextBuchungID(clubID), 177);
}

TEST_F(Clubs, ThePinIsRememberedOnlyInTheSecretStore)
{
    changeStammdaten(
        [](StammdatenDTO& s) { s.ElsterZertifikatPasswort = "geheim-4711", s.IsZertifikatPinSpeihert = 1; });
    clubs.saveToFile(clubID);
    EXPECT_EQ(clubs.getVerein(clubID)->Stammdaten.ElsterZertifikatPasswort, "geheim-4711");
    EXPECT_FALSE(readFile(VereinBO::getSicherungsDateiName(*QIRVerein)).contains("geheim"));
    // The column is without the PIN although getVerein has just returned it, so it was read from
    // elsewhere.
    EXPECT_EQ(database().scalar("SELECT ZERTIFIKAT_PASSWORT FROM STAMMDATEN"), "");

    changeStammdaten([](StammdatenDTO& s) { s.IsZertifikatPinSpeihert = 0; });
    // The password is cleared as the flag is set again; otherwise saving could store it anew. A
    // PIN that had survived the switching off would then show up in the next check.
    changeStammdaten([](StammdatenDTO& s) { s.ElsterZertifikatPasswort.clear(), s.IsZertifikatPinSpeihert = 1; });
    EXPECT_EQ(clubs.getVerein(clubID)->Stammdaten.ElsterZertifikatPasswort, "");
}

// Characters that a file name cannot carry are percent-encoded, and so is the percent sign itself.
// That keeps "1/2" (1%2F2) apart from a club really numbered "1%2F2" (1%252F2), while umlauts and
// "€" stay as they are.
TEST(BackupName, IsTheClubsAloneAndFitsTheFileSystem)
{
    const ProgramFolder folder;
    const QString euro(1, QChar(0x20ac));
    const struct {
        QString nummer;
        QString name;
    } cases[] = {
        {"123-45-6", "2013_1_123-45-6_sicherung.xqir"},
        {"1_2", "2013_1_1_2_sicherung.xqir"},
        {"1/2", "2013_1_1%2F2_sicherung.xqir"},
        {"1\\2", "2013_1_1%5C2_sicherung.xqir"},
        {"1%2F2", "2013_1_1%252F2_sicherung.xqir"},
        {"1\t2\x7f", "2013_1_1%092%7F_sicherung.xqir"},
        {"Straße 5 " + euro, "2013_1_Straße 5 €_sicherung.xqir"},
    };
    for (const auto& [nummer, name] : cases) {
        EXPECT_EQ(VereinBO::sicherungsName({nummer, 1, 2013}), name) << nummer;
        EXPECT_TRUE(VereinBO::fileNamesFit({nummer, 1, 2013})) << nummer;
    }
    // 255 bytes are the limit of a name; "€" takes three of them. The longest name of a club's files is that of the
    // special prepayment sent, 16 bytes longer than the backup's: "2013_1_" + 72 × "€" +
    // "_Sondervorauszahlung_Elster.xml" takes 7 + 216 + 31 = 254 bytes.
    EXPECT_TRUE(VereinBO::fileNamesFit({euro.repeated(72), 1, 2013}));
    // One "€" more gives 7 + 219 + 31 = 257 bytes, which is over the limit.
    EXPECT_FALSE(VereinBO::fileNamesFit({euro.repeated(73), 1, 2013}));
    // Here the backup's own name would still fit, with 7 + 231 + 15 = 253 bytes. The number is
    // refused all the same, because the longest name decides.
    EXPECT_FALSE(VereinBO::fileNamesFit({euro.repeated(77), 1, 2013}));
}

class BackupNames : public DatabaseTest {
protected:
    // The tests set the global QIRVerein, which would otherwise carry their club into the next
    // test.
    ~BackupNames() override { QIRVerein.reset(); }

    // Gives the bare file name, or an empty string where no backup is found for the club.
    static QString found(const VereinDTO& club)
    {
        return QFileInfo(VereinBO::findSicherung(ProgramPaths::dataFolder(), {club.Nummer, 1, club.RegisterJahr}))
            .fileName();
    }

    VereinBO& clubs = VereinBO::getInstance();
};

TEST_F(BackupNames, AFileOfAnEarlierVersionIsFoundByTheClubThatItHoldsAndOutlivesTheClubWhoseNameItHasNow)
{
    // Earlier versions gave the holder's backup the name that the writer's has now.
    const struct {
        QString holder;
        QString writer;
        // The years differ because "1/2" is holder in one case and writer in the other; within one
        // year both cases would use the same club and files.
        int year;
    } cases[] = {{"1/2", "1_2", 2013}, {"1%2F2", "1/2", 2012}};
    for (const auto& [holderNummer, writerNummer, year] : cases) {
        SCOPED_TRACE(holderNummer.toStdString());
        const VereinDTO holder = createClub(holderNummer, year);
        const VereinDTO writer = createClub(writerNummer, year);
        const QString earlierName = ProgramPaths::earlierClubFileName(year, 1, holderNummer, "_sicherung.xqir");
        const QString holdersName = VereinBO::sicherungsName({holderNummer, 1, year});
        // The test rests on this collision: "1/2" formerly gave 2013_1_1_2_sicherung.xqir, which
        // is now the name for "1_2".
        ASSERT_EQ(earlierName, VereinBO::sicherungsName({writerNummer, 1, year}));
        clubs.savetoFile(holder.ID, ProgramPaths::dataFile(earlierName));
        // The content decides, not the name: the holder gets the file, and the writer, whose name
        // it bears, gets nothing.
        EXPECT_EQ(found(holder), earlierName);
        EXPECT_EQ(found(writer), "");

        QIRVerein = writer;
        // Saving the writer needs the occupied name, so the holder's file has to move to the
        // holder's present name first instead of being overwritten.
        clubs.saveToFile(writer.ID);
        EXPECT_EQ(found(writer), earlierName);
        EXPECT_EQ(found(holder), holdersName);
        EXPECT_EQ(readBackup(ProgramPaths::dataFile(earlierName)).Verein.Nummer, writerNummer);
        EXPECT_EQ(readBackup(ProgramPaths::dataFile(holdersName)).Verein.Nummer, holderNummer);

        // Where the holder has a backup under its own name already, the older one goes beside it.
        clubs.savetoFile(holder.ID, ProgramPaths::dataFile(earlierName));
        clubs.saveToFile(writer.ID);
        // For "1/2" this is "2013_1_1%2F2_sicherung (2).xqir"; the file under the plain name is
        // still the one found.
        const QString beside = QString(holdersName).replace(".xqir", " (2).xqir");
        EXPECT_EQ(readBackup(ProgramPaths::dataFile(beside)).Verein.Nummer, holderNummer);
        EXPECT_EQ(found(holder), holdersName);
        EXPECT_EQ(readBackup(ProgramPaths::dataFile(earlierName)).Verein.Nummer, writerNummer);

        // So does the backup of a club year deleted since, for when it is imported again.
        clubs.savetoFile(holder.ID, ProgramPaths::dataFile(earlierName));
        clubs.deleteVerein(holder.ID);
        // With the name free again, the displaced file can take it, even though the holder is no
        // longer in the database.
        ASSERT_TRUE(QFile::remove(ProgramPaths::dataFile(holdersName)));
        clubs.saveToFile(writer.ID);
        EXPECT_EQ(readBackup(ProgramPaths::dataFile(holdersName)).Verein.Nummer, holderNummer);
        EXPECT_EQ(readBackup(ProgramPaths::dataFile(earlierName)).Verein.Nummer, writerNummer);
    }
}

TEST_F(BackupNames, ADamagedFileIsFoundUnderEitherName)
{
    const VereinDTO slash = createClub("1/2");
    const VereinDTO underscore = createClub("1_2");
    // Cut-off XML does not tell whose backup it is, so both clubs that the name could stand for
    // are given the file.
    replaceFile(ProgramPaths::dataFile("2013_1_1_2_sicherung.xqir"), "<Verein");
    EXPECT_EQ(found(underscore), "2013_1_1_2_sicherung.xqir");
    EXPECT_EQ(found(slash), "2013_1_1_2_sicherung.xqir");
    EXPECT_THAT(clubs.uebernameFromFile(createClub("1/2", 2014).ID, ProgramPaths::dataFile(found(slash))),
                HasText("2013_1_1_2_sicherung.xqir konnte nicht eingelesen werden"));

    // Beside the club's own file, which is the later one, an earlier file of the club is not taken.
    QIRVerein = slash;
    clubs.saveToFile(slash.ID);
    replaceFile(VereinBO::getSicherungsDateiName(slash), "<Verein");
    // The earlier file is readable and written last, yet the damaged one under the club's own name
    // wins.
    clubs.savetoFile(slash.ID, ProgramPaths::dataFile("2013_1_1_2_sicherung.xqir"));
    EXPECT_EQ(found(slash), "2013_1_1%2F2_sicherung.xqir");
}

TEST_F(Clubs, DeletingTakesAlongWhatHangsOnARecord)
{
    BuchungBO& journal = BuchungBO::getInstance();
    BetriebWirtschaftBO& costs = BetriebWirtschaftBO::getInstance();
    SpendBO& donations = SpendBO::getInstance();
    const int donation = journal.getBuchungListByGKonto(clubID, 210).front().ID;
    // A receipt and a settlement are hung on the booking, so that deleting it has something to
    // take along.
    donations.insertSpendQuittung({.ID = 90, .BuchungID = donation, .VereinID = clubID});
    costs.insertAbrechnung({900, 1, "", donation, 1, clubID});
    journal.deleteBuchung(clubID, donation);
    EXPECT_FALSE(journal.getBuchung(clubID, donation) || donations.getSpendQuittung(clubID, 90)
                 || costs.getAbrechung(clubID, 900));

    const int asset = journal.getBuchungListByGKonto(clubID, Accounts::Inventory).front().InventarID;
    InventarBO::getInstance().deleteInventar(clubID, asset);
    EXPECT_THAT(journal.getBuchungListeByInventarID(clubID, asset), IsEmpty());

    double byAccount = 0;
    for (const PlanungDTO& line : costs.getPlanungList(clubID, 1)) {
        EXPECT_EQ(line.PlanBetrag, costs.getKostenstelleKontoGesamtSaldo(clubID, 1, line.KontoNummer));
        byAccount += line.PlanBetrag;
    }
    // The plan lines, added up by account, must give the cost centre's total; the tolerance allows
    // for rounding in the sum.
    EXPECT_NEAR(byAccount, costs.getKostenstelleGesamtSaldo(clubID, 1), 1e-6);
    // Without plans beforehand, the empty list after the deletion would prove nothing.
    ASSERT_THAT(costs.getPlanungJahrList(clubID, 1), Not(IsEmpty()));
    costs.deleteKostenstelle(clubID, costs.getKostenstelleByNummer(clubID, 1)->ID);
    EXPECT_THAT(costs.getPlanungJahrList(clubID, 1), IsEmpty());
    // Settlements outlive their cost centre, unlike its plans. Number 900 went with its booking
    // above, so these are others.
    EXPECT_THAT(costs.getAbrechnungListByKostenstelleNr(clubID, 1), Not(IsEmpty()));
}

class Euer : public ClubTest {
protected:
    void book(double amount, int counter)
    {
        BuchungBO& journal = BuchungBO::getInstance();
        journal.insertBuchung({.ID = journal.getNextBuchungID(clubID),
                               .Datum = {2013, 5, 1},
                               .Betrag = amount,
                               .GKontoNr = counter,
                               .FKontoNr = 100,
                               .WAnteil = 100,
                               .WBetrag = amount,
                               .VereinID = clubID});
    }
    void enterAmount(const char* kennzahl, double amount)
    {
        // value() throws if the form has no such line, so a mistyped number fails the test.
        EUERKontoDTO line = euer.getEuerKonto(kennzahl).value();
        line.Betrag = amount;
        euer.updateEuerKonto(line);
    }
    double of(const char* kennzahl) { return euer.getEuerSumme(kennzahl); }

    EuerBO& euer = EuerBO::getInstance();
};

TEST_F(Euer, NoAmountIsStale)
{
    book(17499.99, 500);
    EXPECT_EQ(of("6000101"), 17499.99);
    // The cent brings the income to 17500, at which it leaves 6000101. Sums were read just before,
    // so a remembered one would show here.
    book(0.01, 500);
    EXPECT_THAT((std::array{of("6000101"), of("6000201"), of("6000501")}), ElementsAre(0, 0, 17500));

    // An account that no line holds counts at once.
    euer.deleteEuerKontoMap(clubID);
    book(-300, 550);
    EXPECT_EQ(of("6004901"), 300);
    // What is typed into a line "nicht abziehbar" does not lower the profit.
    enterAmount("6004301", 50);
    enterAmount("6006903", 7);
    // 17500 - 300 + 7 = 17207: the 7 raises the profit, and the 50 leaves it unchanged.
    EXPECT_EQ(of("6007202"), 17207);

    // Resetting drops the typed amounts, so the profit is 17500 - 300 = 17200 again, and the 300
    // moves from 6004901 to 6001601.
    euer.zuruecksetzen();
    EXPECT_THAT((std::array{of("6004901"), of("6001601"), of("6007202")}), ElementsAre(0, 300, 17200));
}

TEST_F(Euer, InterestOnExcessWithdrawalsIsAddedBack)
{
    enterAmount("6006601", 5000);
    enterAmount("6013501", 2550);
    // 6 percent of 5000 is 300, less than the 500 by which the interest exceeds 2050, so the
    // smaller amount counts.
    EXPECT_DOUBLE_EQ(of("6007102"), 300);
    // Interest of 2000 stays below the 2050 that German tax law leaves deductible, so nothing is
    // added back.
    enterAmount("6013501", 2000);
    EXPECT_EQ(of("6007102"), 0);
}

} // namespace
