/*
 * Draws tax form pages, each fitted to one sheet. `area` is the part of the page still free: the
 * foot is cut from its bottom first, then take() cuts band after band from its top, so the order
 * of calls is the order on paper. The table comes last, because its type size and line spacing
 * depend on the height that remains. taxForm() wraps each page in a function that paints it when
 * it is given a canvas.
 */
#include "reports/TaxFormPage.h"

using namespace print;

namespace {

// Left, top, right, bottom.
constexpr QMarginsF Margins{mm(15), mm(11), mm(10), mm(10)};
constexpr double Gap = mm(2);
constexpr double Inset = mm(1.3);
constexpr double NumberWidth = mm(8);
constexpr double WidestColumn = mm(38);
// Columns give way to keep this room, which includes the insets. With 185 mm between the margins,
// three columns get their full 38 mm, but four get (185 - 8 - 55) / 4 = 30.5 mm.
constexpr double NarrowestWording = mm(55);
/// The room above and below a line's wording, together; the second where the page allows it.
constexpr double LeastPadding = mm(1.2);
// Keeps a page with few lines from being stretched over the whole sheet.
constexpr double MostPadding = mm(3.5);

const Font TitleFont{15, true};
const Font SubtitleFont{9};
const Font CaptionFont{6.5};
const Font FieldFont{9};
const Font MarkFont{7.5, true, false, QColor(150, 20, 20)};
constexpr double LargestWording = 7.5;
constexpr double SmallestWording = 4;

QRectF inset(const QRectF& box)
{
    return box.adjusted(Inset, 0, -Inset, 0);
}

// Paints one page once: painting uses up `area` and may lower `points`. The canvas and the page
// are held by reference and must outlive it.
class PagePainter {
public:
    PagePainter(Canvas& canvas, const TaxFormPage& page, QSizeF paper)
        : canvas(canvas), page(page), area(QRectF({}, paper).marginsRemoved(Margins)),
          columnWidth(
              std::min(WidestColumn, (area.width() - NumberWidth - NarrowestWording) / std::max(columnCount(), 1)))
    {
    }

    void paint(const QString& pageText)
    {
        paintFoot(pageText);
        canvas.text(take(TitleFont.lineHeight()), page.title, TitleFont);
        if (!page.subtitle.isEmpty())
            canvas.text(take(SubtitleFont.lineHeight()), page.subtitle, SubtitleFont);
        for (const auto& fields : page.head) {
            take(Gap);
            paintFields(fields);
        }
        take(Gap);
        paintColumnHeads();
        paintLines();
    }

private:
    int columnCount() const { return static_cast<int>(page.columns.size()); }
    // Columns are counted back from the right edge, so columnLeft(columnCount()) is that edge
    // itself. wordingWidth() relies on this for lines without boxes.
    double columnLeft(int column) const { return area.right() - (columnCount() - column) * columnWidth; }

    /// Takes a band from the top of what is still free.
    QRectF take(double height)
    {
        const QRectF band(area.topLeft(), QSizeF(area.width(), height));
        area.setTop(band.bottom());
        return band;
    }

    void paintFoot(const QString& pageText)
    {
        const QRectF foot(area.left(), area.bottom() - MarkFont.lineHeight(), area.width(), MarkFont.lineHeight());
        canvas.text(foot, "Kein amtlicher Vordruck – dieser Ausdruck dient der Prüfung und der Übernahme der Werte.",
                    MarkFont);
        canvas.text(foot, pageText, CaptionFont, Qt::AlignRight);
        // From here on the height of `area` excludes the foot, so sparePerLine() cannot give its
        // room to the table.
        area.setBottom(foot.top() - Gap);
    }

    void paintFields(const std::vector<FormField>& fields)
    {
        double shares = 0;
        qsizetype lineCount = 1;
        for (const FormField& field : fields) {
            shares += field.share;
            lineCount = std::max(lineCount, field.text.count('\n') + 1);
        }
        // The fullest field sets the height for the whole row. Of the two insets, half of one goes
        // above the caption, half between caption and text, and the other remains below.
        const QRectF band = take(CaptionFont.lineHeight() + lineCount * FieldFont.lineHeight() + 2 * Inset);
        double left = band.left();
        for (const FormField& field : fields) {
            // Shares are relative to their sum: 2, 1 and 1 give half the width and two quarters.
            const QRectF box(left, band.top(), band.width() * field.share / shares, band.height());
            left = box.right();
            canvas.frame(box);
            QRectF line = inset({box.left(), box.top() + Inset / 2, box.width(), CaptionFont.lineHeight()});
            canvas.text(line, field.caption, CaptionFont, field.align);
            line.translate(0, Inset / 2);
            for (const QString& text : field.text.split('\n')) {
                line = {line.bottomLeft(), QSizeF(line.width(), FieldFont.lineHeight())};
                canvas.text(line, text, FieldFont, field.align);
            }
        }
    }

