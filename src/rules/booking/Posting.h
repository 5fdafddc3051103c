// Storing and removing a booking together with everything that hangs on it. Each function is one transaction.
#pragma once

#include "domain/DTO_Kostenstelle.h"
#include "rules/booking/Split.h"

/// The part of a booking that goes to a cost centre.
struct CostCentrePart {
    int kostenstelle;
    double betrag;
};

/// A booking as it is to be stored, worked out by berechnen().
struct BookingChange {
    BuchungDTO booking;
    /// What the journal holds so far; none for a new booking.
    std::optional<BuchungDTO> stored;
    /// Takes the place of the booking's first allocation.
    std::optional<CostCentrePart> allocation;
    /// The receipt has just been edited by the user, so the booking must not write over it.
    bool receiptIsCurrent = false;

    bool keepsCounterAccount() const { return stored && stored->GKontoNr == booking.GKontoNr; }
    bool leavesCounterAccount() const { return stored && stored->GKontoNr != booking.GKontoNr; }
    /// Allocations hold for the counter account they were made for, and while together they fit the amount: the same
    /// sign, and not more. They fit as they are stored, or with the first one as `allocation` has it.
    bool keepsAllocations() const;
};

/// The settlement lines that storing the change deletes, for the window to name before.
std::vector<AbrechnungDTO> droppedAllocations(const BookingChange& change);

/// Writes the booking, its generated booking and its allocation, brings its receipt into line, and deletes what
/// belonged to a former counter account. Returns what the user is to be told, mostly nothing.
[[nodiscard]] QString storeBooking(BookingChange change);

/// An older version may have stored a booking's figures by another rule; they stay until the booking is saved again
/// or given new shares, since months already filed must not change unseen. Names each stored figure that saving it
/// again would change, with both values, and the generated booking where it would change; empty where all agree.
/// `generated` is what the journal holds as the booking's generated booking.
[[nodiscard]] QStringList figuresWorkedOutAnew(const BuchungDTO& stored, const std::optional<BuchungDTO>& generated);

/// Deletes the booking with its generated booking, allocations and receipt. A purchase takes its asset along, and with
/// it all bookings of that asset; any other movement must have been taken back from the asset before.
void removeBooking(const BuchungDTO& booking);

/// The booking has changed an asset that is still there.
bool movesAsset(const BuchungDTO& booking);
bool buysAsset(const BuchungDTO& booking);

/// How much further a changed booking on the inventory account moves its asset: by the change of its net amount, and
/// back by no more than it applied.
double movementGrowth(const BuchungDTO& booking, const BuchungDTO& stored);

/// Makes these the club's own shares for bookings on the account, and works out the given bookings anew with them, tax
/// and generated booking included, as if each were saved again in the booking window; an asset that a booking moves
/// follows its net amount. A generated booking among them stands for the booking that it was generated for.
void redistribute(int pVereinID, int pKontoNr, const Shares& shares, const std::vector<int>& bookingIDs = {});
