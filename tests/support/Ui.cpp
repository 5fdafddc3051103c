/*
 * Drives the program's windows from inside a test, and fails the test when a modal window opens
 * unannounced or an announced one stays away. A test queues expectations; the Driver notices each
 * modal dialog that is shown and runs the matching function while that dialog is open. The helpers
 * look up controls by object name in the front window and send them key and mouse events. The
 * queues, the fallback and the recorded URLs are global, and what is left of them is dealt with
 * when a test ends. The accelerator checks at the end walk through one window and return a line
 * for each offender.
 */
#include "support/Ui.h"

#include "base/controls/QIRButton.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/Shell.h"

#include <QGroupBox>
#include <QMenuBar>
#include <QShortcutEvent>
#include <QTabBar>
#include <QTest>

#include <deque>

namespace {

// The name is compared with the dialog's objectName; `drive` runs while the dialog is open.
struct Expectation {
    QString name;
    std::function<void()> drive;
};

/// One queue for the test, and one more for each window that is being driven.
std::vector<std::deque<Expectation>> expectations(1);
// While set, it drives the modal windows for which the current queue holds nothing.
std::function<void()> anyWindow;
QStringList urls;

QString describe(const QWidget& window)
{
    // A message window is reported with its text, or the failure would not tell which message it
    // was.
    const auto* message = window.findChild<QLabel*>("lblMessage");
    return window.objectName() + (message ? ": " + message->text() : QString());
}

// The queue is emptied as it is read, so an expectation is reported once and does not reach the
// next test.
void failUnmet()
{
    for (const Expectation& unmet : std::exchange(expectations.back(), {}))
        ADD_FAILURE() << "The window " << unmet.name << " was expected but did not open.";
}

// Matches one opened dialog with the innermost queue, drives it and sees to it that it closes. A
// dialog that opens while another is driven comes through here as well, one level deeper.
void answer(const QPointer<QDialog>& dialog)
{
    // The dialog may have been closed or deleted between its Show event and this call.
    if (!dialog || !dialog->isVisible())
        return;
    // The fallback is queued under the dialog's own name, so the comparison below accepts it.
    // Explicit expectations go first.
    if (anyWindow && expectations.back().empty())
        expectWindow(dialog->objectName(), anyWindow);
    // Only the front entry counts: when A and B are expected, B opening first is a failure.
    if (expectations.back().empty() || expectations.back().front().name != dialog->objectName()) {
        ADD_FAILURE() << "Unexpected window " << describe(*dialog);
    } else {
        // Taken out before driving, because the new queue added below may move the others in
        // memory.
        const Expectation expected = std::move(expectations.back().front());
        expectations.back().pop_front();
        // What `drive` expects belongs to this window. If B still waits in the outer queue, it is
        // looked for again only after this level is gone.
        expectations.emplace_back();
        // An exception becomes a test failure here and does not travel through Qt's event loop.
        if (const QString failure = failureOf(expected.drive); !failure.isEmpty())
            ADD_FAILURE() << "While driving " << expected.name << ": " << failure;
        // A window that `drive` left open is cancelled. This may raise a question that `drive` has
        // announced, so the unmet expectations are counted only afterwards.
        if (dialog && dialog->isVisible())
            dialog->reject();
        failUnmet();
        expectations.pop_back();
    }
    // Unexpected windows, and those that did not let themselves be rejected, end here. The
    // qualified call passes by any override of done(), so the modal loop cannot hang the test.
    if (dialog && dialog->isVisible())
        dialog->QDialog::done(mrCancel);
}

/// Records what the program hands to the desktop. A test that puts another opener in its place has it put back when
/// it ends, or the next test would open with that one.
void recordOpenedUrls()
{
    setDesktopOpener([](const QUrl& url) {
        urls << (url.isLocalFile() ? url.toLocalFile() : url.toString());
        return true;
    });
}

// Watches the events of the whole application and the end of each test, which is why it has two
// base classes.
class Driver : public QObject, public testing::EmptyTestEventListener {
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Spontaneous events come from the window system, for instance when a window is restored,
        // and are not an opening.
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            if (auto* dialog = qobject_cast<QDialog*>(object); dialog && dialog->isModal())
                QTimer::singleShot(0, this, [shown = QPointer(dialog)] { answer(shown); });
        }
        return false;
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        failUnmet();
        urls.clear();
        recordOpenedUrls();
    }
};

