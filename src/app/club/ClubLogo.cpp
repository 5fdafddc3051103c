/*
 * Shows the logo file of the club in work and lets the user replace or delete it. A newly loaded
 * picture is held in memory until save() writes it, and reload() drops it, whereas deleting acts
 * on the file at once.
 */
#include "app/club/ClubLogo.h"

#include "base/ProgramPaths.h"
#include "domain/ClubInWork.h"
#include "forms/Widgets.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/widgets/FileDialogs.h"

#include <QDir>

namespace {

constexpr QSize LogoSize{110, 56};

// Worked out at each call, so it follows a change of the club in work.
QString logoFile()
{
    return ProgramPaths::clubLogo(QIRVerein->ID);
}

} // namespace

ClubLogo::ClubLogo()
    : imgLogo(label({}, "imgLogo")),
      buttons(
          panel("panLogo", column({button(
                                       "btnLaden", "&Laden", [this] { btnLadenClick(); }, "folder"),
                                   button(
                                       "btnLogoLoeschen", "L&öschen", [this] { btnLogoLoeschenClick(); }, "delete")})))
{
    imgLogo->setFixedSize(LogoSize);
    imgLogo->setFrameShape(QFrame::StyledPanel);
    imgLogo->setAlignment(Qt::AlignCenter);
    setLayout(row({imgLogo, buttons, stretch}));
    layout()->setContentsMargins(0, 0, 0, 0);
}

void ClubLogo::reload()
{
    chosen.clear();
    // A missing or unreadable file gives a null image, which showPicture turns into an empty
    // frame.
    showPicture(QImage(logoFile(), "JPEG"));
}

void ClubLogo::save()
{
    // Nothing chosen means that the stored logo stays as it is.
    if (!chosen.isEmpty())
        replaceFile(logoFile(), chosen);
}

void ClubLogo::setEditing(bool editing)
{
    buttons->setVisible(editing);
}

void ClubLogo::btnLadenClick()
{
    const QString file = chooseFileToOpen("Vereinslogo", "JPG(*.jpg)", QDir::homePath());
    if (file.isEmpty())
        return;
    const QByteArray content = readFile(file);
    // Decoded only to check and show it; the bytes of the file are kept, so saving does not
    // compress the picture again.
    const QImage picture = QImage::fromData(content, "JPEG");
    if (picture.isNull())
        return showMessage(QString("Die Datei %1 ist kein JPEG-Bild.").arg(file), mtError);
    chosen = content;
    showPicture(picture);
}

void ClubLogo::btnLogoLoeschenClick()
{
    if (QFile file(logoFile()); file.exists() && !file.remove())
        throw Error(QString("Die Datei %1 kann nicht gelöscht werden: %2").arg(file.fileName(), file.errorString()));
    reload();
}

void ClubLogo::showPicture(const QImage& picture)
{
    if (picture.isNull())
        return imgLogo->clear();
    // Scaled in device pixels to stay sharp: at a ratio of 2, an area of 100 by 50 gets up to 200
    // by 100 pixels. Without setting the ratio on the pixmap it would be drawn twice as large.
    const qreal ratio = devicePixelRatio();
    QPixmap small = QPixmap::fromImage(
        picture.scaled(imgLogo->contentsRect().size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    small.setDevicePixelRatio(ratio);
    imgLogo->setPixmap(small);
}
