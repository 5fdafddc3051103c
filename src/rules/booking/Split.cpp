#include "rules/booking/Split.h"

#include "domain/BookingFigures.h"
#include "platform/Decimal.h"
#include "rules/booking/Proposals.h"
#include "rules/booking/TaxAccounts.h"

#include <cmath>
#include <numeric>

namespace {

/// One of a sphere's values in a booking: its share, its amount or its tax.
using SphereValue = double BuchungDTO::*Sphere::*;

PerSphere<double> valuesOf(const BuchungDTO& booking, SphereValue value)
{
    PerSphere<double> values;
    for (const Sphere& sphere : Spheres)
        values[sphere.index()] = booking.*(sphere.*value);
    return values;
}

double sum(const PerSphere<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0);
}

double percentOf(double amount, double percent)
{
    return roundToCents(amount * percent / 100);
}

/// Of several that are equally large, the first.
const Sphere& largest(const PerSphere<double>& values)
{
    return Spheres[std::ranges::max_element(values, {}, [](double value) { return std::abs(value); }) - values.begin()];
}

/// Makes the spheres' values add up to the total.
void placeRemainder(BuchungDTO& booking, SphereValue value, double total, const Sphere& taker)
{
    double& taken = booking.*(taker.*value);
    taken = roundToCents(taken + total - sum(valuesOf(booking, value)));
}

void spread(BuchungDTO& booking, SphereValue value, double total)
{
    for (const Sphere& sphere : Spheres)
        booking.*(sphere.*value) = percentOf(total, booking.*sphere.share);
}

double taxOn(double amount, double rate, TaxAccount::Method method)
{
    if (method == TaxAccount::Whole || (method == TaxAccount::Deducted && sameCents(rate, 100)))
        return amount;
    if (method == TaxAccount::OnTop || method == TaxAccount::Owed)
        return percentOf(method == TaxAccount::Owed ? -amount : amount, rate);
    return sameCents(rate, -100) ? 0 : roundToCents(amount * rate / (rate + 100));
}

/// The other way round; none where any rate would do, or no rate.
std::optional<double> rateOf(double amount, double tax, TaxAccount::Method method)
{
    if (method == TaxAccount::Whole)
        return 100;
    const double base = method == TaxAccount::OnTop ? amount : method == TaxAccount::Owed ? -amount : amount - tax;
    return isZeroCents(base) ? std::nullopt : std::optional(roundToCents(tax * 100 / base));
}

double deductibleShare(const BuchungDTO& booking)
{
    double share = 0;
    for (const Sphere& sphere : Spheres)
        share += sphere.isDeductible(booking) ? booking.*sphere.share : 0;
    return share;
}

void splitAmountAndTax(BuchungDTO& booking, TaxAccount::Method method)
{
    spread(booking, &Sphere::amount, booking.Betrag);
    booking.SBetrag = taxOn(booking.Betrag, booking.SProzent, method);
    for (const Sphere& sphere : Spheres)
        booking.*sphere.tax = taxOn(booking.*sphere.amount, booking.SProzent, method);

    if (isZeroCents(undistributed(sharesOf(booking)))) {
        placeRemainder(booking, &Sphere::amount, booking.Betrag, largest(valuesOf(booking, &Sphere::amount)));
        placeRemainder(booking, &Sphere::tax, booking.SBetrag, largest(valuesOf(booking, &Sphere::tax)));
    }
}

/// Assessment base, VAT and deductible input VAT.
std::tuple<double, double, double> declared(const BuchungDTO& booking, TaxAccount::Declares declares)
{
    const double gross = booking.Betrag;
    const double net = roundToCents(gross - booking.SBetrag);
    const double tax = percentOf(booking.SBetrag, deductibleShare(booking));
    const double taxable = taxableTurnover(booking);
    const double flatInput = percentOf(taxable, FlatRate);

    switch (declares) {
    case TaxAccount::VatOnly: return {gross, tax, 0};
    case TaxAccount::OwedVatAndInput: return {gross, booking.SBetrag, tax};
    case TaxAccount::OwedVatOnly: return {gross, booking.SBetrag, 0};
    case TaxAccount::BaseOnly: return {gross, 0, 0};
    case TaxAccount::InputOnly: return {0, 0, tax};
    case TaxAccount::ReversedVat: return {gross, -booking.SBetrag, -tax};
    case TaxAccount::FlatInput:
        // A sale here, or money paid back on one, declares its VAT as one on 910 or 911 would: only the spheres liable
        // to VAT make turnover. A purchase here, or money back on one, deducts nothing beside the flat rate. The window
        // refuses the account to a booking without the flat rate; one stored so claims no flat-rate input VAT.
        if (isTurnover(booking))
            return {taxable, tax, isFlatRateIncome(booking) ? flatInput : 0};
        return {0, 0, 0};
    case TaxAccount::ByTrade: break;
    }
    // Money paid back on a sale lowers the turnover, and with it the flat-rate input VAT. The return declares a sale
    // in the spheres liable to VAT only, its base as its VAT. The tax of a purchase, or of money back on one, is input
    // VAT, whichever way the money goes.
    if (isFlatRateIncome(booking))
        return {taxable, tax, flatInput};
    if (Accounts::isSale(tradeOf(booking)))
        return {taxable, tax, 0};
    return {net, 0, tax};
}

