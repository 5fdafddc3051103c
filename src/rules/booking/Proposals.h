// What the program fills in while a booking is entered, and which entries an account leaves to the user.
#pragma once

#include "domain/DTO_Verein.h"
#include "domain/Sphere.h"

/// An empty booking without ID and links, with the deductibility and the flat rate of the club's master data.
BuchungDTO newBooking(const VereinDTO& club, int pFKontoNr);
/// The same entries under another ID, without the links.
BuchungDTO copyOfBooking(BuchungDTO booking, int pID);

/// That day and month in another year; 29 February becomes the 28th where the year has none.
QDate sameDayIn(int year, QDate day);

/// Shares, tax account and rate for a counter account that was just entered.
void proposeForCounterAccount(BuchungDTO& booking, const KontoDTO& account);
/// Tax account and rate alone, as when income becomes an expense.
void proposeTaxAccount(BuchungDTO& booking, const KontoDTO& account);
/// After the sphere's deductibility was switched: its income is tax-free, or taxed as the counter account says.
void followDeductibility(BuchungDTO& booking, const Sphere& sphere, const KontoDTO& account);
/// Rate and VAT ID for a tax account that was just entered.
void proposeForTaxAccount(BuchungDTO& booking, const StammdatenDTO& masterData);
/// Typed values for the VAT pre-return end where an entry hides them: the user could neither see nor correct them.
void dropHiddenVatValues(BuchungDTO& booking);

/// Whether the user may choose tax account, rate, and this sphere's share.
bool mayChooseTaxAccount(const BuchungDTO& booking, const std::optional<KontoDTO>& counterAccount);
bool mayChooseRate(const BuchungDTO& booking);
bool mayChooseShare(int pGKontoNr, const Sphere& sphere);

/// Neither a transfer nor an opening balance: it has spheres, and can be allocated to cost centres.
bool isIncomeOrExpense(int pGKontoNr);
/// What the booking is to the VAT, by its tax account, counter account and amount (`Accounts::tradeOf`).
Accounts::Trade tradeOf(const BuchungDTO& booking);
/// The same before the booking has a tax account: what its counter account and sign make of it, and what its tax
/// account is proposed from.
Accounts::Trade tradeBeforeTaxAccount(const BuchungDTO& booking);
/// Money back for a purchase: it undoes part of the expense and of its input VAT (§ 17 Abs. 1 Satz 2 UStG).
bool isRefund(const BuchungDTO& booking);
/// A purchase, or money back for one: its tax is input VAT.
bool takesInputVat(const BuchungDTO& booking);
/// A sale, or money paid back on one (§ 17 UStG). Neither is a booking of nothing.
bool isTurnover(const BuchungDTO& booking);
/// Whether a tax account is proposed among those of input VAT: the counter account and the sign make the booking a
/// purchase, or money back for one, before it has a tax account. Money paid back on a sale lowers the turnover and
/// its VAT on the sale's own account (§ 17 UStG), and under the flat rate the flat-rate input VAT with it.
bool takesInputVatAccount(const BuchungDTO& booking);
/// Turnover for which the club claims flat-rate input VAT, or on which it gives that back as the turnover is paid back.
bool isFlatRateIncome(const BuchungDTO& booking);
/// Whether the values for the VAT pre-return, or the deductible input VAT alone, are worth showing.
bool showsVatReturnValues(const BuchungDTO& booking);
bool showsDeductibleInputVat(const BuchungDTO& booking);
