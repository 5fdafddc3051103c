// Drawing on a printed page. Lengths are in pixels of 1/96 inch from the paper's top left corner, and mean the same on
// the screen, on the printer and in a PDF file.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QStringList>

class QPainter;

namespace print {

constexpr double mm(double millimetres)
{
    return millimetres * 96 / 25.4;
}

struct Font {
    double points = 8;
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;

    double lineHeight() const { return points * 96 / 72 * 1.22; }
};

/// For the backgrounds of headings and totals, and for light rules.
constexpr QColor Shade{232, 237, 244};
constexpr QColor Grey{150, 156, 166};

double widthOf(const QString& text, const Font& font);
/// The lines of a text in that width. It breaks at its own line ends, between words, and within a word that is too
/// long.
QStringList wrap(const QString& text, double width, const Font& font);

class Canvas {
public:
    /// The painter's unit is the pixel of the page.
    explicit Canvas(QPainter& painter) : painter(painter) {}

    /// One line, centred in the height of the box. A text that is too wide is set smaller, never cut off.
    void text(const QRectF& box, const QString& text, const Font& font = {}, Qt::AlignmentFlag align = Qt::AlignLeft);
    /// Wrapped text from `topLeft` down. Returns its height.
    double paragraph(QPointF topLeft, double width, const QString& text, const Font& font = {},
                     Qt::AlignmentFlag align = Qt::AlignLeft);

    void line(QPointF from, QPointF to, double thickness = 0.6, const QColor& color = Qt::black);
    void fill(const QRectF& box, const QColor& color = Shade);
    void frame(const QRectF& box, double thickness = 0.6, const QColor& color = Qt::black);
    /// A frame with a cross in it, or an empty one.
    void tickBox(const QRectF& box, bool ticked);
    /// As large as fits the box, centred.
    void picture(const QRectF& box, const QImage& image);

private:
    QPainter& painter;
};

} // namespace print
