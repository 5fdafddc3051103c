// The program's log. Where it goes is set by a log4j-style properties file; until one is read, nothing is written.
#pragma once

#include <QString>

#include <functional>

namespace Log {

/// Reads the properties file. In it, ${VORTA_LOG_DIR} stands for the folder in which the file lies. A file that cannot
/// be used, or one far larger than any real one, gives a plain log in that folder, and the message for the user that
/// says so; otherwise the text is empty.
[[nodiscard]] QString configure(const QString& propertiesFile);
/// Closes the log files.
void shutdown();

/// How the user is told that a line could not be written (a full disk, a file set to /dev/full). A line that fails is
/// lost, and neither its caller nor the program ends; the user is told once per configuration, after the line, once
/// the event loop runs, so that no box opens inside the caller.
void setWriteFailureNotice(std::function<void(const QString& text)> show);

void debug(const QString& text);
void info(const QString& text);
void error(const QString& text);
void fatal(const QString& text);

} // namespace Log
