/*
 * Turns tables, headings and paragraphs into a flat list of bands, then cuts that list into pages.
 * A band's height is fixed when it is added, while its drawing runs later, when a page is painted;
 * rows go through the same cell layout both times so that the two agree. With each band goes a
 * snapshot of the heads to repeat should a page start with it. A table must be begun before rows
 * are added, and pagination comes last because it moves the bands out.
 */
#include "platform/print/Listing.h"

namespace print {
namespace {

constexpr double SidePadding = 3;
/// The levels of what is repeated on a new page.
constexpr std::size_t HeadsLevel = 0, GroupLevel = 1, SubgroupLevel = 2;

struct Look {
    bool bold;
    bool shaded;
    /// The thickness of the rule above; 0 for none.
    double rule;
    // Lies outside the shading and the rule, and counts once in the height.
    double spaceAbove;
    // Lies above and below the text, so it counts twice in the height.
    double padding;
};

Look lookOf(RowStyle style)
{
    // clang-format off
    switch (style) {
    case RowStyle::Bold:       return {true,  false, 0,   0, 1};
    case RowStyle::Group:      return {true,  true,  0,   7, 2.5};
    case RowStyle::Subgroup:   return {true,  false, 0,   4, 1.5};
    case RowStyle::Subtotal:   return {false, false, 0.4, 1, 2};
    case RowStyle::Total:      return {true,  false, 0.6, 1, 2};
    case RowStyle::GrandTotal: return {true,  true,  1.1, 6, 3};
    default:                   return {false, false, 0,   0, 0.7};
    }
    // clang-format on
}

} // namespace

struct Listing::Table {
    /// The room for text in `span` columns, relative to the band.
    QRectF textBox(std::size_t first, int span) const
    {
        // With edges 0, 40 and 100, a span of 2 from the first column gives left 3 and width 94.
        // The height is left at 0 for the caller to set. A span that runs past the last column
        // makes at() throw.
        return {edges.at(first) + SidePadding, 0, edges.at(first + span) - edges[first] - 2 * SidePadding, 0};
    }

    /// Visits each cell with its box, its alignment and its lines.
    void forEachCell(const std::vector<Cell>& cells, const Font& font, const auto& visit) const
    {
        std::size_t at = 0;
        for (const Cell& cell : cells) {
            const QRectF box = textBox(at, cell.span);
            const Qt::AlignmentFlag align = cell.align.value_or(cell.span > 1 ? Qt::AlignLeft : columns[at].align);
            // A figure is never broken; where it must, it is set smaller.
            const bool wraps =
                align == Qt::AlignLeft
                && (widthOf(cell.text, font) > box.width() || cell.text.contains('\r') || cell.text.contains('\n'));
            visit(box, align, wraps ? wrap(cell.text, box.width(), font) : QStringList{cell.text});
            at += cell.span;
        }
    }

    Band heads(const Font& font) const;

    std::vector<Column> columns;
    /// Where each column begins, and where the last ends.
    std::vector<double> edges;
};

Band Listing::Table::heads(const Font& font) const
{
    // A carriage return in a title separates its lines; the column with the most lines sets the
    // height for all.
    qsizetype titleLines = 1;
    for (std::size_t i = 0; i < columns.size(); ++i)
        titleLines = std::max(titleLines, columns[i].title.count('\r') + 1);
    const bool hasOver = std::ranges::any_of(columns, [](const Column& column) { return !column.over.isEmpty(); });
    const double line = font.lineHeight();

    // The band holds its own copy of the table, so it can be drawn after this object is gone.
    const auto draw = [table = *this, font, line](Canvas& canvas, const QRectF& band) {
        const double baseline = band.bottom() - 3;
        for (std::size_t i = 0, span = 1; i < table.columns.size(); i += span) {
            const QString& over = table.columns[i].over;
            // Neighbours with an equal upper heading are merged: "", "A", "A", "" gives spans of
            // 1, 2 and 1. A run of empty ones merges too, but draws neither text nor rule.
            for (span = 1; i + span < table.columns.size() && table.columns[i + span].over == over;)
                ++span;
            QRectF box = table.textBox(i, int(span)).translated(band.left(), band.top() + 2);
            box.setHeight(line);
            canvas.text(box, over, font, span > 1 ? Qt::AlignHCenter : table.columns[i].align);
            if (span > 1 && !over.isEmpty())
                canvas.line(box.bottomLeft(), box.bottomRight(), 0.4, Grey);
        }
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            const QStringList lines = table.columns[i].title.split('\r');
            QRectF box = table.textBox(i, 1).translated(band.left(), baseline - 1 - line * lines.size());
            box.setHeight(line);
            for (const QString& text : lines) {
                canvas.text(box, text, font, table.columns[i].align);
                box.translate(0, line);
            }
        }
        canvas.line({band.left(), baseline}, {band.right(), baseline}, 0.9);
    };
    // The 7 is made up of 2 at the top, 1 between the upper headings and the titles, 1 above the
    // rule and 3 below it. It must change together with the offsets used in drawing.
    return {.height = line * (titleLines + hasOver) + 7, .draw = draw, .keepWithNext = true};
}

