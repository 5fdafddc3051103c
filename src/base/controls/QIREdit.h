// The entry field for amounts and percentages. It takes only the characters of a signed decimal number and shows its
// value with thousands separators once it is left.
#pragma once

#include <QLineEdit>

#include <optional>

class TQIREdit : public QLineEdit {
public:
    TQIREdit();

    int dec() const { return decimals; }
    /// The number of decimals shown; 0 or less means 2.
    void setDec(int count) { decimals = count > 0 ? count : 2; }

    /// What the text says, 0 when it is no number. A minus sign anywhere in it moves to the front. Throws, naming the
    /// limit, when the number has more digits than an amount can have.
    double Value();
    void setValue(double value);
    /// Shows the value in its proper form, as leaving the field does.
    void finishEntry();

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    /// Nothing when the number has too many digits.
    std::optional<double> read();

    int decimals = 2;
};
