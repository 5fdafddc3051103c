#include "base/QIRUtils.h"

#include "platform/Decimal.h"
#include "platform/GermanFormat.h"

namespace {

QString padRight(const QString& text, int length, QChar fill)
{
    return length > 0 ? text.leftJustified(length, fill, true) : QString();
}

} // namespace

QStringList SplitTripleBar(const QString& record)
{
    QStringList fields = record.split("|||");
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

double ParseNumberNoThousands(QString text)
{
    return parseNumber(text.remove('.')).value_or(0);
}

QString FormatWholeAmount(double amount)
{
    return formatFixed(amount, 0);
}

QString FormatCentsPart(double amount)
{
    return QString::number(std::abs(toCents(amount) % 100)).rightJustified(2, '0');
}

QString FormatElsterAmount(double amount)
{
    return formatFixed(amount).replace(',', '.');
}

QString GetProgramFileVersion()
{
    return VORTA_VERSION;
}
