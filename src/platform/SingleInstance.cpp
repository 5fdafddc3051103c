#include "platform/SingleInstance.h"

#include "platform/Error.h"
#include "platform/System.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace {

constexpr int CallTimeoutMs = 1000;

/// A digest stands for the folder, as the path of a socket holds only about 100 bytes.
QString meetingPoint(const QString& programFolder)
{
    const QByteArray digest =
        QCryptographicHash::hash(QDir(programFolder).canonicalPath().toUtf8(), QCryptographicHash::Sha256);
    return userRuntimeFolder() + '/' + digest.first(12).toHex();
}

} // namespace

SingleInstance::SingleInstance(const QString& programFolder)
{
    const QString socket = meetingPoint(programFolder);
    lock = std::make_unique<QLockFile>(socket + ".lock");
    lock->setStaleLockTime(0); // stale is a lock whose process is gone, however old or young
    if (!lock->tryLock()) {
        if (lock->error() != QLockFile::LockFailedError)
            throw Error(QString("Die Datei %1 kann nicht angelegt werden.").arg(lock->fileName()));
        QLocalSocket call;
        call.connectToServer(socket);
        call.waitForConnected(CallTimeoutMs);
        return;
    }

    QLocalServer::removeServer(socket);
    server = std::make_unique<QLocalServer>();
    server->listen(socket);
    QObject::connect(server.get(), &QLocalServer::newConnection, [this] {
        while (QLocalSocket* call = server->nextPendingConnection())
            call->deleteLater();
        if (onLaterStart)
            onLaterStart();
    });
}

SingleInstance::~SingleInstance() = default;
