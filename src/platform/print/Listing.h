// Content that flows from page to page: tables with groups and totals, headings and paragraphs. It is added from top to
// bottom as bands and then broken into pages, such that a table's column heads and its current group stand on every
// page, a heading is never the last thing on a page and a total never the first.
#pragma once

#include "platform/print/Document.h"

#include <memory>
#include <optional>

namespace print {

struct Column {
    QString title;
    /// Columns of width 0 share what is left, and their texts wrap.
    double width = 0;
    Qt::AlignmentFlag align = Qt::AlignLeft;
    /// A heading above the title, shared with the neighbours that have the same.
    QString over = {};
};

struct Cell {
    Cell(QString text = {}, int span = 1, std::optional<Qt::AlignmentFlag> align = {})
        : text(std::move(text)), span(span), align(align)
    {
    }
    Cell(const char* text) : Cell(QString(text)) {}
    Cell(int number) : Cell(QString::number(number)) {}

    QString text;
    /// The number of columns it takes.
    int span;
    /// Without one, that of its column; left for a cell that spans several.
    std::optional<Qt::AlignmentFlag> align;
};

enum class RowStyle {
    Detail,
    Bold,
    /// The heads of the outer and the inner group.
    Group,
    Subgroup,
    /// The sums of the inner group, of the outer group, and of everything.
    Subtotal,
    Total,
    GrandTotal
};

struct Band {
    double height = 0;
    std::function<void(Canvas&, const QRectF& box)> draw;
    bool keepWithNext = false;
    bool keepWithPrevious = false;
};

class Listing {
public:
    explicit Listing(double width, double points = 8) : totalWidth(width), points(points) {}

    double width() const { return totalWidth; }

    /// Begins a table. Without any title it has no heads.
    void table(std::vector<Column> columns);
    /// Cells that are left out at the end stay empty.
    void row(std::vector<Cell> cells, RowStyle style = RowStyle::Detail);

    /// These three end the table before them.
    void heading(const QString& text);
    void paragraph(const QString& text, std::optional<Font> font = {}, Qt::AlignmentFlag align = Qt::AlignLeft);
    void pageBreak();

    void space(double height);
    /// Anything else.
    void add(Band band);
    /// Keeps what `content` adds on one page, if one page holds it.
    void together(const std::function<void()>& content);

    /// Draws what surrounds the content, knowing "page `number` of `count`".
    using Frame = std::function<void(Canvas&, int number, int count)>;
    /// The content goes into `firstArea` on the first page and into `area` on the others. There is at least one page.
    std::vector<Page> paginate(const QRectF& firstArea, const QRectF& area, const Frame& frame) &&;

private:
    /// What is drawn again at the top of a page: the column heads, then the heads of the open groups.
    using Repeated = std::shared_ptr<const std::vector<Band>>;
    struct Entry : Band {
        Repeated repeated;
        bool startsPage = false;
        /// Follows another entry of the same call of together().
        bool continuesBlock = false;
    };
    struct Table;

    Band rowBand(std::vector<Cell> cells, RowStyle style) const;
    void repeat(std::size_t level, std::optional<Band> band);
    std::size_t endOfPage(std::size_t first, double room) const;

    double totalWidth;
    double points;
    std::shared_ptr<const Table> current;
    Repeated repeated;
    bool breakPending = false;
    std::vector<Entry> entries;
};

} // namespace print
