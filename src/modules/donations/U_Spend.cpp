/*
 * Lists and edits the club year's donation receipts and keeps the amount and day of a receipt in
 * step with the booking it belongs to. The DoID() variants set members before the window opens,
 * and FormShow() reads them to decide whether it starts with the list, a new receipt or the
 * receipt of a booking. Changes of cdsDaten lead to anzeigen(), which brings the current receipt's
 * donor and booking up to date from two further datasets. requitedField() holds the checks and
 * speichern() the writing. If iBuchung is set, the booking is the caller's copy, which may differ
 * from the stored one.
 */
#include "modules/donations/U_Spend.h"

#include "domain/DTOA_Spender.h"
#include "modules/donations/U_SpenderListe.h"
#include "platform/GermanFormat.h"
#include "reports/centre/U_Auswertung.h"
#include "reports/donations/UD_SpendQuittung.h"
#include "rules/BO_Spend.h"
#include "rules/Donations.h"

namespace {

/// So that an ampersand in a name is not taken for an accelerator.
QString asCaption(QString text)
{
    // "Haus & Garten" becomes "Haus && Garten", which Qt shows with a single ampersand. The text
    // is taken by value, so the caller's string stays as it was.
    return text.replace('&', "&&");
}

} // namespace

int TfrmSpend::DoID(int pSpenderId)
{
    TfrmSpend form;
    form.iSpenderId = pSpenderId;
    return form.ShowModal();
}

int TfrmSpend::DoID(DonationKind pSpendQuittungArt)
{
    TfrmSpend form;
    form.iSpendQuittungArt = pSpendQuittungArt;
    return form.ShowModal();
}

int TfrmSpend::DoID(int& pSpendQuittungID, const BuchungDTO& pBuchung)
{
    TfrmSpend form;
    form.iSpendQuittungID = pSpendQuittungID;
    // The booking is copied and never written back. If the user lets the receipt's amount apply to
    // it, the caller has to take that amount from the receipt whose ID is returned.
    form.iBuchung = pBuchung;
    const int result = form.ShowModal();
    pSpendQuittungID = form.iSpendQuittungID;
    return result;
}

void TfrmSpend::FormShow()
{
    TfrmCustomMainForm::FormShow();
    SetFieldDisplayFormats(*this, [](double amount) { return formatAmount(amount); });
    // Has to be set before DisableEdit(), which asks showsAllDonors() whether the donor button may
    // be used.
    chkSpender->setChecked(iSpenderId == NoLink);
    DisableEdit();
    Aktualisieren();
    if (iBuchung) {
        startBooking();
    } else if (iSpendQuittungArt) {
        btnNeuClick();
        // Set after the new receipt has been started, because erzeugen() fills the whole row from
        // newReceipt().
        cdsDaten.set("SPEND_ART", *iSpendQuittungArt);
    }
}

void TfrmSpend::startBooking()
{
    // The result of locate() decides, not the current row: Aktualisieren() has already moved to
    // the last receipt if the ID was not found.
    cdsDaten.locate("ID", iSpendQuittungID) ? btnAendernClick() : btnNeuClick();
    // The day of the gift is the booking's, which its own window changes.
    setFieldWritable(editDatum, false);
    SpendQuittungDTO receipt = SpendQuittungDTOA::toSpendQuittungDTO(cdsDaten);
    const QString notice = followBooking(receipt, *iBuchung);
    // followBooking() works on the DTO, so its changes have to be put back into the row being
    // edited.
    SpendQuittungDTOA::toSpendQuittungEO(QIRVerein->ID, receipt, cdsDaten);
    if (!notice.isEmpty())
        showMessage(notice);
}

void TfrmSpend::aenderen()
{
    cdsDaten.edit();
    // Opened from its booking, the receipt follows the booking as it is being entered, not as it is stored.
    if (iBuchung)
        return;
    SpendQuittungDTO receipt = SpendQuittungDTOA::toSpendQuittungDTO(cdsDaten);
    const std::optional<BuchungDTO> booking = bookingOf(receipt);
    // A receipt without a booking, or in agreement with it, is opened unchanged and without a
    // message.
    if (!booking || differencesFromBooking(receipt, *booking).isEmpty())
        return;
    const QString notice = followBooking(receipt, *booking);
    // The change goes into the row under edit only. If the receipt says 100 and the booking 120,
    // the window shows 120, but the stored receipt keeps 100 until it is saved.
    SpendQuittungDTOA::toSpendQuittungEO(QIRVerein->ID, receipt, cdsDaten);
    showMessage(QString("Die Spendenquittung nennt nun Betrag und Tag der Zuwendung der Buchung %1.%2")
                    .arg(describeBooking(*booking), notice.isEmpty() ? QString() : "\r" + notice));
}

