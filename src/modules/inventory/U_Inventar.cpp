/*
 * Opens the asset window on the whole list or for one booking, fills and locks the edit area,
 * judges an entry and stores it. A booking's movement is entered as soon as the window is shown,
 * by way of the same buttons a user would press, and the outcome goes back to the caller through
 * `settled`. The current row of `cdsDaten` holds what is typed, `settled` the last accepted state
 * of the asset, and `iInventarKonto` decides whether the year's values are calculated at all.
 * requitedField() completes the row that speichern() reads, so it has to run first.
 */
#include "modules/inventory/U_Inventar.h"

#include "domain/DTOA_Inventar.h"
#include "platform/Decimal.h"
#include "platform/GermanFormat.h"
#include "rules/BO_Buchung.h"
#include "rules/BO_Inventar.h"
#include "rules/Depreciation.h"

int TfrmInventar::DoIt(int& pKommvon)
{
    TfrmInventar form;
    // The form learns where the user came from, while the caller's variable already names this
    // module when the window opens.
    form.kommvon = std::exchange(pKommvon, ModulCode::mcInventar);
    return form.ShowModal();
}

int TfrmInventar::DoIt(AssetBookingMode mode, int& pInventarID, int pInventarGang, double& pBuchBetrag,
                       QDate pBuchDatum, QString& pBemerkung, double pVorsteuer)
{
    TfrmInventar form;
    form.iBuchung = {mode, pInventarGang, pBuchBetrag, pBuchDatum};
    form.iBuchBemerkung = pBemerkung;
    form.iVorsteuer = pVorsteuer;
    // A newly booked purchase is the one case without an asset to load; `iInventar` then stays
    // empty, and startBooking() begins a new entry instead of editing.
    if (mode == AssetBookingMode::Change || pInventarGang != AssetPurchase) {
        form.iInventar = InventarBO::getInstance().getInventar(QIRVerein->ID, pInventarID);
        // Older books hold bookings whose asset is gone. They can be changed and deleted all the same.
        if (!form.iInventar)
            return mode == AssetBookingMode::Change ? mrOk : mrCancel;
    }

    // The reference parameters are written only after OK, so a cancelled window leaves the booking
    // as it was. For a purchase the amount is measured against an empty asset.
    const int result = form.ShowModal();
    if (result == mrOk) {
        pInventarID = form.settled.ID;
        pBemerkung = form.settled.Beschreibung;
        pBuchBetrag = movedAmount(form.settled, form.iInventar.value_or(InventarDTO()), pInventarGang);
    }
    return result;
}

void TfrmInventar::FormShow()
{
    TfrmCustomMainForm::FormShow();
    cdsDaten.setNumberFormat([](double amount) { return formatAmount(amount); });
    DisableEdit();
    // Has to come before startBooking(), which edits the current row: Aktualisieren() is what
    // moves the list to the booking's asset.
    Aktualisieren();
    if (iBuchung)
        startBooking();
}

void TfrmInventar::Aktualisieren()
{
    TfrmCustomMainForm::Aktualisieren();
    cdsDaten.open();
    if (!iInventar || !cdsDaten.locate("ID", iInventar->ID))
        cdsDaten.last();
}

void TfrmInventar::startBooking()
{
    // Puts the row into edit or insert state first; asset() below reads that row, and berechnen()
    // writes to it. New, save and discard are then disabled.
    iInventar ? btnAendernClick() : btnNeuClick();
    for (TQIRButton* other : {btnNeu, btnSpeichern, btnVerwerfen})
        other->setEnabled(false);

    InventarDTO moved = asset();
    if (!iInventar)
        moved.Beschreibung = iBuchBemerkung;
    applyMovement(moved, *iBuchung, QIRVerein->RegisterJahr);
    berechnen(moved);

    if (iBuchung->movement != AssetSale)
        return;
    // Changing a sale booking starts by taking the sale back, so the user is told and the fields
    // stay open for a new entry. Only a fresh sale locks the number and goes straight to OK.
    if (iBuchung->mode == AssetBookingMode::Change)
        return showMessage("Der Verkauf wurde rückgängig gemacht!", mtWarning);
    setFieldWritable(EditINVENTARNR, false);
    sbtInventarNr->setEnabled(false);
    focus(btnOK);
}

