/*
 * Edits the chart of accounts of the club in work. A new or changed row lives in the dataset while
 * the user types; the exit handlers check single fields and fill in proposals, requitedField
 * checks the whole row, and speichern writes it through the rules as a KontoDTO and then reloads
 * the list. A caller can ask for one account to be shown, changed or created, which FormShow
 * starts once the window appears.
 */
#include "app/accounts/U_Kontenplan.h"

#include "app/accounts/AccountList.h"
#include "app/accounts/U_KontoEroeffnen.h"
#include "domain/DTOA_Konto.h"
#include "forms/Navigator.h"
#include "platform/GermanFormat.h"
#include "rules/BO_Buchung.h"
#include "rules/ChartRules.h"
#include "rules/booking/Checks.h"
#include "rules/booking/TaxAccounts.h"

namespace {

// The tax range is taken from Accounts::Tax and follows a change there, while the other ranges are
// written out and have to be kept in step by hand.
const QString Explanation =
    "Bitte halten Sie diese Nummernkreise ein:\r\r"
    "100 - 199  Finanzkonten\r200 - 259  Ideeller Vereinsbereich\r260 - 279  Vermögensverwaltung\r"
    "280 - 499  Zweckbetriebsbereich\r500 - 598  Wirtschaftlicher Bereich\r600 - 899  Zuteilbare Aufwandskonten\r"
    + QString("%1 - %2  Umsatzsteuerkonten\r").arg(Accounts::Tax.first).arg(Accounts::Tax.last)
    + "990  Inventarkonto\r\r"
      "Konten, die Sie selbst anlegen, brauchen einen eigenen Text.\r\r"
      "Bitte prüfen Sie auch die Angaben zu Umsatz- und Vorsteuer.";

const QString InvalidNumber =
    "Die von Ihnen eingegebe Kontonummer ist ungültig, es können nur Nummern kleiner als 899 vergeben werden.";

QString invalidTaxAccount(const QLineEdit* field, const char* kind)
{
    return QString("\"%1\" ist kein gültiges %2 Konto!").arg(field->text(), kind);
}

} // namespace

int TfrmKontenplan::DoIt()
{
    // The list starts above 99, so -1 selects no account; the variable is needed because the
    // number is passed by reference.
    int none = -1;
    return DoIt(Dataset::State::Browse, none);
}

int TfrmKontenplan::DoIt(Dataset::State pState, int& pKontoNr)
{
    TfrmKontenplan form(pState, pKontoNr);
    const int result = form.ShowModal();
    // The selected row is read after the dialog has closed but while the form, and with it the
    // dataset, still exists.
    pKontoNr = result == mrOk ? form.cdsDaten.integer("NUMMER") : -1;
    return result;
}

TfrmKontenplan::TfrmKontenplan(Dataset::State pState, int pKontoNr)
    : TfrmCustomGridEditDialog("frmKontenplan", {"Kontenplan verwalten", "Konten verwalten", Explanation}),
      startState(pState), startNummer(pKontoNr)
{
    cdsDaten.setQuery([] { return accountsWhere("NUMMER > 99"); });
    cdsDaten.addLookup("GRUPPEBEZEICHNUNG", "KONTO_GROUP_ID",
                       [] { return sql::Query{"SELECT ID, BEZEICHNUNG FROM KONTO_GROUP"}; });
    for (const char* rate : {"UST_PROZENT", "VST_PROZENT"})
        cdsDaten.setFormat(rate, [](double percent) { return formatAmount(percent); });
    fraGrid->setColumns("Kontenliste", {{"NUMMER", "Konto Nr.", 9}, {"BEZEICHNUNG", "Bezeichnung"}});
    search.notFound =
        "Das gesuchte Konto wurde nicht gefunden!\r\rWenn Sie weiter suchen wollen, klicken Sie bitte \"Ja\".\r"
        "Wenn Sie ein neuen Konto erzeugen wollen, klicken Sie bitte \"Nein\".";
    search.onNo = [this] { btnNeuClick(); };

    scbSteuer = panel("scbSteuer", labelsAbove({{"USt. Konto", digits(editUSteuerNr, 8)},
                                                {"USt. %", digits(editUStPozent, 8)},
                                                {"VSt. Konto", digits(editVStNr, 8)},
                                                {"VSt. %", digits(editVstPozent, 8)}}));
    // dscDatenDataChange hides this panel for some accounts; the reserved room keeps the other
    // fields from jumping while the user moves through the list.
    keepRoomWhenHidden(scbSteuer);
    setEditArea("Konto Inhalt", column({labelsAbove({{"Konto Nr.", digits(editKontoNr, 8)},
                                                     {"Bezeichnung", editKontobez},
                                                     {{}, chbEigenekontenplan}}),
                                        scbSteuer}));
    addButtons({btnEigenerKontenplan});

    onExit(editKontoNr, [this] { editKontoNrExit(); });
    onExit(editUSteuerNr, [this] { editUSteuerNrExit(); });
    onExit(editVStNr, [this] { editVStNrExit(); });
    // clicked fires for the user's clicks only. dscDatenDataChange sets the tick for each row, and
    // with toggled that would come back here as a change to store.
    onAction(chbEigenekontenplan, &QCheckBox::clicked, [this] { chbEigenekontenplanClick(); });
}

