// Opens documents and links in the programs that the desktop has for them. A failure throws.
#pragma once

#include <QUrl>

#include <functional>

void openDocument(const QString& path);
/// Only http, https and mailto links are opened.
void openLink(const QUrl& link);

/// Puts something else in the desktop's place; for tests.
void setDesktopOpener(std::function<bool(const QUrl&)> open);
