#include "app/booking/BookingDialogs.h"

#include "modules/donations/U_Spend.h"
#include "modules/inventory/U_Inventar.h"
#include "modules/inventory/U_Inventarliste.h"
#include "platform/Decimal.h"
#include "platform/GermanFormat.h"
#include "rules/AssetMovements.h"
#include "rules/BO_BetriebWirtschaft.h"
#include "rules/BO_Inventar.h"
#include "rules/BO_Spend.h"
#include "rules/CostAccounting.h"
#include "rules/Donations.h"

namespace {

/// The characters that a booking's text holds.
constexpr int RemarkLength = 50;

/// `receiptID` is NoLink for a new one.
bool editReceipt(BookingChange& change, int receiptID)
{
    BuchungDTO& booking = change.booking;
    if (TfrmSpend::DoID(receiptID, booking) != mrOk)
        return false;

    const SpendQuittungDTO receipt = SpendBO::getInstance().getSpendQuittung(booking.VereinID, receiptID).value();
    // The purpose becomes the text of a booking that has none, but only whole.
    if (booking.Bemerkung.isEmpty() && receipt.Bemerkung.size() <= RemarkLength)
        booking.Bemerkung = receipt.Bemerkung;
    booking.Betrag = receipt.Betrag;
    booking.SpendenQuittungID = receiptID;
    berechnen(booking);
    change.receiptIsCurrent = true;
    if (change.allocation && !Allocation{booking.Betrag}.checkSignedAmount(change.allocation->betrag).isEmpty())
        change.allocation->betrag = booking.Betrag;
    return true;
}

bool bookMovement(BuchungDTO& booking)
{
    const double net = netAssetAmount(booking);
    double applied = net;
    if (TfrmInventarliste::DoIt(booking.InventarID, booking.InventarZweck, net) != mrOk
        || TfrmInventar::DoIt(AssetBookingMode::Book, booking.InventarID, booking.InventarZweck, applied, booking.Datum,
                              booking.Bemerkung, inputVatInAsset(booking))
               != mrOk)
        return false;
    // What leaves with a sale is the book value, which says nothing about the booking.
    booking.InventarBetrag = booking.InventarZweck == AssetSale ? net : std::copysign(applied, booking.Betrag);
    return true;
}

/// Has the asset's movement grow or shrink, by no more than was applied.
bool changeMovement(const BuchungDTO& booking, double growth)
{
    int assetID = booking.InventarID;
    double difference = roundToCents(std::max(growth, -std::abs(booking.InventarBetrag)));
    QString text;
    return TfrmInventar::DoIt(AssetBookingMode::Change, assetID, booking.InventarZweck, difference, booking.Datum, text)
           == mrOk;
}

bool takeMovementBack(const BuchungDTO& booking)
{
    return changeMovement(booking, -std::abs(booking.InventarBetrag));
}

/// The asset's additions or special disposals, whichever the booking is part of.
double movementTotal(const BuchungDTO& booking)
{
    const InventarDTO asset = InventarBO::getInstance().getInventar(booking.VereinID, booking.InventarID).value();
    return movedAmount(asset, {}, booking.InventarZweck);
}

/// A purchase is not taken back: its asset is deleted.
bool mustBeTakenBack(const BuchungDTO& booking)
{
    return movesAsset(booking) && !buysAsset(booking);
}

void redateMovement(const BuchungDTO& booking)
{
    if (movesAsset(booking))
        updateMovementDate(*QIRVerein, booking.InventarID, booking.InventarZweck);
}

bool mayLeaveCounterAccount(const BuchungDTO& stored)
{
    if (Accounts::Donations.contains(stored.GKontoNr))
        return askYesNo(
            "Sie haben die Gegenkontonummer einer Spendenquittung geändert,\r"
            "damit wird die entsprechende Spendenquittung auch geändert.\rWollen Sie die Änderung speichern?");
    return stored.GKontoNr != Accounts::Inventory
           || askYesNo("Sie haben die Gegenkontonummer einer Inventarbuchung geändert,\r"
                       "damit wird das entsprechende Inventargut auch geändert.\rWollen Sie die Änderung speichern?");
}

/// Settlement lines are not lost without a word: the user is told which ones go, and why.
bool mayDropAllocations(const BookingChange& change)
{
    const std::vector<AbrechnungDTO> lines = droppedAllocations(change);
    if (lines.empty())
        return true;
    QStringList named;
    for (const AbrechnungDTO& line : lines) {
        const auto centre =
            BetriebWirtschaftBO::getInstance().getKostenstelleByNummer(line.VereinID, line.KostenstelleNummer);
        named << QString("%1 %2: %3")
                     .arg(line.KostenstelleNummer, 2, 10, QChar('0'))
                     .arg(centre ? centre->Bezeichnung : QString(), formatSignedAmount(line.Betrag));
    }
    const BuchungDTO& booking = change.booking;
    const QString reason =
        change.keepsCounterAccount()
            ? QString("Zum Betrag %1 passen diese Anteile nicht mehr").arg(formatSignedAmount(booking.Betrag))
            : QString("Sie gehören zum bisherigen Gegenkonto %1").arg(change.stored->GKontoNr);
    return askYesNo(QString("Die Buchung ist betriebswirtschaftlich auf diese Kostenstellen verteilt:\r%1\r\r"
                            "%2; sie werden gelöscht.\rWollen Sie die Änderung speichern?")
                        .arg(named.join('\r'), reason));
}

/// The windows that the booking's counter account asks for.
bool editLinkedRecord(BookingChange& change)
{
    BuchungDTO& booking = change.booking;
    if (!change.keepsCounterAccount()) {
        // Money paid back is no gift that a receipt could confirm.
        if (Accounts::Donations.contains(booking.GKontoNr))
            return !showsGift(booking)
                   || !askYesNo("Wollen Sie eine Spendenquittung für die aktuelle Buchung erstellen?")
                   || editReceipt(change, NoLink);
        return booking.GKontoNr != Accounts::Inventory || bookMovement(booking);
    }
    if (!movesAsset(booking) || booking.InventarZweck == AssetSale)
        return true;
    const double before = movementTotal(booking);
    // From the booking's earlier amount: what the user then kept out of the movement is not added now.
    if (!changeMovement(booking, movementGrowth(booking, *change.stored)))
        return false;
    // The user may have typed another amount in the asset's window; only what was applied can be taken back.
    const double applied = std::abs(booking.InventarBetrag) + movementTotal(booking) - before;
    booking.InventarBetrag = std::copysign(roundToCents(applied), booking.Betrag);
    return true;
}

} // namespace

