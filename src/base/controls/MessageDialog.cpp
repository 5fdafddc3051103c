#include "base/controls/MessageDialog.h"

#include "base/controls/KeyRules.h"
#include "base/controls/Look.h"
#include "base/controls/QIRButton.h"
#include "platform/widgets/FileDialogs.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int IconSize = 32;
constexpr int MaxTextWidth = 640;

struct ButtonPreset {
    const char* caption;
    int result;
};

/// By MessageButton.
constexpr ButtonPreset buttonPresets[] = {
    {"&Ja", mrYes},
    {"&Nein", mrNo},
    {"OK", mrOk},
    {"A&bbrechen", mrCancel},
    {"&Abbrechen", mrAbort},
    {"&Wiederholen", mrRetry},
    {"&Ignorieren", mrIgnore},
    {"&Alle", mrAll},
    {"&Alle Nein", mrNoToAll},
    {"A&lle Ja", mrYesToAll},
    {"&Hilfe", mrNone},
    {"&Schließen", mrClose},
};

struct TypePreset {
    const char* title;
    const char* icon;
};

/// By MessageType, without mtCustom.
constexpr TypePreset typePresets[] = {
    {"Warnung", "warning"},
    {"Fehler", "error"},
    {"Informationen", "information"},
    {"Bestätigen", "question"},
};

class MessageForm : public QDialog {
public:
    MessageForm(const QString& text, MessageType type, const std::set<MessageButton>& buttons,
                std::optional<MessageButton> preferred)
        : QDialog(frontWindow())
    {
        setObjectName("frmMessage");
        setWindowTitle(type == mtCustom ? QApplication::applicationName() : typePresets[type].title);

        auto* message = new QHBoxLayout;
        if (type != mtCustom) {
            auto* icon = new QLabel;
            const QPixmap strip = glyph(typePresets[type].icon, IconSize);
            icon->setPixmap(strip.copy(0, 0, strip.height(), strip.height()));
            message->addWidget(icon, 0, Qt::AlignTop);
        }
        message->addWidget(scrolledWhereTooHigh(messageLabel(text)), 1);

        auto* layout = new QVBoxLayout(this);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->setContentsMargins(16, 16, 16, 12);
        layout->setSpacing(14);
        layout->addLayout(message);
        layout->addLayout(buttonRow(buttons, preferred));
    }

