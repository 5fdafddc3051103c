/*
 * Fills shares, tax account and rate into a booking that the caller passes by reference, and
 * answers which of these the user may still change. The counter account, the sign of the amount
 * and the flat-rate flag steer the proposals; nothing is stored between calls. A new counter
 * account sets the tax account first and the shares after it, and every change of tax account made
 * here ends by dropping typed VAT values that are no longer shown. The spheres' amounts and the
 * tax are not worked out here: that is left to berechnen(), which reads what was proposed.
 */
#include "rules/booking/Proposals.h"

#include "platform/Decimal.h"
#include "rules/booking/Split.h"
#include "rules/booking/TaxAccounts.h"

namespace {

/// An expense on it never carries input VAT.
constexpr int UntaxedExpense = 255;
/// What is booked on it is tax as a whole.
constexpr int WhollyTax = 675;
/// Counter accounts that leave no choice of tax account.
constexpr AccountRange SettledTax[] = {{UntaxedExpense, UntaxedExpense}, {496, 498}, {596, 598}, {WhollyTax, 679}};

void setTax(BuchungDTO& booking, int account, double rate)
{
    booking.SKontoNR = account;
    booking.SProzent = account == Accounts::TaxExcluded ? 0 : rate;
}

} // namespace

BuchungDTO newBooking(const VereinDTO& club, int pFKontoNr)
{
    return copyOfBooking({.FKontoNr = pFKontoNr,
                          .ISIAbzugfaehig = club.Stammdaten.IsIAbzugfaehig,
                          .ISVAbzugfaehig = club.Stammdaten.IsVAbzugfaehig,
                          .ISZAbzugfaehig = club.Stammdaten.IsZAbzugfaehig,
                          .VereinID = club.ID,
                          .IsPauschal = club.Stammdaten.IsPauschal},
                         0);
}

BuchungDTO copyOfBooking(BuchungDTO booking, int pID)
{
    booking.ID = pID;
    // A copy that kept these would still point at the records linked to its source. The asset
    // amount goes back to 0 with them, as the copy has not moved an asset.
    booking.FBuchungID = booking.SpendenQuittungID = booking.InventarID = booking.InventarZweck = NoLink;
    booking.InventarBetrag = 0;
    return booking;
}

QDate sameDayIn(int year, QDate day)
{
    return day.addYears(year - day.year());
}

void proposeForCounterAccount(BuchungDTO& booking, const KontoDTO& account)
{
    proposeTaxAccount(booking, account);
    // berechnen() splits nothing below the nominal accounts, so shares and amounts left from an
    // earlier counter account would stay in the booking unless they are cleared here. An account
    // that fits none of the branches keeps the shares it had.
    if (Accounts::Financial.contains(account.Nummer)) {
        booking.SBetrag = 0;
        booking.IsPauschal = 0;
        for (const Sphere& sphere : Spheres)
            booking.*sphere.share = booking.*sphere.amount = booking.*sphere.tax = 0;
    } else if (const Sphere* sphere = sphereOfAccount(account.Nummer)) {
        setShares(booking, wholly(*sphere));
    } else if (Accounts::Allocatable.contains(account.Nummer) || account.Nummer == Accounts::Inventory) {
        setShares(booking, sharesOf(account));
    }
}

void proposeTaxAccount(BuchungDTO& booking, const KontoDTO& account)
{
    const Sphere* sphere = sphereOfAccount(account.Nummer);
    // Also true for money back on a purchase, and independent of the tax account the booking has
    // now. An amount of 0 counts as no expense, so it gets the account's VAT side in the last
    // branch.
    const bool expense = takesInputVatAccount(booking);
    // The flat rate replaces the input VAT, not the special prepayment, which the return for December credits all
    // the same (§ 48 Abs. 4 UStDV).
    const bool flatRateReplaces = booking.IsPauschal == 1 && account.VSTKonto != Accounts::SpecialPrepayment;
    if (Accounts::Financial.contains(account.Nummer)
        || (expense && (flatRateReplaces || account.Nummer == UntaxedExpense)))
        setTax(booking, Accounts::NoTax, 0);
    else if (expense)
        setTax(booking, account.VSTKonto, account.VSTProzent);
    // Where the sphere's VAT does not count, its income owes none. Turnover that is tax-free under § 4 UStG is still
    // declared, wherever it lies.
    else if (!isZeroCents(booking.Betrag) && sphere && !sphere->isLiable(booking)
             && account.USTKonto != Accounts::DeclaredTaxFree)
        setTax(booking, Accounts::TaxFree, 0);
    else
        setTax(booking, account.USTKonto, account.USTProzent);

    // Has to follow the branches, since each of them sets a rate of its own. Where the proposed
    // tax account has a fixed rate, berechnen() puts that one back.
    if (account.Nummer == WhollyTax)
        booking.SProzent = 100;
    dropHiddenVatValues(booking);
}

