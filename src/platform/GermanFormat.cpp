#include "platform/GermanFormat.h"

#include "platform/Decimal.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

QString fixedText(double value, int decimals, bool grouped)
{
    const std::int64_t scaled = toScaled(value, decimals, Tie::AwayFromZero);
    QString text = QString::number(std::abs(scaled)).rightJustified(decimals + 1, '0');
    const qsizetype wholeDigits = text.size() - decimals;
    if (decimals > 0)
        text.insert(wholeDigits, ',');
    for (qsizetype at = wholeDigits - 3; grouped && at > 0; at -= 3)
        text.insert(at, '.');
    return scaled < 0 ? '-' + text : text;
}

/// Reads the whole text as one number, with "," as the decimal separator.
template <class Number>
std::optional<Number> parse(QStringView text)
{
    text = text.trimmed();
    if (text.startsWith('+') && !text.startsWith(u"+-"))
        text = text.sliced(1);

    std::array<char, 64> digits;
    if (text.size() > std::ssize(digits))
        return {};
    char* end = digits.data();
    for (const QChar c : text) {
        if (c == '.' || c.unicode() > 127)
            return {};
        *end++ = c == ',' ? '.' : c.toLatin1();
    }

    Number value{};
    const auto result = std::from_chars(digits.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return {};
    return value;
}

/// Two-digit years lie within fifty years of today.
int fullYear(int twoDigits)
{
    const int first = QDate::currentDate().year() - 50;
    const int year = first / 100 * 100 + twoDigits;
    return year < first ? year + 100 : year;
}

} // namespace

QString formatAmount(double value, int decimals)
{
    return fixedText(value, decimals, true);
}

QString formatSignedAmount(double value)
{
    const std::int64_t cents = toScaled(value, 2, Tie::AwayFromZero);
    if (cents == 0)
        return "0";
    return cents > 0 ? '+' + formatAmount(value) : formatAmount(value);
}

QString formatFixed(double value, int decimals)
{
    return fixedText(value, decimals, false);
}

QString formatGeneral(double value)
{
    if (value == 0)
        return QStringLiteral("0"); // also for the negative zero
    std::array<char, 32> digits;
    char* end = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::general, 15).ptr;
    std::replace(digits.data(), end, '.', ',');
    return QString::fromLatin1(digits.data(), end - digits.data());
}

QString formatDate(QDate date)
{
    if (!date.isValid())
        return {};
    return QString::asprintf("%02d.%02d.%04d", date.day(), date.month(), date.year());
}

std::optional<int> parseInteger(QStringView text)
{
    return parse<int>(text);
}

std::optional<double> parseNumber(QStringView text)
{
    return parse<double>(text);
}

QString tooManyDigits(const QString& typed)
{
    return QString("Der Betrag %1 hat zu viele Stellen: erlaubt sind höchstens %2.")
        .arg(typed, formatAmount(AmountLimit - 0.01));
}

QDate parseDate(QStringView text)
{
    return readDate(text).value_or(QDate());
}

std::optional<QDate> readDate(QStringView text)
{
    text = text.trimmed();
    if (const qsizetype blank = text.indexOf(' '); blank >= 0)
        text.truncate(blank);

    const QList<QStringView> pieces = text.split('.');
    if (pieces.size() != 3)
        return {};
    const auto day = parseInteger(pieces[0]);
    const auto month = parseInteger(pieces[1]);
    const auto year = parseInteger(pieces[2]);
    if (!day || !month || !year || *year < 0 || *year > 9999)
        return {};

    const QDate date(pieces[2].size() <= 2 ? fullYear(*year) : *year, *month, *day);
    if (!date.isValid())
        return {};
    return date == ZeroDate ? QDate() : date;
}
