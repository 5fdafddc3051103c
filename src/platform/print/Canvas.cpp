/*
 * Measures, wraps and draws text with cached glyph widths, and draws simple shapes through the
 * caller's painter. Measuring, wrapping and drawing take their widths from the same cached face,
 * so a line that was wrapped to a width also fits it when drawn. Text is laid out in enlarged font
 * units and brought back to page size by a temporary painter transform.
 */
#include "platform/print/Canvas.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>

namespace print {
namespace {

/// Fonts have whole pixel sizes, so text is set this much larger and scaled down.
constexpr double Magnified = 20;
constexpr double CapHeight = 0.72;

/// A font with the glyph and width of each character met so far. Reports set Latin text without shaping it, which is
/// what makes thousands of pages quick.
class Face {
public:
    static Face& of(const Font& font)
    {
        // Never destroyed: fonts must not outlive the application, which ends before static objects do.
        static auto& faces = *new std::map<std::tuple<int, bool, bool>, Face>;
        // 8 points make 213 pixels here. Colour is not part of the key, as it comes from the
        // painter's pen. Entries of a std::map stay in place, so a reference to a face survives
        // the adding of others.
        const int pixels = qRound(font.points * 96 / 72 * Magnified);
        return faces.try_emplace({pixels, font.bold, font.italic}, pixels, font.bold, font.italic).first->second;
    }

    Face(int pixels, bool bold, bool italic) : font("Liberation Sans")
    {
        font.setPixelSize(pixels);
        font.setBold(bold);
        font.setItalic(italic);
        font.setHintingPreference(QFont::PreferNoHinting);
        raw = QRawFont::fromFont(font);
    }

    struct Glyph {
        quint32 index;
        double advance;
    };

    const Glyph& glyph(QChar c)
    {
        const auto [entry, isNew] = glyphs.try_emplace(c.unicode());
        if (isNew) {
            const QList<quint32> index = raw.glyphIndexesForString(c.isSpace() ? " " : QString(c));
            // Glyph 0 means that the font lacks the character. Its width then comes from
            // QFontMetricsF, which can take other fonts into account, and the 0 is kept as a mark
            // for drawing.
            entry->second = index.value(0) != 0
                                ? Glyph{index[0], raw.advancesForGlyphIndexes(index, QRawFont::UseDesignMetrics)[0].x()}
                                : Glyph{0, QFontMetricsF(font).horizontalAdvance(c)};
        }
        return entry->second;
    }

    double width(QStringView text)
    {
        double sum = 0;
        for (const QChar c : text)
            sum += glyph(c).advance;
        return sum / Magnified;
    }

    /// From the painter's origin, on its baseline.
    void draw(QPainter& painter, const QString& text)
    {
        QList<quint32> indexes;
        QList<QPointF> positions;
        double x = 0;
        for (const QChar c : text) {
            const Glyph& next = glyph(c);
            // A single missing glyph sends the whole text through QPainter, not just that
            // character.
            if (next.index == 0) { // Qt finds another font for it
                painter.setFont(font);
                return painter.drawText(QPointF(), text);
            }
            indexes << next.index;
            positions << QPointF(std::exchange(x, x + next.advance), 0);
        }
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(indexes);
        run.setPositions(positions);
        painter.drawGlyphRun({}, run);
    }

private:
    QFont font;
    QRawFont raw;
    std::unordered_map<char16_t, Glyph> glyphs;
};

/// How many characters make the first line.
qsizetype firstLineLength(QStringView text, double width, Face& face)
{
    qsizetype afterLastBreak = 0;
    double used = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        used += face.glyph(text[i]).advance / Magnified;
        // Spaces may hang over the edge, since they are trimmed from a broken line. With
        // characters 2 wide and a width of 10, "abc def" overflows at the "e" and breaks after 4
        // characters, behind the space. Without a break to go back to, at least one character is
        // taken, or wrapping would not advance.
        if (text[i] != ' ' && used > width)
            return afterLastBreak > 0 ? afterLastBreak : std::max<qsizetype>(i, 1);
        // A hyphen allows a break only after a letter, so "-5" and "10-12" stay whole.
        if (text[i] == ' ' || (text[i] == '-' && i > 0 && text[i - 1].isLetter()))
            afterLastBreak = i + 1;
    }
    return text.size();
}

} // namespace

double widthOf(const QString& text, const Font& font)
{
    return Face::of(font).width(text);
}

QStringList wrap(const QString& text, double width, const Font& font)
{
    Face& face = Face::of(font);
    QStringList lines;
    // The pair is replaced first, or it would count as two line ends. An empty line stays in the
    // result, so even an empty text gives one line.
    for (QString rest : QString(text).replace("\r\n", "\n").replace('\r', '\n').split('\n')) {
        for (qsizetype length; (length = firstLineLength(rest, width, face)) < rest.size(); rest.remove(0, length))
            lines << rest.first(length).trimmed();
        lines << rest;
    }
    return lines;
}

void Canvas::text(const QRectF& box, const QString& text, const Font& font, Qt::AlignmentFlag align)
{
    if (text.isEmpty())
        return;
    Face& face = Face::of(font);
    const double natural = face.width(text);
    // A text 120 wide in a box of 90 is scaled by 0.75 in both directions, and no spare room is
    // left to align it in.
    const double fit = natural > box.width() ? box.width() / natural : 1;
    const double spare = box.width() - natural * fit;
    const double left = box.left() + (align == Qt::AlignRight ? spare : align == Qt::AlignHCenter ? spare / 2 : 0);
    // Centres the capitals, not the full line: at 8 points they are 7.68 high, so the baseline
    // lies 3.84 below the middle.
    const double baseline = box.center().y() + font.points * 96 / 72 * CapHeight / 2;

    const QTransform page = painter.worldTransform();
    // Our scaling and shift apply first and the page's own transform after them. It is put back
    // below, so that later drawing is in page units again.
    painter.setWorldTransform(QTransform(fit / Magnified, 0, 0, fit / Magnified, left, baseline) * page);
    painter.setPen(font.color);
    face.draw(painter, text);
    painter.setWorldTransform(page);
}

double Canvas::paragraph(QPointF topLeft, double width, const QString& content, const Font& font,
                         Qt::AlignmentFlag align)
{
    QRectF box(topLeft, QSizeF(width, font.lineHeight()));
    for (const QString& line : wrap(content, width, font)) {
        text(box, line, font, align);
        box.translate(0, box.height());
    }
    return box.top() - topLeft.y();
}

void Canvas::line(QPointF from, QPointF to, double thickness, const QColor& color)
{
    painter.setPen(QPen(color, thickness, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
}

void Canvas::fill(const QRectF& box, const QColor& color)
{
    painter.fillRect(box, color);
}

void Canvas::frame(const QRectF& box, double thickness, const QColor& color)
{
    painter.setPen(QPen(color, thickness, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawRect(box);
}

void Canvas::tickBox(const QRectF& box, bool ticked)
{
    frame(box);
    if (!ticked)
        return;
    // The inset keeps the cross clear of the frame; a box must be more than 4 wide and high for
    // it.
    const QRectF cross = box.adjusted(2, 2, -2, -2);
    line(cross.topLeft(), cross.bottomRight(), 1.2);
    line(cross.bottomLeft(), cross.topRight(), 1.2);
}

void Canvas::picture(const QRectF& box, const QImage& image)
{
    // An image of 200 by 100 becomes 50 by 25 in a box of 50 by 50. Small images are enlarged as
    // well.
    QRectF target({}, QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio));
    target.moveCenter(box.center());
    painter.drawImage(target, image);
}

} // namespace print
