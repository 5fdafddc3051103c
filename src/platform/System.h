// What the program asks of the operating system besides files and windows.
#pragma once

#include <QString>

/// A folder for lock files and sockets that only the current user can enter. Made when missing.
QString userRuntimeFolder();

/// A write beyond the file-size limit of the process then fails as on a full disk, with a message, where the system
/// would otherwise end the program on the spot.
void ignoreFileSizeSignal();