// A user could not operate such a control, so the step fails instead of sending it events.
QWidget& usable(const QString& name)
{
    QWidget& widget = findControl(name);
    if (!widget.isVisible() || !widget.isEnabled())
        throw Error(name + " is hidden or disabled.");
    return widget;
}

// Without a focused widget, the window itself gets the key.
QWidget* keyTarget()
{
    QWidget& window = currentWindow();
    return window.focusWidget() ? window.focusWidget() : &window;
}

void sendKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    // The release goes where the focus is by then, as it does on a desktop.
    const QPointer<QWidget> window = &currentWindow();
    // The press may close or even delete the window; then there is no release to send.
    QTest::sendKeyEvent(QTest::Press, keyTarget(), key, text, modifiers);
    if (window && window->isVisible())
        QTest::sendKeyEvent(QTest::Release, keyTarget(), key, text, modifiers);
}

QPoint centreOfRow(QAbstractItemView& grid, int row)
{
    const QModelIndex cell = grid.model()->index(row, 0);
    // A row of -1 ends here too, which is how selectRow() reports a text that it did not find.
    if (!cell.isValid())
        throw Error("The grid has no such row.");
    // A row outside the visible part has no place to click until it is scrolled into view.
    grid.scrollTo(cell);
    return grid.visualRect(cell).center();
}

} // namespace

// Needs the QApplication, as the event filter is installed on it.
void installUiDriver()
{
    auto* driver = new Driver;
    qApp->installEventFilter(driver);
    // GoogleTest owns the listener from here on. It calls the end events in reverse order, so
    // unmet windows are reported before the default printer sums up the test.
    testing::UnitTest::GetInstance()->listeners().Append(driver);
    recordOpenedUrls();
}

// There is one slot: a second AnyWindow replaces the function of the first, and the end of either
// clears it.
AnyWindow::AnyWindow(std::function<void()> drive)
{
    anyWindow = std::move(drive);
}

AnyWindow::~AnyWindow()
{
    anyWindow = {};
}

QStringList openedUrls()
{
    return urls;
}

// Called from within a `drive`, this adds to the queue of the window being driven, not to the
// test's own.
void expectWindow(const QString& name, std::function<void()> drive)
{
    expectations.back().push_back({name, std::move(drive)});
}

void expectMessage(const QString& textPart, int result)
{
    expectWindow("frmMessage", [=] {
        EXPECT_THAT(textOf("lblMessage"), HasText(QString(textPart).replace('\r', '\n')));
        for (QAbstractButton* button : currentWindow().findChildren<QAbstractButton*>()) {
            // The button is chosen by its modal result, not by its caption. A button of another
            // class makes the cast throw, which answer() reports.
            if (dynamic_cast<TQIRButton&>(*button).ModalResult() == result)
                return QTest::mouseClick(button, Qt::LeftButton);
        }
        // The message is still open here; answer() then rejects it.
        ADD_FAILURE() << "No button gives " << result << " in " << describe(currentWindow());
    });
}

void expectFileDialog(const QString& path)
{
    expectWindow("QFileDialog", [=] {
        // An empty path stands for a user who cancels: the dialog stays open and answer() rejects
        // it.
        if (path.isEmpty())
            return;
        control<QLineEdit>("fileNameEdit").setText(path);
        static_cast<QDialog&>(currentWindow()).accept();
    });
}

QWidget& currentWindow()
{
    // Lets what the previous step set off happen first, such as windows opening or closing. Most
    // helpers pass through here, so tests need no waiting of their own.
    QApplication::processEvents();
    QWidget* window = frontWindow();
    if (!window)
        throw Error("No window is open.");
    // Without a window manager, nobody gives the focus back when a dialog has closed.
    if (QApplication::activeWindow() != window || QGuiApplication::focusWindow() != window->windowHandle()) {
        window->activateWindow();
        QApplication::processEvents();
    }
    return *window;
}

