/*
 * Ties line edits, labels, check boxes, radio buttons and combo boxes to a field of a dataset's
 * current row. The controls watch the dataset and show their field anew when it reports a change.
 * Input goes the other way: it is written with `set` while the row is being edited, and the
 * buttons rely on the resulting notice to change their look. DataEdit can hold text that differs
 * from its field, so it also tracks its own writes, the refusal and the value to fall back on.
 */
#include "platform/widgets/DataControls.h"

#include "platform/Decimal.h"
#include "platform/GermanFormat.h"
#include "platform/widgets/ActionBoundary.h"

#include <QKeyEvent>

#include <cmath>

DataEdit::DataEdit(Dataset& source, std::string name) : dataset(&source), field(std::move(name))
{
    // A notice caused by this control's own write must not reformat the text under the user's
    // cursor. A change to another field leaves typed text alone too, while other changes replace
    // it.
    source.watch(this, [this](const Dataset::Change& change) {
        const bool otherField = change.kind == Dataset::Change::Field && change.field != field;
        if (!typing && !(otherField && isModified()))
            showValue();
    });
    // `textEdited` reports the user's edits but not `setText`, so showing a value does not write
    // it back.
    onAction(this, &QLineEdit::textEdited, [this] { takeText(); });
    showValue();
}

void DataEdit::setParser(Parser newParser)
{
    parser = std::move(newParser);
}

void DataEdit::finishEntry()
{
    showRefusal(refusalText);
    if (isValid() && isModified()) {
        // `showValue` moves `valueOnEntry` on to the new value. Putting the old one back lets
        // `undoEntry` still return to what the field held when the control was entered.
        const Value entered = valueOnEntry;
        showValue();
        valueOnEntry = entered;
    }
}

void DataEdit::undoEntry()
{
    if (dataset && dataset->isEditing())
        dataset->set(field, valueOnEntry);
}

bool DataEdit::showsZero() const
{
    return dataset && dataset->isActive() && dataset->field(field).kind == Value::Kind::Number
           && readEnteredNumber(text()).value == 0.0;
}

void DataEdit::focusInEvent(QFocusEvent* event)
{
    EntryField::focusInEvent(event);
    // Coming back from a message box or another program is no new entry.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason && dataset)
        valueOnEntry = dataset->value(field);
}

void DataEdit::keyPressEvent(QKeyEvent* event)
{
    // QLineEdit keeps Enter to itself while a validator finds the text unfinished.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->ignore();
    else
        QLineEdit::keyPressEvent(event);
}

void DataEdit::showValue()
{
    if (!dataset)
        return;
    if (dataset->isActive() && dataset->field(field).kind == Value::Kind::Number)
        setAlignment(Qt::AlignRight);
    refusalText.clear();
    showRefusal({});
    valueOnEntry = dataset->value(field);
    // Setting an equal text would move the cursor and drop the undo history for nothing.
    if (const QString shown = dataset->displayText(field); shown != text()) {
        setText(shown);
        setCursorPosition(0);
        // The next key replaces a value that the program has just proposed.
        if (window()->focusWidget() == this && !isReadOnly())
            selectAll();
    }
    // `setText` clears this flag, but it is skipped when the text already matches.
    setModified(false);
}

void DataEdit::takeText()
{
    // Outside editing, what was typed is replaced at once by the field's value.
    if (!dataset || !dataset->isEditing())
        return showValue();

    if (dataset->field(field).kind == Value::Kind::Number && withSignInFront(text()) != text())
        setText(withSignInFront(text()));
    // Moving the sign goes through `setText`, which clears this flag, so it has to be set
    // afterwards.
    setModified(true);

    const Reading typed = parse(text());
    // Set before the write, so that whoever is notified by it finds `isValid` up to date. A mark
    // is only taken away here; a new one waits for `finishEntry`, so that half-typed text is not
    // marked.
    refusalText = typed.refusal;
    if (isValid())
        showRefusal({});
    const QScopedValueRollback guard(typing, true);
    // Refused text writes the entry value back: if the field held 12 on entry, typing 13 and then
    // something unreadable leaves 12, not 13.
    dataset->set(field, typed.value.value_or(valueOnEntry));
}

bool DataEdit::holdsDate() const
{
    return dataset && !parser && dataset->field(field).kind == Value::Kind::Date;
}

