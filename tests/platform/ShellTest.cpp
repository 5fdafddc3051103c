#include "platform/widgets/Shell.h"
#include "platform/Files.h"
#include "support/Testing.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

/// Puts an xdg-open of this script first on the search path.
void scriptOpener(const QTemporaryDir& folder, const QByteArray& script)
{
    const QString opener = folder.filePath("xdg-open");
    replaceFile(opener, "#!/bin/sh\n" + script + "\n");
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", QFile::encodeName(folder.path()) + ':' + qgetenv("PATH"));
}

TEST(Shell, TheDesktopSaysWhetherAProgramTookTheDocument)
{
    const struct {
        QByteArray script;
        bool opened;
    } cases[] = {
        {"exit 0", true},
        {"echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3", false},
        {"[ -f \"$1\" ] || exit 2; exit 4", false},
        // A viewer that xdg-open runs in its own place keeps it from ending.
        {"sleep 30", true},
    };
    for (const auto& [script, opened] : cases) {
        const QTemporaryDir folder;
        scriptOpener(folder, script);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(openWithDesktop(QUrl::fromLocalFile(folder.filePath("xdg-open"))), opened) << script.toStdString();
        EXPECT_LT(clock.elapsed(), 5000) << script.toStdString();
    }
}

} // namespace
