// From starting the program's own executable until its log says that the main window takes input.

#include "Bench.h"

#include "base/ProgramPaths.h"
#include "db/DAOFactory_DBX.h"
#include "platform/Error.h"
#include "platform/Files.h"

#include <QDeadlineTimer>
#include <QProcess>

namespace {

const Measure start("start", [] {
    DBXDAOFacotry.reset(); // only one process can have the books open
    const QString log = ProgramPaths::inProgramFolder("log/vorta.log");
    QFile::remove(log);

    QProcess program;
    return secondsOf([&] {
        const QDeadlineTimer patience(std::chrono::seconds(30));
        program.start(ProgramPaths::inProgramFolder("Vorta2011"), {});
        while (!QFile::exists(log) || !readFile(log).contains("haupt dialog ist bereit.")) {
            if (program.waitForFinished(2) || patience.hasExpired())
                throw Error("The main window did not come up.");
        }
    });
});

} // namespace
