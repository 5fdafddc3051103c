// The entry point of every test program: an application without a display.

#include "base/controls/Look.h"
#include "domain/ClubInWork.h"
#include "platform/GermanFormat.h"
#include "platform/SecretStore.h"
#include "support/Folders.h"
#include "support/Ui.h"

#include <gmock/gmock.h>

#include <QApplication>

/// The database engine and what it loads keep some memory to the end of the process.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfbclient.so\nleak:libEngine12.so\nleak:libicuuc.so\nleak:libicui18n.so\nleak:__gconv\nleak:libfontconfig.so\n";
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + sourcePath("tests/support/screen.json").toUtf8());
    qputenv("LC_ALL", "C.UTF-8");
    const QApplication application(argc, argv);
    applyProgramLook();
    installUiDriver();
    SecretStore::useMemoryOnly();
    // As the program does once it has started.
    setYearOfShortDates(yearInWork);
    return RUN_ALL_TESTS();
}
