#include "forms/Pictures.h"

#include "base/QIRVariable.h"

#include <QApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QPixmap rendered(const QString& name, QSize size, qreal ratio)
{
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(QString(":/pictures/%1.svg").arg(name)).render(&painter, QRectF({}, size));
    return pixmap;
}

} // namespace

QPixmap programLogo(int size)
{
    return rendered("logo", {size, size}, qApp->devicePixelRatio());
}

void Backdrop::paintEvent(QPaintEvent*)
{
    if (!gHitergrundBilder)
        return;
    if (picture.size() != size() * devicePixelRatio())
        picture = rendered("background", size(), devicePixelRatio());
    QPainter(this).drawPixmap(0, 0, picture);
}
