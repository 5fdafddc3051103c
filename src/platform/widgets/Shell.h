// Opens documents and links in the programs that the desktop has for them. A failure throws.
#pragma once

#include <QUrl>

void openDocument(const QString& path);
/// Only http, https and mailto links are opened.
void openLink(const QUrl& link);
