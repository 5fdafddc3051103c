#include "platform/System.h"

#include "platform/Error.h"
#include "platform/Log.h"

#include <QDir>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString userRuntimeFolder()
{
    // Not XDG_RUNTIME_DIR: two starts of one user must meet here, whether or not both have a desktop login.
    return ownFolder(QString("/tmp/vorta2011-%1").arg(geteuid()));
}

QString ownFolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    mkdir(name, S_IRWXU);
    // Checked and closed through one handle, so that nobody can swap the folder in between.
    const int folder = open(name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat state {};
    const bool own = folder >= 0 && fstat(folder, &state) == 0 && state.st_uid == geteuid()
                     && ((state.st_mode & (S_IRWXG | S_IRWXO)) == 0 || fchmod(folder, S_IRWXU) == 0);
    if (folder >= 0)
        close(folder);
    if (!own)
        throw Error(QString("Der Ordner %1 kann nicht angelegt werden oder gehört einem anderen Benutzer.").arg(path));
    return path;
}

QString databaseLockFolder()
{
    if (const QString chosen = qEnvironmentVariable("FIREBIRD_LOCK"); !chosen.isEmpty()) {
        try {
            return ownFolder(chosen);
        } catch (const Error& error) {
            Log::info(errorText(error) + " Die Datenbank legt ihre Sperren woanders ab.");
        }
    }
    return userRuntimeFolder();
}

void ignoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
