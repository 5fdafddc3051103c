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

/// The amount in words that a receipt carries: what the user typed, or else the words of its amount.
QString wordsOf(const SpendQuittungDTO& receipt);
/// The words for an amount that has changed from `before`: empty words, and those that spelt out `before`, follow the
/// new amount; words that the user typed stay.
QString wordsAfter(const QString& words, double before, double amount);

/// Gives the receipt the booking's amount and date, and its text if it has one. A receipt that joins a booking on
/// 212 states the waiver of reimbursement. Words of the amount that are no longer true are written anew; when the user
/// had typed them, the result is the notice for the user, and otherwise empty.
[[nodiscard]] QString followBooking(SpendQuittungDTO& receipt, const BuchungDTO& booking);
