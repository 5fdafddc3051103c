#include "base/controls/FieldMarks.h"
#include "base/controls/KeyRules.h"
#include "base/controls/Look.h"
#include "base/controls/MessageDialog.h"
#include "base/controls/QIRButton.h"
#include "base/controls/QIREdit.h"
#include "support/Ui.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

class Controls : public testing::Test {
protected:
    template <class Widget>
    Widget& add(const char* name, auto... arguments)
    {
        auto* widget = new Widget(arguments...);
        widget->setObjectName(name);
        layout.addWidget(widget);
        return *widget;
    }

    void run(std::function<void()> drive)
    {
        dialog.setObjectName("dialog");
        expectWindow("dialog", std::move(drive));
        dialog.exec();
    }

    QDialog dialog;
    QVBoxLayout layout{&dialog};
};

TEST_F(Controls, AButtonIsPressedByMouseKeysAndAcceleratorUnlessDisabled)
{
    auto& button = add<TQIRButton>("button", "&Buchen");
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    const auto pressInEveryWay = [&] {
        QTest::mouseClick(&button, Qt::LeftButton);
        type("\n ");
        press(Qt::Key_B, Qt::AltModifier);
    };
    run([&] {
        pressInEveryWay();
        EXPECT_EQ(clicks, 4);
        QTest::keyRelease(&button, Qt::Key_Return); // of the Enter that brought the focus here
        button.setEnabled(false);
        pressInEveryWay();
        EXPECT_EQ(clicks, 4);
    });
}

TEST_F(Controls, TheModalResultFollowsOnlyAHandlerThatSucceeded)
{
    auto& button = add<TQIRButton>("button");
    button.setKind(bkYes);
    run([&] {
        button.OnClick = [] { throw Error("<b>kaputt</b>"); };
        expectMessage("<b>kaputt</b>");
        click("button");
        ASSERT_TRUE(dialog.isVisible());
        button.OnClick = {};
        click("button");
    });
    EXPECT_EQ(dialog.result(), mrYes);
}

TEST_F(Controls, SpeedButtonsOfAGroupExcludeEachOther)
{
    auto& first = add<TQIRSpeedButton>("first");
    auto& second = add<TQIRSpeedButton>("second");
    first.GroupIndex = second.GroupIndex = 1;
    run([&] {
        click("first");
        click("second");
        click("second");
        EXPECT_TRUE(!first.Down() && second.Down());
        second.AllowAllUp = true;
        click("second");
        EXPECT_FALSE(second.Down());
    });
}

TEST_F(Controls, TheGlyphShowsTheCellOfTheButtonsState)
{
    const QColor cells[] = {Qt::red, Qt::green, Qt::blue, Qt::magenta};
    QPixmap strip(64, 16);
    for (int i = 0; i < 4; ++i)
        QPainter(&strip).fillRect(16 * i, 0, 16, 16, cells[i]);
    auto& button = add<TQIRButton>("button");
    button.setGlyph(strip);

    const ButtonState states[] = {{}, {.enabled = false}, {.hot = true, .down = true}, {.hot = true}};
    for (int i = 0; i < 4; ++i) {
        QImage picture(30, 30, QImage::Format_RGB32);
        QPainter painter(&picture);
        PaintButtonFace(painter, picture.size(), {}, button.face(), states[i]);
        EXPECT_EQ(picture.pixelColor(15, 15), cells[i]) << i;
    }
}

TEST_F(Controls, EveryColourSchemePaints)
{
    for (int scheme = lcsCustom; scheme <= lcsAqua; ++scheme) {
        auto& button = add<TQIRButton>("button", "Speichern && &Neu");
        button.setColorStyle(TQIRColorStyle(scheme));
        button.setGlyph(glyph("save"));
        button.resize(button.sizeHint());
        // Where the gradient turns, it is within one of its steps of the face colour.
        const QColor painted = button.grab().toImage().pixelColor(3, button.height() / 4);
        EXPECT_NEAR(qGray(painted.rgb()), qGray(button.face().Color.rgb()), 8) << scheme;
    }
    run([] { screenshot("colour-schemes"); });
}

TEST_F(Controls, TheAmountFieldTakesOnlyANumber)
{
    auto& amount = add<TQIREdit>("amount");
    add<QLineEdit>("next");
    const std::tuple<QString, QString, double> cases[] = {
        {"1234,5", "1.234,50", 1234.5}, {"7+", "7,00", 7}, {"0,005", "0,01", 0.01}, {"", "0,00", 0}};
    run([&] {
        for (const auto& [typed, shown, value] : cases) {
            enter("amount", typed + '\t');
            EXPECT_EQ(amount.text(), shown);
            EXPECT_EQ(amount.Value(), value);
        }
        amount.setValue(-1.5);
        type("\t-2,25\t"); // over the selected text, whose sign and comma do not count
        EXPECT_EQ(amount.Value(), -2.25);

        // Digits beyond what an amount can have are refused, and never read as 0.
        enter("amount", "1234567890123\t");
        EXPECT_EQ(amount.text(), "1234567890123");
        EXPECT_THAT(failureOf([&] { amount.Value(); }), HasText("höchstens 999.999.999.999,99"));
    });
}

