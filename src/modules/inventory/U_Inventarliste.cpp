/*
 * Lets the user say which asset a booking concerns and what it does to it. The sign of the amount
 * decides what is offered: an expense can buy a new asset or add to an existing one, an income can
 * only be a disposal of one in the list. btnOKClick() and chooseAsset() record the choice and
 * close the window, and DoIt() hands it to the caller.
 */
#include "modules/inventory/U_Inventarliste.h"

#include "platform/Decimal.h"
#include "rules/Depreciation.h"

namespace {

constexpr const char* Explanation =
    "Achtung: Hier bitte auswählen!\r\r"
    "1. Wird ein neues Inventar gebucht,dann - Neues Inventar anlegen - auswählen!\r\r"
    "2. Wird auf ein schon bestehendes Inventar ein Betrag dazu gebucht, zuerst das Inventar, auf welches dazugebucht "
    "wird, in der Liste suchen und anklicken, dann - Bestehendes Inventar verwalten - auswählen!\r\r"
    "3. Wird ein Inventar verkauft, zuerst das Inventar, das verkauft wird, in der Liste suchen und anklicken, dann - "
    "Bestehendes Inventar verwalten - auswählen\r\r"
    "Auf der folgenden Seite bitte alle Angaben überprüfen und die Buchung entsprechend abschließen!\r\r"
    "Zur Info:\rDie Abschreibungsbemessungsgrundlage ist der Anschaffungswert ohne die abzugsfähige Vorsteuer.";

} // namespace

int TfrmInventarliste::DoIt(int& pInventarID, int& pInventarGang, double pInventarBetrag)
{
    TfrmInventarliste form(pInventarBetrag);
    const int result = form.ShowModal();
    // Written after a cancel as well, so the caller's earlier values are gone and the result has
    // to be checked first. For a purchase no asset has been chosen, and the ID is just what the
    // form began with.
    pInventarID = form.iInventarID;
    pInventarGang = form.iInventarGang;
    return result;
}

TfrmInventarliste::TfrmInventarliste(double amount)
    : TfrmCustomGridDialog("frmInventarliste", {"Inventarliste", "Buchungen im Inventar", Explanation}),
      isIncome(compareCents(amount, 0) > 0)
{
    cdsDaten.setQuery([] {
        // The join needs the class, so an asset whose number has no entry in INVENTAR_KONTO does
        // not appear here.
        return sql::Query{"SELECT I.*, K.BEZEICHNUNG FROM INVENTAR I "
                          "JOIN INVENTAR_KONTO K ON K.VEREIN_ID = I.VEREIN_ID AND K.NUMMER = I.NUMMER "
                          "WHERE I.VEREIN_ID = ? ORDER BY I.NUMMER, I.TEIL_NR, I.ID",
                          {QIRVerein->ID}};
    });
    cdsDaten.addCalculated("VERKAUFT_TEXT",
                           [](const Row& row) { return row.integer("VERKAUFT") == 1 ? "Ja" : "Nein"; });
    fraGrid->setColumns("Inventarliste", {{"NUMMER", "Inventar Nr. ", 6},
                                          {"TEIL_NR", "Teil Nr.", 4},
                                          {"BEZEICHNUNG", "Bezeichnung"},
                                          {"BESCHREIBUNG", "Beschreibung"},
                                          {"A_BETRAG", "Anschaffungsbetrag", 12},
                                          {"A_DATUM", "Datum", 10},
                                          {"VERKAUFT_TEXT", "Verkauft?", 5}});
    fraGrid->btnSuchen->hide();
    btnOK->setText("&Neues Inventar anlegen");
    addButtons({btnZGang, btnSGang, btnVGang});
    // OK stands for buying a new asset in this window, so Enter must not trigger it while the user
    // is searching the list.
    enterLeadsToOK = false;
    resize(1010, 600);
}

void TfrmInventarliste::FormShow()
{
    TfrmCustomGridDialog::FormShow();
    cdsDaten.last();
    // These movements need a selected asset. With an empty list an expense can still create one,
    // whereas an income is left with cancelling, as the message below explains.
    for (TQIRButton* movement : {btnZGang, btnSGang, btnVGang})
        movement->setEnabled(!cdsDaten.isEmpty());
    for (TQIRButton* movement : {btnOK, btnZGang})
        movement->setVisible(!isIncome);
    for (TQIRButton* movement : {btnSGang, btnVGang})
        movement->setVisible(isIncome);

    // Comes after the visibility is set, since a hidden button cannot take the focus.
    focus(isIncome ? btnSGang : btnOK);
    if (isIncome && cdsDaten.isEmpty())
        showMessage("In der Inventarliste steht noch kein Inventar, das verkauft werden kann!\r"
                    "Bitte klicken Sie auf abbrechen, um zur laufenden Buchhaltung zurück zu kehren!",
                    mtWarning);
}

void TfrmInventarliste::btnOKClick()
{
    // A double click comes here too, and an income buys nothing.
    if (isIncome)
        return;
    iInventarGang = AssetPurchase;
    done(mrOk);
}

void TfrmInventarliste::chooseAsset(AssetMovement movement)
{
    // The checks come before anything is recorded, so a refusal leaves the window open with no
    // choice made. A sold asset needs only the user's consent.
    if (cdsDaten.integer("VERKAUFT") == 1
        && !askYesNo("Achtung!\r\rDas ausgewählte Inventar ist schon verkauft!\r"
                     "Wollen Sie dieses Inventar weiter bearbeiten?"))
        return;
    // Pools accept additions but no disposals: with a number from FirstPool upwards, AssetAddition
    // goes on, while a sale ends in the message.
    if (movement != AssetAddition && cdsDaten.integer("NUMMER") >= AssetNumbers::FirstPool)
        return showMessage("Zur Info:\r\rBeim Verkauf von geringwertigen Wirtschaftsgütern darf kein Abgang gebucht\r"
                           "werden.\rBitte buchen Sie diesen Umsatz auf das Sachkonto \"881 AO Ertrag\" und teilen\r"
                           "Sie den Umsatz den Bereichen I - V - Z - W entsprechend zu.",
                           mtWarning);
    iInventarID = cdsDaten.integer("ID");
    iInventarGang = movement;
    done(mrOk);
}
