/*
 * Maintains a club's assets and works out how much of each was sold in parts, judged by the
 * bookings on the inventory account. The stored asset keeps such parts in SBetrag;
 * fileSonderabgang moves the booked share to VBetrag on a copy in memory, and
 * getInventarListAsFiled does so for a whole club, which sum then adds up. partSold sets the limit
 * for both fileSonderabgang and getSonderabgang, so the two agree on how much counts as sold.
 */
#include "rules/BO_Inventar.h"

#include "domain/ClubInWork.h"
#include "platform/Decimal.h"
#include "platform/Log.h"
#include "rules/BO_Buchung.h"
#include "rules/booking/Split.h"

void InventarBO::deleteInventar(int pVereinID, int pInventarID)
{
    // Bookings without an asset carry NoLink, and would all go.
    if (pInventarID == NoLink)
        return;
    sql::Transaction transaction(database());
    BuchungBO& journal = BuchungBO::getInstance();
    // Each booking goes through the journal, which also removes its allocations and donation
    // receipt. The loop runs over a list read beforehand, so deleting does not disturb it.
    for (const BuchungDTO& booking : journal.getBuchungListeByInventarID(pVereinID, pInventarID))
        journal.deleteBuchung(pVereinID, booking.ID);
    assets().deleteByID(pVereinID, pInventarID);
    transaction.commit();
}

int InventarBO::getInventarGroupID(int pInventarNr)
{
    // The first numbers of the groups 1 to 10.
    static constexpr int firsts[] = {0, 110, 120, 130, 150, 190, 200, 900, 1000, 5000};
    // Counts the first numbers that are not above the given one, so the array must stay ascending:
    // 109 gives 1, 110 gives 2, 899 gives 7. A negative number falls into the last group, 10.
    return pInventarNr < 0 ? std::ssize(firsts) : std::ranges::upper_bound(firsts, pInventarNr) - firsts;
}

void InventarBO::updateInventarKontoTable(const VereinDTO& club, int pDateiVersion)
{
    Log::info("Begin procedure InventarBO.updateInventarKontoTable(pDateiVersion: Integer);--->");
    if (pDateiVersion < 23) {
        sql::Transaction transaction(database());
        // Read before the deletion, as the accounts made by hand survive only in this list.
        const std::vector<InventarKontoDTO> earlier = getInventarKontoList(club.ID);
        Log::debug("delete all inventar konten");
        deleteInventarKonto(club.ID);
        Log::debug("load all inventar konten from Inventar Konto Plan");
        insertInventarKontoListe(club.ID, getInventarKontoListe(club.ID, club.VereinType.ID));
        for (InventarKontoDTO own : earlier) {
            if (own.IstManuell != 1)
                continue;
            const auto standard = getInventarKontoByInventarNummer(club.ID, own.InventarNr);
            // The reloaded plan has its own IDs, so the old one cannot be kept. Where the plan has
            // the same number, the account made by hand takes that ID and overwrites the row;
            // otherwise it is inserted under a new ID.
            own.ID = standard ? standard->ID : getNextInventarKontoID(club.ID);
            standard ? updateInventarKonto(own) : insertInventarKonto(own);
        }
        transaction.commit();
    }
    Log::info("End procedure InventarBO.updateInventarKontoTable(pDateiVersion: Integer);<---");
}

double InventarBO::getJahresabschluss(int pVereinID)
{
    // Filing parts sold moves an amount from SBetrag to VBetrag, which leaves the total of the two
    // as it is.
    return roundToCents(assets().getGesamtAbschreibung(pVereinID) + assets().getGesamtVBetrag(pVereinID)
                        + assets().getGesamtSBetrag(pVereinID));
}

namespace {

double partSold(const InventarDTO& asset, double booked)
{
    // With 500 booked and an SBetrag of 300 the result is 300. The inner max keeps the upper limit
    // from falling below 0, for which std::clamp is undefined.
    return std::clamp(roundToCents(booked), 0.0, std::max(0.0, asset.SBetrag));
}

/// The bookings of parts sold: on the inventory account alone, whose bookings are found by key.
const QString PartsSoldOf =
    "WHERE VEREIN_ID = ? AND G_KONTO_NR = ? AND INVENTAR_ZWECK = ? AND COALESCE(IS_INFO, 0) = 0";

} // namespace

std::map<int, double> InventarBO::getGebuchteSonderabgaenge(int pVereinID)
{
    std::map<int, double> disposals;
    // Movements of assets are booked on the inventory account alone, whose bookings are found by key.
    for (const Row& row : database().query("SELECT INVENTAR_ID, SUM(ABS(INVENTAR_BETRAG)) AS BETRAG FROM BUCHUNG "
                                               + PartsSoldOf + " GROUP BY INVENTAR_ID",
                                           {pVereinID, Accounts::Inventory, AssetSpecialDisposal}))
        disposals[row.integer("INVENTAR_ID")] = row.number("BETRAG");
    return disposals;
}

