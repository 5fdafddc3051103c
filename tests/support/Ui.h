// Drives real windows by keys and clicks, and answers the modal windows they open. See docs/windows.md.
//
//     expectWindow("frmKontenplan", [] {
//         click("btnNeu");
//         expectMessage("existiert bereits", mrNo);
//         type("210\n");
//     });
//     TfrmKontenplan::DoIt();
//
// What is expected must be said before the action that opens it. A modal window that nobody expects, and an
// expectation that is not met by the end of its step or test, fail the test.
#pragma once

#include "base/controls/ModalResult.h"
#include "support/Testing.h"

#include <QWidget>

/// `drive` runs once the modal window of that name is up. If it leaves the window open, the window is closed.
void expectWindow(const QString& name, std::function<void()> drive);
/// A message or error box whose text contains `textPart`, in which "\r" is a line break.
void expectMessage(const QString& textPart, int answer = mrOk);
/// A file dialog, answered with this path; an empty one cancels.
void expectFileDialog(const QString& path);

/// While it lives, `drive` answers every modal window that nobody expects.
struct AnyWindow {
    explicit AnyWindow(std::function<void()> drive);
    ~AnyWindow();
};

/// The window in front: the innermost modal one, else the active one. All that follows acts on it.
QWidget& currentWindow();
QWidget& findControl(const QString& name);

template <class Widget = QWidget>
Widget& control(const QString& name)
{
    return dynamic_cast<Widget&>(findControl(name));
}

/// Types into whatever has the focus. "\n" is Enter, "\t" is Tab.
void type(const QString& keys);
/// With Alt, the key's character comes with it, as a desktop sends it.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// Focuses the field and types over its text. Fails for a field that is hidden, disabled or read-only.
void enter(const QString& name, const QString& keys);
/// A click with the mouse. Fails for a control that is hidden or disabled.
void click(const QString& name);
/// Picks the entry of a drop-down list that has this text.
void choose(const QString& name, const QString& text);

/// The text of a field, label, button, group box or drop-down list.
QString textOf(const QString& name);
QString focusedName();
/// What a column of a grid shows, top to bottom.
QStringList gridColumn(int column, const QString& grid = "dbgDaten");
int gridRow(const QString& grid = "dbgDaten");
/// Clicks the first row that shows `text` in the column.
void selectRow(int column, const QString& text, const QString& grid = "dbgDaten");
void doubleClickRow(int row, const QString& grid = "dbgDaten");

/// Every accelerator that more than one shown control of the window has, disabled ones included, as
/// "Alt+A: btnAuswertung btnAbbrechen", and those that two entries of one of its menus have. Buttons, labels with a
/// buddy, group boxes, tabs and menus have one.
QStringList sharedAccelerators(const QWidget& window);

/// Every underlined character of the window's shown and enabled controls that Alt and its key do not bring to that
/// control alone, as "Alt+S: btnSeitenansicht reaches nothing": a key that the focused control takes for itself, a
/// shortcut of another that takes it too, a character that no key of the German keyboard gives without Shift or AltGr.
/// Nothing is clicked while it asks.
QStringList unreachableAccelerators(const QWidget& window);

/// The shown buttons of the window that have a caption but no accelerator that the user can see, and the entries of its
/// menus that have none.
QStringList withoutAccelerator(const QWidget& window);

/// Saves a picture of the window as $VORTA_SHOTS/<name>.png; nothing when that variable is not set.
void screenshot(const QString& name);

/// The documents and links that the program has handed to the desktop during this test.
QStringList openedUrls();

/// Called once by main().
void installUiDriver();
