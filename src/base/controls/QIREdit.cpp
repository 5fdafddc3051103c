/*
 * Keeps the text of the field and its number in step through `readEnteredNumber`, which yields a
 * value or a refusal. Typing only clears a mark; `Value` and `finishEntry` set one, and `setValue`
 * writes the formatted text.
 */
#include "base/controls/QIREdit.h"

#include "platform/Error.h"
#include "platform/GermanFormat.h"

TQIREdit::TQIREdit()
{
    setAlignment(Qt::AlignRight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setValue(0);
    // A sign typed after the digits jumps to the front at once.
    connect(this, &QLineEdit::textEdited, this, [this] {
        // `setText` emits `textChanged` but not `textEdited`, so this does not call itself.
        if (const QString moved = withSignInFront(text()); moved != text())
            setText(moved);
    });
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (readEnteredNumber(text(), decimals).value)
            showRefusal({});
    });
}

double TQIREdit::Value()
{
    const EnteredNumber entered = readEnteredNumber(text(), decimals);
    if (!entered.value) {
        showRefusal(entered.refusal);
        throw Error(entered.refusal);
    }
    return *entered.value;
}

void TQIREdit::finishEntry()
{
    const EnteredNumber entered = readEnteredNumber(text(), decimals);
    showRefusal(entered.refusal);
    if (entered.value)
        setValue(*entered.value);
}

void TQIREdit::setValue(double value)
{
    setText(formatAmount(value, decimals));
}

QSize TQIREdit::sizeHint() const
{
    return {std::max(100, fontMetrics().horizontalAdvance("-000.000.000,00")), QLineEdit::sizeHint().height()};
}

bool TQIREdit::showsZero() const
{
    // Text that is no number holds no value, and an empty optional never equals 0.0.
    return readEnteredNumber(text(), decimals).value == 0.0;
}
