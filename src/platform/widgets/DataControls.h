// Controls that show one field of a dataset's current row and, while the row is being edited, write to it.
#pragma once

#include "platform/dataset/Dataset.h"
#include "platform/widgets/EntryField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <optional>

/// What is typed or pasted reaches the field at once; leaving the control shows it in the field's format. A text that
/// the field cannot take (no number, a number with more digits than it holds, no date, a text longer than its column)
/// leaves the field at its earlier value and marks the control with the reason. Numbers are read as
/// `readEnteredNumber` reads them.
class DataEdit : public EntryField {
public:
    /// The value of a text that is not empty; none when it is not valid.
    using Parser = std::function<std::optional<Value>(const QString&)>;

    DataEdit(Dataset& dataset, std::string field);

    /// Replaces the reading that the column's type gives.
    void setParser(Parser parser);
    /// Replaces the reason given for a text that cannot be read; "%1" stands for the text.
    void setUnreadableReason(const QString& form) { unreadableForm = form; }
    /// False while the control holds a text that the field cannot take. The field then keeps its earlier value.
    bool isValid() const { return refusalText.isEmpty(); }
    /// Why the text is not valid.
    QString refusal() const { return refusalText; }
    /// Whether the field holds a date, which the control reads as every date field does.
    bool holdsDate() const;
    /// Shows the field's value again, or marks the control when its text is not valid.
    void finishEntry() override;
    /// Gives the field the value back that it had when the control was entered.
    void undoEntry();

protected:
    bool showsZero() const override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Reading {
        std::optional<Value> value;
        QString refusal;
    };

    void showValue();
    void takeText();
    Reading parse(const QString& text) const;

    QPointer<Dataset> dataset;
    std::string field;
    Parser parser;
    QString unreadableForm;
    Value valueOnEntry;
    QString refusalText;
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
    void focusInEvent(QFocusEvent* event) override;

private:
    void reachByTab();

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
