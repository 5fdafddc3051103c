/*
 * Shows the bookings that still have something to allocate and returns the ID of the one confirmed
 * with OK. List and info panel share cdsDaten, so the panel follows the current row.
 */
#include "modules/costs/U_Buchungliste.h"

#include "modules/costs/CostLists.h"

namespace {

const QString Title = "Liste der noch nicht zugeteilen Buchungen";

} // namespace

int TfrmBuchungliste::DoIt(int& pBuchungID)
{
    TfrmBuchungliste form;
    const int result = form.ShowModal();
    // Any result but mrOk gives NoLink, so a caller can test the ID alone.
    pBuchungID = result == mrOk ? form.cdsDaten.integer("ID") : NoLink;
    return result;
}

TfrmBuchungliste::TfrmBuchungliste()
    : TfrmCustomGridDialog(
        "frmBuchungliste",
        {Title, Title,
         "In dieser Liste stehen die bisher betriebswirtschaflich noch nicht zugeteilten Buchungen."
         "\r\rWurde eine Buchung teilweise zugeteilt, steht unten rechts der zugeteilte Prozentsatz. "})
{
    // Passing true asks for the same selection as the ticked checkbox in
    // TfrmAbrechnungAusBuchhaltung.
    cdsDaten.setQuery([] { return allocatableBookings(true, "B.BELEG_NR, B.DATUM, B.G_KONTO_NR"); });
    // This is the share already allocated, the counterpart of RESTANTEIL in
    // TfrmAbrechnungAusBuchhaltung: a booking that shows 30 here shows 70 there.
    addPercentage(cdsDaten, "GETEILTANTEIL", allocatedShare);
    fraGrid->setColumns("Buchungen", {{"BELEG_NR", "Beleg Nr.", 6},
                                      {"DATUM", "Datum", 10},
                                      {"BETRAG", "Betrag", 11},
                                      {"G_KONTO_NR", "G. Konto Nr.", 5},
                                      {"GKONTOBEZ", "Bezeichnung"},
                                      {"F_KONTO_NR", "F. KontoNr.", 5},
                                      {"FKONTOBEZ", "Bezeichnung", 10},
                                      {"BEMERKUNG", "Bemerkung"}});
    fraGrid->btnSuchen->hide();
    // With no handler set, a double click on a booking triggers no action of its own.
    fraGrid->OnDblClick = nullptr;
    addContent(group("grbBuchung",
                     "Buchung Info:", row({bookingInfo(cdsDaten, "Betrag", "Zugeteilte Prozent %", "GETEILTANTEIL")})));
    resize(1010, 620);
}