void TfrmSpend::Aktualisieren()
{
    TfrmCustomMainForm::Aktualisieren();
    cdsDaten.open();
    // Without a match, as after a deletion or with no receipt to start on, the last one becomes
    // the current one.
    if (!cdsDaten.locate("ID", iSpendQuittungID))
        cdsDaten.last();
}

void TfrmSpend::anzeigen()
{
    // An empty list counts as a money donation, so that exactly one of the two panels is visible.
    const bool inKind = !cdsDaten.isEmpty() && cdsDaten.integer("SPEND_ART") != MoneyDonation;
    grbSachspende->setVisible(inKind);
    panErstattung->setVisible(!inKind);
    if (cdsDaten.isEmpty())
        cmbArt->setCurrentIndex(0);
    for (TQIRButton* action : {btnAendern, btnLoeschen})
        action->setEnabled(!editing && !cdsDaten.isEmpty());
    showDonor();
    showBooking();
}

void TfrmSpend::showDonor()
{
    const int donorID = cdsDaten.isEmpty() ? iSpenderId : cdsDaten.integer("SPENDER_ID");
    // During an edit this runs for changes of other fields too, so the donor is read again only if
    // it has changed or was never loaded. Outside an edit it is reloaded on every call.
    if (std::exchange(shownDonor, donorID) != donorID || !cdsDaten.isEditing() || !cdsSpender.isActive())
        cdsSpender.open();
    panSpenderHinweis->setVisible(cdsDaten.isEditing() && cdsSpender.isEmpty());

    const QString ofDonor = asCaption("Spendenliste von " + cdsSpender.text("VORNAME") + " " + cdsSpender.text("NAME"));
    fraGrid->grbGrid->setTitle(showsAllDonors() ? "Spendenliste aller Spender" : ofDonor);
    btnSpenden->setText(showsAllDonors() ? ofDonor + " anzeigen" : "Alle Spenden anzeigen");
    // Hidden only if all receipts are listed and there is no current donor, since the button would
    // then have no one to switch to.
    btnSpenden->setVisible(!showsAllDonors() || !cdsSpender.isEmpty());
}

void TfrmSpend::showBooking()
{
    const int bookingID = cdsDaten.isEmpty() ? NoLink : cdsDaten.integer("BUCHUNG_ID");
    // Noting the new ID and comparing it with the old one in a single step saves a query as long
    // as the receipt keeps its booking.
    if (std::exchange(shownBooking, bookingID) != bookingID || !cdsBuchung.isActive())
        cdsBuchung.open();
    panBuchung->setVisible(!cdsBuchung.isEmpty());
    panNichtGebucht->setVisible(cdsBuchung.isEmpty());
}

void TfrmSpend::EnableEdit()
{
    TfrmCustomMainForm::EnableEdit();
    // The list is locked during an edit so that the user cannot move to another receipt halfway.
    fraGrid->setEnabled(false);
    cmbArt->setEnabled(true);
    chkSpender->setEnabled(false);
    btnSpenden->setEnabled(false);
    btnSpender->setEnabled(true);
    for (TQIRButton* other : {btnNeu, btnSpeichern, btnVerwerfen})
        other->setEnabled(!iBuchung);
}

void TfrmSpend::DisableEdit()
{
    fraGrid->setEnabled(true);
    TfrmCustomMainForm::DisableEdit();
    cmbArt->setEnabled(false);
    chkSpender->setEnabled(true);
    btnSpenden->setEnabled(true);
    // Outside an edit a picked donor becomes the one whose receipts are listed, which makes no
    // sense while all are shown.
    btnSpender->setEnabled(!showsAllDonors());
}

void TfrmSpend::erzeugen()
{
    // Clears the marks of the receipt before.
    EnableEdit();
    SpendQuittungDTO receipt = newReceipt(*QIRVerein);
    // In the list of one donor the new receipt is theirs from the start; otherwise the donor has
    // to be picked.
    if (!showsAllDonors())
        receipt.SpenderID = iSpenderId;
    cdsDaten.append();
    SpendQuittungDTOA::toSpendQuittungEO(QIRVerein->ID, receipt, cdsDaten);
    if (cdsSpender.isEmpty())
        focus(btnSpender);
}