void TfrmKontenplan::FormShow()
{
    TfrmCustomGridEditDialog::FormShow();
    // Edit with an unknown number and Insert with a listed one both end in plain browsing. A
    // number that the template keeps free is not in the list either, so Insert starts a new row
    // for it.
    const bool exists = cdsDaten.locate("NUMMER", startNummer);
    if (startState == Dataset::State::Edit && exists) {
        btnAendernClick();
    } else if (startState == Dataset::State::Insert && !exists) {
        btnNeuClick();
        cdsDaten.set("NUMMER", startNummer);
        // The number was set by code and the user never leaves its field, so the check and the
        // proposals are started by hand before the focus goes to the name.
        editKontoNrExit();
        focus(editKontobez);
    }
    // The caller waits for this one account: the way out is OK or cancel.
    btnSpeichern->setEnabled(false);
    btnVerwerfen->setEnabled(false);
}

void TfrmKontenplan::dscDatenDataChange()
{
    // Accounts below the nominal range have no tax fields to fill in.
    scbSteuer->setVisible(cdsDaten.integer("NUMMER") >= Accounts::Nominal.first);
    chbEigenekontenplan->setChecked(cdsDaten.integer("SOLLDRUCKEN") == 1);
    // The button's action refreshes the dataset, which must not happen in the middle of an entry.
    btnEigenerKontenplan->setEnabled(!cdsDaten.isEditing());
}

void TfrmKontenplan::erzeugen()
{
    // Otherwise a number checked for an earlier new row would be taken as done, and this row would
    // get no proposals for it.
    checkedNummer.reset();
    cdsDaten.append();
    const int club = QIRVerein->ID;
    KontoDTOA::toKontoEO(club, {.ID = BuchungBO::getInstance().getNextKontoID(club), .SollDrucken = 1, .IstManuell = 1},
                         cdsDaten);
}

void TfrmKontenplan::aenderen()
{
    cdsDaten.edit();
    // The number identifies the account and is fixed once it exists; only a new row can choose
    // one.
    setFieldWritable(editKontoNr, false);
}

void TfrmKontenplan::editKontoNrExit()
{
    KontoDTO konto = KontoDTOA::toKontoDTO(cdsDaten);
    // Existing accounts need no proposals, and a number already dealt with must not be proposed
    // for again.
    if (cdsDaten.state() != Dataset::State::Insert || konto.Nummer == checkedNummer)
        return;

    const auto existing = BuchungBO::getInstance().getKontoByNummer(QIRVerein->ID, konto.Nummer);
    // A number that is kept free counts as unused although it has a row in the table, so it goes
    // on to the proposals below like one that is not there at all.
    if (existing && !BuchungBO::getInstance().isFreeNumber(*existing) && konto.Nummer != 0) {
        // Accounts below 100 are not in the list, and cannot be changed here.
        if (askYesNo("Das Konto existiert bereits!\rWollen Sie das Konto ändern?")
            && konto.Nummer >= Accounts::Financial.first) {
            // The new row has to be dropped first; only then can the existing account be selected
            // and put into edit mode.
            cdsDaten.cancel();
            cdsDaten.locate("NUMMER", konto.Nummer);
            aenderen();
        } else {
            editKontoNr->undoEntry();
            focus(editKontoNr);
        }
        return;
    }
    // An invalid number is remembered too, so its error mark stays until another number is
    // entered. requitedField tests the number again before saving.
    checkedNummer = konto.Nummer;
    MarkEditError(editKontoNr, applyNumberDefaults(konto, true) ? QString() : InvalidNumber);
    KontoDTOA::toKontoEO(konto.VereinID, konto, cdsDaten);
}

