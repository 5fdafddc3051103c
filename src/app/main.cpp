// The program's entry point.

#include "app/Startup.h"
#include "app/U_HauptDialog.h"
#include "base/ProgramPaths.h"
#include "base/controls/MessageDialog.h"
#include "db/IniSettings.h"
#include "platform/Log.h"
#include "platform/SingleInstance.h"
#include "platform/System.h"

#include <QApplication>
#include <QTimer>

namespace {

void logBanner(const QString& line)
{
    // As many stars as the line has characters, so the frame fits any text.
    const QString stars(line.size(), '*');
    for (const QString& text : {stars, line, stars})
        Log::info(text);
}

void runMainWindow(SingleInstance& instance)
{
    Log::info("create haupt dialog...");
    connectLayers();
    openBooks();

    TfrmHauptDialog window;
    instance.onLaterStart = [&window] { window.bringToFront(); };
    // The callback refers to the local window, while the instance outlives it. Declared after the
    // window, this guard runs before the window is destroyed.
    const QScopeGuard forgetWindow([&instance] { instance.onLaterStart = {}; });
    // Closing the last window does not end the application here, so the event loop has to be ended
    // explicitly.
    QObject::connect(&window, &QDialog::finished, qApp, [] { QApplication::exit(); });
    window.Show();
    QTimer::singleShot(0, &window, [] { Log::info("haupt dialog ist bereit."); });
    // If the window was closed while being shown, its exit call came before the loop started and
    // had no effect; exec would then wait forever.
    if (window.isVisible())
        QApplication::exec();
    writeIniFile();
}

bool runProgram()
{
    SingleInstance instance(gProgrammPfad);
    // A later start counts as success and leaves before the log is configured.
    if (!instance.isFirst())
        return true;

    const QString logProblem = Log::configure(ProgramPaths::logSettings());
    logBanner("**************<<Start QIR Vorta>>*******************");
    if (!logProblem.isEmpty())
        showMessage(logProblem, mtWarning);
    const bool succeeded = runAction([&] { runMainWindow(instance); });
    // Reached whether or not the main window's action succeeded, and before the log shuts down.
    DBXDAOFacotry.reset();
    logBanner("************>>QIR Vorta wurd geschlossen<<**********");
    Log::info({});
    Log::shutdown();
    return succeeded;
}

} // namespace

int main(int argc, char** argv)
{
    ignoreFileSizeSignal();
    const QApplication application(argc, argv);
    // On the first start, dialogs come and go before there is a main window.
    QApplication::setQuitOnLastWindowClosed(false);
    applyProgramLook();
    QApplication::setWindowIcon(programLogo(64));
    // Needs the QApplication object, and must be set before runProgram, which uses it for the
    // instance check and the log settings.
    gProgrammPfad = QApplication::applicationDirPath() + '/';

    // Stays false if runProgram ends by an exception, which gives the failure exit code.
    bool succeeded = false;
    runAction([&] { succeeded = runProgram(); });
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
