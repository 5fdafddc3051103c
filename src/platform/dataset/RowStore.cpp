/*
 * Keeps cells in pages of 256 rows per column, made on the first write. Text columns use the
 * string pages and all other kinds the double pages. The getter and setter share the two helpers
 * below, so a row that was added but not set reads as NULL without taking storage. Columns must be
 * set up by a reset first, because both index them unchecked.
 */
#include "platform/dataset/RowStore.h"

#include <cmath>
#include <limits>

namespace {

constexpr double NullNumber = std::numeric_limits<double>::quiet_NaN();
constexpr std::size_t PageRows = 256;

template <class Cell>
Cell read(const std::vector<std::vector<Cell>>& pages, std::size_t row, const Cell& null)
{
    const std::size_t page = row / PageRows;
    return page < pages.size() && !pages[page].empty() ? pages[page][row % PageRows] : null;
}

template <class Cell>
Cell& place(std::vector<std::vector<Cell>>& pages, std::size_t row, const Cell& null)
{
    // Row 600 lies on page 2 at slot 88. If no page exists yet, pages 0 and 1 are added as empty
    // vectors and only page 2 gets its 256 cells.
    const std::size_t page = row / PageRows;
    if (page >= pages.size())
        pages.resize(page + 1);
    if (pages[page].empty())
        pages[page].assign(PageRows, null);
    return pages[page][row % PageRows];
}

} // namespace

void RowStore::reset(const std::vector<ColumnInfo>& infos)
{
    columns.clear();
    rows = 0;
    for (const ColumnInfo& info : infos)
        columns.push_back({.kind = info.kind});
}

Value RowStore::get(int row, int index) const
{
    const Column& column = columns[index];
    if (column.kind == Value::Kind::Text) {
        const QString text = read(column.texts, row, QString());
        return text.isNull() ? Value() : Value(text);
    }

    const double number = read(column.numbers, row, NullNumber);
    if (std::isnan(number))
        return {};
    if (column.kind == Value::Kind::Number)
        return number;
    const auto whole = static_cast<qint64>(number);
    return column.kind == Value::Kind::Date ? Value(QDate::fromJulianDay(whole)) : Value(whole);
}

void RowStore::set(int row, int index, const Value& value)
{
    Column& column = columns[index];
    if (column.kind == Value::Kind::Text) {
        const QString text = value.toString();
        // A null QString reads back as NULL, so a value that is not NULL must not be stored as
        // one.
        place(column.texts, row, QString()) = text.isEmpty() && !value.isNull() ? QStringLiteral("") : text;
    } else if (value.isNull()) {
        place(column.numbers, row, NullNumber) = NullNumber;
    } else {
        place(column.numbers, row, NullNumber) =
            column.kind == Value::Kind::Date ? static_cast<double>(value.toDate().toJulianDay()) : value.toDouble();
    }
}
