// What the program asks of the operating system besides files and windows.
#pragma once

#include <QString>

/// A folder for lock files and sockets that only the current user can enter. Made when missing.
QString userRuntimeFolder();