void TfrmInventar::dscDatenDataChange()
{
    // The rate panel is shown for pools, classes by percentage and the declining method, the life
    // panel for everything but pools. While the number is outside the valid range, both panels
    // stay as they were, so they do not flicker during typing.
    const int number = cdsDaten.integer("NUMMER");
    if (AssetNumbers::Valid.contains(number)) {
        const bool isPool = number >= AssetNumbers::FirstPool;
        panJahre->setVisible(!isPool);
        panAfa->setVisible(isPool || AssetNumbers::ByPercentage.contains(number)
                           || cdsDaten.integer("ABSCHREIBUNG_ART") == DecliningDepreciation);
    }
    for (TQIRButton* action : {btnAendern, btnLoeschen})
        action->setEnabled(!editing && !cdsDaten.isEmpty());
    const InventarDTO shown = cdsDaten.isEmpty() ? InventarDTO() : asset();
    QStringList notices;
    if (!cdsDaten.isEmpty())
        notices << classLimits(shown) << specialAboveItsShare(shown, QIRVerein->RegisterJahr, partsSold(shown));
    // Either check may return an empty string, which would otherwise leave a blank line in the
    // label.
    notices.removeAll(QString());
    lblGrenzen->setText(notices.join('\n'));
    showPartsSold(shown);
}

QString TfrmInventar::classLimits(const InventarDTO& asset)
{
    // Only a booking that buys or adds to the asset holds input VAT of its cost.
    const bool adds = iBuchung && iBuchung->mode == AssetBookingMode::Book
                      && (iBuchung->movement == AssetPurchase || iBuchung->movement == AssetAddition);
    const int year = QIRVerein->RegisterJahr;
    // The limits are judged only in the year of acquisition: an asset bought in 2022 gives no
    // notice when the register year is 2023.
    if (asset.ADatum.year() != year)
        return {};
    return outsideClassLimits(asset, year,
                              InventarBO::getInstance().getEnthalteneVorsteuer(asset, adds ? iVorsteuer : 0));
}

void TfrmInventar::showPartsSold(const InventarDTO& asset)
{
    double sold = 0;
    if (asset.ID != 0) {
        for (const PartSold& part : partsSold(asset))
            sold += part.amount;
    }
    // Filing is done on a copy, just to learn the date under which the sold parts appear; the row
    // itself is not touched.
    InventarDTO filed = asset;
    InventarBO::fileSonderabgang(filed, {{asset.ID, sold}});
    const bool any = !isZeroCents(sold);
    for (QLabel* shown : {lblTeilverkaufText, lblTeilverkauf, lblTeilverkaufDatum})
        shown->setVisible(any);
    lblTeilverkauf->setText(any ? formatAmount(sold) : QString());
    lblTeilverkaufDatum->setText(any ? formatDate(filed.VDatum) : QString());
}

void TfrmInventar::EnableEdit()
{
    // The base class goes first, and the calculated fields are locked after it. The list is
    // disabled as well, so that the row cannot change under the entry.
    TfrmCustomMainForm::EnableEdit();
    for (QLineEdit* result : results)
        setFieldWritable(result, false);
    fraGrid->setEnabled(false);
    sbtInventarNr->setEnabled(true);
}

void TfrmInventar::DisableEdit()
{
    fraGrid->setEnabled(true);
    sbtInventarNr->setEnabled(false);
    TfrmCustomMainForm::DisableEdit();
    setStatus(0, {});
}

void TfrmInventar::erzeugen()
{
    // Clears the marks of the asset before.
    EnableEdit();
    // Without a class nothing is calculated until numberEntered() finds one, and an applied class
    // of 0 makes the first number found bring its rate, life and method.
    iInventarKonto.reset();
    appliedClass = 0;
    settled = newAsset(*QIRVerein);
    cdsDaten.append();
    InventarDTOA::toInventarEO(QIRVerein->ID, settled, cdsDaten);
    // Number and part number are emptied again after the defaults are written, because they are
    // known only once a class is entered.
    for (const char* unknown : {"NUMMER", "TEIL_NR"})
        cdsDaten.set(unknown, {});
}

void TfrmInventar::aenderen()
{
    settled = asset();
    // Counts the stored class as applied already, so that leaving the number field unchanged does
    // not replace the asset's own rate, life and method.
    appliedClass = settled.Nummer;
    iInventarKonto = InventarBO::getInstance().getInventarKontoByInventarNummer(QIRVerein->ID, settled.Nummer);
    cdsDaten.edit();
}