void Listing::table(std::vector<Column> columns)
{
    double fixed = 0;
    for (const Column& column : columns)
        fixed += column.width;
    // Counted before the columns are moved away. For a width of 500 and columns of 100, 0, 50 and
    // 0, two share 350, and the edges become 0, 100, 275, 325 and 500.
    const auto sharing = std::ranges::count(columns, 0.0, &Column::width);

    auto made = std::make_shared<Table>(Table{std::move(columns), {0}});
    for (const Column& column : made->columns)
        made->edges.push_back(made->edges.back() + (column.width > 0 ? column.width : (totalWidth - fixed) / sharing));
    current = made;

    // Cleared before the heads are added and set only afterwards. Otherwise a page that starts
    // with these heads would first repeat those of the table before.
    repeated.reset();
    const bool hasHeads =
        std::ranges::any_of(made->columns, [](const Column& column) { return !column.title.isEmpty(); });
    const Band heads = hasHeads ? made->heads({points - 0.5, true}) : Band{.keepWithNext = true};
    add(heads);
    repeat(HeadsLevel, heads);
}

Band Listing::rowBand(std::vector<Cell> cells, RowStyle style) const
{
    const Look look = lookOf(style);
    const Font font{points, look.bold};
    // Starts at 1, so a row without cells still has the height of a line.
    qsizetype lineCount = 1;
    current->forEachCell(cells, font, [&](const QRectF&, auto, const QStringList& lines) {
        lineCount = std::max(lineCount, lines.size());
    });

    // Shares ownership of the table, because the listing may have begun another one, or be gone,
    // when the row is drawn.
    auto draw = [table = current, cells = std::move(cells), style, points = points](Canvas& canvas, QRectF band) {
        const Look look = lookOf(style);
        const Font font{points, look.bold};
        band.setTop(band.top() + look.spaceAbove);
        if (look.shaded)
            canvas.fill(band);
        if (look.rule > 0)
            canvas.line(band.topLeft(), band.topRight(), look.rule);
        table->forEachCell(cells, font, [&](QRectF box, Qt::AlignmentFlag align, const QStringList& lines) {
            box.translate(band.left(), band.top() + look.padding);
            box.setHeight(font.lineHeight());
            for (const QString& line : lines) {
                canvas.text(box, line, font, align);
                box.translate(0, box.height());
            }
        });
    };
    // The last of these flags relies on the order of the enum: the three kinds of totals must stay
    // at its end.
    return {.height = look.spaceAbove + 2 * look.padding + lineCount * font.lineHeight(),
            .draw = std::move(draw),
            .keepWithNext = style == RowStyle::Group || style == RowStyle::Subgroup,
            .keepWithPrevious = style >= RowStyle::Subtotal};
}

void Listing::row(std::vector<Cell> cells, RowStyle style)
{
    Band band = rowBand(std::move(cells), style);
    if (style == RowStyle::Group || style == RowStyle::Subgroup) {
        const std::size_t level = style == RowStyle::Group ? GroupLevel : SubgroupLevel;
        // The old heads of this level and below go before the new head is added, and the new one
        // is set after it. When group B follows group A with a subgroup, the list shrinks to the
        // column heads, B is added, and the rows after it repeat the column heads and B. Setting
        // it earlier would draw B twice on a page that starts with it.
        repeat(level, {});
        add(band);
        repeat(level, std::move(band));
    } else {
        add(std::move(band));
    }
}

/// From here on, `band` takes the place of what is repeated at this level and below it.
void Listing::repeat(std::size_t level, std::optional<Band> band)
{
    // Bands added earlier still point to the old list, so a new one is made instead of changing
    // it.
    std::vector<Band> bands = repeated ? *repeated : std::vector<Band>();
    // Both cuts and fills up: a subgroup without a group gets an empty band of height 0 in the
    // group's place.
    bands.resize(level);
    if (band)
        bands.push_back(*std::move(band));
    repeated = std::make_shared<const std::vector<Band>>(std::move(bands));
}

