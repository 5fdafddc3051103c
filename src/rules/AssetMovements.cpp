/*
 * Carries bookings of purchases, additions, special disposals and sales over to their asset.
 * applyMovement changes only the object it is given and leaves the dependent values to the
 * AssetEntry rules. updateMovementDate works on the stored asset and reads the bookings that
 * remain, so the changed booking and asset have to be stored before it is called.
 */
#include "rules/AssetMovements.h"

#include "platform/Decimal.h"
#include "rules/AssetEntry.h"
#include "rules/BO_Buchung.h"
#include "rules/BO_Inventar.h"
#include "rules/Depreciation.h"

namespace {

/// Of the one that was entered last, since each new movement overwrites the asset's date.
std::optional<QDate> lastBookingDate(const InventarDTO& asset, int movement)
{
    std::vector<BuchungDTO> bookings = BuchungBO::getInstance().getBuchungListeByInventarID(asset.VereinID, asset.ID);
    // Informational bookings and those of other movements do not count towards the date.
    std::erase_if(bookings,
                  [=](const BuchungDTO& booking) { return booking.IsInfo == 1 || booking.InventarZweck != movement; });
    if (bookings.empty())
        return {};
    // The highest ID decides, not the latest date: booking 12 of 3 March wins over booking 9 of 5
    // May. The empty case has to be left earlier, as max needs at least one element.
    return std::ranges::max(bookings, {}, &BuchungDTO::ID).Datum;
}

void updateAdditionDate(InventarDTO& asset, int movement, int year)
{
    const bool boughtThisYear = asset.ADatum.year() == year;
    if (boughtThisYear && movement == AssetPurchase)
        asset.ADatum = lastBookingDate(asset, AssetPurchase).value_or(asset.ADatum);
    // Stands in when an amount remains but no addition is booked. For a purchase of this year the
    // amount is the price, so it takes the purchase date, which therefore has to be updated first.
    const QDate withoutAdditions = boughtThisYear ? asset.ADatum : asset.ZDatum;
    asset.ZDatum =
        isZeroCents(asset.ZBetrag) ? QDate() : lastBookingDate(asset, AssetAddition).value_or(withoutAdditions);
}

/// A sale may be paid in several bookings, and holds until the last of them is taken back.
void keepRemainingSale(InventarDTO& asset)
{
    // An asset still marked as sold keeps its date.
    if (const std::optional<QDate> sale = lastBookingDate(asset, AssetSale); sale && asset.Verkauft != 1) {
        asset.Verkauft = 1;
        asset.VDatum = *sale;
    }
}

} // namespace

void applyMovement(InventarDTO& asset, const AssetBooking& booking, int year)
{
    // Copied before any change, because the rules derive the acquisition value from the former
    // state.
    const InventarDTO before = asset;
    const bool isNew = booking.mode == AssetBookingMode::Book;
    const auto add = [&](double& amount, QDate& date) {
        // A new movement counts by its absolute amount, a change by its signed difference: 500
        // changed by -200 gives 300.
        amount = roundToCents(amount + (isNew ? std::abs(booking.amount) : booking.amount));
        if (isNew || !date.isValid())
            date = booking.date;
    };

    switch (booking.movement) {
    case AssetPurchase:
    case AssetAddition:
        add(asset.ZBetrag, asset.ZDatum);
        AssetEntry::additionAmount(asset, before, year);
        break;
    case AssetSpecialDisposal:
        add(asset.SBetrag, asset.SDatum);
        AssetEntry::specialAmount(asset, before, year);
        break;
    case AssetSale:
        // Taking back one payment clears the sale even if others remain; keepRemainingSale
        // restores it from those.
        asset.Verkauft = isNew;
        asset.VDatum = isNew ? booking.date : QDate();
        break;
    }
}

double movedAmount(const InventarDTO& asset, const InventarDTO& before, int movement)
{
    switch (movement) {
    // A purchase of the club year carries its whole price as addition, so no difference is taken.
    case AssetPurchase: return asset.ZBetrag;
    case AssetAddition: return roundToCents(asset.ZBetrag - before.ZBetrag);
    case AssetSpecialDisposal: return roundToCents(asset.SBetrag - before.SBetrag);
    default: return asset.VBetrag;
    }
}

void updateMovementDate(const VereinDTO& club, int pInventarID, int movement)
{
    InventarBO& inventory = InventarBO::getInstance();
    std::optional<InventarDTO> asset = inventory.getInventar(club.ID, pInventarID);
    if (!asset)
        return;

    switch (movement) {
    case AssetSale: keepRemainingSale(*asset); break;
    case AssetSpecialDisposal:
        asset->SDatum =
            isZeroCents(asset->SBetrag) ? QDate() : lastBookingDate(*asset, movement).value_or(asset->SDatum);
        break;
    default: updateAdditionDate(*asset, movement, club.RegisterJahr);
    }
    // Recalculated only after the dates are settled, and then stored with them.
    calculateInventar(*asset, club.RegisterJahr, inventory.getSonderabgang(*asset));
    inventory.updateInventar(*asset);
}
