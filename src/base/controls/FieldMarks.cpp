#include "base/controls/FieldMarks.h"

#include "base/controls/Look.h"
#include "base/controls/QIREdit.h"

#include <QTextDocument>

namespace {

constexpr const char* MarkProperty = "mark";

void setReason(QLineEdit* edit, const QString& reason)
{
    edit->setProperty(MarkProperty, reason);
    // Tool tips guess whether their text is HTML, and reasons quote what was typed.
    edit->setToolTip(reason.isEmpty() ? reason : Qt::convertFromPlainText(QString(reason).replace('\r', '\n')));
}

void mark(QWidget* control, const QString& reason, const QColor& color)
{
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (!edit || dynamic_cast<TQIREdit*>(edit))
        return;
    const QColor plain = edit->isReadOnly() ? clSkyBlue : clWindow;
    setFieldColor(edit, reason.isEmpty() ? plain : color);
    setReason(edit, reason);
}

} // namespace

void setFieldColor(QLineEdit* edit, const QColor& color)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Active, QPalette::Base, color);
    palette.setColor(QPalette::Inactive, QPalette::Base, color);
    edit->setPalette(palette);
}

void setFieldWritable(QLineEdit* edit, bool writable)
{
    edit->setReadOnly(!writable);
    edit->setFocusPolicy(writable ? Qt::StrongFocus : Qt::ClickFocus);
    setFieldColor(edit, writable ? clWindow : clSkyBlue);
    if (!markOf(edit).isEmpty())
        setReason(edit, {});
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

QString markOf(const QWidget* control)
{
    return control->property(MarkProperty).toString();
}

bool isMarkedAsError(const QWidget* control)
{
    return control->palette().color(QPalette::Active, QPalette::Base) == clRed;
}

void SetFieldDisplayFormats(const QObject& owner, const Dataset::Format& numberFormat)
{
    for (QObject* child : owner.children()) {
        if (auto* dataset = dynamic_cast<Dataset*>(child))
            dataset->setNumberFormat(numberFormat);
    }
}
