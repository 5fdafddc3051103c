#include "platform/dataset/RowStore.h"

#include <cmath>
#include <limits>

namespace {

constexpr double NullNumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

void RowStore::reset(const std::vector<ColumnInfo>& infos)
{
    columns.clear();
    rows = 0;
    for (const ColumnInfo& info : infos)
        columns.push_back({.kind = info.kind});
}

int RowStore::addRow()
{
    for (Column& column : columns) {
        if (column.kind == Value::Kind::Text)
            column.texts.emplace_back();
        else
            column.numbers.push_back(NullNumber);
    }
    return rows++;
}

Value RowStore::get(int row, int index) const
{
    const Column& column = columns[index];
    if (column.kind == Value::Kind::Text)
        return column.texts[row].isNull() ? Value() : Value(column.texts[row]);

    const double number = column.numbers[row];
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
        column.texts[row] = text.isEmpty() && !value.isNull() ? QStringLiteral("") : text;
    } else if (value.isNull()) {
        column.numbers[row] = NullNumber;
    } else {
        column.numbers[row] =
            column.kind == Value::Kind::Date ? static_cast<double>(value.toDate().toJulianDay()) : value.toDouble();
    }
}
