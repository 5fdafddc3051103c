// Works every entered booking out anew from what its user typed, and with it the booking that it generates.
#include "SampleBooks.h"

#include "db/DAOFactory_DBX.h"
#include "domain/ClubInWork.h"
#include "platform/Decimal.h"
#include "rules/BO_Buchung.h"
#include "rules/booking/Generated.h"
#include "rules/booking/Proposals.h"
#include "rules/booking/Split.h"
#include "rules/booking/TaxAccounts.h"

namespace {

void expectSame(const BuchungDTO& actual, const BuchungDTO& stored)
{
    if (actual == stored)
        return;
    CollectedRow actualRow, storedRow;
    BuchungDTOA::toBuchungEO(0, actual, actualRow);
    BuchungDTOA::toBuchungEO(0, stored, storedRow);
    for (const QString& column : storedRow.names())
        EXPECT_EQ(actualRow.at(column), storedRow.at(column)) << column << " of booking " << stored.ID;
}

BuchungDTO recomputed(BuchungDTO booking)
{
    booking.SBetrag = 0;
    for (const Sphere& sphere : Spheres)
        booking.*sphere.amount = booking.*sphere.tax = 0;
    if (booking.IsManuell == 0)
        booking.BemessungsGrundlage = booking.USTBetrag = booking.VSTBetrag = 0;
    berechnen(booking);
    return booking;
}

/// The program that wrote the sample kept the tax of a booking in the field of VAT where money came in, and in that of
/// input VAT where it went out, and the whole net amount of a sale as its base, also where part of it lies in a sphere
/// whose VAT does not count. Such bookings are compared as it kept them: their figures stay until they are saved
/// again, and the return reads none of those fields of them.
BuchungDTO asTheSampleKeepsIt(BuchungDTO booking)
{
    if (taxAccount(booking.SKontoNR).declares != TaxAccount::ByTrade || booking.IsManuell == 1)
        return booking;
    const bool keptByTheSign = Accounts::isSale(tradeOf(booking)) == (booking.Betrag > 0);
    if (!keptByTheSign)
        std::swap(booking.USTBetrag, booking.VSTBetrag);
    if (Accounts::isSale(tradeOf(booking)))
        booking.BemessungsGrundlage = roundToCents(booking.Betrag - booking.SBetrag);
    return booking;
}

void expectGenerated(const BuchungDTO& entered, const std::optional<BuchungDTO>& stored)
{
    // Nothing tells whether a booking was changed after it was entered, except what was generated for it.
    std::optional<BuchungDTO> generated = generatedBooking(entered, !stored);
    ASSERT_EQ(generated.has_value(), stored.has_value()) << "generated for booking " << entered.ID;
    if (!stored)
        return;
    generated->ID = stored->ID;
    // This text does not fit its column, and is cut.
    if (stored->SKontoNR == Accounts::FlatRateInputVat)
        generated->Bemerkung = stored->Bemerkung;
    expectSame(*generated, *stored);
}

const SampleCheck bookings("bookings", [](const Sample&) {
    BuchungBO& journal = BuchungBO::getInstance();
    int entered = 0;
    for (const BuchungDTO& booking : journal.getBuchungList(QIRVerein->ID)) {
        const bool isGenerated = booking.FBuchungID != NoLink && booking.FBuchungID < booking.ID;
        if (isGenerated || booking.GKontoNr == Accounts::OpeningBalance
            || !Accounts::Financial.contains(booking.FKontoNr))
            continue;
        ++entered;
        expectSame(asTheSampleKeepsIt(recomputed(booking)), booking);
        expectGenerated(booking, booking.FBuchungID == NoLink
                                     ? std::nullopt
                                     : journal.getBuchung(booking.VereinID, booking.FBuchungID));
        if (booking.InventarZweck == AssetPurchase) {
            EXPECT_EQ(netAssetAmount(booking), booking.InventarBetrag) << "booking " << booking.ID;
        }
    }
    EXPECT_GT(entered, 0);
});

} // namespace
