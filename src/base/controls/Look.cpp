/*
 * Sets up what holds for the whole application, and draws the button pictures. applyProgramLook
 * needs an existing QApplication, which owns the translator; it also routes errors and log
 * failures to the message box. glyph can be called at any time after that and renders afresh on
 * each call.
 */
#include "base/controls/Look.h"

#include "base/controls/KeyRules.h"
#include "base/controls/MessageDialog.h"
#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/widgets/ActionBoundary.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <QTranslator>

namespace {

/// Complete in itself, so that a dark desktop theme cannot put light text on our light colours.
QPalette programPalette()
{
    QPalette palette(QColor(226, 237, 250), clSkyBlue);
    palette.setColor(QPalette::Base, clWindow);
    palette.setColor(QPalette::AlternateBase, QColor(241, 246, 253));
    palette.setColor(QPalette::Highlight, QColor(31, 92, 166));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(205, 222, 242));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(128, 155, 190));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Without a group, setColor sets all groups, so the grey for Disabled has to come after
        // the black.
        palette.setColor(role, Qt::black);
        palette.setColor(QPalette::Disabled, role, QColor(92, 104, 120));
    }
    return palette;
}

} // namespace

void applyProgramLook()
{
    QApplication::setApplicationName("QIR Vereins-Vorta");
    QApplication::setStyle("Fusion");
    QApplication::setPalette(programPalette());

    QFont font;
    font.setFamilies({"Tahoma", "Liberation Sans"});
    font.setPointSize(8);
    QApplication::setFont(font);

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* translator = new QTranslator(qApp);
    // Where the translation cannot be loaded, Qt's own texts simply stay untranslated.
    if (translator->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    installKeyRules();
    setErrorBox([](const QString& text) { StyledMessageDialog(text, mtError, {mbOK}); });
    Log::setWriteFailureNotice([](const QString& text) { showMessage(text, mtWarning); });
}

QPixmap glyph(const QString& name, int size)
{
    QSvgRenderer picture(QString(":/glyphs/%1.svg").arg(name));
    if (!picture.isValid())
        throw Error(QString("Das Symbol %1 fehlt.").arg(name));

    const qreal ratio = qApp->devicePixelRatio();
    // Rounding up to whole pixels keeps each cell square: size 16 at a ratio of 1.5 gives 48 by 24
    // pixels. QIRButtonBase::setGlyph counts the cells as width divided by height and relies on
    // this.
    QPixmap strip(QSize(2, 1) * qCeil(size * ratio));
    // From here on the painter counts in logical units, so the cells below are placed by `size`,
    // not by pixels.
    strip.setDevicePixelRatio(ratio);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    picture.render(&painter, QRectF(0, 0, size, size));
    painter.setOpacity(0.3);
    picture.render(&painter, QRectF(size, 0, size, size));
    return strip;
}
