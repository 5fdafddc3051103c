// Donors with their addresses, and how a receipt starts and follows its booking.
#pragma once

#include "domain/DTO_Buchung.h"
#include "domain/DTO_Spender.h"
#include "domain/DTO_Verein.h"
#include "platform/sql/Connection.h"

#include <optional>

/// The club's donors by name, or one of them: the columns of SPENDER, and postal address and contact data.
sql::Query donorQuery(int pVereinID, std::optional<int> pSpenderID = {});

/// A donor without a name, with ID, running number and the ID of the address drawn.
SpenderDTO newDonor(const VereinDTO& club);
/// With the address. False, and nothing is deleted, while the donor has receipts.
bool deleteDonor(int pVereinID, int pSpenderID);

/// A money receipt without donor and booking, with its ID drawn and the club's present data.
SpendQuittungDTO newReceipt(const VereinDTO& club);
/// Its booking stays, without the link.
void deleteReceipt(int pVereinID, int pSpendQuittungID);

/// Gives the receipt the booking's amount and date, and its text if it has one. An amount in words that is no longer
/// true is cleared; the result is then the notice for the user, and otherwise empty.
[[nodiscard]] QString followBooking(SpendQuittungDTO& receipt, const BuchungDTO& booking);
