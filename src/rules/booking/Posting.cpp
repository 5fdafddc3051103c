#include "rules/booking/Posting.h"

#include "db/DAOFactory_DBX.h"
#include "domain/ClubInWork.h"
#include "platform/Decimal.h"
#include "platform/GermanFormat.h"
#include "rules/AssetMovements.h"
#include "rules/BO_BetriebWirtschaft.h"
#include "rules/BO_Buchung.h"
#include "rules/BO_Inventar.h"
#include "rules/BO_Spend.h"
#include "rules/CostAccounting.h"
#include "rules/Depreciation.h"
#include "rules/Donations.h"
#include "rules/booking/Generated.h"

#include <algorithm>

namespace {

void deleteGenerated(const BuchungDTO& booking)
{
    if (booking.FBuchungID != NoLink)
        BuchungBO::getInstance().deleteBuchung(booking.VereinID, booking.FBuchungID);
}

/// A transfer keeps its other side; whatever else was generated is made anew. Returns the ID to link to.
int writeGenerated(const BookingChange& change)
{
    BuchungBO& journal = BuchungBO::getInstance();
    const BuchungDTO& booking = change.booking;
    if (change.keepsCounterAccount() && Accounts::Financial.contains(booking.GKontoNr)) {
        if (const auto otherSide = journal.getBuchung(booking.VereinID, change.stored->FBuchungID)) {
            journal.updateBuchung(mirrored(booking, *otherSide));
            return otherSide->ID;
        }
    } else if (change.stored) {
        deleteGenerated(*change.stored);
    }

    std::optional<BuchungDTO> generated = generatedBooking(booking, !change.stored);
    if (!generated)
        return NoLink;
    generated->ID = journal.getNextBuchungID(booking.VereinID);
    journal.insertBuchung(*generated);
    return generated->ID;
}

QString generatedText(const std::optional<BuchungDTO>& generated)
{
    if (!generated)
        return "keine";
    return QString("%1 auf %2").arg(formatAmount(generated->Betrag)).arg(generated->SKontoNR);
}

/// Links that were made for the new counter account stay.
void dropOldLinks(BuchungDTO& booking, const BuchungDTO& stored)
{
    if (booking.SpendenQuittungID == stored.SpendenQuittungID)
        booking.SpendenQuittungID = NoLink;
    if (Accounts::Donations.contains(stored.GKontoNr))
        SpendBO::getInstance().deleteSpendQuittungByBuchungID(booking.VereinID, booking.ID, booking.SpendenQuittungID);
    if (stored.GKontoNr == Accounts::Inventory) {
        booking.InventarID = booking.InventarZweck = NoLink;
        booking.InventarBetrag = 0;
    }
}

QString updateReceipt(const BuchungDTO& booking)
{
    SpendBO& donations = SpendBO::getInstance();
    std::optional<SpendQuittungDTO> receipt = donations.getSpendQuittungByBuchungID(booking.VereinID, booking.ID);
    if (!receipt)
        return {};
    // A new day of the gift may lie too far after the notice that the receipt names.
    const bool wasStale = !staleNoticeWarning(*receipt).isEmpty();
    QStringList notices{followBooking(*receipt, booking)};
    donations.updateSpendQuittung(*receipt);
    if (!wasStale)
        notices << staleNoticeWarning(*receipt);
    notices.removeAll(QString());
    return notices.join("\r\r");
}

void writeAllocation(const BookingChange& change)
{
    BetriebWirtschaftBO& costs = BetriebWirtschaftBO::getInstance();
    const BuchungDTO& booking = change.booking;
    if (change.stored && !change.keepsAllocations())
        costs.deleteAbrechnungByBuchungID(booking.VereinID, booking.ID);
    if (!change.allocation)
        return;

    const auto [kostenstelle, betrag] = *change.allocation;
    std::vector<AbrechnungDTO> lines = costs.getAbrechnungListByBuchungID(booking.VereinID, booking.ID);
    if (lines.empty())
        return costs.insertAbrechnung(AbrechnungDTO{costs.getNextAbrechnungID(booking.VereinID), kostenstelle,
                                                    booking.Bemerkung, booking.ID, betrag, booking.VereinID});
    lines.front().KostenstelleNummer = kostenstelle;
    lines.front().Betrag = betrag;
    costs.updateAbrechnung(lines.front());
}

/// As the asset's window takes a changed booking when the user types no other amount: its movement grows or shrinks
/// with the net amount, and the year's values follow.
void followAsset(BuchungDTO& booking, const BuchungDTO& stored)
{
    if (!movesAsset(booking) || booking.InventarZweck == AssetSale)
        return;
    InventarBO& inventory = InventarBO::getInstance();
    InventarDTO asset = inventory.getInventar(booking.VereinID, booking.InventarID).value();
    const int year = QIRVerein.value().RegisterJahr;
    const double growth = movementGrowth(booking, stored);
    applyMovement(asset, {AssetBookingMode::Change, booking.InventarZweck, growth, booking.Datum}, year);
    calculateInventar(
        asset, year,
        inventory.getSonderabgang(asset, {booking.InventarZweck == AssetSpecialDisposal ? growth : 0, booking.Datum}));
    inventory.updateInventar(asset);
    booking.InventarBetrag = std::copysign(roundToCents(std::abs(stored.InventarBetrag) + growth), booking.Betrag);
}

} // namespace