void warnOfFlatRateInvestment(const BuchungDTO& booking)
{
    if (booking.IsPauschal != 1 || booking.GKontoNr != Accounts::Inventory || booking.Betrag >= 0)
        return;
    showMessage("Sie haben in den Stammdaten die Pauschalierung nach den §§ 23 und 23a UStG\rgewählt!\r"
                "Bei dieser Besteuerungsart muss bei Investitionen der Nettoanschaffungspreis\r"
                "(Bruttoanschaffungskosten abzüglich abzugsfähiger Vorsteuer) in die\rInventarliste gebucht werden.\r\r"
                "Erstellen Sie zwei Buchungen.\r"
                "1.\tDie abzugsfähige Vorsteuer wird auf GKonto 679 gebucht. (Aufwand im\rlaufenden Jahr)\r"
                "2.\tDer Nettoanschaffungsbetrag  (Bruttoanschaffungskosten abzüglich\rabzugsfähige Vorsteuer)\r"
                "      wird auf GKonto 990 ins Inventar zur Abschreibung über mehrere Jahre\rgebucht.");
}

bool saveWithDialogs(BookingChange& change)
{
    if ((change.leavesCounterAccount() && !mayLeaveCounterAccount(*change.stored)) || !mayDropAllocations(change))
        return false;

    sql::Transaction transaction(database());
    const bool takesBack = change.leavesCounterAccount() && mustBeTakenBack(*change.stored);
    if (takesBack && !takeMovementBack(*change.stored))
        return false;
    if (!editLinkedRecord(change)) {
        // With nothing to undo, a donor or an asset class that the user has added on the way is kept.
        if (!takesBack)
            transaction.commit();
        return false;
    }
    const QString notice = storeBooking(change);
    // A date typed in the asset's window, such as that of the delivery, stays while the booking keeps its own.
    if (change.stored && (change.leavesCounterAccount() || change.stored->Datum != change.booking.Datum))
        redateMovement(*change.stored);
    transaction.commit();

    if (!notice.isEmpty())
        showMessage(notice);
    return true;
}

bool deleteWithDialogs(const BuchungDTO& booking)
{
    // The question names the booking, so that nobody deletes another than the one meant.
    if (!askYesNo(QString("Wollen Sie die gewählte Buchung löschen ?\r\rBeleg Nr. %1 vom %2 über %3 €\r%4")
                      .arg(QString::number(booking.BelegNr), formatDate(booking.Datum), formatAmount(booking.Betrag),
                           booking.Bemerkung)))
        return false;
    if (booking.GKontoNr == Accounts::OpeningBalance) {
        showMessage("Die Eröffnungsbuchung kann nicht gelöscht werden. \rBei Bedarf kann mit der Funktion "
                    "\"Buchung ändern\" der richtige Eröffnungssaldo eingegeben werden.");
        return false;
    }
    if (SpendBO::getInstance().getSpendQuittungByBuchungID(booking.VereinID, booking.ID)
        && !askYesNo("Für die gewählte Buchung wurde schon eine Spendenquittung erstellt.\r"
                     " Wollen Sie die entsprechende Spendenquittung auch löschen ?"))
        return false;

    sql::Transaction transaction(database());
    if (mustBeTakenBack(booking) && !takeMovementBack(booking))
        return false;
    removeBooking(booking);
    redateMovement(booking);
    transaction.commit();
    return true;
}

bool editReceiptOf(const BuchungDTO& booking)
{
    const auto receipt = SpendBO::getInstance().getSpendQuittungByBuchungID(booking.VereinID, booking.ID);
    BookingChange change{booking, booking};
    sql::Transaction transaction(database());
    if (!editReceipt(change, receipt ? receipt->ID : NoLink)) {
        transaction.commit();
        return false;
    }
    // Refused, the receipt's new amount goes back with the rest.
    if (!mayDropAllocations(change))
        return false;
    std::ignore = storeBooking(change);
    transaction.commit();
    return true;
}
