// Opens documents and links in the programs that the desktop has for them. A failure throws.
#pragma once

#include <QUrl>

#include <functional>

void openDocument(const QString& path);
/// The same, but tells whether a program took the document instead of throwing when none did.
bool tryOpenDocument(const QString& path);
/// Only http, https and mailto links are opened.
void openLink(const QUrl& link);

/// Hands the document or link to the desktop and tells whether a program took it.
bool openWithDesktop(const QUrl& url);
/// Puts something else in the desktop's place; for tests.
void setDesktopOpener(std::function<bool(const QUrl&)> open);