void TfrmSpend::loeschen()
{
    if (askYesNo("Wollen Sie die ausgewählte Spendenquittung  mit den eingebenen Daten löschen?"))
        deleteReceipt(QIRVerein->ID, cdsDaten.integer("ID"));
}

bool TfrmSpend::requitedField()
{
    // The checks run in a fixed order and end at the first refusal, with the focus on the control
    // concerned. The question about an old notice comes last, when nothing else stands in the way
    // of saving.
    checkRequiredFields(cdsDaten);
    const SpendQuittungDTO receipt = SpendQuittungDTOA::toSpendQuittungDTO(cdsDaten);
    // The donor has to exist before the address can be checked.
    if (!SpendBO::getInstance().getSpender(QIRVerein->ID, receipt.SpenderID))
        return refuse(btnSpender, panSpenderHinweis->text(), mtError);
    if (const QString missing = checkDonorAddress(QIRVerein->ID, receipt.SpenderID); !missing.isEmpty())
        return refuse(btnSpender, missing, mtError);
    if (const QString refusal = checkReceiptAmount(receipt); !refusal.isEmpty())
        return refuse(editBetrag, refusal, mtError);
    if (!agreesWithBooking(receipt))
        return false;
    QString column;
    // The check names the column at fault through its second argument, and fieldOf() turns that
    // into the control to focus.
    if (const QString refusal = checkExemptionFields(receipt, &column); !refusal.isEmpty())
        return refuse(fieldOf(column), refusal, mtError);
    const QString stale = staleNoticeWarning(receipt);
    // The tax office does not accept such a receipt: Return keeps it from being saved.
    if (stale.isEmpty() || askYesNo(stale + "\r\rWollen Sie die Spendenquittung trotzdem speichern?", mtWarning, mbNo))
        return true;
    focus(fieldOf("FREISTELLUNG_ERSTELLT_AM"));
    return false;
}

bool TfrmSpend::agreesWithBooking(const SpendQuittungDTO& receipt)
{
    // Opened from its booking, the receipt may give the booking its amount; else amount and day are the booking's.
    if (iBuchung && iBuchung->ID == receipt.BuchungID) {
        const QString differences = differencesFromBooking(receipt, *iBuchung);
        if (differences.isEmpty()
            || askYesNo(differences
                        + "\r\rSoll der Betrag der Spendenquittung auch für die Buchung gelten?\r"
                          "Mit \"Nein\" bleibt der Betrag der Buchung, und Sie können die Spendenquittung "
                          "berichtigen."))
            return true;
        // With a booking of 100 and a receipt of 120, "Yes" goes on with 120, while "No" puts 100
        // back and leaves the receipt open for correction.
        cdsDaten.set("BETRAG", iBuchung->Betrag);
        focus(editBetrag);
        return false;
    }
    // A receipt that has no booking is free in its amount and day.
    const std::optional<BuchungDTO> booking = bookingOf(receipt);
    if (!booking)
        return true;
    const QString differences = differencesFromBooking(receipt, *booking);
    return differences.isEmpty()
           || refuse(editBetrag,
                     QString("Die Spendenquittung gehört zur Buchung %1. Betrag und Tag der Zuwendung sind die der "
                             "Buchung.\r%2\r\rÄndern Sie die Buchung im Buchungsfenster; die Spendenquittung folgt "
                             "ihr.")
                         .arg(describeBooking(*booking), differences),
                     mtError);
}

QWidget* TfrmSpend::fieldOf(const QString& column)
{
    static const std::map<QString, QString> edits{{"FINANZAMT", "editFinanzamt"},
                                                  {"STEUERNUMMER", "editSteuernummer"},
                                                  {"FREISTELLUNG_ERSTELLT_AM", "editFreistellungAm"},
                                                  {"BEMERKUNG", "editBemerkung"}};
    const auto edit = edits.find(column);
    QWidget* field = edit == edits.end() ? nullptr : findChild<QWidget*>(edit->second);
    // The amount field stands in both for a column that is not in the table and for a control that
    // is not found, so callers get a widget in either case.
    return field ? field : editBetrag;
}

