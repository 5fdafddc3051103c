// Donors with their addresses, how a receipt starts and follows its booking, and what it must state before it is
// saved or printed.
#pragma once

#include "domain/DTO_Buchung.h"
#include "domain/DTO_Spender.h"
#include "domain/DTO_Verein.h"
#include "platform/sql/Connection.h"

#include <optional>

/// Whether a donor whose address record is missing is in a list, with the address blank, or left out of it.
enum class MissingAddress { Skipped, Listed };
/// The club's donors by name, or one of them: the columns of SPENDER, and postal address and contact data.
sql::Query donorQuery(int pVereinID, std::optional<int> pSpenderID = {},
                      MissingAddress missing = MissingAddress::Skipped);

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
/// The words for an amount that has changed from `before`. A receipt states its amount in figures and in words (§ 50
/// Abs. 1 EStDV), so the words of `before`, typed or not, give way to those of the new amount; they stay while the
/// amount does.
QString wordsAfter(const QString& words, double before, double amount);

/// Gives the receipt the booking's amount and date: what a receipt confirms is what its booking shows. The purpose
/// stays the one of the exemption notice, whatever the booking's text says. A receipt that joins a booking on 211 is
/// one for a gift in kind, one on 212 states the waiver of reimbursement. Words of the amount that are no longer true
/// are written anew; when the user had typed them, the result is the notice for the user, and otherwise empty.
[[nodiscard]] QString followBooking(SpendQuittungDTO& receipt, const BuchungDTO& booking);

/// "Beleg Nr. 12 vom 15.05.2013 über 250,00 €", as a receipt's messages name its booking.
QString describeBooking(const BuchungDTO& booking);
/// The booking that the receipt belongs to, if it is stored.
std::optional<BuchungDTO> bookingOf(const SpendQuittungDTO& receipt);
/// The receipt as its stored booking shows it: amount, day and the words of the amount are the booking's, whatever an
/// older program stored or a backup brought along. A receipt without a booking stays as it is.
SpendQuittungDTO asBooked(SpendQuittungDTO receipt);
/// A receipt confirms money or goods given: refuses an amount of 0 or below, whose words would leave off the sign.
QString checkReceiptAmount(const SpendQuittungDTO& receipt);
/// Names the amount or day of the gift in which a receipt differs from its booking, with both values; empty when they
/// agree.
QString differencesFromBooking(const SpendQuittungDTO& receipt, const BuchungDTO& booking);
/// A booking on a donation account that brings money or goods in: only such a booking can have a receipt.
bool showsGift(const BuchungDTO& booking);
/// A stored donation booking that keeps its receipt must still show a gift: refuses an amount of 0 or below, naming the
/// receipt. Empty for every other booking.
QString checkDonationAmount(const BuchungDTO& booking, const std::optional<BuchungDTO>& stored);

/// A receipt that states the exemption names tax office, tax number, the notice's date and the purpose: refuses one
/// that leaves a field of the ticked statement empty, naming it, and gives the column of the first such field. Empty
/// when the receipt is complete.
QString checkExemptionFields(const SpendQuittungDTO& receipt, QString* firstColumn = nullptr);
/// A notice older than five years, or a determination under § 60a AO older than three, at the day of the gift is no
/// ground for a receipt (§ 63 Abs. 5 AO): the warning naming the date and the rule, or empty.
QString staleNoticeWarning(const SpendQuittungDTO& receipt);
/// A receipt names the donor's whole address: what is missing, or empty when street, postcode and town are there.
QString checkDonorAddress(int pVereinID, int pSpenderID);
