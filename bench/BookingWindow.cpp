// The booking window on the bank account of the large year, driven by keys. Every measure includes the painting.

#include "Bench.h"

#include "app/booking/U_Buchung.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>

namespace {

// Booking, saving and moving between rows all take place on this account, which generateYear gives
// 49 of every 50 ordinary bookings.
constexpr int BankAccount = 110;
constexpr int Repeats = 20;

QWidget& front()
{
    return *QApplication::activeModalWidget();
}

void press(int key, const QString& text = {})
{
    // Sent directly to the widget with the focus, so the key is handled before press() returns. A
    // modal window must be open and have a focus widget, since neither pointer is checked.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(front().focusWidget(), &event);
}

void enter(const char* field, const QString& text)
{
    auto* edit = front().findChild<QLineEdit*>(field);
    edit->setFocus();
    edit->selectAll();
    edit->insert(text);
    press(Qt::Key_Return);
}

void click(const char* name)
{
    front().findChild<QAbstractButton*>(name)->click();
    QApplication::processEvents();
}

/// Opens the window and gives what `drive` measures in it.
double inWindow(const std::function<double()>& drive)
{
    double seconds = 0;
    // Queued before the window opens, because DoIt returns only once the window is closed. The
    // timer fires in the window's own event loop, and exit() ends that loop so that DoIt comes
    // back.
    QTimer::singleShot(0, [&] {
        QApplication::processEvents();
        seconds = drive();
        QApplication::exit();
    });
    int caller = 0;
    TfrmBuchung::DoIt(caller, BankAccount);
    return seconds;
}

double secondsSince(const QElapsedTimer& start)
{
    return static_cast<double>(start.nsecsElapsed()) / 1e9;
}

double slowestOf(const std::function<double()>& measure)
{
    // The worst of 20 rounds counts, not the mean, so a single stall is not averaged away.
    double slowest = 0;
    for (int i = 0; i < Repeats; ++i)
        slowest = std::max(slowest, measure());
    return slowest;
}

/// From the confirmation to the next empty booking.
double saveOne()
{
    enter("EditBETRAG", "-119");
    enter("EditGKONTONR", "610");
    QElapsedTimer confirmed;
    // The click on btnNeu below is held up by the confirmation, so its answer has to be queued
    // beforehand. The clock starts after the confirmation has been painted, which keeps typing and
    // opening it out of the result.
    QTimer::singleShot(0, [&] {
        QApplication::processEvents();
        confirmed.start();
        front().findChild<QAbstractButton*>("btnbuchen")->click();
    });
    click("btnNeu");
    // A counter account of "0" is the mark of the emptied form. qFatal aborts the process, and
    // runAll counts the measure as failed.
    if (front().findChild<QLineEdit*>("EditGKONTONR")->text() != "0")
        qFatal("The booking was not saved.");
    return secondsSince(confirmed);
}

const Measure openJournal("open_journal", [] {
    QElapsedTimer opening;
    opening.start();
    return inWindow([&] { return secondsSince(opening); });
});

const Measure saveInWindow("save_in_window", [] {
    return inWindow([] {
        // Opens the first empty booking outside the timing. Each saveOne leaves another one behind
        // for the next round.
        click("btnNeu");
        return slowestOf(saveOne);
    });
});

const Measure moveRow("move_row", [] {
    return inWindow([] {
        return slowestOf([] {
            return secondsOf([] {
                press(Qt::Key_Up);
                QApplication::processEvents();
            });
        });
    });
});

} // namespace
