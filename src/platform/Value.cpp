#include "platform/Value.h"

#include "platform/Decimal.h"
#include "platform/Error.h"
#include "platform/GermanFormat.h"

#include <utility>

Value::Value(QDate value)
{
    if (value.isValid() && value != ZeroDate)
        data = value;
}

qint64 Value::toInt64() const
{
    // Read directly, as a double holds whole numbers exactly only up to 2^53.
    if (const auto* whole = std::get_if<qint64>(&data))
        return *whole;
    // A tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    return toScaled(toDouble(), 0, Tie::ToEven);
}

int Value::toInt() const
{
    const qint64 whole = toInt64();
    if (!std::in_range<int>(whole))
        throw Error(QString("Die Zahl %1 ist zu groß.").arg(whole));
    return static_cast<int>(whole);
}

double Value::toDouble() const
{
    switch (kind()) {
    case Kind::Integer: return static_cast<double>(std::get<qint64>(data));
    case Kind::Number: return std::get<double>(data);
    case Kind::Text: return parseNumber(std::get<QString>(data)).value_or(0);
    default: return 0;
    }
}

QString Value::toString() const
{
    switch (kind()) {
    case Kind::Integer: return QString::number(std::get<qint64>(data));
    case Kind::Number: return formatGeneral(std::get<double>(data));
    case Kind::Text: return std::get<QString>(data);
    case Kind::Date: return formatDate(std::get<QDate>(data));
    default: return {};
    }
}

QDate Value::toDate() const
{
    switch (kind()) {
    case Kind::Date: return std::get<QDate>(data);
    case Kind::Text: return parseDate(std::get<QString>(data));
    default: return {};
    }
}

std::weak_ordering operator<=>(const Value& a, const Value& b)
{
    using Kind = Value::Kind;
    const auto isNumber = [](const Value& v) { return v.kind() == Kind::Integer || v.kind() == Kind::Number; };

    if (isNumber(a) && isNumber(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return ((x > y) - (x < y)) <=> 0;
    }
    // Different kinds rank in the order of the enum, so the whole number 5 and the text 5 are not
    // equal. Two NULLs are.
    if (a.kind() != b.kind() || a.isNull())
        return a.kind() <=> b.kind();
    if (a.kind() == Kind::Date)
        return a.toDate().toJulianDay() <=> b.toDate().toJulianDay();
    return std::get<QString>(a.data).compare(std::get<QString>(b.data)) <=> 0;
}

int ColumnIndex::find(std::string_view name) const
{
    // The start position outlives the call. With columns A, B, C and a hit on B it is 2; a search
    // for A then tries C, wraps round and finds A at 0.
    for (std::size_t tried = 0; tried < names.size(); ++tried) {
        if (next >= names.size())
            next = 0;
        if (names[next++] == name)
            return static_cast<int>(next - 1);
    }
    return -1;
}

int ColumnIndex::at(std::string_view name) const
{
    const int index = find(name);
    if (index < 0)
        throw Error(QString("Das Feld %1 wurde nicht gefunden.").arg(QLatin1String(name.data(), std::ssize(name))));
    return index;
}