QWidget& findControl(const QString& name)
{
    QWidget& window = currentWindow();
    for (QWidget* found : window.findChildren<QWidget*>(name)) {
        // findChildren() also looks into dialogs that are children of this window, where the same
        // name may occur again.
        if (found->window() == &window)
            return *found;
    }
    throw Error("There is no " + name + " in " + describe(window));
}

void type(const QString& keys)
{
    for (const QChar c : keys) {
        // A line break is typed as Return, which carries "\r" as its text.
        if (c == '\n')
            sendKey(Qt::Key_Return, "\r", {});
        else
            sendKey(c == '\t' ? Qt::Key_Tab : Qt::Key(c.toUpper().unicode()), c, {});
    }
}

// Sends one key with its modifiers. With Control, or without Alt, the text stays empty, so
// characters to be written go through type().
void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // A desktop gives Alt and a key the character of that key, as it does without Alt.
    QString text;
    if (modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) && key >= Qt::Key_Space
        && key <= Qt::Key_AsciiTilde) {
        const QChar c(key);
        // The key code is a capital, so Alt+S has to be turned into "s"; with Shift it stays "S".
        text = modifiers.testFlag(Qt::ShiftModifier) ? c.toUpper() : c.toLower();
    }
    sendKey(key, text, modifiers);
}

void enter(const QString& name, const QString& keys)
{
    auto& field = dynamic_cast<QLineEdit&>(usable(name));
    if (field.isReadOnly())
        throw Error(name + " is read-only.");
    field.setFocus(Qt::MouseFocusReason);
    field.setFocus(Qt::MouseFocusReason); // the field that was left may have sent the focus elsewhere
    // The old text is selected and deleted first, so empty `keys` clear the field. Both steps rely
    // on the focus, since keys go to the focused widget and not to `field`.
    field.selectAll();
    press(Qt::Key_Delete);
    type(keys);
}

void click(const QString& name)
{
    QWidget& widget = usable(name);
    // Check boxes and radio buttons only take clicks on their mark and text.
    const bool hasMark = qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget);
    // The focus moves before the click, so the field that is left can react to losing it first.
    if (widget.focusPolicy() & Qt::ClickFocus)
        widget.setFocus(Qt::MouseFocusReason);
    // Called for its effect: it runs the events of the change of focus and activates the window
    // again.
    currentWindow();
    // In a check box 200 wide with 80 of text, the centre at 100 would miss; 6 from the left hits
    // the mark.
    QTest::mouseClick(&widget, Qt::LeftButton, {}, hasMark ? QPoint(6, widget.height() / 2) : widget.rect().center());
}

void choose(const QString& name, const QString& text)
{
    auto& list = dynamic_cast<QComboBox&>(usable(name));
    const int index = list.findText(text);
    if (index < 0)
        throw Error(name + " does not offer " + text);
    list.setFocus(Qt::MouseFocusReason);
    list.setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), which stands for a choice by the user, so it is
    // emitted by hand.
    emit list.activated(index);
}

QString textOf(const QString& name)
{
    const QWidget& widget = findControl(name);
    // The first property that the widget has wins: currentText for combo boxes, title for group
    // boxes, text for labels, buttons and line edits, plainText for editors of several lines.
    for (const char* property : {"currentText", "title", "text", "plainText"}) {
        if (widget.property(property).isValid())
            return widget.property(property).toString();
    }
    throw Error(name + " has no text.");
}

QString focusedName()
{
    return keyTarget()->objectName();
}

QStringList gridColumn(int column, const QString& grid)
{
    const QAbstractItemModel& model = *control<QAbstractItemView>(grid).model();
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, column).data().toString();
    return texts;
}

int gridRow(const QString& grid)
{
    // Without a selected row, value(0) gives an invalid index and the result is -1.
    return control<QAbstractItemView>(grid).selectionModel()->selectedRows().value(0).row();
}

