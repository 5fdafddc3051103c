/*
 * Keeps secrets in a map for this run and passes them on to the desktop's keychain. Reading asks
 * the keychain for a key once and then answers from the map; writing and removing change the map
 * first and the keychain after, and skip both when the map already says the same.
 */
#include "platform/SecretStore.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>

#include <qt6keychain/keychain.h>

namespace {

constexpr const char* Service = "Vereins-Vorta";

/// What this run has read or written, so that the service is asked once per key. Empty means "known to be absent".
QHash<QString, QString> known;
bool memoryOnly = false;
std::function<void(const QString&)> notice;
bool told = false;

/// Whether the service answered.
bool run(QKeychain::Job& job, const QString& key)
{
    // Without an application object the event loop below cannot run. True keeps write() from
    // telling the user that the service failed.
    if (memoryOnly || !QCoreApplication::instance())
        return true;
    // The job lives on the caller's stack, so it must not delete itself when it finishes.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(key);

    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound)
        return true;
    Log::info("Der Schlüsselbund ist nicht verfügbar: " + job.errorString());
    return false;
}

bool isKnownAs(const QString& key, const QString& secret)
{
    // A key not asked for yet must not pass for absent, or remove() would leave its entry in the
    // keychain.
    return known.contains(key) && known.value(key) == secret;
}

} // namespace

QString SecretStore::read(const QString& key)
{
    if (!known.contains(key)) {
        QKeychain::ReadPasswordJob job(Service);
        run(job, key);
        known.insert(key, job.textData());
    }
    return known.value(key);
}

void SecretStore::write(const QString& key, const QString& secret)
{
    if (isKnownAs(key, secret))
        return;
    known.insert(key, secret);
    QKeychain::WritePasswordJob job(Service);
    job.setTextData(secret);
    // The flag is set last, so a failure before setNotice() does not use up the one notice.
    if (!run(job, key) && notice && !std::exchange(told, true))
        notice("Es antwortet kein Schlüsselbund, in dem das Programm die Pin sicher aufbewahren könnte.\r\r"
               "Die Pin bleibt deshalb nur gespeichert, bis Sie das Programm beenden.");
}

void SecretStore::remove(const QString& key)
{
    if (isKnownAs(key, {}))
        return;
    known.insert(key, {});
    QKeychain::DeletePasswordJob job(Service);
    run(job, key);
}

void SecretStore::setNotice(std::function<void(const QString&)> tell)
{
    notice = std::move(tell);
}

void SecretStore::useMemoryOnly()
{
    known.clear();
    memoryOnly = true;
}

void SecretStore::useDesktopService()
{
    known.clear();
    memoryOnly = false;
    told = false;
}