// The same over bookings in memory. It does not look at the club, so the list must hold the
// bookings of one club only, or equal asset IDs would be added together.
std::map<int, double> InventarBO::getGebuchteSonderabgaenge(std::span<const BuchungDTO> bookings)
{
    std::map<int, double> disposals;
    for (const BuchungDTO& booking : bookings) {
        if (booking.GKontoNr == Accounts::Inventory && booking.InventarZweck == AssetSpecialDisposal
            && booking.IsInfo == 0)
            disposals[booking.InventarID] =
                roundToCents(disposals[booking.InventarID] + std::abs(booking.InventarBetrag));
    }
    return disposals;
}

// The pending amount comes on top of the stored bookings, so it must not be among them already.
double InventarBO::getEnthalteneVorsteuer(const InventarDTO& asset, double pending)
{
    double held = std::abs(pending);
    for (const BuchungDTO& booking : BuchungBO::getInstance().getBuchungListeByInventarID(asset.VereinID, asset.ID)) {
        const bool buys = booking.InventarZweck == AssetPurchase || booking.InventarZweck == AssetAddition;
        const double moved = netAssetAmount(booking);
        // Skipping a zero amount also keeps the division below from dividing by zero.
        if (!buys || booking.GKontoNr != Accounts::Inventory || booking.IsInfo != 0 || isZeroCents(moved))
            continue;
        // Of what the user let the booking move, if less than its amount.
        held += std::abs(inputVatInAsset(booking) * booking.InventarBetrag / moved);
    }
    return roundToCents(held);
}

// Splits the sold amount by day, earliest first. With an SBetrag of 500 and bookings of 300 in
// March and 400 in June, 700 is cut to 500: March gets 300 and June the remaining 200.
PartsSold InventarBO::getSonderabgang(const InventarDTO& asset, PartSold pending)
{
    std::map<QDate, double> byDay;
    // The values are bound by position, so the asset's ID comes last, after the three of the
    // shared condition.
    for (const Row& row : database().query("SELECT DATUM, SUM(ABS(INVENTAR_BETRAG)) AS BETRAG FROM BUCHUNG "
                                               + PartsSoldOf + " AND INVENTAR_ID = ? GROUP BY DATUM",
                                           {asset.VereinID, Accounts::Inventory, AssetSpecialDisposal, asset.ID}))
        byDay[row.date("DATUM")] += row.number("BETRAG");
    if (!isZeroCents(pending.amount))
        byDay[pending.date] += pending.amount;

    // What lies above SBetrag is none: the latest parts give way first.
    double booked = 0;
    for (const auto& day : byDay)
        booked += day.second;
    PartsSold parts;
    double left = partSold(asset, booked);
    for (const auto& [day, amount] : byDay) {
        const double part = roundToCents(std::min(amount, left));
        if (part > 0)
            parts.push_back({part, day});
        // A negative day is not listed and must not raise what is left for later days.
        left = roundToCents(left - std::max(part, 0.0));
    }
    return parts;
}

// Changes only the object passed in. From an SBetrag of 500 and a VBetrag of 100, 200 booked makes
// 300 and 300. A second call on the same object would move 200 again.
void InventarBO::fileSonderabgang(InventarDTO& asset, const std::map<int, double>& booked)
{
    if (!booked.contains(asset.ID))
        return;
    const double sold = partSold(asset, booked.at(asset.ID));
    if (isZeroCents(sold))
        return;
    asset.SBetrag = roundToCents(asset.SBetrag - sold);
    asset.VBetrag = roundToCents(asset.VBetrag + sold);
    // The date is taken over before SDatum may be cleared below; a VDatum already set stays.
    if (!asset.VDatum.isValid())
        asset.VDatum = asset.SDatum;
    if (isZeroCents(asset.SBetrag))
        asset.SDatum = {};
}

// The result is for reading: were these assets stored, the next call would move the same bookings
// once more.
std::vector<InventarDTO> InventarBO::getInventarListAsFiled(int pVereinID)
{
    std::vector<InventarDTO> assets = getInventarList(pVereinID);
    const auto booked = getGebuchteSonderabgaenge(pVereinID);
    for (InventarDTO& asset : assets)
        fileSonderabgang(asset, booked);
    return assets;
}

double InventarBO::sum(double InventarDTO::*field, const Numbers& numbers, std::optional<double> rate)
{
    double total = 0;
    for (const InventarDTO& asset : getInventarListAsFiled(QIRVerein.value().ID)) {
        // An asset counts once even where ranges overlap, and an empty list of ranges gives 0.
        const bool listed =
            std::ranges::any_of(numbers, [&](AccountRange range) { return range.contains(asset.Nummer); });
        if (listed && (!rate || sameCents(asset.AFA, *rate)))
            total += asset.*field;
    }
    return roundToCents(total);
}
