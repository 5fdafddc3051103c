#include "platform/widgets/DataControls.h"

#include "platform/Decimal.h"
#include "platform/GermanFormat.h"
#include "platform/widgets/ActionBoundary.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include <cmath>

namespace {

/// What can be typed into a column of that kind. A number may have more digits than an amount can hold, so that the
/// slip is refused with the limit, not cut off at a digit that the user does not see go missing.
QString patternFor(Value::Kind kind)
{
    switch (kind) {
    case Value::Kind::Integer: return R"(-?\d{0,9})";
    case Value::Kind::Number: return R"([+-]?\.?(\d\.?){0,18}(,\d{0,6})?[+-]?)";
    case Value::Kind::Date: return R"([\d.]{0,10})";
    default: return {};
    }
}

/// A sign typed after the digits becomes the number's sign, in place of one that stands in front.
QString withSignInFront(QString text)
{
    const auto isSign = [](QChar c) { return c == '+' || c == '-'; };
    if (text.size() < 2 || !isSign(text.back()))
        return text;
    const QChar sign = text.back();
    text.chop(1);
    return sign + text.sliced(isSign(text.front()) ? 1 : 0);
}

} // namespace

DataEdit::DataEdit(Dataset& source, std::string name) : dataset(&source), field(std::move(name))
{
    source.watch(this, [this](const Dataset::Change& change) {
        const bool otherField = change.kind == Dataset::Change::Field && change.field != field;
        if (!typing && !(otherField && isModified()))
            showValue();
    });
    onAction(this, &QLineEdit::textEdited, [this] { takeText(); });
    showValue();
}

void DataEdit::setParser(Parser newParser)
{
    parser = std::move(newParser);
}

void DataEdit::finishEntry()
{
    if (valid && isModified()) {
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

void DataEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Coming back from a message box or another program is no new entry.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason && dataset)
        valueOnEntry = dataset->value(field);
}

void DataEdit::keyPressEvent(QKeyEvent* event)
{
    // QLineEdit keeps Enter to itself while its validator finds the text unfinished.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->ignore();
    else
        QLineEdit::keyPressEvent(event);
}

void DataEdit::adaptToColumn()
{
    if (adapted || !dataset->isActive())
        return;
    adapted = true;
    const ColumnInfo& column = dataset->field(field);
    if (column.maxLength > 0)
        setMaxLength(column.maxLength);
    if (column.kind == Value::Kind::Number)
        setAlignment(Qt::AlignRight);
    if (const QString pattern = patternFor(column.kind); !pattern.isEmpty() && !validator())
        setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), this));
}

void DataEdit::showValue()
{
    if (!dataset)
        return;
    adaptToColumn();
    valid = true;
    valueOnEntry = dataset->value(field);
    if (const QString shown = dataset->displayText(field); shown != text()) {
        setText(shown);
        setCursorPosition(0);
        // The next key replaces a value that the program has just proposed.
        if (window()->focusWidget() == this && !isReadOnly())
            selectAll();
    }
    setModified(false);
}

void DataEdit::takeText()
{
    if (!dataset || !dataset->isEditing())
        return showValue();

    if (dataset->field(field).kind == Value::Kind::Number && withSignInFront(text()) != text())
        setText(withSignInFront(text()));
    setModified(true);

    const std::optional<Value> typed = parse(text());
    valid = typed.has_value();
    const QScopedValueRollback guard(typing, true);
    dataset->set(field, typed.value_or(valueOnEntry));
}

std::optional<Value> DataEdit::parse(const QString& typed) const
{
    const Value::Kind kind = dataset->field(field).kind;
    if (typed.isEmpty())
        return kind == Value::Kind::Text ? Value(typed) : Value();
    if (parser)
        return parser(typed);

    switch (kind) {
    case Value::Kind::Integer: return parseInteger(typed).value_or(0);
    case Value::Kind::Number: {
        const auto number = parseNumber(QString(typed).remove('.'));
        if (number && !(std::abs(*number) < AmountLimit))
            return std::nullopt;
        return number.value_or(0);
    }
    case Value::Kind::Date: return parseDate(typed).isValid() ? std::optional<Value>(parseDate(typed)) : std::nullopt;
    default: return typed;
    }
}

QString DataEdit::refusal() const
{
    if (dataset && dataset->field(field).kind == Value::Kind::Number && parseNumber(QString(text()).remove('.')))
        return tooManyDigits(text());
    return QString("Die Eingabe \"%1\" ist nicht gültig.").arg(text());
}

DataLabel::DataLabel(Dataset& dataset, const std::string& field)
{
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
        setAutoExclusive(selected);
        setChecked(selected);
        setAutoExclusive(true);
    });
}

void DataRadioButton::nextCheckState()
{
    if (dataset && dataset->isEditing())
        runAction([this] { dataset->set(field, value); });
}

DataComboBox::DataComboBox(Dataset& source, std::string name) : dataset(&source), field(std::move(name))
{
    source.watch(this, [this](const Dataset::Change&) { showValue(); });
    onAction(this, &QComboBox::activated, [this] {
        if (dataset && dataset->isEditing())
            dataset->set(field, values.at(currentIndex()));
        showValue();
    });
}

void DataComboBox::setChoices(const std::vector<std::pair<Value, QString>>& choices)
{
    clear();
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
    const auto found = std::ranges::find(values, dataset->value(field));
    setCurrentIndex(found == values.end() ? -1 : static_cast<int>(found - values.begin()));
}
