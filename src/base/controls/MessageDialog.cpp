#include "base/controls/MessageDialog.h"

#include "base/controls/Look.h"
#include "base/controls/QIRButton.h"
#include "platform/widgets/FileDialogs.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>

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
    MessageForm(const QString& text, MessageType type, const std::set<MessageButton>& buttons) : QDialog(frontWindow())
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
        message->addWidget(messageLabel(text), 1);

        auto* layout = new QVBoxLayout(this);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->setContentsMargins(16, 16, 16, 12);
        layout->setSpacing(14);
        layout->addLayout(message);
        layout->addLayout(buttonRow(buttons));
    }

    void reject() override { done(mrCancel); }

protected:
    /// Escape does nothing, so that no question is answered by habit.
    void keyPressEvent(QKeyEvent*) override {}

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

int StyledMessageDialog(const QString& text, MessageType type, const std::set<MessageButton>& buttons)
{
    MessageForm form(text, type, buttons);
    gMessageDialog = &form;
    return form.exec();
}

void showMessage(const QString& text, MessageType type)
{
    StyledMessageDialog(text, type, {mbOK});
}

bool askYesNo(const QString& text, MessageType type)
{
    return StyledMessageDialog(text, type, {mbYes, mbNo}) == mrYes;
}
