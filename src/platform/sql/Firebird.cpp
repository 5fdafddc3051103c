/*
 * Carries values between the program and Firebird's message buffers, and turns the engine's error
 * states into exceptions. master() prepares the process and hands out the library's entry point,
 * which Status uses to obtain and format error states. A Message reads the column layout once, on
 * construction; get() and set() then find each value by its stored offset, and set() checks
 * ranges, text lengths and dates before the engine sees them. An unsupported column type is
 * refused while the layout is read, which leaves only SQL_NULL for the fallback branches of get()
 * and set().
 */
#include "platform/sql/Firebird.h"

#include "platform/Decimal.h"
#include "platform/Error.h"
#include "platform/GermanFormat.h"
#include "platform/System.h"

#include <array>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace sql::detail {
namespace {

constexpr unsigned Utf8Charset = 4;
constexpr unsigned Utf8BytesPerCharacter = 4;
// Day 0 of Firebird's dates: 2000-01-01 is stored as 51544.
const QDate FirstDay{1858, 11, 17};

template <class T>
T load(const char* from)
{
    // Copied as bytes, because an address inside a char buffer need not be aligned for T.
    T value;
    std::memcpy(&value, from, sizeof value);
    return value;
}

template <class T>
void store(char* to, T value)
{
    std::memcpy(to, &value, sizeof value);
}

template <class Whole>
void storeWhole(char* to, const Value& value, int decimals)
{
    // Every decimal column holds an amount, a share or a rate. An amount from 10^12 on could be stored, but no field
    // shows it, no backup holds it and no report prints it, so the limit of the amount fields holds here too, also for
    // what the program computed.
    const auto refuse = [number = value.toDouble()] {
        constexpr double Formattable = 1e15;
        return Error(tooManyDigits(std::abs(number) < Formattable ? formatAmount(number) : QString::number(number)));
    };
    // The negated comparison refuses NaN too.
    if (decimals > 0 && !(std::abs(value.toDouble()) < AmountLimit))
        throw refuse();
    // Whole numbers bypass double, which holds every integer exactly only up to 2^53. With two
    // decimals 12.5 becomes 1250.
    const qint64 scaled = decimals == 0 ? value.toInt64() : toScaled(value.toDouble(), decimals, Tie::ToEven);
    if (decimals > 0 && !(std::abs(fromScaled(scaled, decimals)) < AmountLimit))
        throw refuse(); // rounded up to the limit
    // A 16-bit column with two decimals ends at 327.67.
    if (!std::in_range<Whole>(scaled))
        throw Error(QString("Die Zahl %1 ist zu groß für die Datenbank.").arg(value.toString()));
    store(to, static_cast<Whole>(scaled));
}

Value wholeOrDecimal(qint64 scaled, int decimals)
{
    return decimals == 0 ? Value(scaled) : Value(fromScaled(scaled, decimals));
}

/// The engine would cut a text that is too long, or overrun the buffer.
QByteArray checkedText(const QString& text, int maxCharacters, unsigned maxBytes)
{
    QByteArray bytes = text.toUtf8();
    // QString counts UTF-16 units, so a character outside the basic plane counts twice; the exact
    // count is made only when the quick one exceeds the limit. Six such characters have size 12,
    // yet fit a limit of 10.
    if (bytes.size() > maxBytes || (text.size() > maxCharacters && text.toUcs4().size() > maxCharacters))
        throw Error(
            QString("Der Text \"%2\" ist zu lang: erlaubt sind %1 Zeichen.").arg(maxCharacters).arg(text.left(200)));
    return bytes;
}

Value::Kind kindOf(unsigned type, int decimals)
{
    switch (type) {
    case SQL_BOOLEAN:
    case SQL_SHORT:
    case SQL_LONG:
    // NUMERIC and DECIMAL columns arrive as scaled whole numbers, so their decimals tell them from
    // integers.
    case SQL_INT64: return decimals == 0 ? Value::Kind::Integer : Value::Kind::Number;
    case SQL_FLOAT:
    case SQL_DOUBLE: return Value::Kind::Number;
    case SQL_TYPE_DATE:
    case SQL_TIMESTAMP: return Value::Kind::Date;
    case SQL_TEXT:
    case SQL_VARYING: return Value::Kind::Text;
    case SQL_NULL: return Value::Kind::Null;
    default: throw Error(QString("Der Datentyp %1 der Datenbank wird nicht unterstützt.").arg(type));
    }
}

} // namespace

Firebird::IMaster& master()
{
    // Both settings have to be in place before the engine starts, so they stand in this
    // initializer, which runs once.
    static Firebird::IMaster* const instance = [] {
        // The engine converts file names through the locale, and shares its lock folder among all users unless told.
        std::setlocale(LC_CTYPE, "C.UTF-8");
        qputenv("FIREBIRD_LOCK", QFile::encodeName(databaseLockFolder()));
        return Firebird::fb_get_master_interface();
    }();
    return *instance;
}

