/*
 * Runs the booking window for one financial account: it lists the bookings with their running
 * balance and lets the user add, copy, split, change and delete them. The dataset's current row is
 * the shared state, which `booking` reads as a DTO and `adoptRow` takes over when an edit begins.
 * Saving and deleting go through the booking dialogs, and `refreshBooking` then brings the row,
 * the balance and the allocations up to date.
 */
#include "app/booking/U_Buchung.h"

#include "app/accounts/U_Finanzkonten.h"
#include "app/accounts/U_KontoEroeffnen.h"
#include "app/booking/BookingDialogs.h"
#include "app/booking/U_BuchungInfo.h"
#include "modules/costs/U_AbrechnungAusBuchhaltung.h"
#include "platform/Decimal.h"
#include "rules/BO_Buchung.h"
#include "rules/booking/Proposals.h"

int TfrmBuchung::DoIt(int& pKommvon, int pFKontoNr)
{
    TfrmBuchung form(pFKontoNr);
    // Takes the caller's origin and leaves mcBuchhaltung in its place.
    form.kommvon = std::exchange(pKommvon, ModulCode::mcBuchhaltung);
    return form.ShowModal();
}

BuchungDTO TfrmBuchung::booking() const
{
    return BuchungDTOA::toBuchungDTO(cdsDaten);
}

std::optional<KontoDTO> TfrmBuchung::account(int number)
{
    return BuchungBO::getInstance().getKontoByNummer(QIRVerein->ID, number);
}

void TfrmBuchung::FormShow()
{
    TfrmCustomMainForm::FormShow();
    Aktualisieren();
    DisableEdit();
    // Date and number are the defaults for the next new booking, until `speichern` replaces them
    // with those last saved. The number comes from the row that `Aktualisieren` has made current,
    // so that call has to come first.
    iDatum = sameDayIn(QIRVerein->RegisterJahr, QDate::currentDate());
    iBelegNr = cdsDaten.integer("BELEG_NR");
}

void TfrmBuchung::Aktualisieren()
{
    TfrmCustomMainForm::Aktualisieren();
    mseFinanzkontoNr->setText(QString::number(iFKonto.Nummer));
    lblFkontoBez->setText(iFKonto.Bezeichnung);

    // The ID is noted before reopening so that the user stays on the same booking. If it is no
    // longer listed, for instance after a switch of account, the last row is shown.
    const Value current = cdsDaten.value("ID");
    cdsDaten.open();
    balance = {};
    cdsDaten.forEach([this](const Row& row) { balance.set(row.integer("ID"), row.number("BETRAG")); });
    if (current.isNull() || !cdsDaten.locate("ID", current))
        cdsDaten.last();
    refreshZeile();
}

void TfrmBuchung::refreshBooking(int pID, const std::optional<BuchungDTO>& before)
{
    // An asset that goes takes other bookings along.
    if (before && before->GKontoNr == Accounts::Inventory)
        return Aktualisieren();
    cdsDaten.refreshRow(pID);
    // After a deletion the cursor no longer stands on `pID`, and an amount of 0 takes the booking
    // out of the balance without reading all rows again.
    balance.set(pID, cdsDaten.integer("ID") == pID ? cdsDaten.number("BETRAG") : 0);
    refreshZeile();
}

void TfrmBuchung::dscDatenDataChange()
{
    // During an edit the balance and the controls are not refreshed from here, as the row holds
    // values that are not saved yet.
    if (!cdsDaten.isEditing())
        refreshZeile();
}

void TfrmBuchung::refreshZeile()
{
    sttZeilesaldo->setText(formatWithPlus(balance.upTo(cdsDaten.integer("ID"))));
    sttGesamtsaldo->setText(formatWithPlus(balance.total()));
    showControls();
    showAbrechnungsliste();
}

void TfrmBuchung::showAbrechnungsliste()
{
    const BuchungDTO row = booking();
    grbAbrechnung->showAllocationsOf(row);
    if (editing && cdsDaten.isEditing())
        grbAbrechnung->followChange();
    setStatus(AllocationPanel, isIncomeOrExpense(row.GKontoNr) ? grbAbrechnung->remainderText(row.Betrag) : QString());
}

void TfrmBuchung::sbtFinanzkontoClick()
{
    int number = iFKonto.Nummer;
    // Even without a choice, names and opening balances may have changed there.
    switchToAccount(TfrmFinanzkonten::DoIt(number) == ModulCode::mcBuchhaltung ? number : iFKonto.Nummer);
}

void TfrmBuchung::mseFinanzkontoNrExit()
{
    const int number = mseFinanzkontoNr->text().toInt();
    // The field returns to the open account before any check, so a refusal or a No leaves it
    // correct. Text that is no number becomes 0 and passes through the same checks.
    mseFinanzkontoNr->setText(QString::number(iFKonto.Nummer));
    if (number == iFKonto.Nummer)
        return;
    if (!Accounts::Financial.contains(number))
        return showMessage("Beim aufgerufenen Konto handelt es sich um kein Finanzkonto.");

    const std::optional<KontoDTO> typed = account(number);
    const QString quoted = QString("\"%1\"").arg(number);
    // A missing account leads to the account selection, one with an empty Status is switched to at
    // once, and any other must first be opened with mrOk.
    if (!accountExists(typed)) {
        if (askYesNo(quoted + " ist kein gültiges Konto. \r\rWollen Sie das Konto aus dem Kontenplan auswählen?"))
            sbtFinanzkontoClick();
    } else if (typed->Status.isEmpty()
               || (askYesNo(quoted + " ist noch nicht eröffnet. \r\rWollen Sie das Konto eröffnen ?.")
                   && TfrmKontoEroeffnen::DoIt(number) == mrOk)) {
        switchToAccount(number);
    }
}

