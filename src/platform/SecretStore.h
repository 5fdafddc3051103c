// Secrets that the user asks the program to remember. They go to the desktop's secret service, never into a file of
// ours. Where no such service runs they last until the program ends.
#pragma once

#include <QString>

#include <functional>

namespace SecretStore {

/// Empty when there is none.
QString read(const QString& key);
void write(const QString& key, const QString& secret);
void remove(const QString& key);

/// `tell` hears, once per run, that a secret to be remembered lasts for this run only, as no secret service answers.
void setNotice(std::function<void(const QString&)> tell);

/// Forgets what this run knows and keeps away from the desktop's service from now on; for tests and benchmarks.
void useMemoryOnly();
/// Forgets what this run knows and has told, and asks the desktop's service again; for tests.
void useDesktopService();

} // namespace SecretStore