void Status::checkException(Status* status)
{
    if (!status->isDirty() || !(status->getState() & STATE_ERRORS))
        return;
    std::array<char, 2048> text{};
    master().getUtilInterface()->formatStatus(text.data(), text.size() - 1, status);
    throw Error("Datenbankfehler: " + QString::fromUtf8(text.data()));
}

Message::Message(Firebird::IMessageMetadata* metadata, Status& status)
    : layout(metadata), buffer(metadata->getMessageLength(&status))
{
    for (unsigned i = 0, count = metadata->getCount(&status); i < count; ++i) {
        // The lowest bit of a Firebird type code only marks a nullable column; with it cleared,
        // the code matches the SQL_ constants.
        const Slot place{metadata->getType(&status, i) & ~1U, metadata->getLength(&status, i),
                         metadata->getOffset(&status, i), metadata->getNullOffset(&status, i)};
        ColumnInfo info{.name = QString::fromUtf8(metadata->getAlias(&status, i)),
                        .decimals = std::max(0, -metadata->getScale(&status, i)),
                        .required = !metadata->isNullable(&status, i)};
        info.kind = kindOf(place.type, info.decimals);
        if (info.kind == Value::Kind::Text) {
            // The low byte is the character set, the bits above it the collation. A UTF-8
            // VARCHAR(20) reports 80 bytes and so gets a maxLength of 20.
            const bool utf8 = (metadata->getCharSet(&status, i) & 0xff) == Utf8Charset;
            info.maxLength = static_cast<int>(utf8 ? place.length / Utf8BytesPerCharacter : place.length);
        }
        places.push_back(place);
        infos.push_back(std::move(info));
    }
}

Value Message::get(int column) const
{
    const Slot& place = places.at(column);
    if (load<short>(&buffer[place.nullOffset]) != 0)
        return {};

    const char* from = &buffer[place.offset];
    const int decimals = infos[column].decimals;
    switch (place.type) {
    case SQL_BOOLEAN: return *from != 0;
    case SQL_SHORT: return wholeOrDecimal(load<qint16>(from), decimals);
    case SQL_LONG: return wholeOrDecimal(load<qint32>(from), decimals);
    case SQL_INT64: return wholeOrDecimal(load<qint64>(from), decimals);
    case SQL_FLOAT: return double{load<float>(from)};
    case SQL_DOUBLE: return load<double>(from);
    // A timestamp begins with its date; the time after it is not read.
    case SQL_TYPE_DATE:
    case SQL_TIMESTAMP: return FirstDay.addDays(load<ISC_DATE>(from));
    case SQL_VARYING: return QString::fromUtf8(from + sizeof(quint16), load<quint16>(from));
    case SQL_TEXT: {
        // CHAR values come padded with blanks, so trailing blanks of the text itself are lost as
        // well.
        qsizetype length = place.length;
        while (length > 0 && from[length - 1] == ' ')
            --length;
        return QString::fromUtf8(from, length);
    }
    default: return {};
    }
}

void Message::set(int column, const Value& value)
{
    const Slot& place = places.at(column);
    // Written for every value, since the buffer may still hold the flag of an earlier one.
    store<short>(&buffer[place.nullOffset], value.isNull() ? -1 : 0);
    if (value.isNull())
        return;

    char* to = &buffer[place.offset];
    const ColumnInfo& info = infos[column];
    switch (place.type) {
    case SQL_BOOLEAN: *to = value.toInt64() != 0; break;
    case SQL_SHORT: storeWhole<qint16>(to, value, info.decimals); break;
    case SQL_LONG: storeWhole<qint32>(to, value, info.decimals); break;
    case SQL_INT64: storeWhole<qint64>(to, value, info.decimals); break;
    case SQL_FLOAT: store(to, static_cast<float>(value.toDouble())); break;
    case SQL_DOUBLE: store(to, value.toDouble()); break;
    case SQL_TYPE_DATE:
    case SQL_TIMESTAMP:
        if (!value.toDate().isValid())
            throw Error(QString("\"%1\" ist kein gültiges Datum.").arg(value.toString()));
        // Clears the time part of a timestamp, which then means midnight.
        std::memset(to, 0, place.length);
        store(to, static_cast<ISC_DATE>(FirstDay.daysTo(value.toDate())));
        break;
    case SQL_VARYING: {
        const QByteArray bytes = checkedText(value.toString(), info.maxLength, place.length);
        store(to, static_cast<quint16>(bytes.size()));
        std::ranges::copy(bytes, to + sizeof(quint16));
        break;
    }
    case SQL_TEXT:
        // The padding fills the whole column, so nothing of an earlier, longer text remains.
        std::ranges::copy(checkedText(value.toString(), info.maxLength, place.length).leftJustified(place.length), to);
        break;
    default: break;
    }
}

} // namespace sql::detail
