// What the windows of cost accounting share: their lists of the club in work, and the fields that show a booking and a
// line's share of it.
#pragma once

#include "forms/F_Grid.h"
#include "rules/BO_BetriebWirtschaft.h"
#include "rules/CostAccounting.h"

inline BetriebWirtschaftBO& costs()
{
    return BetriebWirtschaftBO::getInstance();
}

/// The most characters of a settlement line's remark that can be typed.
constexpr int RemarkLength = 50;
/// The field of a settlement line's remark, which refuses a longer text.
DataEdit* remarkField(Dataset& lines);

sql::Query costCentres();
/// The plan lines of a year, with the account's name as G_KONTO_BEZEICHNUNG.
sql::Query planLines(int costCentre, int year);

// Bookings come with their accounts' names (GKONTOBEZ, FKONTOBEZ) and the sum of their settlement lines (ZUGETEILT).

sql::Query oneBooking(int id);
/// The bookings of income and expenses; with `onlyOpen`, those that are not yet allocated in full.
sql::Query allocatableBookings(bool onlyOpen, const QString& order);

/// Adds a calculated percentage, which shows with two decimals.
void addPercentage(Dataset& dataset, const QString& name, std::function<double(const Row&)> calculate);
/// Of a booking's row.
double allocatedShare(const Row& booking);
/// Of a settlement line's row, which has its booking's amount as BUCHUNG_BETRAG.
double lineShare(const Row& line);

/// A field that only shows something.
QLineEdit* displayField(const char* name, Qt::Alignment alignment = Qt::AlignRight);
/// An account's number with its name beside it.
QLayout* accountRow(QWidget* number, QLabel* name, QWidget* chooser = nullptr);

/// The current row of a list of bookings, read-only.
QWidget* bookingInfo(Dataset& bookings, const QString& amountCaption, const QString& shareCaption,
                     const char* shareField);

/// Shows the share of a settlement line, and lets the user give the line's amount as a percentage.
class ShareEdit : public TQIREdit {
public:
    explicit ShareEdit(Dataset& lines);

    /// Turns a typed share into the amount. One that was only passed over is rounded, and would spoil the cents.
    void apply();

private:
    Dataset& lines;
    bool typed = false;
};