bool BookingChange::keepsAllocations() const
{
    if (!keepsCounterAccount())
        return false;
    if (sameCents(stored->Betrag, booking.Betrag))
        return true;
    const std::vector<AbrechnungDTO> lines =
        BetriebWirtschaftBO::getInstance().getAbrechnungListByBuchungID(booking.VereinID, booking.ID);
    const auto fit = [&](double allocated) {
        return Allocation{booking.Betrag}.checkSignedAmount(allocated).isEmpty();
    };
    double allocated = 0;
    for (const AbrechnungDTO& line : lines)
        allocated += line.Betrag;
    // The first line as it is entered may have been corrected together with the amount.
    return fit(allocated)
           || (allocation && !lines.empty() && fit(allocated - lines.front().Betrag + allocation->betrag));
}

std::vector<AbrechnungDTO> droppedAllocations(const BookingChange& change)
{
    if (!change.stored || change.keepsAllocations())
        return {};
    return BetriebWirtschaftBO::getInstance().getAbrechnungListByBuchungID(change.stored->VereinID, change.stored->ID);
}

QString storeBooking(BookingChange change)
{
    BuchungBO& journal = BuchungBO::getInstance();
    BuchungDTO& booking = change.booking;
    sql::Transaction transaction(database());

    if (change.leavesCounterAccount())
        dropOldLinks(booking, *change.stored);
    booking.FBuchungID = writeGenerated(change);
    change.stored ? journal.updateBuchung(booking) : journal.insertBuchung(booking);
    writeAllocation(change);

    // Only now that the booking no longer names the asset: its bookings go with it, and their receipts with them.
    if (change.leavesCounterAccount() && buysAsset(*change.stored))
        InventarBO::getInstance().deleteInventar(booking.VereinID, change.stored->InventarID);
    const bool receiptFollows =
        change.keepsCounterAccount() && Accounts::Donations.contains(booking.GKontoNr) && !change.receiptIsCurrent;
    const QString notice = receiptFollows ? updateReceipt(booking) : QString();

    transaction.commit();
    return notice;
}

void removeBooking(const BuchungDTO& booking)
{
    sql::Transaction transaction(database());
    deleteGenerated(booking);
    BuchungBO::getInstance().deleteBuchung(booking.VereinID, booking.ID);
    if (buysAsset(booking))
        InventarBO::getInstance().deleteInventar(booking.VereinID, booking.InventarID);
    transaction.commit();
}

bool movesAsset(const BuchungDTO& booking)
{
    return booking.GKontoNr == Accounts::Inventory
           && InventarBO::getInstance().getInventar(booking.VereinID, booking.InventarID);
}