void selectRow(int column, const QString& text, const QString& grid)
{
    auto& view = dynamic_cast<QAbstractItemView&>(usable(grid));
    view.setFocus(Qt::MouseFocusReason);
    // Of several rows with this text, the first is taken. The click lands in column 0, whichever
    // column was searched.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      centreOfRow(view, int(gridColumn(column, grid).indexOf(text))));
}

void doubleClickRow(int row, const QString& grid)
{
    auto& view = dynamic_cast<QAbstractItemView&>(usable(grid));
    // A real double click starts with a single one, which selects the row. The position is worked
    // out again afterwards, as the grid may have moved.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centreOfRow(view, row));
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, centreOfRow(view, row));
}

// Groups the holders by key and reports keys with more than one holder. Disabled controls count
// here, unlike in unreachableAccelerators(), since they may be enabled later.
QStringList sharedAccelerators(const QWidget& window)
{
    std::map<QString, QStringList> holders;
    const auto addKey = [&](const QKeySequence& key, const QString& holder) {
        if (!key.isEmpty())
            holders[key.toString(QKeySequence::NativeText)] << holder;
    };
    const auto add = [&](const QString& caption, const QString& holder) {
        addKey(QKeySequence::mnemonic(caption), holder);
    };
    const auto nameOf = [](const QObject& object, const QString& caption) {
        return object.objectName().isEmpty() ? '"' + caption + '"' : object.objectName();
    };
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Only what is shown reacts to its key.
        if (widget->window() != &window || !widget->isVisibleTo(&window))
            continue;
        // A button is asked for its shortcut, which may have been set apart from the caption's
        // underline.
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            addKey(button->shortcut(), nameOf(*button, button->text()));
        else if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
            add(label->text(), nameOf(*label, label->text()));
        else if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            add(box->title(), nameOf(*box, box->title()));
        else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                add(tabs->tabText(tab), nameOf(*tabs, tabs->tabText(tab)));
        } else if (const auto* menus = qobject_cast<const QMenuBar*>(widget)) {
            for (const QAction* action : menus->actions())
                add(action->text(), nameOf(*action, action->text()));
        }
    }
    QStringList shared;
    for (const auto& [key, names] : holders) {
        if (names.size() > 1)
            shared << key + ": " + names.join(' ');
    }
    // The entries of a menu that drops down from the window are shown together.
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        // A new map for each menu: the same letter in two menus is no clash.
        std::map<QString, QStringList> entries;
        for (const QAction* action : menu->actions()) {
            if (const QKeySequence key = QKeySequence::mnemonic(action->text()); !key.isEmpty())
                entries[key.toString(QKeySequence::NativeText)] << '"' + action->text() + '"';
        }
        for (const auto& [key, names] : entries) {
            if (names.size() > 1)
                shared << menu->title() + " " + key + ": " + names.join(' ');
        }
    }
    return shared;
}

namespace {

/// The character that the caption underlines, or none. "&&" stands for an ampersand.
QChar underlinedIn(const QString& caption)
{
    // Going on two characters further skips both signs of "&&": in "A && &B" the search resumes
    // after the pair and finds B. An ampersand at the very end underlines nothing.
    for (qsizetype at = caption.indexOf('&'); at >= 0 && at + 1 < caption.size(); at = caption.indexOf('&', at + 2)) {
        if (caption[at + 1] != '&')
            return caption[at + 1];
    }
    return {};
}

/// What a German keyboard gives without Shift or AltGr: only these are reached with Alt.
bool isKeyOfTheGermanKeyboard(QChar character)
{
    static const QString keys = "abcdefghijklmnopqrstuvwxyzäöüß0123456789,.-#+<";
    return keys.contains(character.toLower());
}

/// Takes the shortcut events that pressed keys cause, so that no control acts on them.
class ShortcutCatcher : public QObject {
public:
    ShortcutCatcher() { qApp->installEventFilter(this); }
    ~ShortcutCatcher() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        // The mark makes the entry differ from the bare object name, so a shared key fails the
        // comparison in unreachableAccelerators().
        reached << receiver->objectName() + (static_cast<QShortcutEvent*>(event)->isAmbiguous() ? " (shared)" : "");
        return true;
    }

