// The documents of the three VAT filings and their files.

#include "base/ProgramPaths.h"
#include "elster/BO_Elster.h"
#include "elster/XDBA_Dauerfristverlaengerung.h"
#include "elster/XDBA_Einnahmenueberschussrechnung.h"
#include "elster/XDBA_Sondervorauszahlung.h"
#include "elster/XDBA_USTVoranmeldung.h"
#include "elster/bindings/XDB_USTVoranmeldung.h"
#include "platform/Files.h"
#include "rules/BO_Verein.h"
#include "rules/booking/Posting.h"
#include "rules/booking/Proposals.h"
#include "rules/booking/Split.h"
#include "support/ClubTest.h"
#include "support/FilingClub.h"
#include "support/Pdf.h"
#include "support/ScriptedEric.h"
#include "support/VatBookings.h"

namespace {

using DauerfristverlaengerungXDBA::newDauerfristverlaengerung;
using USTVoranmeldungXDBA::newUStVoranmeldung;

// Most tests file this period; bookings are dated at its begin or its end, so both edges of the
// month must count as part of it.
const Zeitraum March = ComputeZeitraum(2013, ZeitType::Month, 3);

// The functions that build a document take no club. They read the current one from QIRVerein and
// the settings from gSettings, so a test chooses or changes the filing club by changing QIRVerein
// before the call.
class ElsterDocuments : public ClubTest {
protected:
    ElsterDocuments()
    {
        makeReadyToFile(*QIRVerein);
        // The euro sign, the umlaut and the ampersand put the encoding and the XML escaping to the
        // test: a bare & would make the document unreadable to a parser.
        QIRVerein->Name = "1-€-Freunde Grünwiesen & Co";
        gSettings.herstellerID = "12345";
        // The previous run's version; the documents name the running program's.
        gIniVersion = "0.9.0.0";
    }

    /// "Zeitraum=03 Kz81=1000 Kz83=190.00"
    static QString figures(const Zeitraum& period)
    {
        // Builds the real return and parses it again, so the tests compare what would be filed and
        // not an intermediate result.
        const xml::Element document = xml::parse(newUStVoranmeldung(period, false, Testmerker::Real));
        QStringList fields;
        for (const xml::Element& field : findReturn(document, VatFiling::Voranmeldung)->children) {
            if (!QStringList{"Jahr", "Steuernummer", "Kz09"}.contains(field.name))
                fields << field.name + '=' + field.text;
        }
        // The fields keep the order of the document, so the expected strings check the order as
        // well. Zeitraum comes first, which lets a caller cut it off as the first word.
        return fields.join(' ');
    }

    /// The expected files have a line per element, and no particular day.
    void expectFile(const QString& suffix) const
    {
        // The name holds the year, a 1, the club's number and the suffix. It fits the fixture's
        // own club, so a test must not change Nummer before it calls this.
        QByteArray saved = readFile(folder.path("data/2013_1_101-21-1_" + suffix));
        // Just the pairs of CR and LF go. A lone line feed in the saved file stays and shows up as
        // a difference.
        saved.replace(QDate::currentDate().toString("yyyyMMdd").toLatin1(), "TODAY").replace("\r\n", "");
        QByteArray expected;
        // Trimming drops the indentation and a possible CR of each line before they are joined, so
        // the expected file can be laid out for reading while the saved one must have no blanks
        // between its elements.
        for (const QByteArray& line : readFile(sourcePath("tests/elster/expected/" + suffix)).split('\n'))
            expected += line.trimmed();
        EXPECT_EQ(saved, expected) << suffix;
    }

    /// What the club year reads of its saved documents: the special prepayment, and whether an EÜR was saved.
    static std::pair<double, bool> saved(const VereinDTO& club)
    {
        // The club stays current after the call, and later documents are saved for it until
        // QIRVerein is set again.
        QIRVerein = club;
        SondervorauszahlungXDBA read;
        // A club without a saved prepayment is no failure: load() still answers with an empty
        // message and kz38 keeps its 0.
        EXPECT_EQ(read.load(), "");
        return {read.kz38, EinnahmenueberschussrechnungXDBA::hasManuell()};
    }

