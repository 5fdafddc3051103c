/*
 * Shows the state of a text field in the base colour of its palette: white or sky blue when plain,
 * red or yellow when marked. Errors and warnings both go through mark, and isMarkedAsError reads
 * the colour back, so clRed must stay the colour of errors alone.
 */
#include "base/controls/FieldMarks.h"

#include "base/controls/Look.h"
#include "base/controls/QIREdit.h"

namespace {

void mark(QWidget* control, const QString& reason, const QColor& color)
{
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (!edit || dynamic_cast<TQIREdit*>(edit))
        return;
    // A text that the field itself cannot take stays marked as such until it is corrected.
    if (auto* field = dynamic_cast<EntryField*>(edit); field && reason.isEmpty() && !field->ownRefusal().isEmpty())
        return markField(edit, field->ownRefusal(), clRed);
    // Taking a mark away must bring back the colour that setFieldWritable gave the field.
    const QColor plain = edit->isReadOnly() ? clSkyBlue : clWindow;
    markField(edit, reason, reason.isEmpty() ? plain : color);
}

} // namespace

void setFieldColor(QLineEdit* edit, const QColor& color)
{
    QPalette palette = edit->palette();
    // Both groups are set, so that the colour stays when the window is no longer the active one.
    palette.setColor(QPalette::Active, QPalette::Base, color);
    palette.setColor(QPalette::Inactive, QPalette::Base, color);
    edit->setPalette(palette);
}

void setFieldWritable(QLineEdit* edit, bool writable)
{
    edit->setReadOnly(!writable);
    // A click still reaches a read-only field, so that its text can be selected.
    edit->setFocusPolicy(writable ? Qt::StrongFocus : Qt::ClickFocus);
    setFieldColor(edit, writable ? clWindow : clSkyBlue);
    if (!markOf(edit).isEmpty())
        markField(edit, {}, writable ? clWindow : clSkyBlue);
    if (!writable)
        edit->deselect();
}

void MarkEditError(QWidget* control, const QString& reason)
{
    mark(control, reason, clRed);
}

void MarkEditWarning(QWidget* control, const QString& reason)
{
    mark(control, reason, clYellow);
}

bool isMarkedAsError(const QWidget* control)
{
    return control->palette().color(QPalette::Active, QPalette::Base) == clRed;
}

void SetFieldDisplayFormats(const QObject& owner, const Dataset::Format& numberFormat)
{
    // Only direct children are visited; a dataset held deeper keeps its format.
    for (QObject* child : owner.children()) {
        if (auto* dataset = dynamic_cast<Dataset*>(child))
            dataset->setNumberFormat(numberFormat);
    }
}
