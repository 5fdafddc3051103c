// The base of every window: its caption, Enter as the way to the next field, handlers for entering and leaving
// fields, and making fields writable or read-only. See docs/windows.md.
#pragma once

#include "db/DAOFactory_DBX.h"
#include "domain/ClubInWork.h"
#include "forms/ModulCode.h"
#include "forms/Widgets.h"

#include <QDialog>
#include <QScopedValueRollback>

#include <map>

/// Opens the help file in the browser.
void showHelp();

/// Throws for the first required field of the dataset's current row that is empty.
void checkRequiredFields(const Dataset& aDataset);

class TfrmBasicForm : public QDialog {
public:
    ~TfrmBasicForm() override;

    /// Shows the window and waits for its modal result. Closing it gives mrCancel.
    int ShowModal();
    /// Shows the window without waiting.
    void Show();

    /// Closes the window with a modal result, if FormCloseQuery() agrees.
    void done(int result) override;
    void reject() override { done(mrCancel); }

    /// Makes all fields below the control writable, or read-only.
    static void enableEdit(QWidget* aControl) { setEditable(aControl, true); }
    static void disableEdit(QWidget* aControl) { setEditable(aControl, false); }

    /// The module code of the caller.
    int kommvon = 0;

protected:
    explicit TfrmBasicForm(const char* name, const QString& formCaption, QWidget* parent);
    /// Over the window that is in front.
    TfrmBasicForm(const char* name, const QString& formCaption);

    /// Runs just before the window appears. Calling done() in it keeps the window from appearing.
    virtual void FormShow();
    virtual bool FormCloseQuery() { return true; }
    virtual void FormClose() {}

    /// Puts club, year and `FormCaption` into the title bar.
    void updateCaption();

    /// The handler runs when the focus moves within this window, not when another window comes up. It may ask
    /// questions and move the focus.
    void onEnter(QWidget* control, std::function<void()> handler);
    void onExit(QWidget* control, std::function<void()> handler);
    /// Moves the focus as the user would, with the field's text selected. Nothing for a disabled or hidden control.
    void focus(QWidget* control);
    /// Runs the step that prepares a record for editing. Unless that calls focus(), the first writable field below the
    /// container gets the focus.
    void beginEntry(QWidget* container, const std::function<void()>& step);
    /// While it lives, moving the focus runs no handlers: for switching controls on and off, which pushes it about.
    class FocusFreeze : QScopedValueRollback<bool> {
    public:
        explicit FocusFreeze(TfrmBasicForm& form) : QScopedValueRollback(form.focusFrozen, true) {}
    };
    /// Does for the focused field what leaving it would do, as is due before an accelerator saves. False if that
    /// failed.
    bool finishEntry();
    /// Says why a field's content is not accepted, and focuses it. Returns false, for a check to return.
    bool refuse(QWidget* field, const QString& reason, MessageType type = mtInformation);
    /// Throws for a field whose text is not valid, and focuses it.
    void checkEntries();
    /// The tab order follows the layouts; call this in FormShow() where the reading order is another.
    static void setTabSequence(const QWidgetList& controls);

    void keyPressEvent(QKeyEvent* event) override;

    /// The window's own title.
    QString FormCaption;
    /// A record of the window is being edited.
    bool editing = false;
    /// Cursor down and up move between the fields too.
    bool moUpDn = false;

private:
    struct FocusHandlers {
        std::function<void()> enter, exit;
    };

    static void setEditable(QWidget* container, bool editable);
    void prepare();
    void followFocus(bool leaving);
    bool leave(QWidget* control);

    std::map<const QWidget*, FocusHandlers> focusHandlers;
    QPointer<QWidget> focused;
    QMetaObject::Connection focusWatch;
    bool focusFrozen = false;
    bool focusChosen = false;
    bool closed = false;
};
