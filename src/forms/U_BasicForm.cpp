#include "forms/U_BasicForm.h"

#include "base/ProgramPaths.h"
#include "platform/GermanFormat.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/Shell.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

namespace {

void collectInReadingOrder(QWidget* widget, QWidgetList& controls);

void collectInReadingOrder(const QLayout& layout, QWidgetList& controls)
{
    for (int i = 0; i < layout.count(); ++i) {
        if (QWidget* widget = layout.itemAt(i)->widget())
            collectInReadingOrder(widget, controls);
        else if (const QLayout* inner = layout.itemAt(i)->layout())
            collectInReadingOrder(*inner, controls);
    }
}

void collectInReadingOrder(QWidget* widget, QWidgetList& controls)
{
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        controls << tabs->tabBar();
        for (int i = 0; i < tabs->count(); ++i)
            collectInReadingOrder(tabs->widget(i), controls);
    } else if (auto* area = qobject_cast<QScrollArea*>(widget); area && area->widget()) {
        collectInReadingOrder(area->widget(), controls);
    } else if (widget->focusPolicy() != Qt::NoFocus) {
        controls << widget;
    } else if (widget->layout()) {
        collectInReadingOrder(*widget->layout(), controls);
    }
}

bool takesFocus(const QWidget* control, const QWidget* window)
{
    return control->isEnabled() && control->isVisibleTo(window) && (control->focusPolicy() & Qt::TabFocus);
}

} // namespace

void showHelp()
{
    openDocument(ProgramPaths::helpFile());
}

void checkRequiredFields(const Dataset& aDataset)
{
    if (const QString field = aDataset.missingField(); !field.isEmpty())
        throw Error("Feld " + field + " darf nicht leer sein ");
}

TfrmBasicForm::TfrmBasicForm(const char* name, const QString& formCaption)
    : TfrmBasicForm(name, formCaption, frontWindow())
{
}

TfrmBasicForm::TfrmBasicForm(const char* name, const QString& formCaption, QWidget* parent)
    : QDialog(parent), FormCaption(formCaption)
{
    setObjectName(name);
    focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](const QWidget* from, const QWidget* to) {
        if (to && to->window() == this)
            followFocus(from && from->window() == this);
    });
}

TfrmBasicForm::~TfrmBasicForm()
{
    // The controls move the focus while they are destroyed, after the handlers' window is gone.
    disconnect(focusWatch);
}

int TfrmBasicForm::ShowModal()
{
    prepare();
    return closed ? result() : exec();
}

void TfrmBasicForm::Show()
{
    prepare();
    if (!closed)
        show();
}

void TfrmBasicForm::prepare()
{
    closed = false;
    QWidgetList controls;
    if (layout())
        collectInReadingOrder(*layout(), controls);
    setTabSequence(controls);
    for (QLabel* text : findChildren<QLabel*>()) {
        if (text->textFormat() == Qt::AutoText)
            text->setTextFormat(Qt::PlainText);
    }

    FormShow();

    controls.removeIf([this](const QWidget* control) { return !takesFocus(control, this); });
    if (!focusWidget() && !controls.isEmpty())
        focus(controls.first());
}

void TfrmBasicForm::done(int result)
{
    bool mayClose = false;
    runAction([&] { mayClose = FormCloseQuery(); });
    if (!mayClose)
        return;
    closed = true;
    runAction([this] { FormClose(); });
    QDialog::done(result);
}

void TfrmBasicForm::FormShow()
{
    updateCaption();
    SetFieldDisplayFormats(*this, formatSignedAmount);
}

void TfrmBasicForm::updateCaption()
{
    if (QIRVerein)
        setWindowTitle(QString("QIR Vereins-Vorta %1 - %2 - %3")
                           .arg(QString::number(QIRVerein->RegisterJahr), QIRVerein->Name, FormCaption));
    else if (windowTitle().isEmpty())
        setWindowTitle(FormCaption);
}

void TfrmBasicForm::setEditable(QWidget* container, bool editable)
{
    for (QObject* child : container->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow() || qobject_cast<QComboBox*>(control))
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            setFieldWritable(edit, editable);
        else if (auto* box = dynamic_cast<DataCheckBox*>(control))
            box->setReadOnly(!editable);
        else if (qobject_cast<QRadioButton*>(control))
            control->setEnabled(editable);
        else
            setEditable(control, editable);
    }
}

