// A booking as the window hands it to the rules.
#pragma once

#include "rules/booking/Proposals.h"
#include "rules/booking/Split.h"
#include "support/Testing.h"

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
