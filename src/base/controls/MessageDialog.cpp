#include "base/controls/MessageDialog.h"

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
    {"Abbrechen", mrCancel},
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
                std::optional<MessageButton> onEnter)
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
        layout->addLayout(buttonRow(buttons));
        // Return presses the focused button: the first, or the one asked for.
        for (auto* button : findChildren<TQIRButton*>()) {
            if (onEnter && button->ModalResult() == buttonPresets[*onEnter].result)
                button->setFocus();
        }
    }

    void reject() override { done(mrCancel); }

protected:
    /// Escape does nothing, so that no question is answered by habit. The keys that page a text scroll a long one,
    /// while the focus stays on the buttons.
    void keyPressEvent(QKeyEvent* event) override
    {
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

    static QLayout* buttonRow(const std::set<MessageButton>& buttons)
    {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        row->addStretch();
        for (const MessageButton kind : buttons) {
            auto* button = new TQIRButton(buttonPresets[kind].caption);
            button->setModalResult(buttonPresets[kind].result);
            button->setColorStyle(lcsAqua);
            row->addWidget(button);
        }
        row->addStretch();
        return row;
    }
};

} // namespace

int StyledMessageDialog(const QString& text, MessageType type, const std::set<MessageButton>& buttons,
                        std::optional<MessageButton> onEnter)
{
    MessageForm form(text, type, buttons, onEnter);
    gMessageDialog = &form;
    return form.exec();
}

void showMessage(const QString& text, MessageType type)
{
    StyledMessageDialog(text, type, {mbOK});
}

bool askYesNo(const QString& text, MessageType type, MessageButton onEnter)
{
    return StyledMessageDialog(text, type, {mbYes, mbNo}, onEnter) == mrYes;
}
