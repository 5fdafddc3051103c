/*
 * Paints a button from its face and state, and measures the room its content needs.
 * `PaintButtonFace` picks one colour for the state, then draws background, border, caption and
 * glyph in that order, each over the last. Painting and `buttonContentSize` take caption and glyph
 * sizes from the same helpers, so both reckon with the same blanks and cells. An empty cell size
 * stands for "no glyph" throughout. Nothing is kept between calls except what is set on the
 * painter.
 */
#include "base/controls/QIRButtons.h"

#include <QPainter>

namespace {

constexpr int Margin = 4;

// Each band is one row higher than its share, so that rounding leaves no gaps: over a height of
// 100, bands start 3 or 4 rows apart and are 4 high. The last band starts at `bottom` and is cut
// to nothing.
void DrawVerticalGradient(QPainter& painter, const QColor& from, const QColor& to, int left, int top, int right,
                          int bottom)
{
    constexpr int Steps = 31;
    const int height = bottom - top;
    for (int band = 0; band <= Steps; ++band) {
        const auto blend = [&](int a, int b) { return a + (b - a) * band / Steps; };
        const int y = top + band * height / Steps;
        painter.fillRect(
            left, y, right - left, std::min(bottom, y + height / Steps + 1) - y,
            QColor(blend(from.red(), to.red()), blend(from.green(), to.green()), blend(from.blue(), to.blue())));
    }
}

void paintBackground(QPainter& painter, QSize size, const ButtonFace& face, const QColor& color, int offset)
{
    if (face.Style != bsModern)
        return painter.fillRect(QRect({}, size), color);
    // The light colour runs into the face colour over the top quarter and back below it. At a
    // height of 24 the turn is at 6, or at 7 while pressed.
    const int turn = size.height() / 4 + offset;
    DrawVerticalGradient(painter, face.LightColor, color, 2, 2, size.width() - 2, turn);
    DrawVerticalGradient(painter, color, face.LightColor, 2, turn, size.width() - 2, size.height() - 1);
}

void paintBorder(QPainter& painter, QSize size, const ButtonFace& face, const QColor& color, bool hot, bool pressed)
{
    // Through the middle of the outermost pixels, so that the lines are sharp at any scale.
    const QRectF edge = QRectF({}, size).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // The modern frame is two lines deep, and the inner one goes dark while pressed. A flat button
    // of another style has a frame only while hot or pressed; there, pressing swaps light and
    // shadow, so that the face looks sunk.
    if (face.Style == bsModern) {
        painter.setPen(pressed ? face.ShadowColor : color);
        painter.drawRect(edge.adjusted(1, 1, -1, -1));
        painter.setPen(face.ShadowColor);
        painter.drawRoundedRect(edge, 3, 3);
    } else if (!face.Flat || hot || pressed) {
        painter.setPen(pressed ? face.ShadowColor : face.LightColor);
        painter.drawPolyline(QPolygonF({edge.bottomLeft(), edge.topLeft(), edge.topRight()}));
        painter.setPen(pressed ? face.LightColor : face.ShadowColor);
        painter.drawPolyline(QPolygonF({edge.bottomLeft(), edge.bottomRight(), edge.topRight()}));
    }
}

// In device-independent units: a strip of 128 x 32 pixels at ratio 2 with 4 cells gives 16 x 16.
// The check also keeps the division from a count of 0.
QSize cellSize(const ButtonFace& face)
{
    if (face.Glyph.isNull() || face.NumGlyphs <= 0)
        return {0, 0};
    const QSize strip = face.Glyph.deviceIndependentSize().toSize();
    return {strip.width() / face.NumGlyphs, strip.height()};
}

void DrawGlyphCell(QPainter& painter, QPoint at, const ButtonFace& face, ButtonState state)
{
    // Disabled goes before down, and down before hot. A strip without the wanted cell falls back
    // to the first. The caller must have checked that there is a glyph, as the width is divided by
    // the count.
    int cell = 0;
    if (!state.enabled)
        cell = std::min(1, face.NumGlyphs - 1);
    else if (state.down && face.NumGlyphs > 2)
        cell = 2;
    else if (state.hot && face.NumGlyphs > 3)
        cell = 3;
    const int width = face.Glyph.width() / face.NumGlyphs;
    painter.drawPixmap(QRect(at, cellSize(face)), face.Glyph, QRect(cell * width, 0, width, face.Glyph.height()));
}

bool isStacked(const ButtonFace& face)
{
    return face.Layout == blGlyphTop || face.Layout == blGlyphBottom;
}

/// The caption as it is drawn: blanks around it do not shift it, and one keeps it off a glyph beside it.
QString shownText(QString caption, const ButtonFace& face)
{
    caption = caption.trimmed().replace('\r', '\n');
    if (caption.isEmpty() || cellSize(face).isEmpty() || isStacked(face))
        return caption;
    // With the glyph on the left, "One\rTwo" becomes " One\n Two": each line gets its blank, so
    // that the lines stay aligned.
    return face.Layout == blGlyphLeft ? ' ' + caption.replace('\n', "\n ") : caption.replace('\n', " \n") + ' ';
}

QSize textSize(const QFontMetrics& font, const QString& text)
{
    // An empty caption must take no height, or a glyph stacked with it would be off centre.
    return text.isEmpty() ? QSize(0, 0) : font.size(Qt::TextShowMnemonic, text);
}

int alignedLeft(int width, int room, Qt::AlignmentFlag alignment)
{
    if (alignment == Qt::AlignLeft)
        return Margin;
    return alignment == Qt::AlignRight ? room - width - Margin : (room - width) / 2;
}

struct Places {
    QPoint text, glyph;
};

Places place(QSize room, QSize text, QSize glyph, const ButtonFace& face)
{
    // In a room of 100 x 24, centred, a text of 40 x 14 with a glyph of 16 x 16 on its left starts
    // at 22: the glyph lies at (22, 4), the text at (38, 5). Stacked parts are aligned each on its
    // own, side by side they move as one.
    const bool glyphFirst = face.Layout == blGlyphLeft || face.Layout == blGlyphTop;
    if (isStacked(face)) {
        const int top = (room.height() - text.height() - glyph.height()) / 2;
        return {{alignedLeft(text.width(), room.width(), face.Alignment), top + (glyphFirst ? glyph.height() : 0)},
                {alignedLeft(glyph.width(), room.width(), face.Alignment), top + (glyphFirst ? 0 : text.height())}};
    }
    const int left = alignedLeft(text.width() + glyph.width(), room.width(), face.Alignment);
    return {{left + (glyphFirst ? glyph.width() : 0), (room.height() - text.height()) / 2},
            {left + (glyphFirst ? 0 : text.width()), (room.height() - glyph.height()) / 2}};
}

} // namespace