    // The cents of kz38 matter: the copy with whole euros gives back 1235, which tells rounding
    // from cutting off, as that would give 1234.
    SondervorauszahlungXDBA prepayment{.kzX = 13580.16, .kz38 = 1234.56, .kz10 = true, .kz29 = true};
};

TEST_F(ElsterDocuments, MatchTheirExpectedFiles)
{
    // The figures of the return come from the stored bookings, so these must exist before the
    // document is built.
    bookMarch();
    newUStVoranmeldung(March, true, Testmerker::Test);
    expectFile("UStVoranmeldung_original.xml");

    // An adviser with nothing but a first name is the sparse case; the next document has the
    // adviser filled in.
    QIRVerein->Berater.Vorname = "Only a first name";
    prepayment.newSondervorauszahlung(Testmerker::Real, true);
    expectFile("Sondervorauszahlung_Elster.xml");

    // The values in Adresse go by position, so they must follow the order of its members. The
    // filled ones all differ, so two swapped fields cannot pass unnoticed.
    QIRVerein->Berater = {.NameVorsatz = "Herr",
                          .NameZusatz = "jun.",
                          .Name = "Weiß",
                          .Vorname = "Jörg",
                          .BerufBezeichnung = "Steuerberater",
                          .Mandant = "M-17",
                          .Adresse = {1,
                                      "Markt",
                                      "2",
                                      "b",
                                      "Hinterhaus",
                                      "11111",
                                      "Ort",
                                      "A-1",
                                      "Land",
                                      "99",
                                      "Postort",
                                      "22222",
                                      "33333",
                                      "030",
                                      "4711",
                                      {},
                                      {},
                                      "weiss@example.org"}};
    const QByteArray returned = newDauerfristverlaengerung(Testmerker::Real);
    expectFile("Dauerfristverlaengerung.xml");
    // Compares byte for byte, without the allowances that expectFile makes for the date and the
    // line ends.
    EXPECT_EQ(returned, readFile(elsterFile("_Dauerfristverlaengerung.xml")));
}

// Amounts are chosen so that a figure tells which account it came from. Kz91 also shows that a
// base loses its cents: 912.40 is declared as 912.
TEST_F(ElsterDocuments, EveryTaxAccountReachesItsKennzahl)
{
    // Sales are entered with their tax included: 119 with 19 of tax gives the 100 in Kz81, and 214
    // with 14 gives the 200 in Kz86. The tax of 909 has a field of its own, Kz36.
    std::vector<VatBooking> bookings{{909, 116, 16, 16},          {910, 119, 19, 19},
                                     {911, 214, 7, 14},           {912, -912.4},
                                     {917, 100, 17, 17},          {924, 924, 5, 0, 0, 2.4},
                                     {926, 100, 26, 26},          {933, -100, 19, 0, 0, 0, -3.3},
                                     {935, 0, 7, 0, 0, 0, 3.5},   {913, -913, 19, 0, -913, 1.3},
                                     {914, -914, 7, 0, -914, 1.4}};
    // The amount is the account's own number, so 918 must appear as Kz41=918. The factor 1.0 makes
    // it a double, since braces do not accept an int variable for one.
    for (const int account : {918, 919, 920, 921, 922, 923, 950, 951, 952, 953, 954})
        bookings.push_back({account, 1.0 * account});
    // Base and tax both follow from the account: 944 gives a base of 944 and a tax of 4.40,
    // declared as Kz46 and Kz47. Dividing by 10.0 keeps the decimal that an int division would cut
    // off.
    for (const int account : {915, 916, 944, 945, 946, 947, 948})
        bookings.push_back({account, -1, 10, 0, -1.0 * account, (account - 900) / 10.0});
    // The tax is negative like the expense and is declared as a positive deduction: 931 gives
    // -3.10 and so Kz61=3.10.
    for (const int account : {930, 931, 932, 936, 937})
        bookings.push_back({account, -100, 19, (900 - account) / 10.0});
    // In the sum behind Kz83, 2.70 is the tax of 913 and 914, and 26.10 that of 915, 916 and 944
    // to 948. Owed are 123.20, deducted 23.40, which leaves 99.80.
    bookVat(March.begin, bookings);

    // Owed: 16 + 19 + 14 + 17 + 2,40 + 26 + 2,70 + 26,10; deducted: 6,80 + 16,60
    EXPECT_EQ(figures(March),
              "Zeitraum=03 Kz41=918 Kz44=919 Kz49=920 Kz43=921 Kz48=922 Kz81=100 Kz86=200 Kz35=100 Kz36=16.00 Kz77=923 "
              "Kz76=924 Kz80=2.40 Kz91=912 Kz89=913 Kz93=914 Kz95=915 Kz98=1.50 Kz94=916 Kz96=1.60 Kz42=950 Kz68=951 "
              "Kz60=952 Kz21=953 Kz45=954 Kz46=944 Kz47=4.40 Kz52=945 Kz53=4.50 Kz73=946 Kz74=4.60 Kz78=948 Kz79=4.80 "
              "Kz84=947 Kz85=4.70 Kz65=17.00 Kz66=3.00 Kz61=3.10 Kz62=3.20 Kz67=3.60 Kz63=3.50 Kz64=3.30 Kz59=3.70 "
              "Kz69=26.00 Kz83=99.80");
}

// The 300 paid in February lower the tax of month 12, where Kz83 turns negative. They count
// neither in the month of payment nor in the last quarter or the whole year, although both of
// these contain December.
TEST_F(ElsterDocuments, OnlyTheReturnForDecemberCreditsTheSpecialPrepayment)
{
    bookVat({2013, 2, 10}, {{940, -300, 100, -300}});
    EXPECT_EQ(figures(ComputeZeitraum(2013, ZeitType::Month, 12)), "Zeitraum=12 Kz39=300.00 Kz83=-300.00");
    EXPECT_EQ(figures(ComputeZeitraum(2013, ZeitType::Month, 2)), "Zeitraum=02 Kz83=0.00");
    EXPECT_EQ(figures(ComputeZeitraum(2013, ZeitType::Quarter, 4)), "Zeitraum=44 Kz83=0.00");
    EXPECT_EQ(figures(ComputeZeitraum(2013, ZeitType::Year)), "Zeitraum=00 Kz83=0.00");
}

// Runs each case as the sole booking of the month, so that the declared string shows its whole
// effect, including the fields that must be absent.
TEST_F(ElsterDocuments, EnteredBookingsAreDeclaredOnceAndWithTheRightSign)
{
    // With the flat rate, a sale of 119 at 19 % is 100 of turnover and 19 of tax, less 7 % of the
    // turnover: 19 - 7 = 12 in Kz83. With half of it in IAnteil, 9.50 - 3.50 = 6 remain.
    const struct {
        int account;
        double amount, rate;
        int flatRate;
        const char* declared;
        /// The rest is in W. The tax of I does not count.
        double ideal = 0;
        // The account on the other side decides whether money on 930 or 935 belongs to a sale; the
        // cases with 610 must declare nothing.
        int counter = 500;
    } cases[] = {
        {913, -500, 19, 0, "Kz89=500 Kz61=95.00 Kz83=0.00"},
        {944, -100, 19, 0, "Kz46=100 Kz47=19.00 Kz67=19.00 Kz83=0.00"},
        // The whole tax is owed, half of it deducted.
        {913, -100, 19, 0, "Kz89=100 Kz61=9.50 Kz83=9.50", 50},
        {944, -100, 19, 0, "Kz46=100 Kz47=19.00 Kz67=9.50 Kz83=9.50", 50},
        {930, 119, 19, 0, "Kz66=-19.00 Kz83=19.00"}, // paid back, not claimed
        {933, -50, 100, 0, "Kz64=50.00 Kz83=-50.00"},
        {910, 119, 19, 1, "Kz81=100 Kz63=7.00 Kz83=12.00"},
        // A sale on the flat-rate account declares its VAT by its rate.
        {935, 119, 19, 1, "Kz81=100 Kz63=7.00 Kz83=12.00"},
        {935, 107, 7, 1, "Kz86=100 Kz63=7.00 Kz83=0.00"},
        // Its part in I, which makes no turnover, declares neither VAT nor flat-rate input VAT.
        {935, 119, 19, 1, "Kz81=50 Kz63=3.50 Kz83=6.00", 50},
        {935, 107, 7, 1, "Kz86=50 Kz63=3.50 Kz83=0.00", 50},
        // Money paid back on a sale lowers the turnover, its VAT and the flat-rate input VAT, on whichever account.
        {910, -119, 19, 1, "Kz81=-100 Kz63=-7.00 Kz83=-12.00"},
        {911, -107, 7, 1, "Kz86=-100 Kz63=-7.00 Kz83=0.00"},
        {935, -119, 19, 1, "Kz81=-100 Kz63=-7.00 Kz83=-12.00"},
        {935, -119, 19, 1, "Kz81=-50 Kz63=-3.50 Kz83=-6.00", 50},
        // Money back on an expense is no sale, on the flat-rate account as on one of input VAT.
        {935, 119, 19, 1, "Kz83=0.00", 0, 610},
        {930, 119, 19, 1, "Kz83=0.00", 0, 610},
        {935, -119, 19, 1, "Kz83=0.00", 0, 610},
        // Under the flat rate no other input VAT is deducted, nor the tax owed, whichever sphere bears it.
        {930, -119, 19, 1, "Kz83=0.00"},
        {936, -119, 19, 1, "Kz83=0.00"},
        {913, -100, 19, 1, "Kz89=100 Kz83=19.00"},
        {944, -100, 19, 1, "Kz46=100 Kz47=19.00 Kz83=19.00"},
        {946, -100, 19, 1, "Kz73=100 Kz74=19.00 Kz83=19.00", 50},
    };
    for (const auto& c : cases) {
        BuchungDTO booking = newBooking(*QIRVerein, 100);
        // The number is fixed before storing, because the end of the loop finds the stored booking
        // by it.
        booking.ID = BuchungBO::getInstance().getNextBuchungID(clubID);
        booking.Datum = March.end;
        booking.GKontoNr = c.counter;
        booking.IAnteil = c.ideal;
        // The two shares must add up to 100, or part of the amount would belong to neither.
        booking.WAnteil = 100 - c.ideal;
        booking.SKontoNR = c.account;
        booking.Betrag = c.amount;
        booking.SProzent = c.rate;
        booking.IsPauschal = c.flatRate;
        // Comes after all the fields are set, as the calculation has to see their final values.
        berechnen(booking);
        EXPECT_EQ(storeBooking({booking}), "");
        // section() drops the first word, the Zeitraum, which is the same in all cases.
        EXPECT_EQ(figures(March).section(' ', 1), c.declared) << c.account;
        // Without this the next case would add its figures to those of this one. The booking is
        // read back from the store, and value() throws if it is not there.
        removeBooking(BuchungBO::getInstance().getBuchung(clubID, booking.ID).value());
    }
}

// The first document is built while the header still succeeds and serves as the yardstick. The
// refused second one must return nothing and leave those bytes on the disk.
TEST_F(ElsterDocuments, ARefusedHeaderLeavesTheSavedFile)
{
    ScriptedEric eric;
    const QByteArray saved = newUStVoranmeldung(March, false, Testmerker::Real);
    eric.refuse(&ElsterQO::CreateTH);
    EXPECT_EQ(newUStVoranmeldung(March, true, Testmerker::Real), "");
    EXPECT_EQ(readFile(elsterFile("_UStVoranmeldung.xml")), saved);
}

// With its slashes taken literally, the number would name a path above the data folder. Finding
// the one document in the folder itself shows that it was made part of a plain file name.
TEST_F(ElsterDocuments, TheClubNumberCannotLeadOutOfTheDataFolder)
{
    QIRVerein->Nummer = "/../../VR 1/2";
    newDauerfristverlaengerung(Testmerker::Real);
    EXPECT_EQ(QDir(ProgramPaths::dataFolder()).entryList({"*_Dauerfristverlaengerung.xml"}).size(), 1);
}

TEST_F(ElsterDocuments, TheLongestNumberThatANewClubMayHaveCanSaveEachDocument)
{
    // The backup's name is the shortest of the club's files: a number that only it fits cannot save this document.
    const QString euro(1, QChar(0x20ac));
    QString nummer;
    // Tries the number with one more sign, so the loop ends with the longest that still fits and
    // not with the first that does not.
    while (VereinBO::fileNamesFit({nummer + euro, 1, 2013}))
        nummer += euro;
    QIRVerein->Nummer = nummer;
    bookMarch();
    EXPECT_NE(newUStVoranmeldung(March, true, Testmerker::Real), "");
    EXPECT_NE(prepayment.newSondervorauszahlung(Testmerker::Real, true), "");
    EXPECT_NE(prepayment.newSondervorauszahlung(Testmerker::Real, false), "");
    EXPECT_NE(newDauerfristverlaengerung(Testmerker::Real), "");
    // Four calls leave five files, as one of them saves more than one document.
    EXPECT_EQ(QDir(ProgramPaths::dataFolder()).entryList({"2013_1_" + nummer + "_*.xml"}).size(), 5);
    // A euro sign takes three bytes in UTF-8, so 72 of them are 216. With the 7 of "2013_1_" and
    // the 31 of "_Sondervorauszahlung_Elster.xml" the name has 254 bytes; one more sign would make
    // it 257, above the usual limit of 255.
    EXPECT_EQ(nummer.size(), 72);
}

// Both numbers once led to the same file name, so a name alone does not tell whose document it is.
// The tax number inside the file does, which is why the two clubs need different ones.
TEST_F(ElsterDocuments, LookAlikeClubNumbersKeepTheirDocumentsApart)
{
    QIRVerein->Nummer = "1/2";
    VereinBO::getInstance().updateVerein(*QIRVerein);
    // A copy is needed because saved() overwrites QIRVerein with whichever club it is asked about.
    const VereinDTO slash = *QIRVerein;
    VereinDTO underscore = createClub("1_2");
    makeReadyToFile(underscore);
    underscore.Stammdaten.ElsterSteuerNummer = "9143011310099";
    VereinBO::getInstance().updateVerein(underscore);
    // A slash in the number is written as %2F in today's names, while an underscore stays as it
    // is.
    const auto path = [](const char* name) { return ProgramPaths::dataFile(QString("2013_1_") + name); };

    // An earlier version saved the documents of "1/2" under the name that "1_2" has now; the copy keeps whole euros.
    prepayment.newSondervorauszahlung(Testmerker::Real, false);
    ASSERT_TRUE(QFile::rename(path("1%2F2_Sondervorauszahlung.xml"), path("1_2_Sondervorauszahlung.xml")));
    replaceFile(path("1_2_EUER.xml"),
                "<Elster><StNr>" + slash.Stammdaten.ElsterSteuerNummer.toLatin1() + "</StNr></Elster>");
    EXPECT_EQ(saved(slash), std::pair(1235.0, true));

    // "1_2" has none of them, and what it saves takes nothing from "1/2".
    EXPECT_EQ(saved(underscore), std::pair(0.0, false));
    // Saved for "1_2", because the call of saved() just before left that club current.
    SondervorauszahlungXDBA{.kz38 = 99}.newSondervorauszahlung(Testmerker::Real, false);
    EXPECT_EQ(saved(slash), std::pair(1235.0, true));
    EXPECT_EQ(saved(underscore), std::pair(99.0, false));
    // The documents now stand under the name that belongs to "1/2", where "1_2" cannot overwrite
    // them.
    for (const char* moved : {"1%2F2_Sondervorauszahlung.xml", "1%2F2_EUER.xml"})
        EXPECT_TRUE(QFile::exists(path(moved))) << moved;
}

TEST_F(ElsterDocuments, TheDocumentsOfADeletedYearComeBackWithItAndBecomeNoOtherClubs)
{
    VereinBO& clubs = VereinBO::getInstance();
    QIRVerein->Nummer = "1/2";
    clubs.updateVerein(*QIRVerein);
    const VereinDTO slash = *QIRVerein;
    // The backup is made before any document exists, so the documents that return later cannot
    // come from it.
    clubs.saveToFile(slash.ID);
    VereinDTO underscore = createClub("1_2");
    makeReadyToFile(underscore);
    underscore.Stammdaten.ElsterSteuerNummer = "9143011310099";
    clubs.updateVerein(underscore);
    const auto path = [](const QString& nummer, const QString& suffix) {
        return ProgramPaths::dataFile(ProgramPaths::clubFileName(2013, 1, nummer, suffix));
    };

    // An earlier version saved each document of "1/2" under the name that "1_2" has now.
    bookMarch();
    ASSERT_NE(newUStVoranmeldung(March, true, Testmerker::Real), "");
    ASSERT_NE(newDauerfristverlaengerung(Testmerker::Real), "");
    ASSERT_NE(prepayment.newSondervorauszahlung(Testmerker::Real, true), "");
    ASSERT_NE(prepayment.newSondervorauszahlung(Testmerker::Real, false), "");
    replaceFile(path("1/2", "_EUER.xml"),
                "<Elster><StNr>" + slash.Stammdaten.ElsterSteuerNummer.toLatin1() + "</StNr></Elster>");
    // Keeps the bytes before the renaming, to prove later that deleting and importing changed
    // nothing in them.
    std::map<QString, QByteArray> documents;
    for (const QString& suffix : ProgramPaths::ClubFile::Documents) {
        documents[suffix] = readFile(path("1/2", suffix));
        // The assertion also ensures that the calls above produced a file for each suffix in the
        // list.
        ASSERT_TRUE(QFile::rename(path("1/2", suffix), path("1_2", suffix))) << suffix;
    }

    // Deleting "1/2" leaves "1_2" none of them, to read or to overwrite; they wait for "1/2" to come back.
    clubs.deleteVerein(slash.ID);
    EXPECT_EQ(saved(underscore), std::pair(0.0, false));
    for (const QString& suffix : ProgramPaths::ClubFile::Documents) {
        EXPECT_FALSE(QFile::exists(path("1_2", suffix))) << suffix;
        EXPECT_FALSE(QFile::exists(path("1/2", suffix))) << suffix;
        // They wait under the name of their owner, not under the one they were found by.
        const QString waiting = ProgramPaths::deletedYearsFolder() + '/' + QFileInfo(path("1/2", suffix)).fileName();
        EXPECT_EQ(readFile(waiting), documents[suffix]) << suffix;
    }

    // The copy of the special prepayment keeps whole euros.
    EXPECT_EQ(saved(importClub(VereinBO::getSicherungsDateiName(slash))), std::pair(1235.0, true));
    for (const QString& suffix : ProgramPaths::ClubFile::Documents)
        EXPECT_EQ(readFile(path("1/2", suffix)), documents[suffix]) << suffix;
}

// The reverse of the test before: here the doubtful name is rightly that of the deleted club, and
// the new club "1/2" must not take the documents for its own old ones.
TEST_F(ElsterDocuments, TheDocumentsOfADeletedYearUnderTheEarlierNameOfAnotherBecomeNotItsOwn)
{
    // "1_2" saved its documents under the name that earlier versions gave to those of "1/2".
    VereinBO& clubs = VereinBO::getInstance();
    QIRVerein->Nummer = "1_2";
    clubs.updateVerein(*QIRVerein);
    prepayment.newSondervorauszahlung(Testmerker::Real, false);
    replaceFile(ProgramPaths::dataFile("2013_1_1_2_EUER.xml"),
                "<Elster><StNr>" + QIRVerein->Stammdaten.ElsterSteuerNummer.toLatin1() + "</StNr></Elster>");
    clubs.saveToFile(clubID);
    // Asked for while QIRVerein still describes the club, as the import needs the name after the
    // deletion.
    const QString backup = VereinBO::getSicherungsDateiName(*QIRVerein);
    clubs.deleteVerein(clubID);

    VereinDTO slash = createClub("1/2");
    makeReadyToFile(slash);
    slash.Stammdaten.ElsterSteuerNummer = "9143011310099";
    clubs.updateVerein(slash);
    // The new club looks first, while the documents are still waiting, and must find nothing; then
    // the import has to give them to their owner.
    EXPECT_EQ(saved(slash), std::pair(0.0, false));
    EXPECT_EQ(saved(importClub(backup)), std::pair(1235.0, true));
}

TEST_F(ElsterDocuments, OurLibraryPrintsTheFieldsAsNotTransmitted)
{
    bookMarch();
    ASSERT_EQ(ElsterBO::getInstance().print(newUStVoranmeldung(March, false, Testmerker::Real)), EricOk);
    // simplified() turns line breaks and runs of blanks into single blanks, so the texts are found
    // however the page breaks its lines.
    const QString text = pdfText(ElsterBO::printFile()).simplified();
    for (const char* part : {"nicht übermittelt", "1-€-Freunde Grünwiesen & Co", "Kz83 159.00", "QIR Vorta 1.0.0.0"})
        EXPECT_THAT(text, HasText(part));
}

} // namespace
