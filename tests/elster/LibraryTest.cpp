// The binding and ElsterBO, against our own library and against its scripted double.

#include "domain/ClubInWork.h"
#include "elster/BO_Elster.h"
#include "platform/Log.h"
#include "support/FilingClub.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedEric.h"

namespace {

// Just enough of a document to be handed over; the tests look at the call and its outcome, not at
// the figures.
const QByteArray Document = "<Elster><DatenTeil><Nutzdatenblock><Nutzdaten><Kz83>1.00</Kz83></Nutzdaten>"
                            "</Nutzdatenblock></DatenTeil></Elster>";

class ElsterLibrary : public testing::Test {
protected:
    // The binding is global and would outlive a test. Dropping it makes the next call load the
    // library again, from the folder that is already set up, since members are built before this
    // body runs.
    ElsterLibrary() { gElsterQO.reset(); }

    ProgramFolder folder;
    ElsterBO& elster = ElsterBO::getInstance();
};

// Goes from no library to an incomplete one and then to a complete one within the same process.
// The last step succeeds only if a failed attempt is not remembered.
TEST_F(ElsterLibrary, AMissingOrIncompleteLibraryEndsTheActionAndIsTriedAgain)
{
    const QString library = folder.path("libericapi.so");
    // Asking for the states is what makes the binding load; the lambda gives the message that
    // ended the action, or an empty one.
    const auto failure = [&] { return failureOf([&] { elster.getLands(); }); };
    ASSERT_TRUE(QFile::remove(library));
    EXPECT_EQ(failure(), "ELSTER Telemodul DLL's not found");

    ASSERT_TRUE(QFile::link(buildPath("tests/libincomplete_eric.so"), library));
    EXPECT_EQ(failure(), "ELSTER Telemodul DLL's not found");

    // The old link has to go first, because QFile::link does not replace an existing file.
    ASSERT_TRUE(QFile::remove(library) && QFile::link(buildPath("program/libericapi.so"), library));
    EXPECT_EQ(failure(), "");
}

TEST_F(ElsterLibrary, ListsEveryTaxOfficeUnderItsState)
{
    ScriptedEric eric;
    std::size_t offices = 0;
    for (const ElsterLandDTO& state : elster.getLands())
        offices += elster.getFinanzamts(state.Nummer).size();
    EXPECT_EQ(offices, 601);
    EXPECT_EQ(elsterListText(elster.getLands().front()), "10 Saarland");
    EXPECT_EQ(elster.getFinanzamt("51", "5133").Name, "Düsseldorf-Mitte");
    // The office exists, but in state 51: a number under the wrong state gives an empty entry.
    EXPECT_EQ(elster.getFinanzamt("28", "5133"), ElsterFinanzamtDTO{});
    EXPECT_THAT(elster.getFinanzamts("99"), IsEmpty());

    // Stands last because the refusal stays in force. The list must then be empty, not the one
    // that was fetched before.
    eric.refuse(&ElsterQO::HoleFinanzamtLandNummern);
    EXPECT_THAT(elster.getLands(), IsEmpty());
}

// The result is the office, a 0 and the rest of the number: 143/113/10010 at office 9143 becomes
// 9143 0 11310010. A number that names another office, is too short or contains a letter gives an
// explanation instead.
TEST_F(ElsterLibrary, BuildsTheElsterNumberOrSaysWhyNot)
{
    const ScriptedEric eric;
    const struct {
        QString notice, office, number;
    } cases[] = {
        {"143/113/10010", "9143", "9143011310010"},
        {"93815/08152", "2893", "2893081508152"},
        {"013 815 08153", "2613", "2613081508153"},
        {"133/8150/8159", "5133", "5133081508159"},
        {"9143011310010", "9143", "9143011310010"},
        {"144/113/10010", "9143", ""},
        {"143/113/1", "9143", ""},
        {"143/113/1001x", "9143", ""},
        {"143/113/10010", "", ""},
    };
    for (const auto& [notice, office, number] : cases) {
        const QString answer = elster.getElsterNummer(notice, office.left(2), office);
        if (number.isEmpty())
            EXPECT_GT(answer.size(), ElsterNumberLength) << notice;
        else
            EXPECT_EQ(answer, number);
        EXPECT_EQ(elster.checkElsterNummer(answer), !number.isEmpty()) << notice;
    }
    // Differs from the first valid number just in the office, so it is the office that is refused.
    EXPECT_FALSE(elster.checkElsterNummer("9999011310010"));
}

// An empty club has several faults at once and must report the tax number, which shows that it is
// checked first.
TEST_F(ElsterLibrary, NamesTheFirstFaultOfTheMasterData)
{
    const std::pair<void (*)(VereinDTO&), QString> cases[] = {
        {[](VereinDTO&) {}, ""},
        {[](VereinDTO& club) { club = {}; }, "Steuernummer ist nicht korrekt!"},
        {[](VereinDTO& club) { club.Finanzamt.LandNummer = "92"; }, "Ihr Bundesland Nummer ist nicht korrekt!"},
        {[](VereinDTO& club) { club.Finanzamt.LandNummer = "BY"; }, "Ihr Bundesland Nummer ist nicht korrekt!"},
        {[](VereinDTO& club) { club.Finanzamt.Nummer = "9144"; }, "Ihr Finanzamt Nummer ist nicht korrekt!"},
        {[](VereinDTO& club) { club.Vorsetzende.Adresse.HAUSENUMMER = ""; }, "Angabe des Absenders ist leer !"},
    };
    for (const auto& [spoil, message] : cases) {
        // Starts each case from a fresh, complete club, so that the fault of the case before
        // cannot hide this one.
        makeReadyToFile(QIRVerein.emplace());
        spoil(*QIRVerein);
        EXPECT_EQ(elster.checkStammdaten(), message);
    }
}

TEST_F(ElsterLibrary, ChecksCertificateAndPin)
{
    const ScriptedEric eric;
    using enum CertificateCheck;
    EXPECT_EQ(elster.checkCertificate(testCertificate(), TestPin), Ok);
    EXPECT_EQ(elster.checkCertificate(testCertificate(), "123456"), WrongPin);
    EXPECT_EQ(elster.checkCertificate(testCertificate(), ""), WrongPin);
    // A certificate without a PIN accepts whatever is entered.
    EXPECT_EQ(elster.checkCertificate(sourcePath("tests/samples/zertifikat-ohne-pin.pfx"), "any"), Ok);
    // A file of another kind, a folder, a missing file and an empty path must not be reported as a
    // wrong PIN.
    for (const QString& path : {sourcePath("README.md"), sourcePath("tests"), folder.path("none.pfx"), QString()})
        EXPECT_EQ(elster.checkCertificate(path, TestPin), NoCertificate) << path;
}

TEST_F(ElsterLibrary, HandsOverThePinOnlyWhereItIsNeeded)
{
    ScriptedEric eric;
    EXPECT_EQ(elster.print(Document), EricOk);
    EXPECT_EQ(elster.sendAuth(Document, testCertificate(), TestPin), EricOk);
    EXPECT_EQ(elster.testAuth(Document, sourcePath("tests/samples/zertifikat-ohne-pin.pfx"), TestPin), EricOk);
    const EricOutcome noCertificate = elster.sendAuth(Document, folder.path("none.pfx"), TestPin);
    EXPECT_NE(noCertificate, EricOk);
    EXPECT_THAT(noCertificate.reason, HasText("Das Zertifikat kann nicht geöffnet werden: " + folder.path("none.pfx")));
    using testing::_, testing::FieldsAre;
    // Four actions but three calls: a certificate that cannot be opened ends the action before the
    // document is handed over. The second certificate needs no PIN, so none is passed on although
    // the caller gave one.
    EXPECT_THAT(eric.calls, ElementsAre(FieldsAre(_, 34, 1, std::nullopt), FieldsAre(_, 50, 0, TestPin),
                                        FieldsAre(_, 50, 0, std::nullopt)));

    // The refusal of the library must reach the caller unchanged.
    eric.refuse(&ElsterQO::BearbeiteVorgang);
    EXPECT_EQ(elster.sendAuth(Document, testCertificate(), TestPin), ScriptedEric::Refused);
}

TEST_F(ElsterLibrary, OurLibraryRefusesToTransmitAndLogsWhyWithoutThePin)
{
    // Logs from DEBUG upwards, so the search for the PIN covers the most detailed messages too.
    replaceFile(folder.path("log.properties"), QByteArray("log4j.rootLogger=DEBUG, F\n"
                                                          "log4j.appender.F=org.apache.log4j.FileAppender\n"
                                                          "log4j.appender.F.File=${VORTA_LOG_DIR}/test.log\n"
                                                          "log4j.appender.F.Encoding=UTF-8\n"
                                                          "log4j.appender.F.layout=org.apache.log4j.SimpleLayout\n"));
    EXPECT_EQ(Log::configure(folder.path("log.properties")), "");
    EXPECT_NE(elster.testAuth(Document, testCertificate(), TestPin), EricOk);
    EXPECT_NE(elster.sendAuth(Document, testCertificate(), TestPin), EricOk);
    // The wrong PIN begins with the right one, so the same search would find either of them in the
    // log.
    elster.checkCertificate(testCertificate(), TestPin + '0');
    // Closes the log before it is read, so that no message is still held back.
    Log::shutdown();

    EXPECT_FALSE(QFile::exists(ElsterBO::printFile()));
    const QString log = readFile(folder.path("test.log"));
    EXPECT_THAT(log, HasText("Nicht übermittelt"));
    EXPECT_THAT(log, Not(HasText(TestPin)));
}

} // namespace