ButtonColors GetColorStyleColors(TQIRColorStyle scheme, const ButtonColors& current)
{
    // A default `QColor` is invalid, which the painting reads as "keep the colour there is".
    constexpr QColor none;
    constexpr QColor black{0, 0, 0};
    constexpr QColor slate{132, 146, 181};
    // clang-format off
    switch (scheme) {
    //                          face             light            shadow           when down       hot              flat
    case lcsGold:       return {{192, 192, 0},   {255, 255, 0},   {128, 128, 0},   none,           {223, 223, 0},   false, bsModern};
    case lcsChrome:     return {{192, 192, 192}, {255, 255, 255}, {128, 128, 128}, none,           none,            false, bsModern};
    case lcsBlue:       return {{0, 128, 255},   {0, 255, 255},   {0, 0, 255},     none,           none,            false, bsModern};
    case lcsRed:        return {{255, 0, 0},     {255, 192, 192}, {192, 0, 0},     none,           none,            false, bsModern};
    // Light and shadow are the same here, so the frame looks alike up or down, and `ColorWhenDown`
    // shows the press.
    case lcsUltraFlat1: return {clBtnFace,       slate,           slate,           slate,          {214, 211, 222}, true,  bsNormal};
    case lcsUltraFlat2: return {clBtnFace,       black,           black,           {188, 218, 36}, {228, 246, 140}, true,  bsNormal};
    case lcsAqua:       return {{148, 206, 236}, {212, 230, 252}, black,           none,           none,            false, bsModern};
    default:            return current;
    }
    // clang-format on
}

void PaintButtonFace(QPainter& painter, QSize size, const QString& caption, const ButtonFace& face, ButtonState state)
{
    // A disabled button never looks pressed, even if it is down.
    const bool pressed = state.enabled && state.down;
    const int offset = pressed && face.Style != bsEncarta ? 1 : 0;
    QColor color = state.hot && face.HotTrackColor.isValid() ? face.HotTrackColor : face.Color;
    if (pressed && face.ColorWhenDown.isValid())
        color = face.ColorWhenDown;

    if (!face.Transparent)
        paintBackground(painter, size, face, color, offset);
    paintBorder(painter, size, face, color, state.hot, pressed);

    // The bold font stands in for the shift by one pixel. It must be set before the text is
    // measured below.
    if (pressed && face.Style == bsEncarta) {
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
    }
    const QString text = shownText(caption, face);
    const QSize textRoom = textSize(painter.fontMetrics(), text);
    const Places places = place(size, textRoom, cellSize(face), face);
    const QPoint shift(offset, offset);

    painter.setPen(state.enabled ? QColor(Qt::black) : QColor(128, 128, 128));
    painter.drawText(QRect(places.text + shift, textRoom),
                     int(face.Alignment) | Qt::TextShowMnemonic | Qt::TextDontClip, text);
    if (!cellSize(face).isEmpty())
        DrawGlyphCell(painter, places.glyph + shift, face, state);
}

// Without margins, and in the font given, not the bold one of a pressed `bsEncarta` button.
QSize buttonContentSize(const QFontMetrics& font, const QString& caption, const ButtonFace& face)
{
    const QSize text = textSize(font, shownText(caption, face));
    const QSize glyph = cellSize(face);
    if (isStacked(face))
        return {std::max(text.width(), glyph.width()), text.height() + glyph.height()};
    return {text.width() + glyph.width(), std::max(text.height(), glyph.height())};
}