void TfrmBuchung::switchToAccount(int number)
{
    // An unknown number still gives an account with that number and no name, so the window has
    // something to show.
    iFKonto = account(number).value_or(KontoDTO{.Nummer = number});
    Aktualisieren();
}

void TfrmBuchung::EnableEdit()
{
    // A number typed for the financial account counts for the booking that follows.
    finishEntry();
    TfrmCustomMainForm::EnableEdit();
    setStatus(HintPanel, "Daten editieren");
    disableEdit(grbAuslaendischBuchung);
    setFieldWritable(editSplittenBetrag, false);
}

void TfrmBuchung::DisableEdit()
{
    fraGrid->setEnabled(true);
    TfrmCustomMainForm::DisableEdit();
    setStatus(HintPanel, "Daten anzeigen");
    setStatus(SharesPanel, {});
    showControls();
}

void TfrmBuchung::erzeugen()
{
    if (QIRVerein->Importiert == 1)
        showMessage("Achtung! \r\rSie arbeiten in einem importierten Verein!", mtWarning);

    BuchungDTO row = newBooking(*QIRVerein, iFKonto.Nummer);
    row.ID = BuchungBO::getInstance().getNextBuchungID(row.VereinID);
    // The parts of a split share one number, and each new part starts with the remainder as its
    // amount.
    row.BelegNr = splitten ? splittenBelegNr : iBelegNr;
    row.Datum = iDatum;
    row.Betrag = splitten ? splittenrest : 0;

    // Empty for a new booking; `aenderen` keeps the stored state here before the row is opened for
    // editing.
    iBuchung.reset();
    cdsDaten.append();
    BuchungDTOA::toBuchungEO(row.VereinID, row, cdsDaten);
    adoptRow();
    showAbrechnungsliste();
    focus(splitten ? EditDATUM : EditBELEGNR);
}

void TfrmBuchung::aenderen()
{
    iBuchung = booking();
    cdsDaten.edit();
    adoptRow();
    focusAfterGKonto();
    if (EditSKONTONR->isEnabled() && !EditSPOZENT->isEnabled())
        focus(EditBEMERKUNG);
}

// Has to run whenever code has filled the row, since these members mirror it. A counter account of
// 0 means none, so no lookup is made.
void TfrmBuchung::adoptRow()
{
    const BuchungDTO row = booking();
    iBetrag = row.Betrag;
    iErstattung = isRefund(row);
    iGKonto = row.GKontoNr == 0 ? std::nullopt : account(row.GKontoNr);
    iSKontoNr = row.SKontoNR;
    for (QLineEdit* edit : panBottom->findChildren<QLineEdit*>())
        MarkEditError(edit, {});
    berechnen();
}

void TfrmBuchung::btnKopienClick()
{
    // Read before the new row becomes current. The copy keeps the new row's ID, and the row is
    // adopted again because its values have been replaced.
    const BuchungDTO model = booking();
    btnNeuClick();
    update([&](BuchungDTO& row) { row = copyOfBooking(model, row.ID); });
    adoptRow();
}

void TfrmBuchung::verwerfen()
{
    // Cancelling one part also ends the split, so its remainder is not proposed again.
    splitten = false;
    cdsDaten.cancel();
}

void TfrmBuchung::btnVerwerfenClick()
{
    DisableEdit();
    verwerfen();
}

bool TfrmBuchung::speichern()
{
    BookingChange entered = change();
    entered.allocation = grbAbrechnung->allocation();
    warnOfFlatRateInvestment(entered.booking);
    if (TfrmBuchungInfo::DoIt(cdsDaten, grbAbrechnung->costCentre(), grbAbrechnung->amount()) != mrOk
        || !saveWithDialogs(entered))
        return false;

    // The dialogs may have changed the amount, so the figures below come from what was stored and
    // not from the fields.
    const BuchungDTO& saved = entered.booking;
    iBelegNr = saved.BelegNr;
    iDatum = saved.Datum;
    if (splitten) {
        // With 100.00 left, saving 60.00 leaves 40.00 for the next part; saving that brings the
        // remainder to zero and ends the split.
        splittenrest = roundToCents(splittenrest - saved.Betrag);
        splitten = !isZeroCents(splittenrest);
    }
    refreshBooking(saved.ID, entered.stored);
    return true;
}

void TfrmBuchung::loeschen()
{
    // Copied before the deletion, because the refresh still needs the ID and the counter account
    // afterwards.
    const BuchungDTO row = booking();
    if (!deleteWithDialogs(row))
        return;
    refreshBooking(row.ID, row);
    cdsDaten.last();
    focus(fraGrid->dbgDaten);
}

void TfrmBuchung::sbtSpendClick()
{
    const BuchungDTO row = booking();
    if (editReceiptOf(row))
        refreshBooking(row.ID, row);
}

void TfrmBuchung::sbtAbrechnungClick()
{
    TfrmAbrechnungAusBuchhaltung::DoIt(-1, cdsDaten.integer("ID"));
    // Reloads the lines whatever the window returned, as it may have changed them.
    showAbrechnungsliste();
}