void TfrmKontenplan::editUSteuerNrExit()
{
    if (!editing)
        return;
    const int account = cdsDaten.integer("UST_KONTO_NUMMER");
    MarkEditError(editUSteuerNr, mayBeTaxAccount(account) ? QString() : invalidTaxAccount(editUSteuerNr, "USt"));
    // An account with a fixed rate overwrites the percentage; for the others the user's entry
    // stays. The input VAT field has no such step.
    if (const auto rate = fixedRateOf(account))
        cdsDaten.set("UST_PROZENT", *rate);
}

void TfrmKontenplan::editVStNrExit()
{
    if (editing)
        MarkEditError(editVStNr, mayBeTaxAccount(cdsDaten.integer("VST_KONTO_NUMMER"))
                                     ? QString()
                                     : invalidTaxAccount(editVStNr, "VSt"));
}

bool TfrmKontenplan::requitedField()
{
    // The checks run from the number to the rates, and the first refusal ends them at its own
    // field, so the user gets one message at a time.
    checkRequiredFields(cdsDaten);
    const KontoDTO konto = KontoDTOA::toKontoDTO(cdsDaten);
    if (!isStorableNumber(konto.Nummer))
        return refuse(editKontoNr, InvalidNumber);
    if (konto.Bezeichnung.trimmed().isEmpty())
        return refuse(editKontobez, "Die Kontobezeichung darf nicht leer sein!");
    // The name marks a number that the template keeps free; an account with bookings would vanish with them.
    if (konto.Bezeichnung == BezeichnungFrei && !BuchungBO::getInstance().isFreeNumber(konto))
        return refuse(editKontobez, QString("Auf dem Konto %1 wurde gebucht. Es kann nicht \"%2\" heißen, "
                                            "denn so heißen nur freie Kontonummern.")
                                        .arg(konto.Nummer)
                                        .arg(BezeichnungFrei));
    if (!mayBeTaxAccount(konto.USTKonto))
        return refuse(editUSteuerNr, invalidTaxAccount(editUSteuerNr, "USt"));
    if (!mayBeTaxAccount(konto.VSTKonto))
        return refuse(editVStNr, invalidTaxAccount(editVStNr, "VSt"));
    // Both percentages pass the same rule; an empty answer from checkRate means that the rate is
    // accepted.
    for (const auto& [rate, edit] : {std::pair{konto.USTProzent, editUStPozent}, {konto.VSTProzent, editVstPozent}}) {
        if (const QString refusal = checkRate(rate); !refusal.isEmpty())
            return refuse(edit, refusal);
    }
    return true;
}

bool TfrmKontenplan::speichern()
{
    KontoDTO konto = KontoDTOA::toKontoDTO(cdsDaten);
    // Or the take-over into the next year would keep only the account's name.
    konto.IstManuell = 1;
    // The dataset serves only as the form's buffer here: the account is stored from the DTO, and
    // the refresh then shows what the database holds.
    if (cdsDaten.state() == Dataset::State::Insert)
        createAccount(konto);
    else
        BuchungBO::getInstance().updateKonto(konto);
    cdsDaten.refresh();

    // Only a financial account that is not yet opened and has no bookings leads to the question.
    // The tests run from left to right, so the user is asked last and only if the others hold.
    if (Accounts::Financial.contains(konto.Nummer) && !konto.Status.isEmpty()
        && !BuchungBO::getInstance().isBooked(konto.VereinID, konto.Nummer)
        && askYesNo(QString("Auf dem Finanzkonto \"%1\" wurde bisher nicht gebucht.\r\rSoll das Konto angelegt werden?")
                        .arg(konto.Nummer),
                    mtInformation))
        TfrmKontoEroeffnen::DoIt(konto.Nummer);
    // The account is already stored here, so cancelling the opening does not make the saving fail.
    return true;
}

void TfrmKontenplan::chbEigenekontenplanClick()
{
    const int ticked = chbEigenekontenplan->isChecked();
    // During an entry the tick belongs to the open row and is stored or dropped with it. While
    // browsing there is no later save, so it is written at once.
    if (editing)
        return cdsDaten.set("SOLLDRUCKEN", ticked);
    KontoDTO konto = KontoDTOA::toKontoDTO(cdsDaten);
    konto.SollDrucken = ticked;
    BuchungBO::getInstance().updateKonto(konto);
    cdsDaten.refresh();
}

void TfrmKontenplan::btnEigenerKontenplanClick()
{
    // The accounts are marked before the report opens, and the refresh brings the new marks to the
    // tick box.
    markOwnChart(QIRVerein->ID);
    cdsDaten.refresh();
    navigator.showReport(ModulCode::mcKontenplan, "Eigener Kontenplan", "Kontenplan");
}
