#include "platform/widgets/Shell.h"

#include "platform/Error.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace {

/// How long xdg-open may take to find no program. One that it found and runs in its own place keeps it running longer.
constexpr int PatienceMs = 2000;

std::function<bool(const QUrl&)> desktopOpener = openWithDesktop;

} // namespace

bool openWithDesktop(const QUrl& url)
{
    // Qt starts xdg-open and reports success before xdg-open has looked for a program; where it finds none, nothing
    // happens at all. So wait for its answer.
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    auto* process = new QProcess(QCoreApplication::instance());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(opener, {url.isLocalFile() ? url.toLocalFile() : url.toString()});
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    QEventLoop loop;
    QObject::connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(PatienceMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (process->state() != QProcess::NotRunning) {
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return true;
    }
    const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    return opened;
}

bool tryOpenDocument(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        throw Error(QString("Die Datei %1 wurde nicht gefunden.").arg(path));
    return desktopOpener(QUrl::fromLocalFile(file.absoluteFilePath()));
}

void openDocument(const QString& path)
{
    if (!tryOpenDocument(path))
        throw Error(QString("Es wurde kein Programm gefunden, das die Datei %1 öffnen kann.").arg(path));
}

void openLink(const QUrl& link)
{
    const bool allowed = link.isValid() && QStringList{"http", "https", "mailto"}.contains(link.scheme());
    if (!allowed || !desktopOpener(link))
        throw Error(QString("Die Adresse %1 kann nicht geöffnet werden.").arg(link.toDisplayString()));
}

void setDesktopOpener(std::function<bool(const QUrl&)> open)
{
    desktopOpener = std::move(open);
}