void TfrmSpend::followAmount(const Dataset::Change& change)
{
    const bool amountChanged = change.kind == Dataset::Change::Field && change.field == "BETRAG";
    // An amount being typed has its words once it has been entered.
    if (amountChanged && editBetrag->hasFocus())
        return;
    const double amount = cdsDaten.isEmpty() ? 0 : cdsDaten.number("BETRAG");
    // If 50 becomes 80, wordsAfter() receives the present words, the 50 they were written for and
    // the 80. On a mere move to another receipt nothing is written, and just the amount is noted.
    if (amountChanged && cdsDaten.isEditing())
        cdsDaten.set("BUCHSTABEN", wordsAfter(cdsDaten.text("BUCHSTABEN"), amountOfWords, amount));
    amountOfWords = amount;
}

void TfrmSpend::amountEntered()
{
    // Leaving the field outside an edit must not write to the dataset.
    if (!editing || !cdsDaten.isEditing())
        return;
    const double amount = cdsDaten.number("BETRAG");
    cdsDaten.set("BUCHSTABEN", wordsAfter(cdsDaten.text("BUCHSTABEN"), amountOfWords, amount));
    amountOfWords = amount;
}

bool TfrmSpend::speichern()
{
    SpendQuittungDTO receipt = SpendQuittungDTOA::toSpendQuittungDTO(cdsDaten);
    // Taken from the finished receipt once more, so that the stored words do not depend on whether
    // the amount field was left before saving.
    receipt.Buchstaben = wordsOf(receipt);
    if (cdsDaten.state() == Dataset::State::Edit)
        SpendBO::getInstance().updateSpendQuittung(receipt);
    else
        SpendBO::getInstance().insertSpendQuittung(receipt);
    iSpendQuittungID = receipt.ID;
    // If the receipt was given to another donor, the list of a single donor follows it there, and
    // the saved receipt stays in view.
    iSpenderId = receipt.SpenderID;
    cdsDaten.refresh();
    return true;
}

void TfrmSpend::dateEntered(DataEdit* edit)
{
    if (!editing || !cdsDaten.isEditing())
        return;
    const QString noDate = QString("Die Eingabe \"%1\" ist kein gültiges Datum. ").arg(edit->text());
    const bool isDonationDate = edit == editDatum;
    // The day of the donation may not be empty, so the entry is marked and the former date
    // restored. Other dates may be cleared.
    if (isDonationDate && edit->text().isEmpty()) {
        MarkEditError(edit, noDate);
        edit->undoEntry();
    } else {
        // A date that is right now takes away the mark of an earlier entry.
        const bool otherYear = isDonationDate && cdsDaten.date("DATUM").year() != QIRVerein->RegisterJahr;
        // With a register year of 2024, a donation dated 2023 is marked but stays in the field.
        // The year is checked for the donation date alone.
        MarkEditError(edit, otherYear ? noDate + "\rnur aktuelles Jahr möglich!" : QString());
    }
}

void TfrmSpend::printReceipt()
{
    if (cdsDaten.isEmpty())
        return showMessage("Bitte erstellen Sie zuerst die Spendenquittung!");
    const int id = cdsDaten.integer("ID");
    if (confirmPrinting(id, false))
        TfrmAuswertung::DoIt(ModulCode::mcSpenden, TfdSpendQuittung(id, false));
}

void TfrmSpend::btnSpenderClick()
{
    int donorID = shownDonor;
    TfrmSpenderListe::DoIt(donorID);
    // Donors may have been changed from the picker.
    cdsSpender.refresh();
    cdsDaten.refreshLookups();
    // A negative ID means that there is no donor to take over; the refresh above is needed even
    // then.
    if (donorID < 0)
        return;
    // The same button serves two ends: during an edit the donor goes into the receipt, otherwise
    // the list changes to that donor's receipts.
    if (cdsDaten.isEditing()) {
        cdsDaten.set("SPENDER_ID", donorID);
        focus(editBetrag);
    } else {
        iSpenderId = donorID;
        Aktualisieren();
    }
}

void TfrmSpend::chkSpenderClick()
{
    // Remembered so that Aktualisieren() finds the same receipt again in the longer or shorter
    // list.
    iSpendQuittungID = cdsDaten.isEmpty() ? NoLink : cdsDaten.integer("ID");
    iSpenderId = shownDonor;
    // Without a current donor the list falls back on the first one the donor query returns, or on
    // NoLink if the club has none.
    if (cdsSpender.isEmpty()) {
        sql::Cursor donors = database().query(donorQuery(QIRVerein->ID));
        iSpenderId = donors.next() ? donors.integer("ID") : NoLink;
    }
    btnSpender->setEnabled(!showsAllDonors());
    Aktualisieren();
}