    void reject() override { done(mrCancel); }

protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        if (focused)
            focused->setFocus();
    }

    /// Escape answers as Cancel does, or else No, or OK where that is the only answer; it never says yes. The keys
    /// that page a text scroll a long one, while the focus stays on the buttons.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            if (TQIRButton* answer = escapeAnswer())
                answer->click();
            return;
        }
        static const std::pair<int, QAbstractSlider::SliderAction> paging[] = {
            {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
            {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
            {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
            {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
            {Qt::Key_Home, QAbstractSlider::SliderToMinimum},
            {Qt::Key_End, QAbstractSlider::SliderToMaximum},
        };
        auto* scroll = findChild<QScrollArea*>("scbMessage");
        for (const auto& [key, action] : paging) {
            if (scroll && event->key() == key)
                scroll->verticalScrollBar()->triggerAction(action);
        }
    }

private:
    QPointer<QWidget> focused;

    TQIRButton* escapeAnswer() const
    {
        const QList<TQIRButton*> buttons = findChildren<TQIRButton*>();
        for (const int result : {mrCancel, mrNo}) {
            for (TQIRButton* button : buttons) {
                if (button->ModalResult() == result)
                    return button;
            }
        }
        return buttons.size() == 1 && buttons.front()->ModalResult() == mrOk ? buttons.front() : nullptr;
    }

    static QLabel* messageLabel(QString text)
    {
        auto* label = new QLabel;
        label->setObjectName("lblMessage");
        label->setTextFormat(Qt::PlainText);
        label->setText(text.replace("\r\n", "\n").replace('\r', '\n'));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        if (label->sizeHint().width() > MaxTextWidth) {
            label->setWordWrap(true);
            label->setFixedSize(MaxTextWidth, label->heightForWidth(MaxTextWidth));
        }
        return label;
    }

    /// A long message, such as the list of what a take-over set, scrolls inside the box, so that the box and its
    /// buttons stay on the screen.
    QWidget* scrolledWhereTooHigh(QLabel* label) const
    {
        const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        const int highest = screen ? screen->availableGeometry().height() * 2 / 3 : 500;
        if (label->sizeHint().height() <= highest)
            return label;
        auto* scroll = new QScrollArea;
        scroll->setObjectName("scbMessage");
        scroll->setFrameShape(QFrame::NoFrame);
        // Return answers with the focused button, as in every other message.
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(label);
        scroll->setFixedSize(label->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width() + 8, highest);
        return scroll;
    }

    /// Return answers with the focused button: the first, or the one preferred.
    QLayout* buttonRow(const std::set<MessageButton>& buttons, std::optional<MessageButton> preferred)
    {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        row->addStretch();
        for (const MessageButton kind : buttons) {
            auto* button = new TQIRButton(buttonPresets[kind].caption);
            button->setModalResult(buttonPresets[kind].result);
            button->setColorStyle(lcsAqua);
            row->addWidget(button);
            if (kind == preferred)
                focused = button;
        }
        row->addStretch();
        return row;
    }
};

/// Keys that were typed before the box showed were meant for the window behind it, not as an answer: the box passes
/// them over, and once it is closed they go to the control of that window that then has the focus, in the order typed.
class TypedAhead : public QObject {
public:
    explicit TypedAhead(QDialog& box) : box(box), typedInto(box.parentWidget()) { qApp->installEventFilter(this); }

    /// What the desktop has queued for the window in front while the program worked is addressed to that window, which
    /// drops it once the box blocks it: the keys would be lost. So it is taken in before the box shows, the keys to be
    /// handed on, and clicks and a request to close left out, as the blocked window would leave them.
    void takeQueuedInput()
    {
        takingQueued = true;
        QCoreApplication::processEvents();
        takingQueued = false;
    }

    ~TypedAhead() override
    {
        qApp->removeEventFilter(this);
        if (keys.empty() || !typedInto)
            return;
        auto* replay = new Replay(typedInto);
        for (std::unique_ptr<QKeyEvent>& key : keys)
            QCoreApplication::postEvent(replay, key.release());
        replay->deleteLater();
    }

private:
    /// Hands each key to the control of the window that has the focus when it comes, as the desktop does.
    class Replay : public QObject {
    public:
        explicit Replay(QWidget* window) : QObject(qApp), window(window) {}

    private:
        bool event(QEvent* event) override
        {
            if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
                return QObject::event(event);
            if (window) {
                std::unique_ptr<QKeyEvent> copy(static_cast<QKeyEvent*>(event)->clone());
                QApplication::sendEvent(window->focusWidget() ? window->focusWidget() : window.data(), copy.get());
            }
            return true;
        }

        QPointer<QWidget> window;
    };

    bool eventFilter(QObject* object, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (object == &box && type == QEvent::Show)
            shownAt = momentNow();
        const bool isKey = type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
        if (takingQueued && event->spontaneous() && object->isWidgetType()) {
            static constexpr QEvent::Type leftOut[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                                       QEvent::MouseButtonDblClick, QEvent::Wheel, QEvent::Close};
            if (isKey)
                return take(static_cast<QKeyEvent&>(*event));
            return std::ranges::find(leftOut, type) != std::end(leftOut);
        }
        if (!isKey || !shownAt || !object->isWidgetType() || static_cast<QWidget*>(object)->window() != &box)
            return false;
        auto& key = static_cast<QKeyEvent&>(*event);
        if (!stampedBefore(key, *shownAt))
            return false;
        return take(key);
    }

    bool take(QKeyEvent& key)
    {
        // Taken here, so that no accelerator of the box answers it.
        key.accept();
        if (key.type() != QEvent::ShortcutOverride)
            keys.emplace_back(key.clone());
        return true;
    }

    QDialog& box;
    QPointer<QWidget> typedInto;
    std::optional<qint64> shownAt;
    bool takingQueued = false;
    std::vector<std::unique_ptr<QKeyEvent>> keys;
};

} // namespace

int StyledMessageDialog(const QString& text, MessageType type, const std::set<MessageButton>& buttons,
                        std::optional<MessageButton> preferred)
{
    MessageForm form(text, type, buttons, preferred);
    gMessageDialog = &form;
    TypedAhead ahead(form);
    ahead.takeQueuedInput();
    return form.exec();
}

void showMessage(const QString& text, MessageType type)
{
    StyledMessageDialog(text, type, {mbOK});
}

bool askYesNo(const QString& text, MessageType type, MessageButton preferred)
{
    return StyledMessageDialog(text, type, {mbYes, mbNo}, preferred) == mrYes;
}
