/*
 * Turns amounts into digits or German words, and cuts, pads and splits texts. Amounts shown as
 * digits go through formatFixed, while the cents part and the amount in words start from toCents
 * and use whole numbers from there on. The words are built in layers: AmountInWords parts euros
 * from cents, wholeInWords takes off the large scales, and belowThousand words each group of up to
 * three digits.
 */
#include "base/QIRUtils.h"

#include "platform/Decimal.h"
#include "platform/GermanFormat.h"

namespace {

QString padRight(const QString& text, int length, QChar fill)
{
    return length > 0 ? text.leftJustified(length, fill, true) : QString();
}

const char* const Ones[] = {"",         "ein",      "zwei",     "drei",     "vier",     "fünf",    "sechs",
                            "sieben",   "acht",     "neun",     "zehn",     "elf",      "zwölf",   "dreizehn",
                            "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
const char* const Tens[] = {"",        "",        "zwanzig", "dreißig", "vierzig",
                            "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};

/// 1 to 999 as it stands before a noun or before "tausend": "ein", not "eins" ("ein Euro", "einhundertein Euro",
/// "eintausend"). Hundreds are written with their "ein", as on a cheque, so that nothing can be put in front.
QString belowThousand(int number)
{
    QString words;
    if (number >= 100)
        words = QString(Ones[number / 100]) + "hundert";
    number %= 100;
    // The table also covers 0 with an empty text, so 300 ends as "dreihundert".
    if (number < 20)
        return words + Ones[number];
    // German puts the ones before the tens: 21 becomes "ein", "und", "zwanzig", while 30 takes its
    // tens alone.
    if (number % 10 != 0)
        words += QString(Ones[number % 10]) + "und";
    return words + Tens[number / 10];
}

/// The large numbers are nouns of their own: "eine Million", "zwei Millionen", each followed by a blank.
struct Scale {
    std::int64_t size;
    const char* one;
    const char* many;
};
// Largest first, as each step hands its remainder to the next smaller one. The euros come from
// 64-bit cents divided by 100, so at most 92 Billiarden arise, well within belowThousand.
constexpr Scale Scales[] = {
    {1'000'000'000'000'000, "Billiarde", "Billiarden"},
    {1'000'000'000'000, "Billion", "Billionen"},
    {1'000'000'000, "Milliarde", "Milliarden"},
    {1'000'000, "Million", "Millionen"},
};

QString wholeInWords(std::int64_t number)
{
    if (number == 0)
        return "null";
    QStringList words;
    for (const Scale& scale : Scales) {
        if (const int count = static_cast<int>(number / scale.size); count > 0)
            words << (count == 1 ? QString("eine ") + scale.one : belowThousand(count) + ' ' + scale.many);
        number %= scale.size;
    }
    QString rest = number >= 1000 ? belowThousand(static_cast<int>(number / 1000)) + "tausend" : QString();
    rest += belowThousand(static_cast<int>(number % 1000));
    // Nothing is left after a full million; an empty entry would put a second blank before "Euro".
    if (!rest.isEmpty())
        words << rest;
    return words.join(' ');
}

} // namespace

QStringList SplitTripleBar(const QString& record)
{
    QStringList fields = record.split("|||");
    // A closed record splits with an empty text at its end: "a|||b|||" gives "a", "b" and "".
    fields.removeLast();
    return fields;
}

QString MoveSignToFront(QString text)
{
    for (const QChar sign : {u'-', u'+'}) {
        if (text.endsWith(sign))
            text = sign + text.chopped(1);
    }
    return text;
}

QString PadRightBlanks(const QString& text, int length)
{
    return padRight(text, length, ' ');
}

QString PadRightZeros(const QString& text, int length)
{
    return padRight(text, length, '0');
}

QString FormatWholeAmount(double amount)
{
    return formatFixed(amount, 0);
}

QString FormatCentsPart(double amount)
{
    // The remainder keeps the sign of the amount, as -350 % 100 is -50, so abs takes it off. Five
    // cents are filled to "05".
    return QString::number(std::abs(toCents(amount) % 100)).rightJustified(2, '0');
}

QString FormatElsterAmount(double amount)
{
    return formatFixed(amount).replace(',', '.');
}

QString AmountInWords(double amount)
{
    const std::int64_t cents = toCents(amount);
    const std::int64_t size = std::abs(cents);
    // The sign is taken from the rounded cents, so -0.001 gives "null Euro" without "minus".
    QString words = (cents < 0 ? "minus " : "") + wholeInWords(size / 100) + " Euro";
    if (size % 100 != 0)
        words += ' ' + wholeInWords(size % 100) + " Cent";
    return words;
}

QString GetProgramFileVersion()
{
    return VORTA_VERSION;
}
