/*
 * Runs every registered check on each sample, twice. Each sample gets a new folder and database,
 * its club is imported into QIRVerein, and the checks read it from there; then the club is saved,
 * its bookings are deleted and restored from that backup, and the checks run again.
 */
#include "sample_books/SampleBooks.h"

#include "platform/Decimal.h"
#include "platform/Files.h"
#include "platform/GermanFormat.h"
#include "rules/BO_Buchung.h"
#include "rules/BO_Verein.h"
#include "support/ClubTest.h"
#include "support/Folders.h"

namespace {

// A static inside the function exists from the first call on, so SampleCheck constants of other
// files can register before main, in whatever order they are initialised.
std::map<std::string, std::function<void(const Sample&)>>& checks()
{
    static std::map<std::string, std::function<void(const Sample&)>> all;
    return all;
}

void runChecks(const Sample& sample, const char* stage)
{
    for (const auto& [name, run] : checks()) {
        SCOPED_TRACE(QString("%1, %2, %3").arg(sample.stem, stage, name.c_str()));
        EXPECT_EQ(failureOf([&] { run(sample); }), "");
    }
}

} // namespace

SampleCheck::SampleCheck(const char* name, std::function<void(const Sample&)> run)
{
    // A second check of the same name would replace the first, so names must be unique.
    checks()[name] = std::move(run);
}

void expectFigure(const QString& name, double actual, const QJsonValue& expected)
{
    bool readable = false;
    // Accepts JSON numbers and decimal text alike; anything else leaves readable false and fails.
    const double figure = expected.toVariant().toDouble(&readable);
    EXPECT_TRUE(readable && sameCents(actual, figure))
        << name << " is " << formatAmount(actual) << ", expected " << expected.toVariant().toString();
}

TEST(SampleBooks, MatchTheirExpectedFigures)
{
    const QDir samples(qEnvironmentVariable("VORTA_SAMPLES", sourcePath("tests/samples")));
    const QFileInfoList files = samples.entryInfoList({"*.xqir"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "No sample in " << samples.path();

    for (const QFileInfo& file : files) {
        const ProgramFolder folder;
        folder.addDatabase();
        DBXDAOFacotry = std::make_unique<TDBXDAOFacotry>();
        const QString stem = samples.filePath(file.completeBaseName());
        const Sample sample{stem, QJsonDocument::fromJson(readFile(stem + ".expected.json")).object()};
        ASSERT_FALSE(sample.expected.isEmpty()) << stem << ".expected.json cannot be read";

        QIRVerein = importClub(file.filePath());
        runChecks(sample, "imported");

        VereinBO& clubs = VereinBO::getInstance();
        clubs.saveToFile(QIRVerein->ID);
        // Without the bookings in the database, the second run can only find those that the backup
        // brings back.
        BuchungBO::getInstance().deleteBuchung(QIRVerein->ID);
        ASSERT_EQ(clubs.loadFromFile(QIRVerein->ID, VereinBO::getSicherungsDateiName(*QIRVerein)), "");
        // Fetched again so that the checks see the club as restored.
        QIRVerein = clubs.getVerein(QIRVerein->ID);
        runChecks(sample, "restored");
        QIRVerein.reset();
    }
}
