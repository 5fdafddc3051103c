/*
 * Turns numbers and dates into German text and reads them back. Output with a fixed number of
 * decimals goes through a scaled integer, so rounding is settled before the text exists.
 * parseNumber and readDate take plain forms, while the readEntered functions accept what a user
 * types, and those for numbers explain a refusal. Text from formatAmount such as "1.234,50"
 * therefore needs readEnteredNumber; parseNumber refuses its point but reads "1234,50" from
 * formatFixed. The only mutable state is the year source that readEnteredDate consults.
 */
#include "platform/GermanFormat.h"

#include "platform/Decimal.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

QString fixedText(double value, int decimals, bool grouped)
{
    const std::int64_t scaled = toScaled(value, decimals, Tie::AwayFromZero);
    // Padding leaves at least one digit before the comma: 0.05 with two decimals is 5, then "005",
    // then "0,05".
    QString text = QString::number(std::abs(scaled)).rightJustified(decimals + 1, '0');
    const qsizetype wholeDigits = text.size() - decimals;
    if (decimals > 0)
        text.insert(wholeDigits, ',');
    // Works from right to left, so an inserted point does not shift the places still to come:
    // "1234567,89" gets points at 4 and then at 1.
    for (qsizetype at = wholeDigits - 3; grouped && at > 0; at -= 3)
        text.insert(at, '.');
    // The sign comes from the rounded number, so -0.001 with two decimals gives "0,00".
    return scaled < 0 ? '-' + text : text;
}

/// Reads the whole text as one number, with "," as the decimal separator.
template <class Number>
std::optional<Number> parse(QStringView text)
{
    text = text.trimmed();
    // std::from_chars takes no leading plus, so it is dropped here; "+-5" keeps its plus and
    // fails.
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
    // The number must use up the whole text, and "inf" or "nan", which from_chars reads for a
    // double, are refused.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return {};
    return value;
}

/// Blanks of every width, as a number copied from a document or a web page may hold.
bool isBlank(QChar c)
{
    return c == ' ' || c == '\t' || c == QChar(0x00a0) || c == QChar(0x2009) || c == QChar(0x202f);
}

bool allDigits(QStringView text)
{
    // Also true for an empty text, so where that matters the callers test for it. Only ASCII
    // digits count.
    return std::ranges::all_of(text, [](QChar c) { return c >= '0' && c <= '9'; });
}

/// The digits of a whole part in which points or blanks stand between groups of three: "1.250.000", "1 250".
std::optional<QString> groupedDigits(QStringView whole)
{
    const QList<QStringView> groups = whole.split(QRegularExpression("[. ]"));
    QString digits;
    for (qsizetype at = 0; at < groups.size(); ++at) {
        const QStringView group = groups[at];
        // A lone group may have any length, so "1250" passes; with separators the first has one to
        // three digits and the others exactly three, so "12.50.000" fails.
        const bool fits = groups.size() == 1 || (at == 0 ? group.size() >= 1 && group.size() <= 3 : group.size() == 3);
        if (!fits || !allDigits(group))
            return {};
        digits += group;
    }
    return digits;
}

QString noNumber(QStringView typed)
{
    return QString("Die Eingabe \"%1\" ist keine Zahl. Erlaubt sind Ziffern, ein Komma vor den Nachkommastellen und "
                   "Punkte zwischen je drei Ziffern.")
        .arg(typed);
}

std::function<int()> shortDateYear = [] { return QDate::currentDate().year(); };