// Gives either a value or the reason for refusing one. The dataset must exist, which `takeText`
// checks first. Empty text is accepted before a parser is asked, and a parser's result passes no
// length check.
DataEdit::Reading DataEdit::parse(const QString& typed) const
{
    const ColumnInfo& column = dataset->field(field);
    if (typed.isEmpty())
        return {column.kind == Value::Kind::Text ? Value(typed) : Value(), {}};
    const QString invalid = !unreadableForm.isEmpty() ? unreadableForm.arg(typed)
                            : column.kind == Value::Kind::Date
                                ? dateRefusal(typed, *this)
                                : QString("Die Eingabe \"%1\" ist nicht gültig.").arg(typed);
    if (parser) {
        const std::optional<Value> value = parser(typed);
        return {value, value ? QString() : invalid};
    }

    // `kind` lends only its type: 0 makes the value an int, 0.0 a double.
    const auto fromNumber = [](const EnteredNumber& entered, auto kind) {
        const std::optional<Value> value =
            entered.value ? std::optional<Value>(static_cast<decltype(kind)>(*entered.value)) : std::nullopt;
        return Reading{value, entered.refusal};
    };
    switch (column.kind) {
    case Value::Kind::Integer: return fromNumber(readEnteredWholeNumber(typed), 0);
    // A column with fixed decimals holds amounts, and an amount has cents; a floating one holds percentages.
    case Value::Kind::Number: return fromNumber(readEnteredNumber(typed, std::min(column.decimals, 2)), 0.0);
    case Value::Kind::Date: {
        const std::optional<QDate> date = readEnteredDate(typed);
        return {date ? std::optional<Value>(*date) : std::nullopt, date ? QString() : invalid};
    }
    default: break;
    }
    // The smaller limit counts, and 0 means none: own 30 and column 50 give 30, 80 and 50 give 50,
    // 0 and 50 give 50.
    const int own = maxCharacters();
    const int limit = own > 0 && (column.maxLength == 0 || own < column.maxLength) ? own : column.maxLength;
    if (const QString refusal = lengthRefusal(typed, limit); !refusal.isEmpty())
        return {{}, refusal};
    return {typed, {}};
}

DataLabel::DataLabel(Dataset& dataset, const std::string& field)
{
    // Left to itself, QLabel guesses the format and could take data with angle brackets for
    // markup.
    setTextFormat(Qt::PlainText);
    const auto showValue = [this, &dataset, field](auto...) { setText(dataset.displayText(field)); };
    dataset.watch(this, showValue);
    showValue();
}

DataCheckBox::DataCheckBox(Dataset& source, std::string name, const QString& caption)
    : QCheckBox(caption), dataset(&source), field(std::move(name))
{
    const auto showValue = [this](auto...) { setChecked(dataset->integer(field) == 1); };
    source.watch(this, showValue);
    showValue();
}

void DataCheckBox::setReadOnly(bool value)
{
    readOnly = value;
    setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
}

// The base class is not called, so a click does not tick the box by itself. The tick follows the
// field, and a failed write leaves it as it was.
void DataCheckBox::nextCheckState()
{
    if (!readOnly && dataset && dataset->isEditing())
        runAction([this] { dataset->set(field, !isChecked()); });
}

DataRadioButton::DataRadioButton(Dataset& source, std::string name, int ownValue, const QString& caption)
    : QRadioButton(caption), dataset(&source), field(std::move(name)), value(ownValue)
{
    source.watch(this, [this](const Dataset::Change&) {
        // An exclusive button refuses to be cleared, but the field may have a value that no button stands for.
        const bool selected = !dataset->isEmpty() && dataset->integer(field) == value;
        // With buttons for 1 and 2 and a field of 3, both must be cleared, which needs exclusivity
        // off. For the selected button it stays on, so that checking it clears its siblings.
        setAutoExclusive(selected);
        setChecked(selected);
        setAutoExclusive(true);
        reachByTab();
    });
}

void DataRadioButton::reachByTab()
{
    // Tab goes to the chosen button of a group, or to each of a group without one, and the arrows to the others. Qt
    // has it so, but a radio button that takes the focus takes Tab from the buttons of every group below the same
    // parent, and Tab would then pass over them: so each group is set again.
    const auto buttons = window()->findChildren<DataRadioButton*>();
    for (DataRadioButton* button : buttons) {
        // A group is the buttons with the same parent and the same field name.
        const bool noneChosen = std::ranges::none_of(buttons, [button](const DataRadioButton* other) {
            return other->parentWidget() == button->parentWidget() && other->field == button->field
                   && other->isChecked();
        });
        const bool reached = noneChosen || button->isChecked();
        button->setFocusPolicy(reached ? Qt::StrongFocus : Qt::FocusPolicy(Qt::StrongFocus & ~Qt::TabFocus));
    }
}

void DataRadioButton::focusInEvent(QFocusEvent* event)
{
    QRadioButton::focusInEvent(event);
    // Has to follow the base class, whose handling of the focus changes the policies that are set
    // here.
    reachByTab();
}

void DataRadioButton::nextCheckState()
{
    if (dataset && dataset->isEditing())
        runAction([this] { dataset->set(field, value); });
}

DataComboBox::DataComboBox(Dataset& source, std::string name) : dataset(&source), field(std::move(name))
{
    source.watch(this, [this](const Dataset::Change&) { showValue(); });
    // `activated` comes from the user's choice, not from `setCurrentIndex`. Outside editing the
    // choice is dropped and the field's value shown again.
    onAction(this, &QComboBox::activated, [this] {
        if (dataset && dataset->isEditing())
            dataset->set(field, values.at(currentIndex()));
        showValue();
    });
}

void DataComboBox::setChoices(const std::vector<std::pair<Value, QString>>& choices)
{
    clear();
    // `values` runs parallel to the items: the value at an index belongs to the text at that
    // index.
    values.clear();
    for (const auto& [value, text] : choices) {
        values.push_back(value);
        addItem(text);
    }
    showValue();
}

void DataComboBox::showValue()
{
    if (!dataset)
        return;
    // A value without a choice shows as no selection; of equal values the first is shown.
    const auto found = std::ranges::find(values, dataset->value(field));
    setCurrentIndex(found == values.end() ? -1 : static_cast<int>(found - values.begin()));
}
