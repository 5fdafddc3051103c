// A booking as the window hands it to the rules.
#pragma once

#include "domain/ClubInWork.h"
#include "rules/BO_Buchung.h"
#include "rules/booking/Posting.h"
#include "rules/booking/Proposals.h"
#include "rules/booking/Split.h"
#include "support/Testing.h"

#include <optional>

/// On the cash account. Besides that of W, the tax of Z counts.
inline BuchungDTO entered(double amount, int counter, int taxAccount = 0, double rate = 0,
                          const Shares& shares = {0, 0, 0, 100})
{
    BuchungDTO booking = newBooking({}, 100);
    booking.Datum = {2013, 3, 1};
    booking.Betrag = amount;
    booking.GKontoNr = counter;
    booking.SKontoNR = taxAccount;
    booking.SProzent = rate;
    setShares(booking, isSplit(booking) ? shares : Shares{});
    berechnen(booking);
    return booking;
}

/// Stores a booking as the booking window stores it, with the bookings it generates, under the flat rate of the club
/// in work unless another is given; worked out again for that. What storing refused, or nothing.
inline QString storeEntered(BuchungDTO booking, std::optional<int> flatRate = {})
{
    booking.IsPauschal = flatRate.value_or(QIRVerein->Stammdaten.IsPauschal);
    berechnen(booking);
    booking.ID = BuchungBO::getInstance().getNextBuchungID(QIRVerein->ID);
    booking.VereinID = QIRVerein->ID;
    return storeBooking({booking});
}
