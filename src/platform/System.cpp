#include "platform/System.h"

#include "platform/Error.h"

#include <QDir>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

QString userRuntimeFolder()
{
    // Not XDG_RUNTIME_DIR: two starts of one user must meet here, whether or not both have a desktop login.
    const QString folder = QString("/tmp/vorta2011-%1").arg(geteuid());
    const QByteArray path = QFile::encodeName(folder);
    mkdir(path, S_IRWXU);

    struct stat state {};
    if (lstat(path, &state) != 0 || !S_ISDIR(state.st_mode) || state.st_uid != geteuid())
        throw Error(
            QString("Der Ordner %1 kann nicht angelegt werden oder gehört einem anderen Benutzer.").arg(folder));
    return folder;
}

void ignoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
