// The entry field for amounts and percentages. It reads what is typed or pasted as the number meant, or marks the
// field with the reason why it cannot, and shows its value with thousands separators once it is left.
#pragma once

#include "platform/widgets/EntryField.h"

class TQIREdit : public EntryField {
public:
    TQIREdit();

    int dec() const { return decimals; }
    /// The number of decimals shown and kept; 0 or less means 2.
    void setDec(int count) { decimals = count > 0 ? count : 2; }

    /// What the text says, rounded to the decimals shown; 0 for an empty text. Throws with the reason when the text
    /// is no number or has more digits than an amount can have.
    double Value();
    void setValue(double value);
    /// Shows the value in its proper form, as leaving the field does; a text that is no number stays and is marked.
    void finishEntry() override;

    QSize sizeHint() const override;

protected:
    bool showsZero() const override;

private:
    int decimals = 2;
};