    void paintColumnHeads()
    {
        // Captions are measured at the same width at which they are painted below; otherwise the
        // band could be too low for them.
        const double width = columnWidth - 2 * Inset;
        qsizetype lineCount = 1;
        for (const QString& caption : page.columns)
            lineCount = std::max(lineCount, wrap(caption, width, CaptionFont).size());
        const QRectF band = take(lineCount * CaptionFont.lineHeight() + 2 * Inset);
        canvas.fill(band);
        canvas.frame(band);
        canvas.text({band.topLeft(), QSizeF(NumberWidth, band.height())}, "Zeile", CaptionFont, Qt::AlignHCenter);
        for (int i = 0; i < columnCount(); ++i) {
            canvas.line({columnLeft(i), band.top()}, {columnLeft(i), band.bottom()});
            canvas.paragraph({columnLeft(i) + Inset, band.top() + Inset}, width, page.columns[i], CaptionFont,
                             Qt::AlignHCenter);
        }
    }

    // Depends on the current `points`, so heights measured before the type shrinks no longer hold
    // afterwards.
    Font fontOf(const FormLine& line) const { return {points, line.style != FormLine::Normal}; }

    /// The wording runs up to the line's first box.
    double wordingWidth(const FormLine& line) const
    {
        // A line whose first box is in the third column lets its wording run across the first two.
        const auto first = std::ranges::find_if(line.boxes, [](const auto& box) { return box.has_value(); });
        const int column = first == line.boxes.end() ? columnCount() : static_cast<int>(first - line.boxes.begin());
        return columnLeft(column) - area.left() - NumberWidth - 2 * Inset;
    }

    double wordingHeight(const FormLine& line) const
    {
        return wrap(line.wording, wordingWidth(line), fontOf(line)).size() * fontOf(line).lineHeight();
    }

    double sparePerLine() const
    {
        // Negative when the wording alone is higher than the free area.
        double spare = area.height();
        for (const FormLine& line : page.lines)
            spare -= wordingHeight(line);
        return spare / page.lines.size();
    }

    void paintLines()
    {
        // Smaller type also changes where the wording wraps, so each step measures all lines anew.
        // From 7.5 down to 4 points there are at most 14 steps.
        while (sparePerLine() < LeastPadding && points > SmallestWording)
            points -= 0.25;
        const double padding = std::min(sparePerLine(), MostPadding);
        // Kept because take() moves the top of `area` down; after the loop that top is the lower
        // edge of the table, and the frame spans the two.
        const QPointF corner = area.topLeft();
        std::vector<QRectF> bands;
        for (const FormLine& line : page.lines) {
            bands.push_back(take(wordingHeight(line) + padding));
            if (line.style == FormLine::Heading)
                canvas.fill(bands.back());
            canvas.line(bands.back().topLeft(), bands.back().topRight(), 0.4, Grey);
        }
        // A second pass, so that the fill and the grey rule of a band do not cover the box frames
        // of the band above.
        for (std::size_t i = 0; i < bands.size(); ++i)
            paintLine(page.lines[i], bands[i], padding);
        canvas.frame({corner, area.topRight()});
        canvas.line(corner + QPointF(NumberWidth, 0), area.topLeft() + QPointF(NumberWidth, 0));
    }

    void paintLine(const FormLine& line, const QRectF& band, double padding)
    {
        canvas.text({band.topLeft(), QSizeF(NumberWidth, band.height())}, line.number, CaptionFont, Qt::AlignHCenter);
        // Half of the padding goes above the wording, which leaves the other half below.
        canvas.paragraph(band.topLeft() + QPointF(NumberWidth + Inset, padding / 2), wordingWidth(line), line.wording,
                         fontOf(line));
        // A line may have fewer boxes than the page has columns; a box beyond them would lie
        // outside the right edge.
        for (int i = 0; i < std::ssize(line.boxes); ++i) {
            if (line.boxes[i])
                paintBox(*line.boxes[i], {columnLeft(i), band.top(), columnWidth, band.height()},
                         line.style == FormLine::Total);
        }
    }

    void paintBox(const FormBox& box, QRectF cell, bool bold)
    {
        const QRectF whole = cell;
        // The tag takes its width from the left of the cell, and the amount is aligned in what
        // remains, while the frame still encloses both.
        if (!box.kennzahl.isEmpty()) {
            const Font font{points, true};
            const QRectF tag(cell.topLeft(), QSizeF(widthOf(box.kennzahl, font) + 2 * Inset, cell.height()));
            canvas.fill(tag);
            canvas.frame(tag);
            canvas.text(tag, box.kennzahl, font, Qt::AlignHCenter);
            cell.setLeft(tag.right());
        }
        canvas.frame(whole);
        // Amounts shrink along with the wording: 9 points beside 7.5, and 5.5 beside 4.
        canvas.text(inset(cell), box.text, {points + 1.5, bold}, Qt::AlignRight);
    }

    Canvas& canvas;
    const TaxFormPage& page;
    // Must be declared before `columnWidth`, whose initialiser reads it.
    QRectF area;
    const double columnWidth;
    double points = LargestWording;
};

} // namespace

Document taxForm(const std::vector<TaxFormPage>& pages, QSizeF paper)
{
    Document document{paper};
    for (const TaxFormPage& page : pages) {
        // Taken before the page is added, hence the 1: the first of three reads "Seite 1 von 3".
        const QString pageText = QString("Seite %1 von %2").arg(document.pageCount() + 1).arg(pages.size());
        // The lambda copies the page, so the document can be painted after `pages` is gone. Each
        // call makes a new painter, which starts again with the full area and the largest type.
        document.pages.push_back([=](Canvas& canvas) { PagePainter(canvas, page, paper).paint(pageText); });
    }
    return document;
}
