// Fetches a small document over HTTP while the caller waits.
#pragma once

#include <QByteArray>
#include <QUrl>

#include <chrono>

/// Follows redirects. Throws for any failure, for more than a megabyte, and when `timeout` is over.
QByteArray httpGet(const QUrl& url, const QByteArray& accept, std::chrono::milliseconds timeout);
