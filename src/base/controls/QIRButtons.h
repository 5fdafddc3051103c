// The look of the program's buttons: colour schemes, and the one routine that paints them.
#pragma once

#include <QColor>
#include <QPixmap>

class QFontMetrics;
class QPainter;

enum TQIRColorStyle { lcsCustom, lcsGold, lcsChrome, lcsBlue, lcsRed, lcsUltraFlat1, lcsUltraFlat2, lcsAqua };
enum TQIRButtonKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
enum TQIRButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TQIRButtonStyle { bsNormal, bsEncarta, bsModern };

constexpr QColor clBtnFace{240, 240, 240};

/// What a colour scheme sets. An invalid colour leaves its effect off.
struct ButtonColors {
    QColor Color = clBtnFace;
    QColor LightColor{255, 255, 255};
    QColor ShadowColor{128, 128, 128};
    QColor ColorWhenDown;
    QColor HotTrackColor;
    bool Flat = false;
    TQIRButtonStyle Style = bsNormal;
};

/// The colours of a scheme; `lcsCustom` keeps the current ones.
ButtonColors GetColorStyleColors(TQIRColorStyle scheme, const ButtonColors& current);

struct ButtonFace : ButtonColors {
    Qt::AlignmentFlag Alignment = Qt::AlignHCenter;
    TQIRButtonLayout Layout = blGlyphLeft;
    /// The background is left as it is.
    bool Transparent = false;
    /// A strip of cells: enabled, disabled, pressed, under the mouse. Only the first is needed.
    QPixmap Glyph;
    int NumGlyphs = 0;
};

struct ButtonState {
    bool enabled = true;
    bool hot = false;
    bool down = false;
};

/// In the caption "&" marks the accelerator and a carriage return breaks the line.
void PaintButtonFace(QPainter& painter, QSize size, const QString& caption, const ButtonFace& face, ButtonState state);
/// The room that caption and glyph take together.
QSize buttonContentSize(const QFontMetrics& font, const QString& caption, const ButtonFace& face);
