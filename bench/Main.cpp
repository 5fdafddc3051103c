// bench BOOKINGS [MEASURE...]

#include "Bench.h"

#include "base/ProgramPaths.h"
#include "base/controls/Look.h"
#include "db/IniSettings.h"
#include "domain/ClubInWork.h"
#include "platform/Files.h"
#include "platform/SecretStore.h"
#include "rules/BO_Verein.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <iostream>

#include <sys/resource.h>

namespace {

constexpr int EarlierYears = 9;
constexpr int BookingsOfEarlierYears = 10'000;

std::map<QString, std::function<double()>>& measures()
{
    // Local to the function because the Measure objects of the other files register before main,
    // in no fixed order; the map is built on first use. It is sorted, so the measures run in the
    // order of their names.
    static std::map<QString, std::function<double()>> all;
    return all;
}

void copyFolder(const QString& from, const QString& to)
{
    std::filesystem::copy(from.toStdString(), to.toStdString(), std::filesystem::copy_options::recursive);
}

void openBooks(const QString& folder)
{
    // The path must be set first, since the factory opens the database in the program folder.
    gProgrammPfad = folder + '/';
    DBXDAOFacotry = std::make_unique<TDBXDAOFacotry>();
}

void generateBooks(const QString& folder, int bookings)
{
    copyFolder(VORTA_PROGRAM_DIR, folder);
    QDir(folder).mkdir("data");
    openBooks(folder);
    // The large year has to come last. Every year goes through the same backup file, so only then
    // does the file keep the large year, and QIRVerein names it when the INI file is written.
    for (int year = ProgramYear - EarlierYears; year <= ProgramYear; ++year) {
        const VereinDatenDTO data = generateYear(year, year == ProgramYear ? bookings : BookingsOfEarlierYears);
        writeBackup(data, largeYearBackup());
        if (const QString refusal = VereinBO::getInstance().importFromFile(largeYearBackup()); !refusal.isEmpty())
            throw Error(refusal);
        QIRVerein = data.Verein;
        VereinBO::getInstance().updateVerein(data.Verein); // as a year of its own, not an imported one
    }
    writeIniFile();
    // Closes the books before runAll copies the folder.
    DBXDAOFacotry.reset();
}

int peakMiB()
{
    const QString status = readFile("/proc/self/status");
    // Takes the number after the label, which Linux gives in KiB: 204800 becomes 200 MiB.
    const long own = status.section("VmHWM:", 1).simplified().section(' ', 0, 0).toLong();
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    // The larger of the two, not their sum. The children count because the start measure runs the
    // program in a process of its own; ru_maxrss is that of the largest child waited for.
    return static_cast<int>(std::max(own, children.ru_maxrss) / 1024);
}

void runMeasure(const QString& folder, const QString& name)
{
    openBooks(folder);
    const ClubKey& club = DBXDAOFacotry->lastClub;
    // The club comes from the INI file that generateBooks wrote. If it is not found, value()
    // throws and the process ends with 1.
    QIRVerein = VereinBO::getInstance().getVerein(club.nummer, club.vereinTypeID, club.jahr).value();
    const double seconds = measures().at(name)();
    std::cout << QString("%1\t%2\t%3").arg(name).arg(seconds, 0, 'f', 4).arg(peakMiB()).toStdString() << std::endl;
    DBXDAOFacotry.reset();
}

bool runAll(int bookings, const QStringList& wanted)
{
    const QTemporaryDir books;
    generateBooks(books.filePath("program"), bookings);
    bool succeeded = true;
    for (const auto& [name, run] : measures()) {
        if (!wanted.isEmpty() && !wanted.contains(name))
            continue;
        // Declared inside the loop, so each copy is deleted before the next one is made.
        const QTemporaryDir copy;
        copyFolder(books.filePath("program"), copy.path());
        QProcess::execute("sync", {"-f", copy.path()}); // or the first commit would wait for the copy
        // Waits for the process, so measures never overlap. A measure that fails, crashes or
        // cannot be started makes the result false, but the rest still run.
        succeeded &= QProcess::execute(QCoreApplication::applicationFilePath(), {"--in", copy.path(), name}) == 0;
    }
    return succeeded;
}

} // namespace

Measure::Measure(const char* name, std::function<double()> run)
{
    measures()[name] = std::move(run);
}

double secondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

QString largeYearBackup()
{
    return ProgramPaths::dataFile("large.xqir");
}

int main(int argc, char** argv)
try {
    // Has to precede the QApplication, which chooses its platform when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QApplication application(argc, argv);
    applyProgramLook();
    SecretStore::useMemoryOnly();

    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.value(0) == "--in") {
        runMeasure(arguments.value(1), arguments.value(2));
        return 0;
    }
    // toInt gives 0 for a missing argument or one that is no number, so both end in the usage
    // text.
    if (arguments.value(0).toInt() <= 0)
        throw Error("usage: bench BOOKINGS [MEASURE...]");
    return runAll(arguments[0].toInt(), arguments.mid(1)) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