    QStringList reached;
};

/// The underline of these letters is hidden by their descender, so the user sees no accelerator.
bool hidesAccelerator(const QString& caption)
{
    static const QRegularExpression hidden("&[gjy]");
    // Pairs are removed first, or the second sign of "&&g" would pass for an underline.
    return QString(caption).remove("&&").contains(hidden);
}

bool showsAccelerator(const QString& caption)
{
    return !QKeySequence::mnemonic(caption).isEmpty() && !hidesAccelerator(caption);
}

} // namespace

// Collects the underlined characters, then presses Alt with each and compares who is reached with
// who shows the underline. The keys go to the front window, so `window` has to be that one.
QStringList unreachableAccelerators(const QWidget& window)
{
    struct Underline {
        QChar character;
        const QObject* receiver;
        QString holder;
        /// A button that does what another does may leave its key to that one.
        bool leftToATwin = false;
    };
    std::vector<Underline> underlines;
    const auto add = [&](const QString& caption, const QObject& receiver) {
        if (const QChar character = underlinedIn(caption); !character.isNull())
            underlines.push_back(
                {character, &receiver, receiver.objectName().isEmpty() ? caption : receiver.objectName()});
    };
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // What is hidden or greyed out does not react, and does not look as if it would.
        if (widget->window() != &window || !widget->isVisibleTo(&window) || !widget->isEnabled())
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            add(button->text(), *button);
            // add() appends nothing for a caption without an underline, so the last entry may
            // belong to another control.
            if (!underlines.empty() && underlines.back().receiver == button)
                underlines.back().leftToATwin = button->shortcut().isEmpty();
        } else if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy()) {
            add(label->text(), *label);
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            add(box->title(), *box);
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                add(tabs->tabText(tab), *tabs);
        }
    }

    QStringList unreachable;
    for (const auto& [character, receiver, holder, leftToATwin] : underlines) {
        const QString key = "Alt+" + QString(character.toUpper());
        // Pressing the key would prove nothing here: the test can send characters that the user's
        // keyboard cannot give with Alt.
        if (!isKeyOfTheGermanKeyboard(character)) {
            unreachable << key + ": " + holder + " is no key of the German keyboard";
            continue;
        }
        const ShortcutCatcher catcher;
        press(Qt::Key(character.toUpper().unicode()), Qt::AltModifier);
        const bool reachesOne = catcher.reached.size() == 1 && !catcher.reached[0].endsWith(" (shared)");
        // Exactly one event for the control itself is right. A button without a shortcut of its
        // own also passes if the key reaches a single other control.
        if (catcher.reached != QStringList{receiver->objectName()} && !(leftToATwin && reachesOne))
            unreachable << key + ": " + holder + " reaches "
                               + (catcher.reached.isEmpty() ? "nothing" : catcher.reached.join(", "));
    }
    return unreachable;
}

// Lists shown buttons and menu entries that offer no visible underline. Buttons without text are
// left out, as they have no caption to underline.
QStringList withoutAccelerator(const QWidget& window)
{
    QStringList names;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->window() == &window && button->isVisibleTo(&window) && !button->text().trimmed().isEmpty()
            && (button->shortcut().isEmpty() || hidesAccelerator(button->text())))
            names << (button->objectName().isEmpty() ? button->text() : button->objectName());
    }
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        for (const QAction* action : bar->actions()) {
            if (!showsAccelerator(action->text()))
                names << action->text();
        }
    }
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator() && !showsAccelerator(action->text()))
                names << menu->title() + " " + action->text();
        }
    }
    return names;
}

void screenshot(const QString& name)
{
    // Without the variable nothing is saved, and the current window is not even looked up.
    if (const QString folder = qEnvironmentVariable("VORTA_SHOTS"); !folder.isEmpty())
        currentWindow().grab().save(folder + '/' + name + ".png");
}
