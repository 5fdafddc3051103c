// The rules of cost accounting: how much of a booking a settlement line may take, which cost centres and accounts can
// be used, and how budget plans are copied. The checks return the reason for a refusal, or an empty text.
#pragma once

#include "domain/DTO_Buchung.h"
#include "domain/DTO_Verein.h"

#include <map>
#include <vector>

/// `part` in percent of `booked`. A booking of 0 has the share 0.
double shareOf(double part, double booked);
double amountOfShare(double percent, double booked);

/// A booking as one of its settlement lines sees it.
struct Allocation {
    double booked = 0;
    /// What the booking's other lines take.
    double elsewhere = 0;

    double remainder() const;
    /// All lines together must not exceed the booking.
    QString checkAmount(double line) const;
    /// The same, and the line must have the booking's sign.
    QString checkSignedAmount(double line) const;
    /// The line and the others together must make 0 to 100 %.
    QString checkShare(double line) const;
};

/// For a cost centre that is to be saved.
QString checkCostCentreNumber(int clubID, int nummer, bool isNew);
/// For a cost centre that a line is to go to.
QString checkCostCentre(int clubID, int nummer);

/// `typed` is the number as the user wrote it.
QString checkPlanAccount(int clubID, int nummer, const QString& typed);
QString checkManualAccount(int clubID, int nummer, const QString& typed);

/// The proposal for an amount of another period: an information booking, which no balance and no tax figure counts.
BuchungDTO newManualBooking(const VereinDTO& club);
/// A manual amount belongs to its settlement line: its booking goes once no line holds it. Other bookings stay.
void dropUnusedManualBooking(int clubID, int bookingID);
/// Deletes a settlement line, and the booking of a manual amount with it.
void deleteSettlementLine(int clubID, int lineID);

/// What a cost centre plans for each account in a year: all of the account's plan lines together, which is what the
/// settled balance is compared with. `besides` leaves the line of that ID out, for a window to add it as it is edited.
std::map<int, double> plannedByAccount(int clubID, int costCentre, int year, int besides = 0);

struct PlanCopy {
    enum class Source { Settlement, Plan };

    int costCentre = 0;
    Source source = Source::Settlement;
    int sourceYear = 0;
    /// Their plans are replaced by the source's amounts.
    std::vector<int> targetYears;
    std::vector<int> yearsWithoutPlan;
};

/// All or nothing: a source without amounts is refused.
QString copyPlans(const VereinDTO& club, const PlanCopy& copy);
