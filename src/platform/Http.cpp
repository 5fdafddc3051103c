/*
 * Runs an asynchronous request in a local event loop, so the caller blocks until the reply
 * finishes, fails or is aborted for size or time.
 */
#include "platform/Http.h"

#include "platform/Error.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {

constexpr qint64 MostBytes = 1 << 20;

} // namespace

QByteArray httpGet(const QUrl& url, const QByteArray& accept, std::chrono::milliseconds timeout)
{
    QNetworkRequest request(url);
    request.setRawHeader("Accept", accept);
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(request);

    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Nothing is read before the end, so the bytes available are all that came so far.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply] {
        if (reply->bytesAvailable() > MostBytes)
            reply->abort();
    });
    QTimer::singleShot(timeout, reply, &QNetworkReply::abort);
    // A reply that has already finished would never quit the loop.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (reply->error() != QNetworkReply::NoError)
        throw Error(reply->errorString());
    return reply->readAll();
}
