// Saving and deleting a booking, with the questions and windows for its donation receipt or its asset.
//
// Those windows store what the user confirms. They run inside the booking's transaction, so an action that is
// cancelled or fails leaves no receipt and no movement behind. Each function returns false when the user has cancelled.
#pragma once

#include "rules/booking/Posting.h"

/// Tells a club with flat-rate input VAT how to book the purchase of an asset.
void warnOfFlatRateInvestment(const BuchungDTO& booking);

/// The windows may change the booking's amount and text; `change` then holds what was stored.
bool saveWithDialogs(BookingChange& change);
bool deleteWithDialogs(const BuchungDTO& booking);
/// Writes or changes the receipt of a stored donation, which takes the receipt's amount.
bool editReceiptOf(const BuchungDTO& booking);
