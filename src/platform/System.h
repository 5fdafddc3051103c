// What the program asks of the operating system besides files and windows.
#pragma once

#include <QString>

/// A folder for lock files and sockets that only the current user can enter. Made when missing.
QString userRuntimeFolder();
/// The folder at `path`, made when missing. It must be a folder of the current user's own, not a link; one that others
/// may enter is closed to them. Anything else throws, so that no other user can put files where ours are looked for.
QString ownFolder(const QString& path);
/// Where the database engine keeps its lock files: the folder that FIREBIRD_LOCK names when it is the user's own,
/// else userRuntimeFolder().
QString databaseLockFolder();

/// A write beyond the file-size limit of the process then fails as on a full disk, with a message, where the system
/// would otherwise end the program on the spot.
void ignoreFileSizeSignal();