void followDeductibility(BuchungDTO& booking, const Sphere& sphere, const KontoDTO& account)
{
    // A tax account picked by the user survives the switch only while the sphere is liable; the
    // tax-free account is replaced even then, because it may stem from the time when the sphere
    // was not.
    const bool keepsChosenTax = sphere.isLiable(booking) && booking.SKontoNR != Accounts::TaxFree;
    if (booking.Betrag > 0 && sphere.accounts.contains(account.Nummer) && !keepsChosenTax)
        proposeTaxAccount(booking, account);
}

void proposeForTaxAccount(BuchungDTO& booking, const StammdatenDTO& masterData)
{
    // 910 sets 19 and 917 sets 100, while an account with a free rate leaves the typed one alone.
    if (const TaxAccount::Rate rate = taxAccount(booking.SKontoNR).rate; rate.kind != TaxAccount::Rate::Free)
        booking.SProzent = rate.percent;
    if (showsVatReturnValues(booking))
        booking.UstIdNr = masterData.UStIdNr;
    dropHiddenVatValues(booking);
}

void dropHiddenVatValues(BuchungDTO& booking)
{
    // With the flag at 0, the next berechnen() overwrites the typed values with its own.
    if (!showsVatReturnValues(booking))
        booking.IsManuell = 0;
}

bool mayChooseTaxAccount(const BuchungDTO& booking, const std::optional<KontoDTO>& counterAccount)
{
    const auto isSettled = [&](AccountRange range) { return range.contains(booking.GKontoNr); };
    if (!isIncomeOrExpense(booking.GKontoNr) || std::ranges::any_of(SettledTax, isSettled))
        return false;
    // Looks at the same side of the counter account that proposeTaxAccount() would take, so the
    // two must change together. Without a known counter account the choice stays open.
    return !counterAccount
           || (takesInputVatAccount(booking) ? counterAccount->VSTKonto : counterAccount->USTKonto)
                  != Accounts::TaxExcluded;
}

bool mayChooseRate(const BuchungDTO& booking)
{
    return taxAccount(booking.SKontoNR).rate.kind != TaxAccount::Rate::Locked
           && !(booking.SKontoNR == Accounts::FlatRateInputVat && !isTurnover(booking));
}

bool mayChooseShare(int pGKontoNr, const Sphere& sphere)
{
    // An account of one sphere opens that sphere's share alone; an account of no sphere opens all
    // of them.
    return isIncomeOrExpense(pGKontoNr) && (sphere.accounts.contains(pGKontoNr) || !sphereOfAccount(pGKontoNr));
}

bool isIncomeOrExpense(int pGKontoNr)
{
    return !Accounts::Financial.contains(pGKontoNr) && pGKontoNr != Accounts::OpeningBalance;
}

Accounts::Trade tradeOf(const BuchungDTO& booking)
{
    return Accounts::tradeOf(booking.SKontoNR, booking.GKontoNr, booking.Betrag);
}

Accounts::Trade tradeBeforeTaxAccount(const BuchungDTO& booking)
{
    // Leaving out the booking's own tax account avoids a circle: the proposal would otherwise
    // depend on the account it is about to replace.
    return Accounts::tradeOf(Accounts::NoTax, booking.GKontoNr, booking.Betrag);
}

bool isRefund(const BuchungDTO& booking)
{
    return tradeOf(booking) == Accounts::Trade::PurchaseRefunded;
}

bool isTurnover(const BuchungDTO& booking)
{
    return !isZeroCents(booking.Betrag) && Accounts::isSale(tradeOf(booking));
}

bool takesInputVat(const BuchungDTO& booking)
{
    // Not the opposite of isTurnover(): a booking of 0 whose trade counts as a sale is neither.
    return !Accounts::isSale(tradeOf(booking));
}

bool takesInputVatAccount(const BuchungDTO& booking)
{
    return !isZeroCents(booking.Betrag) && !Accounts::isSale(tradeBeforeTaxAccount(booking));
}

bool isFlatRateIncome(const BuchungDTO& booking)
{
    return booking.IsPauschal == 1 && isTurnover(booking);
}

bool showsVatReturnValues(const BuchungDTO& booking)
{
    const TaxAccount::Shown shown = taxAccount(booking.SKontoNR).shown;
    // The last condition keeps the values hidden until a counter account has been entered.
    return shown == TaxAccount::Always
           || (shown == TaxAccount::IfFlatRate && isFlatRateIncome(booking) && booking.GKontoNr != 0);
}

bool showsDeductibleInputVat(const BuchungDTO& booking)
{
    return taxAccount(booking.SKontoNR).counterIfChanged != 0 || booking.SKontoNR == Accounts::FlatRateInputVat
           || isFlatRateIncome(booking);
}