TEST_F(Controls, MarksGoOnTextFieldsOnly)
{
    auto& text = add<QLineEdit>("text");
    auto& amount = add<TQIREdit>("amount");
    MarkEditError(&text, "\"<x>\" ist falsch");
    MarkEditError(&amount, "falsch");
    EXPECT_TRUE(isMarkedAsError(&text));
    EXPECT_THAT(text.toolTip(), HasText("&lt;x&gt;"));
    EXPECT_FALSE(isMarkedAsError(&amount));
    MarkEditError(&text, {});
    EXPECT_FALSE(isMarkedAsError(&text));
    EXPECT_EQ(text.toolTip(), "");
}

TEST(MessageDialog, AnswersByKeyboardAndEscapeNeverSaysYes)
{
    const std::set<MessageButton> question{mbYes, mbNo, mbCancel};
    const struct {
        std::set<MessageButton> buttons;
        std::function<void()> answer;
        int result;
    } cases[] = {
        {question, [] { type("\n"); }, mrYes},
        {question, [] { press(Qt::Key_N, Qt::AltModifier); }, mrNo},
        {question, [] { press(Qt::Key_B, Qt::AltModifier); }, mrCancel},
        {question, [] { gMessageDialog->close(); }, mrCancel},
        {question, [] { press(Qt::Key_Escape); }, mrCancel},
        {{mbYes, mbNo}, [] { press(Qt::Key_Escape); }, mrNo},
        {{mbOK}, [] { press(Qt::Key_Escape); }, mrOk},
        // Without an answer that says no, Escape leaves the box open.
        {{mbAbort, mbRetry, mbIgnore},
         [] {
             press(Qt::Key_Escape);
             EXPECT_NE(gMessageDialog, nullptr);
             press(Qt::Key_W, Qt::AltModifier);
         },
         mrRetry},
    };
    for (const auto& [buttons, answer, result] : cases) {
        expectWindow("frmMessage", [&] {
            screenshot("message");
            EXPECT_EQ(currentWindow().windowTitle(), "Bestätigen");
            answer();
        });
        EXPECT_EQ(StyledMessageDialog("Das Programm wird beendet!\r\rSichern?", mtConfirmation, buttons), result);
        EXPECT_EQ(gMessageDialog, nullptr);
    }
}

/// Keys as the desktop sends them: stamped when typed, and handed to whatever has the focus when their turn comes, or
/// else, as a desktop that addresses a key to the window in front when it is typed, to that window, which a modal box
/// blocks.
class Typist : public QObject {
public:
    /// Queues the keys as typed `millisecondsAgo`.
    void typeAhead(const QString& keys, qint64 millisecondsAgo)
    {
        for (const QChar c : keys) {
            const Qt::Key key = c == '\n' ? Qt::Key_Return : Qt::Key(c.toUpper().unicode());
            const QString text = c == '\n' ? QString("\r") : QString(c);
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                auto* event = new QKeyEvent(type, key, Qt::NoModifier, text);
                event->setTimestamp(quint64(momentNow() - millisecondsAgo + base));
                QCoreApplication::postEvent(this, event);
            }
        }
    }
    /// As the desktop's clock does after 49 days: it starts again from 0.
    void restartClock() { base = 100 - momentNow(); }
    /// Queues the keys for the window in front now.
    void typeInto(const QString& keys)
    {
        windowInFront = QGuiApplication::focusWindow();
        typeAhead(keys, 0);
    }

private:
    qint64 base = 1'000'000;
    QPointer<QWindow> windowInFront;

    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return QObject::event(event);
        if (windowInFront) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            QTest::sendKeyEvent(event->type() == QEvent::KeyPress ? QTest::Press : QTest::Release, windowInFront,
                                Qt::Key(key.key()), key.text(), key.modifiers());
            return true;
        }
        QWidget* target = QApplication::focusWidget();
        if (!target) {
            ADD_FAILURE() << "A key was typed while nothing had the focus.";
            return true;
        }
        std::unique_ptr<QKeyEvent> copy(static_cast<QKeyEvent*>(event)->clone());
        QSpontaneKeyEvent::setSpontaneous(copy.get());
        QApplication::sendEvent(target, copy.get());
        return true;
    }
};

