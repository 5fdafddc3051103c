#include "base/controls/QIREdit.h"

#include "base/QIRUtils.h"
#include "platform/Decimal.h"
#include "platform/Error.h"
#include "platform/GermanFormat.h"

#include <QKeyEvent>

TQIREdit::TQIREdit()
{
    setAlignment(Qt::AlignRight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setValue(0);
}

std::optional<double> TQIREdit::read()
{
    if (const qsizetype minus = text().indexOf('-'); minus > 0)
        setText('-' + text().remove(minus, 1));
    // "12+" is 12, not a text that is no number.
    const double value = ParseNumberNoThousands(MoveSignToFront(text()));
    // No club has a trillion euros: a longer row of digits is a slip, and could not be stored or summed.
    return std::abs(value) < AmountLimit ? std::optional(value) : std::nullopt;
}

double TQIREdit::Value()
{
    if (const auto value = read())
        return *value;
    throw Error(tooManyDigits(text()));
}

void TQIREdit::finishEntry()
{
    // A number with too many digits stays as it was typed, for whoever reads the value to refuse.
    if (const auto value = read())
        setValue(*value);
}

void TQIREdit::setValue(double value)
{
    setText(formatAmount(value, decimals));
}

QSize TQIREdit::sizeHint() const
{
    return {std::max(100, fontMetrics().horizontalAdvance("-000.000.000,00")), QLineEdit::sizeHint().height()};
}

void TQIREdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (typed.isEmpty() || !typed[0].isPrint())
        return QLineEdit::keyPressEvent(event);

    // What is selected is about to be replaced, so it does not count.
    const QString kept = hasSelectedText() ? text().remove(selectionStart(), selectionLength()) : text();
    const QChar c = typed[0];
    const bool digit = c >= '0' && c <= '9';
    const bool sign = (c == '+' || c == '-') && !kept.contains('+') && !kept.contains('-');
    if (digit || sign || (c == ',' && !kept.contains(',')))
        QLineEdit::keyPressEvent(event);
}

void TQIREdit::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        finishEntry();
    QLineEdit::focusOutEvent(event);
}