void TfrmInventar::loeschen()
{
    const int id = cdsDaten.integer("ID");
    QString question = "Wollen Sie das Inventar " + cdsDaten.text("NUMMER") + " mit den eingebenen Daten löschen?";
    // The bookings of the asset go with it, and with them the cash and bank entries. The information booking that
    // carries a booking's input VAT goes too, but the journal of Kasse and Bank does not show it.
    if (const auto bookings = std::ranges::count(
            BuchungBO::getInstance().getBuchungListeByInventarID(QIRVerein->ID, id), 0, &BuchungDTO::IsInfo);
        bookings == 1)
        question += "\r\rDabei wird auch 1 Buchung in Kasse oder Bank gelöscht, die zu diesem Inventar gehört.";
    else if (bookings > 1)
        question += QString("\r\rDabei werden auch %1 Buchungen in Kasse und Bank gelöscht, die zu diesem Inventar "
                            "gehören.")
                        .arg(bookings);
    if (askYesNo(question))
        InventarBO::getInstance().deleteInventar(QIRVerein->ID, id);
}

InventarDTO TfrmInventar::asset() const
{
    return InventarDTOA::toInventarDTO(cdsDaten);
}

// Judges the entry twice, as typed and again after the year's values are calculated, and reports
// only the first fault, with the focus on its field. Special depreciation above its share is no
// fault: the user may store it after a question. False keeps the entry open.
bool TfrmInventar::requitedField()
{
    checkRequiredFields(cdsDaten);
    if (!checkClass())
        return false;
    checkEntries();

    // What was typed is judged first, since calculating would overwrite some of it.
    std::vector<AssetFault> faults = faultsOf(asset(), QIRVerein->RegisterJahr, partsSold(asset()));
    if (faults.empty()) {
        InventarDTO complete = asset();
        // A disposal amount marks the asset as sold even if the box was not ticked, so 500 in the
        // disposal field sets the mark before calculating.
        if (complete.VBetrag > 0)
            complete.Verkauft = 1;
        berechnen(complete);
        faults = faultsOf(asset(), QIRVerein->RegisterJahr, partsSold(asset()));
    }
    if (faults.empty()) {
        const QString beyond = specialAboveItsShare(asset(), QIRVerein->RegisterJahr, partsSold(asset()));
        if (beyond.isEmpty() || askYesNo(beyond + "\r\rWollen Sie das Inventar trotzdem speichern?", mtWarning, mbNo))
            return true;
        focus(edits.at(AssetField::SpecialAmount));
        return false;
    }

    const AssetFault& fault = faults.front();
    if (fault.field == AssetField::Life)
        StyledMessageDialog(fault.message, mtInformation, {mbYes});
    else
        showMessage(fault.message, fault.field == AssetField::Rate ? mtInformation : mtWarning);
    focus(edits.at(fault.field));
    return false;
}

bool TfrmInventar::speichern()
{
    // Taken from the row after requitedField() has completed it. DoIt() later hands back the ID
    // and description from this same object, so it must be the one that is stored.
    settled = asset();
    if (cdsDaten.state() == Dataset::State::Edit)
        InventarBO::getInstance().updateInventar(settled);
    else
        InventarBO::getInstance().insertInventar(settled);
    cdsDaten.refresh();
    return true;
}

void TfrmInventar::btnOKClick()
{
    // Declining the sale closes the window as cancelled, and nothing is stored.
    if (!confirmSale())
        return done(mrCancel);
    TfrmCustomMainForm::btnOKClick();
}

bool TfrmInventar::confirmSale()
{
    const bool isSale = iBuchung && iBuchung->mode == AssetBookingMode::Book && iBuchung->movement == AssetSale;
    // startBooking() has already entered the sale; this asks only if the sold mark has since been
    // removed from the row.
    if (!isSale || cdsDaten.integer("VERKAUFT") == 1)
        return true;
    if (!askYesNo("Das Inventargut ist noch nicht verkauft!\rwollen Sie dieses Inventargut verkaufen?"))
        return false;
    // What is still being typed must reach the row before asset() reads it, or the sale would be
    // applied to the older value.
    finishEntry();
    InventarDTO sold = asset();
    applyMovement(sold, *iBuchung, QIRVerein->RegisterJahr);
    berechnen(sold);
    return true;
}