TEST_F(Controls, KeysTypedBeforeAMessageShowsGoToTheFieldAndAnswerNothing)
{
    auto& field = add<QLineEdit>("field");
    Typist typist;
    run([&] {
        currentWindow();
        field.setFocus();
        typist.typeAhead("1", 0); // the desktop's clock, as every key tells it
        QApplication::processEvents();
        // "2", Return and "3" were typed before the question came up, and reach the program once it is there. The
        // Return must not say yes.
        expectWindow("frmMessage", [&] {
            currentWindow();
            typist.typeAhead("2\n3", 50);
            QApplication::processEvents();
            ASSERT_TRUE(gMessageDialog && gMessageDialog->isVisible());
            press(Qt::Key_N, Qt::AltModifier);
        });
        EXPECT_FALSE(askYesNo("Weiter?"));
        currentWindow();
        QApplication::processEvents();
        EXPECT_EQ(field.text(), "123");
    });
}

TEST_F(Controls, KeysQueuedForTheWindowWhileTheProgramWorksGoToTheFieldThoughAMessageThenShows)
{
    // "2", Return and "3" typed while the program worked on what raises the question: the desktop has them for the
    // window in front, which the question then blocks.
    auto& field = add<QLineEdit>("field");
    Typist typist;
    run([&] {
        currentWindow();
        field.setFocus();
        typist.typeInto("2\n3");
        expectWindow("frmMessage", [&] {
            ASSERT_TRUE(gMessageDialog && gMessageDialog->isVisible());
            press(Qt::Key_N, Qt::AltModifier);
        });
        EXPECT_FALSE(askYesNo("Weiter?"));
        currentWindow();
        QApplication::processEvents();
        EXPECT_EQ(field.text(), "23");
    });
}

TEST_F(Controls, AKeyTypedAfterAMessageShowsAnswersItAlsoOnceTheDesktopsClockHasStartedAgain)
{
    auto& field = add<QLineEdit>("field");
    Typist typist;
    run([&] {
        currentWindow();
        field.setFocus();
        typist.typeAhead("1", 0);
        QApplication::processEvents();
        typist.restartClock();
        typist.typeAhead("2", 0);
        QApplication::processEvents();
        expectWindow("frmMessage", [&] {
            currentWindow();
            typist.typeAhead("\n", 0);
            QApplication::processEvents();
        });
        EXPECT_TRUE(askYesNo("Weiter?"));
        EXPECT_EQ(field.text(), "12");
    });
}

TEST_F(Controls, AltAndTheLetterOfAGreyedButtonTypesNothing)
{
    auto& field = add<QLineEdit>("field");
    auto& button = add<TQIRButton>("button", "&Buchen");
    button.setEnabled(false);
    run([&] {
        field.setFocus();
        type("12");
        press(Qt::Key_B, Qt::AltModifier);
        // A letter that no control has, and AltGr's Ctrl and Alt, which types on some keyboards.
        press(Qt::Key_X, Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_At, "@", Qt::AltModifier | Qt::ControlModifier);
        EXPECT_EQ(field.text(), "12@");
    });
}

TEST(MessageDialog, ALongMessageScrollsAndKeepsItsButtonsOnTheScreen)
{
    // As a take-over names each balance and value of a club with many donors.
    QStringList lines{"Datenübernahme wurde erfolgreich durchgeführt", ""};
    for (int i = 1; i <= 80; ++i)
        lines << QString("Spender %1, Anschrift, Straße: \"Neue Gasse %1\" (Vorjahr: \"Alte Gasse\")").arg(i);
    expectWindow("frmMessage", [&] {
        screenshot("long-message");
        const QRect screen = currentWindow().screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(currentWindow().frameGeometry())) << currentWindow().frameGeometry().height();
        auto* scroll = currentWindow().findChild<QScrollArea*>("scbMessage");
        ASSERT_NE(scroll, nullptr);
        EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
        // The whole text is there to be scrolled to, not cut off.
        EXPECT_EQ(textOf("lblMessage"), lines.join('\n'));
        const QLabel& label = *currentWindow().findChild<QLabel*>("lblMessage");
        EXPECT_GE(label.height(), label.heightForWidth(label.width()));
        // The keys scroll it to its end, and Return still answers.
        press(Qt::Key_End);
        EXPECT_EQ(scroll->verticalScrollBar()->value(), scroll->verticalScrollBar()->maximum());
        press(Qt::Key_PageUp);
        EXPECT_LT(scroll->verticalScrollBar()->value(), scroll->verticalScrollBar()->maximum());
        type("\n");
    });
    EXPECT_EQ(StyledMessageDialog(lines.join('\r'), mtInformation, {mbOK}), mrOk);
}

} // namespace
