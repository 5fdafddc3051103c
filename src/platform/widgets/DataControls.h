// Controls that show one field of a dataset's current row and, while the row is being edited, write to it.
#pragma once

#include "platform/dataset/Dataset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <optional>

/// What is typed reaches the field at once; leaving the control shows it in the field's format. Only what the column
/// can hold can be typed, except that a number with more digits than an amount can have stays as typed and is not
/// valid. In numbers a point is a thousands separator, and a sign typed last jumps to the front.
class DataEdit : public QLineEdit {
public:
    /// The value of a text that is not empty; none when it is not valid.
    using Parser = std::function<std::optional<Value>(const QString&)>;

    DataEdit(Dataset& dataset, std::string field);

    /// Replaces the reading that the column's type gives.
    void setParser(Parser parser);
    /// False while the control holds a text that does not parse. The field then keeps its earlier value.
    bool isValid() const { return valid; }
    /// Why the text is not valid: for a number, that it has more digits than an amount can have.
    QString refusal() const;
    /// Shows the field's value again, unless the text is not valid.
    void finishEntry();
    /// Gives the field the value back that it had when the control was entered.
    void undoEntry();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void adaptToColumn();
    void showValue();
    void takeText();
    std::optional<Value> parse(const QString& text) const;

    QPointer<Dataset> dataset;
    std::string field;
    Parser parser;
    Value valueOnEntry;
    bool adapted = false;
    bool valid = true;
    bool typing = false;
};

class DataLabel : public QLabel {
public:
    DataLabel(Dataset& dataset, const std::string& field);
};

/// Ticked when the field is 1.
class DataCheckBox : public QCheckBox {
public:
    DataCheckBox(Dataset& dataset, std::string field, const QString& caption);

    /// Unlike a disabled box, a read-only one stays easy to read.
    void setReadOnly(bool readOnly);

protected:
    void nextCheckState() override;

private:
    QPointer<Dataset> dataset;
    std::string field;
    bool readOnly = false;
};

/// Selected when the field has `value`. The buttons of one choice share a parent.
class DataRadioButton : public QRadioButton {
public:
    DataRadioButton(Dataset& dataset, std::string field, int value, const QString& caption);

protected:
    void nextCheckState() override;

private:
    QPointer<Dataset> dataset;
    std::string field;
    int value;
};

/// A list of texts, each standing for a value of the field.
class DataComboBox : public QComboBox {
public:
    DataComboBox(Dataset& dataset, std::string field);

    void setChoices(const std::vector<std::pair<Value, QString>>& choices);

private:
    void showValue();

    QPointer<Dataset> dataset;
    std::string field;
    std::vector<Value> values;
};