void TfrmBasicForm::onEnter(QWidget* control, std::function<void()> handler)
{
    focusHandlers[control].enter = std::move(handler);
}

void TfrmBasicForm::onExit(QWidget* control, std::function<void()> handler)
{
    focusHandlers[control].exit = std::move(handler);
}

void TfrmBasicForm::focus(QWidget* control)
{
    if (!control->isEnabled() || !control->isVisibleTo(this))
        return;
    focusChosen = true;
    control->setFocus(Qt::OtherFocusReason);
    // Qt says nothing of it while the window is not active, as just after a message box.
    followFocus(isVisible());
    if (auto* edit = qobject_cast<QLineEdit*>(focusWidget()); edit && !edit->isReadOnly())
        edit->selectAll();
}

void TfrmBasicForm::beginEntry(QWidget* container, const std::function<void()>& step)
{
    // The field that has the focus belongs to the record before; it must not be "left" on the new one.
    if (focusWidget())
        focusWidget()->clearFocus();
    focused = nullptr;
    focusChosen = false;
    step();
    if (focusChosen)
        return;

    QWidgetList fields;
    collectInReadingOrder(container, fields);
    fields.removeIf([this](const QWidget* control) {
        return !takesFocus(control, this) || dynamic_cast<const TQIRButton*>(control);
    });
    if (!fields.isEmpty())
        focus(fields.first());
}

void TfrmBasicForm::followFocus(bool leaving)
{
    if (closed || focused == focusWidget())
        return;
    QWidget* left = std::exchange(focused, focusWidget());
    // A control that an exit handler passes over was never entered.
    if (focusFrozen)
        return;
    if (left && leaving)
        leave(left);

    focused = focusWidget();
    if (const auto handlers = focusHandlers.find(focused); handlers != focusHandlers.end() && handlers->second.enter)
        runAction(handlers->second.enter);
}

bool TfrmBasicForm::leave(QWidget* control)
{
    const FocusFreeze freeze(*this);
    return runAction([&] {
        if (auto* edit = dynamic_cast<EntryField*>(control)) {
            edit->finishEntry();
            // A text that the field cannot take leaves the value behind it as it was, and nobody typed that value:
            // nothing is proposed, computed or written from it, and the field keeps the text and its own reason until
            // it is corrected. Saving names that reason.
            if (!edit->ownRefusal().isEmpty())
                return;
        }
        if (const auto handlers = focusHandlers.find(control); handlers != focusHandlers.end() && handlers->second.exit)
            handlers->second.exit();
    });
}

bool TfrmBasicForm::finishEntry()
{
    return focusFrozen || !focusWidget() || leave(focusWidget());
}

bool TfrmBasicForm::refuse(QWidget* field, const QString& reason, MessageType type)
{
    showMessage(reason, type);
    focus(field);
    return false;
}

void TfrmBasicForm::checkEntries()
{
    for (QLineEdit* control : findChildren<QLineEdit*>()) {
        auto* field = dynamic_cast<EntryField*>(control);
        if (!field)
            continue;
        // A field without a dataset knows the reason once it has been left, as it has been before anything is saved.
        const auto* bound = dynamic_cast<const DataEdit*>(field);
        if (const QString refusal = bound ? bound->refusal() : field->ownRefusal(); !refusal.isEmpty()) {
            focus(field);
            throw Error(refusal);
        }
    }
}

void TfrmBasicForm::setTabSequence(const QWidgetList& controls)
{
    for (qsizetype i = 1; i < controls.size(); ++i)
        setTabOrder(controls[i - 1], controls[i]);
}

void TfrmBasicForm::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Escape is next to the digits, and must not throw away what is being entered.
    if ((key != Qt::Key_Escape || !editing) && TQIRButton::pressByDialogKey(*this, *event))
        return;

    const bool forward = key == Qt::Key_Return || key == Qt::Key_Enter || (moUpDn && key == Qt::Key_Down);
    if (forward || (moUpDn && key == Qt::Key_Up)) {
        focusNextPrevChild(forward);
        followFocus(true);
    } else {
        event->ignore();
    }
}