/// Where the club owes the whole tax, the VAT is that tax; elsewhere it is the deductible spheres' part.
bool owesWholeTax(TaxAccount::Declares declares)
{
    return declares == TaxAccount::OwedVatAndInput || declares == TaxAccount::OwedVatOnly
           || declares == TaxAccount::ReversedVat;
}

void deriveRateFromVat(BuchungDTO& booking)
{
    const TaxAccount& account = taxAccount(booking.SKontoNR);
    const double share = owesWholeTax(account.declares) ? 100 : deductibleShare(booking);
    if (isZeroCents(share) || (account.declares == TaxAccount::FlatInput && !isTurnover(booking)))
        return;
    const double vat = account.declares == TaxAccount::ReversedVat ? -booking.USTBetrag : booking.USTBetrag;
    booking.SProzent =
        rateOf(booking.Betrag, roundToCents(vat / share * 100), account.method).value_or(booking.SProzent);
}

} // namespace

Shares sharesOf(const BuchungDTO& booking)
{
    return valuesOf(booking, &Sphere::share);
}

Shares sharesOf(const KontoDTO& account)
{
    Shares shares;
    for (const Sphere& sphere : Spheres)
        shares[sphere.index()] = account.*sphere.accountShare;
    return shares;
}

void setShares(BuchungDTO& booking, const Shares& shares)
{
    for (const Sphere& sphere : Spheres)
        booking.*sphere.share = shares[sphere.index()];
}

Shares wholly(const Sphere& sphere)
{
    Shares shares{};
    shares[sphere.index()] = 100;
    return shares;
}

double undistributed(const Shares& shares)
{
    return roundToCents(100 - sum(shares));
}

void berechnen(BuchungDTO& booking)
{
    const TaxAccount& account = taxAccount(booking.SKontoNR);
    if (account.rate.kind == TaxAccount::Rate::Fixed)
        booking.SProzent = account.rate.percent;
    if (isSplit(booking))
        splitAmountAndTax(booking, account.method);
    if (booking.IsManuell == 0)
        std::tie(booking.BemessungsGrundlage, booking.USTBetrag, booking.VSTBetrag) =
            declared(booking, account.declares);
}

void resplit(BuchungDTO& booking, const Shares& shares)
{
    setShares(booking, shares);
    spread(booking, &Sphere::amount, booking.Betrag);
    placeRemainder(booking, &Sphere::amount, booking.Betrag, largest(shares));
    spread(booking, &Sphere::tax, booking.SBetrag);
    placeRemainder(booking, &Sphere::tax, booking.SBetrag, largest(shares));
}

PerSphere<double> splitDepreciation(double total, const StammdatenDTO& masterData)
{
    BuchungDTO writeDown{.Betrag = total};
    Shares shares;
    for (const Sphere& sphere : Spheres)
        shares[sphere.index()] = masterData.*sphere.depreciationShare;
    resplit(writeDown, shares);
    return valuesOf(writeDown, &Sphere::amount);
}

VatReturnValues vatReturnValuesOf(const BuchungDTO& booking)
{
    return {booking.BemessungsGrundlage, booking.USTBetrag, booking.VSTBetrag, booking.IsManuell == 1, booking.UstIdNr};
}

void setVatReturnValues(BuchungDTO& booking, const VatReturnValues& values)
{
    booking.BemessungsGrundlage = values.bemessungsGrundlage;
    booking.USTBetrag = values.ustBetrag;
    booking.VSTBetrag = values.vstBetrag;
    booking.IsManuell = values.manuell;
    booking.UstIdNr = values.ustIdNr;
    if (values.manuell)
        deriveRateFromVat(booking);
    berechnen(booking);
}

double taxableTurnover(const BuchungDTO& booking)
{
    return percentOf(roundToCents(booking.Betrag - booking.SBetrag), deductibleShare(booking));
}

namespace {

/// An intra-community purchase or one whose tax the recipient owes (§ 13b UStG): the price paid holds no tax.
bool owesTaxOnTop(const BuchungDTO& booking)
{
    const TaxAccount& account = taxAccount(booking.SKontoNR);
    return account.method == TaxAccount::Owed || account.declares == TaxAccount::ReversedVat;
}

} // namespace

double netAmount(const BuchungDTO& booking)
{
    return owesTaxOnTop(booking) ? booking.Betrag : roundToCents(booking.Betrag - booking.SBetrag);
}

double netAssetAmount(const BuchungDTO& booking)
{
    // Input VAT that may not be deducted is part of what the asset cost (§ 9b Abs. 1 EStG).
    if (booking.SKontoNR == Accounts::NonDeductibleInputVat)
        return booking.Betrag;

    // The tax that the return deducts, in whichever sphere, is no part of the asset's value; what stands on an account
    // of input VAT that the return has no field for is never deducted, so it stays in the cost. Where the club owes the
    // tax on top of the price, the price holds none, and what of it the club may not deduct adds to the cost.
    const bool onTop = owesTaxOnTop(booking);
    const bool deducted = !Accounts::hasNoReturnField(booking.SKontoNR);
    const BookingFigures figures = figuresOf(booking);
    double cost = booking.Betrag;
    for (const Sphere& sphere : Spheres) {
        if (!onTop && deducted && sphere.isDeductible(booking))
            cost -= booking.*sphere.tax;
        cost += figures.spheres[sphere.index()].taxOwedNotDeducted;
    }
    return roundToCents(cost);
}

double inputVatInAsset(const BuchungDTO& booking)
{
    return roundToCents(netAssetAmount(booking) - netAmount(booking));
}