bool buysAsset(const BuchungDTO& booking)
{
    return booking.InventarZweck == AssetPurchase && movesAsset(booking);
}

double movementGrowth(const BuchungDTO& booking, const BuchungDTO& stored)
{
    const double growth = std::abs(netAssetAmount(booking)) - std::abs(netAssetAmount(stored));
    return roundToCents(std::max(growth, -std::abs(stored.InventarBetrag)));
}

void redistribute(int pVereinID, int pKontoNr, const Shares& shares, const std::vector<int>& bookingIDs)
{
    BuchungBO& journal = BuchungBO::getInstance();
    sql::Transaction transaction(database());
    // An information booking bears the counter account of the booking it was generated for, and is made anew with
    // it: it stands for that booking here.
    std::vector<int> chosen;
    for (const int id : bookingIDs) {
        const BuchungDTO booking = journal.getBuchung(pVereinID, id).value();
        const int own = booking.IsInfo == 1 ? booking.FBuchungID : id;
        if (own != NoLink && std::ranges::find(chosen, own) == chosen.end())
            chosen.push_back(own);
    }
    // Each booking is worked out and stored as the booking window stores a change: new shares change the tax that
    // may be deducted, and with it the generated booking that claims it and the value of an asset bought.
    for (const int id : chosen) {
        const BuchungDTO stored = journal.getBuchung(pVereinID, id).value();
        BuchungDTO booking = stored;
        setShares(booking, shares);
        berechnen(booking);
        followAsset(booking, stored);
        (void)storeBooking({booking, stored});
    }
    KontoDTO account = journal.getKontoByNummer(pVereinID, pKontoNr).value();
    for (const Sphere& sphere : Spheres)
        account.*sphere.accountShare = shares[sphere.index()];
    // The club's own shares, as if typed in the chart: a take-over keeps them.
    account.IstManuell = 1;
    journal.updateKonto(account);
    transaction.commit();
}

QStringList figuresWorkedOutAnew(const BuchungDTO& stored, const std::optional<BuchungDTO>& generated)
{
    // A transfer carries no tax, and its other side is no figure of its own.
    if (Accounts::Financial.contains(stored.GKontoNr) || stored.IsInfo == 1)
        return {};
    BuchungDTO now = stored;
    berechnen(now);

    QStringList changes;
    const auto compare = [&](const QString& what, double BuchungDTO::*figure) {
        if (!sameCents(stored.*figure, now.*figure))
            changes << QString("%1 %2 statt %3").arg(what, formatAmount(stored.*figure), formatAmount(now.*figure));
    };
    compare("USt./VSt.Betrag", &BuchungDTO::SBetrag);
    for (const Sphere& sphere : Spheres) {
        compare(QString("Betrag %1").arg(sphere.letter), sphere.amount);
        compare(QString("USt./VSt. %1").arg(sphere.letter), sphere.tax);
    }
    compare("Umsatzsteuerbemessungsgrundlage", &BuchungDTO::BemessungsGrundlage);
    compare("USt Betrag", &BuchungDTO::USTBetrag);
    compare("abzugsfähige Vorsteuer", &BuchungDTO::VSTBetrag);

    // A booking saved once is worked out as a new one, one saved again as a changed one.
    const std::optional<BuchungDTO> wanted = generatedBooking(now, !generated);
    const auto same = [](const BuchungDTO& a, const BuchungDTO& b) {
        return a.SKontoNR == b.SKontoNR && sameCents(a.Betrag, b.Betrag) && sameCents(a.SBetrag, b.SBetrag)
               && sameCents(a.VSTBetrag, b.VSTBetrag) && sameCents(a.USTBetrag, b.USTBetrag);
    };
    if (generated.has_value() != wanted.has_value() || (generated && !same(*generated, *wanted)))
        changes << QString("Informationsbuchung %1 statt %2").arg(generatedText(generated), generatedText(wanted));
    return changes;
}