void Listing::heading(const QString& text)
{
    repeated.reset();
    const Font font{points + 2, true};
    constexpr double Above = 14, Below = 4;
    add({.height = Above + font.lineHeight() + Below,
         .draw = [=](Canvas& canvas,
                     const QRectF& band) { canvas.text(band.adjusted(SidePadding, Above, 0, -Below), text, font); },
         .keepWithNext = true});
}

void Listing::paragraph(const QString& text, std::optional<Font> wanted, Qt::AlignmentFlag align)
{
    repeated.reset();
    const Font font = wanted.value_or(Font{points});
    // Each line is a band of its own, so a paragraph too long for one page can still be broken
    // between lines.
    together([&] {
        for (const QString& line : wrap(text, totalWidth - 2 * SidePadding, font)) {
            add({font.lineHeight(), [=](Canvas& canvas, const QRectF& band) {
                     canvas.text(band.adjusted(SidePadding, 0, -SidePadding, 0), line, font, align);
                 }});
        }
    });
}

void Listing::pageBreak()
{
    repeated.reset();
    // Takes effect with the next band. Several breaks in a row thus count as one, and a break at
    // the very end makes no empty page.
    breakPending = true;
}

void Listing::space(double height)
{
    // It must not part a heading from its content, nor a total from its rows.
    const bool chained = !entries.empty() && entries.back().keepWithNext;
    add({.height = height, .keepWithNext = chained, .keepWithPrevious = true});
}

void Listing::add(Band band)
{
    entries.push_back({std::move(band), repeated, std::exchange(breakPending, false)});
}

void Listing::together(const std::function<void()>& content)
{
    const std::size_t first = entries.size();
    content();
    // The first band stays unmarked, so that a page may end just before the block.
    for (std::size_t i = first + 1; i < entries.size(); ++i)
        entries[i].continuesBlock = true;
}

std::size_t Listing::endOfPage(std::size_t first, double room) const
{
    // The first band is taken even if it is higher than the room; otherwise pagination would not
    // get past it.
    std::size_t end = first + 1;
    for (room -= entries[first].height; end < entries.size() && !entries[end].startsPage && entries[end].height <= room;
         ++end)
        room -= entries[end].height;
    if (end == entries.size() || entries[end].startsPage)
        return end;

    // A block that is longer than a page is broken, but still not where single bands hold on to each other.
    for (const bool keepsBlocks : {true, false}) {
        // Goes back from the first band that does not fit to the nearest allowed cut. If bands 0
        // and 1 are rows, 2 is a group head and 3 no longer fits, a cut at 3 would strand the
        // head, so the page ends at 2. The second round gives up only the blocks.
        for (std::size_t at = end; at > first; --at) {
            if (!entries[at - 1].keepWithNext && !entries[at].keepWithPrevious
                && !(keepsBlocks && entries[at].continuesBlock))
                return at;
        }
    }
    return end; // what belongs together is longer than a page
}

std::vector<Page> Listing::paginate(const QRectF& firstArea, const QRectF& area, const Frame& frame) &&
{
    // An empty band gives the loop below something to place, so that the surroundings are drawn on
    // one page.
    if (entries.empty())
        add({});

    // Ends up with one more item than there are pages: 0, 40, 81 and 100 stand for three pages of
    // 100 bands.
    std::vector<std::size_t> starts{0};
    while (starts.back() < entries.size()) {
        double room = (starts.size() == 1 ? firstArea : area).height();
        // The repeated heads are drawn above the first band, so their height has to be taken off
        // before the page is filled.
        if (const Repeated& again = entries[starts.back()].repeated) {
            for (const Band& band : *again)
                room -= band.height;
        }
        starts.push_back(endOfPage(starts.back(), room));
    }

    // The page functions share one list, which lives as long as any of them does.
    const auto content = std::make_shared<const std::vector<Entry>>(std::move(entries));
    const int count = static_cast<int>(starts.size()) - 1;
    std::vector<Page> pages;
    for (int index = 0; index < count; ++index) {
        pages.push_back([=, first = starts[index], end = starts[index + 1]](Canvas& canvas) {
            frame(canvas, index + 1, count);
            QRectF box = index == 0 ? firstArea : area;
            // Draws a band and moves the box down by its height, with the same heights that were
            // used to fill the page.
            const auto draw = [&](const Band& band) {
                box.setHeight(band.height);
                if (band.draw)
                    band.draw(canvas, box);
                box.translate(0, band.height);
            };
            if (const Repeated& again = (*content)[first].repeated)
                std::ranges::for_each(*again, draw);
            std::for_each(content->begin() + first, content->begin() + end, draw);
        });
    }
    return pages;
}

} // namespace print
