// What every entry field shares: it holds one line, so a line break or tab pasted into it becomes a blank; leaving it
// shows its text in the field's form; a click into a field that shows zero selects it, as Tab does, so that the next
// key replaces the zero; and a text that the field cannot take, such as one longer than it holds, is marked in red,
// with the reason as its hint.
#pragma once

#include <QLineEdit>

class EntryField : public QLineEdit {
public:
    explicit EntryField(QWidget* parent = nullptr);

    /// Refuses a text of more characters than this; 0 for no limit.
    void setLengthLimit(int characters) { lengthLimit = characters; }
    int maxCharacters() const { return lengthLimit; }
    /// Shows the text in the field's form, or marks the field when it cannot take the text. Leaving the field does it.
    /// Here: marks a text that is longer than the limit.
    virtual void finishEntry();
    /// Marks the field with the reason why its text is refused; an empty reason takes that mark away again.
    void showRefusal(const QString& reason);
    /// The reason shown by the field itself; empty while it can take its text.
    const QString& ownRefusal() const { return refusalShown; }

protected:
    /// True when the text stands for the number zero.
    virtual bool showsZero() const { return false; }

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString refusalShown;
    QColor colourBefore;
    int lengthLimit = 0;
    bool enteredByClick = false;
};

/// Colours a field and gives it the reason as its hint, where a reason is given.
void markField(QLineEdit* edit, const QString& reason, const QColor& colour);
/// The reason with which the field is marked; empty when it is not.
QString markOf(const QWidget* control);
/// A sign typed after the digits of a number becomes its sign, in place of one that stands in front: "+12,50-" is
/// "-12,50". Every number field moves it at once.
QString withSignInFront(QString text);
/// The name of the field as the window shows it: its accessible name, or else the text of the label that belongs to it.
QString fieldCaption(const QWidget& field);
/// Why a text that `readEnteredDate` cannot read is refused, naming the field.
QString dateRefusal(const QString& typed, const QWidget& field);
/// Why a text of more than `limit` characters cannot be taken; empty when it fits or `limit` is 0.
QString lengthRefusal(const QString& text, int limit);
