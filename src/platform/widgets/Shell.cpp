#include "platform/widgets/Shell.h"

#include "platform/Error.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace {

std::function<bool(const QUrl&)> desktopOpener = QDesktopServices::openUrl;

} // namespace

void openDocument(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        throw Error(QString("Die Datei %1 wurde nicht gefunden.").arg(path));
    if (!desktopOpener(QUrl::fromLocalFile(file.absoluteFilePath())))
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
