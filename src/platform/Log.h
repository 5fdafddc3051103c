// The program's log. Where it goes is set by a log4j-style properties file; until one is read, nothing is written.
#pragma once

#include <QString>

namespace Log {

/// Reads the properties file. In it, ${VORTA_LOG_DIR} stands for the folder in which the file lies. A file that cannot
/// be used gives a plain log in that folder, and the message for the user that says so; otherwise the text is empty.
[[nodiscard]] QString configure(const QString& propertiesFile);
/// Closes the log files.
void shutdown();

void debug(const QString& text);
void info(const QString& text);
void error(const QString& text);
void fatal(const QString& text);

} // namespace Log