/// Two-digit years lie within fifty years of today.
int fullYear(int twoDigits)
{
    // The window is the hundred years from `first`: in 2024 it starts at 1974, so 80 gives 1980,
    // while 13 gives 1913 at first and then 2013.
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
    // Rounds before choosing the sign, so 0.004 gives "0" and not "+0,00".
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
    // Fifteen digits hide the binary remainder: 0.1 + 0.2 gives "0,3". Very large or small values
    // come out with an exponent, as "1e+15".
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

EnteredNumber readEnteredNumber(QStringView typed, int decimals)
{
    QString text;
    for (const QChar c : typed)
        text += isBlank(c) ? QChar(' ') : c;
    text = text.trimmed();
    const QString shown = text;
    if (text.isEmpty())
        return {0.0, {}};
    const EnteredNumber refused{{}, noNumber(shown)};

    // The euro sign goes before a sign is looked for, so "5- €" and "€ -5" are read, but "-€5" is
    // refused.
    if (const QChar euro(0x20ac); text.endsWith(euro))
        text = text.chopped(1).trimmed();
    else if (text.startsWith(euro))
        text = text.sliced(1).trimmed();
    bool negative = false;
    const auto isSign = [](QChar c) { return c == '+' || c == '-'; };
    if (!text.isEmpty() && isSign(text.front())) {
        negative = text.front() == '-';
        text = text.sliced(1).trimmed();
    } else if (!text.isEmpty() && isSign(text.back())) {
        negative = text.back() == '-';
        text = text.chopped(1).trimmed();
    }

    // Without a comma, a point before the last one or two digits is the decimal point of another notation.
    QStringView whole = text;
    // Both views point into `text`, which must not change from here on.
    QStringView fraction;
    // A comma settles where the fraction starts. Without one, "12.5" is 12,5 and "1.250.50" is
    // 1250,50, but "1.250" has three digits after the point and stays 1250.
    if (const qsizetype comma = text.indexOf(','); comma >= 0) {
        whole = QStringView(text).first(comma);
        fraction = QStringView(text).sliced(comma + 1);
    } else if (const qsizetype point = text.lastIndexOf('.'); point >= 0 && text.size() - point - 1 <= 2) {
        whole = QStringView(text).first(point);
        fraction = QStringView(text).sliced(point + 1);
        if (fraction.isEmpty())
            return refused;
    }
    const std::optional<QString> digits = whole.isEmpty() ? QString() : groupedDigits(whole);
    if (!digits || !allDigits(fraction) || (digits->isEmpty() && fraction.isEmpty()))
        return refused;

    // Leading zeros do not count towards the length. Twelve digits with up to six decimals keep
    // the scaled number within 64 bits.
    const QString significant = QString(*digits).remove(QRegularExpression("^0+"));
    const EnteredNumber tooLong{{}, tooManyDigits(shown)};
    if (significant.size() > 12)
        return tooLong;
    double value = 0;
    if (decimals > 0) {
        // Rounds on the typed digits, not on a double: "2,675" with two decimals gives 267, and
        // the next digit 5 makes it 268. Missing digits count as 0.
        std::int64_t scaled = significant.toLongLong();
        for (int at = 0; at < decimals; ++at)
            scaled = scaled * 10 + (at < fraction.size() ? fraction[at].digitValue() : 0);
        if (fraction.size() > decimals && fraction[decimals] >= '5')
            ++scaled;
        value = fromScaled(scaled, decimals);
    } else {
        const QString whole = significant.isEmpty() ? QString("0") : significant;
        // Digits beyond what a double holds change nothing, but would make the text too long to read.
        const QStringView kept = fraction.first(std::min<qsizetype>(fraction.size(), 17));
        value = parseNumber(kept.isEmpty() ? whole : whole + ',' + kept.toString()).value_or(0);
    }
    if (!(value < AmountLimit))
        return tooLong;
    return {negative && value != 0 ? -value : value, {}};
}

EnteredNumber readEnteredWholeNumber(QStringView typed, int digits)
{
    // Unlike readEnteredNumber, this refuses an empty text and a sign at the end.
    const QStringView text = typed.trimmed();
    const bool negative = text.startsWith('-');
    const QStringView withoutSign = negative || text.startsWith('+') ? text.sliced(1) : text;
    if (withoutSign.isEmpty() || !allDigits(withoutSign))
        return {{}, QString("Die Eingabe \"%1\" ist keine ganze Zahl.").arg(text)};
    const QString significant = withoutSign.toString().remove(QRegularExpression("^0+"));
    if (significant.size() > digits)
        return {
            {},
            QString("Die Zahl %1 hat zu viele Stellen: erlaubt sind höchstens %2.").arg(text, QString(digits, '9'))};
    const double value = double(significant.toLongLong());
    return {negative && value != 0 ? -value : value, {}};
}

void setYearOfShortDates(std::function<int()> year)
{
    // The function is called again for later dates, so it must not be empty.
    shortDateYear = std::move(year);
}

std::optional<QDate> readEnteredDate(QStringView typed)
{
    typed = typed.trimmed();
    QStringView day, month, year;
    if (allDigits(typed)) {
        // "0107", "010713" or "01072013"
        if (typed.size() != 4 && typed.size() != 6 && typed.size() != 8)
            return {};
        day = typed.first(2);
        month = typed.sliced(2, 2);
        year = typed.sliced(4);
    } else {
        // "1.7", "1.7.", "1.7.13" or "1.7.2013"
        const QList<QStringView> pieces = typed.split('.');
        // Empty pieces pass here so that the point at the end of "1.7." means no year; an empty
        // day or month is refused below.
        if (pieces.size() < 2 || pieces.size() > 3 || !std::ranges::all_of(pieces, allDigits))
            return {};
        day = pieces[0];
        month = pieces[1];
        year = pieces.size() == 3 ? pieces[2] : QStringView();
    }
    if (day.isEmpty() || day.size() > 2 || month.isEmpty() || month.size() > 2
        || (!year.isEmpty() && year.size() != 2 && year.size() != 4))
        return {};
    const int latest = shortDateYear();
    int fullYear = year.isEmpty() ? latest : *parseInteger(year);
    // With 2024 as the latest year, 13 gives 2013, and 30 gives 2030, then 1930.
    if (year.size() == 2) {
        fullYear += latest / 100 * 100;
        if (fullYear > latest)
            fullYear -= 100;
    }
    const QDate date(fullYear, *parseInteger(month), *parseInteger(day));
    if (!date.isValid() || date.year() < 1900)
        return {};
    return date;
}

QDate parseDate(QStringView text)
{
    // Unreadable text and a written "no date" look the same here; readDate tells them apart.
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

    // Uses the window around today, not the year set for typed dates: in 2024, 30 gives 2030 here.
    const QDate date(pieces[2].size() <= 2 ? fullYear(*year) : *year, *month, *day);
    if (!date.isValid())
        return {};
    return date == ZeroDate ? QDate() : date;
}
