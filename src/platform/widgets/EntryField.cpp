#include "platform/widgets/EntryField.h"

#include <QFocusEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QTextDocument>
#include <QValidator>

namespace {

constexpr const char* MarkProperty = "mark";
constexpr QColor Refused{255, 0, 0};

/// Turns line breaks and tabs into blanks before the field takes the text, so that every signal of the change, and
/// every handler connected to it, sees the text on one line.
class OneLine final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int&) const override
    {
        text.replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ').replace('\t', ' ');
        return Acceptable;
    }
};

QColor baseOf(const QLineEdit* edit)
{
    return edit->palette().color(QPalette::Active, QPalette::Base);
}

} // namespace

EntryField::EntryField(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new OneLine(this));
}

void markField(QLineEdit* edit, const QString& reason, const QColor& colour)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Active, QPalette::Base, colour);
    palette.setColor(QPalette::Inactive, QPalette::Base, colour);
    edit->setPalette(palette);
    edit->setProperty(MarkProperty, reason);
    // Tool tips guess whether their text is HTML, and reasons quote what was typed.
    edit->setToolTip(reason.isEmpty() ? reason : Qt::convertFromPlainText(QString(reason).replace('\r', '\n')));
}

QString markOf(const QWidget* control)
{
    return control->property(MarkProperty).toString();
}

QString withSignInFront(QString text)
{
    const auto isSign = [](QChar c) { return c == '+' || c == '-'; };
    if (text.size() < 2 || !isSign(text.back()))
        return text;
    const QChar sign = text.back();
    text.chop(1);
    return sign + text.sliced(isSign(text.front()) ? 1 : 0);
}

QString lengthRefusal(const QString& text, int limit)
{
    if (const qsizetype length = text.toUcs4().size(); limit > 0 && length > limit)
        return QString("Der Text ist %1 Zeichen lang: das Feld fasst höchstens %2 Zeichen.").arg(length).arg(limit);
    return {};
}

QString fieldCaption(const QWidget& field)
{
    if (!field.accessibleName().isEmpty())
        return field.accessibleName();
    for (const QLabel* label : field.window()->findChildren<QLabel*>()) {
        if (label->buddy() == &field)
            return label->text().remove(QRegularExpression("&(?!&)")).remove(QRegularExpression("[\\s:]+$")).trimmed();
    }
    return {};
}

QString dateRefusal(const QString& typed, const QWidget& field)
{
    const QString caption = fieldCaption(field);
    return caption.isEmpty()
               ? QString("Die Eingabe \"%1\" ist kein gültiges Datum.").arg(typed)
               : QString("Die Eingabe \"%1\" im Feld \"%2\" ist kein gültiges Datum.").arg(typed, caption);
}

void EntryField::finishEntry()
{
    showRefusal(lengthRefusal(text(), lengthLimit));
}

void EntryField::showRefusal(const QString& reason)
{
    if (reason == refusalShown)
        return;
    if (!reason.isEmpty()) {
        if (refusalShown.isEmpty() || markOf(this) != refusalShown)
            colourBefore = baseOf(this);
        markField(this, reason, Refused);
    } else if (markOf(this) == refusalShown) {
        // Another mark, set since, stays.
        markField(this, {}, colourBefore);
    }
    refusalShown = reason;
}

void EntryField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    enteredByClick = event->reason() == Qt::MouseFocusReason;
}

void EntryField::focusOutEvent(QFocusEvent* event)
{
    enteredByClick = false;
    // A message box or another program takes the focus only for a while.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        finishEntry();
    QLineEdit::focusOutEvent(event);
}

void EntryField::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    // The click put the cursor somewhere in "0,00", where the digits typed next would join the zero.
    if (std::exchange(enteredByClick, false) && showsZero() && !isReadOnly())
        selectAll();
}
