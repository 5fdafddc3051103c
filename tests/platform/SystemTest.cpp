/*
 * Checks that the folder for the database locks belongs to the user alone. ownFolder() has to
 * create or tighten a folder or refuse it, and databaseLockFolder() has to fall back on the user's
 * runtime folder when the chosen one is refused.
 */
#include "platform/System.h"
#include "support/Testing.h"

#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t modeOf(const QString& path)
{
    // lstat() looks at a link itself and not at its target. If it fails, the zeroed struct gives
    // mode 0.
    struct stat state {};
    lstat(QFile::encodeName(path), &state);
    return state.st_mode & 07777;
}

/// A folder that belongs to somebody else: as root one is given away, for anyone else the root folder will do.
QString foreignFolder(const QTemporaryDir& temporary)
{
    if (geteuid() != 0)
        return "/";
    const QString path = temporary.filePath("fremd");
    QDir().mkdir(path);
    // Open to everybody, so that only the owner can be the reason for a refusal.
    chmod(QFile::encodeName(path), 0777);
    if (chown(QFile::encodeName(path), 65534, 65534) != 0)
        throw Error("The folder cannot be given away.");
    return path;
}

TEST(System, TheLockFolderIsTheUsersOwnOrNone)
{
    const QTemporaryDir temporary;
    const QString made = temporary.filePath("neu");
    EXPECT_EQ(ownFolder(made), made);
    EXPECT_EQ(modeOf(made), 0700);

    const QString open = temporary.filePath("offen");
    QDir().mkdir(open);
    chmod(QFile::encodeName(open), 0777);
    EXPECT_EQ(ownFolder(open), open);
    EXPECT_EQ(modeOf(open), 0700);

    const QString link = temporary.filePath("verweis");
    // The target is the user's own folder, yet the link to it is refused.
    QFile::link(made, link);
    const QString foreign = foreignFolder(temporary);
    for (const QString& refused : {link, foreign})
        EXPECT_THAT(failureOf([&] { ownFolder(refused); }), HasText("gehört einem anderen Benutzer")) << refused;

    for (const auto& [chosen, used] :
         {std::pair{made, made}, {foreign, userRuntimeFolder()}, {link, userRuntimeFolder()}}) {
        qputenv("FIREBIRD_LOCK", QFile::encodeName(chosen));
        EXPECT_EQ(databaseLockFolder(), used);
    }
    // Tests the case without the variable and keeps the setting from later tests in the same
    // process.
    qunsetenv("FIREBIRD_LOCK");
    EXPECT_EQ(databaseLockFolder(), userRuntimeFolder());
    EXPECT_EQ(modeOf(userRuntimeFolder()), 0700);
}

} // namespace
