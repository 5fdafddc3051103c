/*
 * Decides whether the booking being entered may be saved, and marks the fields that stand in the
 * way. The save walks through the checks in a fixed order and stops at the first one that refuses.
 * The account checks take a list of findings from the rules; each finding is marked at its field
 * and, on a save, also put to the user as a question with a remedy. The same account checks run
 * without questions when an entry field is left. They also refresh the remembered counter and tax
 * account, on which the exit handlers rely.
 */
#include "app/booking/U_Buchung.h"

#include "app/accounts/U_Kontenplan.h"
#include "app/accounts/U_KontoEroeffnen.h"
#include "rules/Donations.h"
#include "rules/booking/Proposals.h"

bool TfrmBuchung::requitedField()
{
    checkRequiredFields(cdsDaten);
    if (!passes(checkBelegNr(booking()), mtError, EditBELEGNR) || !passes(checkDatum(), mtError, EditDATUM))
        return false;
    // Either answer stops this save: yes first puts the stored amount back and works the row out
    // again, no leaves the entered amount for correction.
    if (const QString question = checkInventarBuchung(booking(), iBuchung); !question.isEmpty()) {
        if (askYesNo(question, mtWarning)) {
            cdsDaten.set("BETRAG", iBuchung->Betrag);
            EditBETRAGExit();
        }
        focus(EditBETRAG);
        return false;
    }
    if (!checkGKonto(true) || !checkSKonto(true)
        || !passes(checkDonationAmount(booking(), iBuchung), mtError, EditBETRAG))
        return false;

    // What the confirmation shows is what is stored.
    berechnen();
    // An account that belongs to no sphere sends the user to the share field of the first sphere.
    const Sphere* own = sphereOfAccount(booking().GKontoNr);
    // The allocation is checked only if its amount is refused or an allocation exists. Otherwise
    // the empty text lets the save pass.
    return passes(checkAnteile(booking()), mtInformation, sphereGroups[own ? own->index() : 0]->EditANTEIL)
           && passes(!grbAbrechnung->amountRefusal().isEmpty() || grbAbrechnung->allocation()
                         ? grbAbrechnung->checkKostenstelleBetrag()
                         : QString(),
                     mtError, grbAbrechnung->editAbrechnungBetrag);
}

bool TfrmBuchung::passes(const QString& message, MessageType type, QWidget* control)
{
    return message.isEmpty() || refuse(control, message, type);
}

QString TfrmBuchung::checkDatum()
{
    // The field reads the date as every date field does; a booking needs one.
    if (!EditDATUM->isValid())
        return EditDATUM->refusal();
    if (booking().Datum.isNull())
        return dateRefusal(EditDATUM->text(), *EditDATUM);
    // Reached only with a readable date that is present, so the year can be compared.
    return checkYear(booking(), QIRVerein->RegisterJahr);
}

bool TfrmBuchung::checkGKonto(bool interactive)
{
    const BuchungDTO row = booking();
    // Read again here, because the chart may have changed since the field was left.
    iGKonto = account(row.GKontoNr);
    const bool wasOpening = iBuchung && iBuchung->GKontoNr == Accounts::OpeningBalance;
    MarkEditError(EditGKONTONR, {});
    return raise(checkCounterAccount(row, iGKonto, wasOpening), interactive);
}

bool TfrmBuchung::checkSKonto(bool interactive)
{
    const BuchungDTO row = booking();
    // Remembering the number keeps EditSKONTONRExit from proposing again for a tax account that
    // was already checked.
    iSKontoNr = row.SKontoNR;
    // These are the fields that tax findings can mark, so old marks go before new ones are set.
    for (DataEdit* edit : {EditSKONTONR, EditSPOZENT, editUstIdNr})
        MarkEditError(edit, {});
    return raise(checkTaxAccount(row, account(row.SKontoNR)), interactive);
}

bool TfrmBuchung::raise(const std::vector<Finding>& findings, bool interactive)
{
    // Interactively, the first finding that is not resolved ends the loop, and later ones are
    // neither marked nor asked. Without questions all of them are marked.
    for (const Finding& finding : findings) {
        mark(finding);
        if (interactive && !resolve(finding))
            return false;
    }
    return interactive || findings.empty();
}

void TfrmBuchung::mark(const Finding& finding)
{
    switch (finding.remedy) {
    case Finding::CreateCounterAccount:
    case Finding::ChooseCounterAccount:
    case Finding::OpenCounterAccount:
    case Finding::CorrectCounterAccount: return MarkEditError(EditGKONTONR, finding.hint);
    case Finding::CorrectRate: return MarkEditError(EditSPOZENT, finding.hint);
    // A rate that does not suit its tax account can be cured at either field, so both are marked.
    case Finding::ChangeRate:
    case Finding::ChangeRateOrKeep: MarkEditError(EditSPOZENT, finding.hint); [[fallthrough]];
    case Finding::ChooseTaxAccount: return MarkEditError(EditSKONTONR, finding.hint);
    case Finding::EnterVatId: return MarkEditError(editUstIdNr, finding.hint);
    case Finding::Confirm:
    case Finding::Acknowledge: return MarkEditWarning(EditSKONTONR, finding.hint);
    }
}

/// True when the save can go on. After a chooser or an editor it cannot: the user is to see the new values first.
bool TfrmBuchung::resolve(const Finding& finding)
{
    const QString& question = finding.question;
    int counter = cdsDaten.integer("G_KONTO_NR");
    QWidget* toCorrect = EditGKONTONR;

    switch (finding.remedy) {
    case Finding::CreateCounterAccount:
        if (askYesNo(question, mtInformation) && TfrmKontenplan::DoIt(Dataset::State::Insert, counter) == mrOk)
            setCounterAccount(counter);
        break;
    case Finding::ChooseCounterAccount:
        if (askYesNo(question))
            sbtGKontoClick();
        break;
    case Finding::OpenCounterAccount:
        // Opening the account is the one remedy after which the save continues, as nothing in the
        // row has changed.
        if (askYesNo(question) && TfrmKontoEroeffnen::DoIt(counter) == mrOk) {
            MarkEditError(EditGKONTONR, {});
            return true;
        }
        break;
    case Finding::CorrectCounterAccount: showMessage(question); break;
    case Finding::ChooseTaxAccount:
        if (askYesNo(question))
            sbtSKontoClick();
        toCorrect = EditSKONTONR;
        break;
    case Finding::CorrectRate:
        showMessage(question);
        toCorrect = EditSPOZENT;
        break;
    case Finding::ChangeRate:
    case Finding::ChangeRateOrKeep:
        // Declining keeps the rate: with ChangeRateOrKeep the save goes on, with ChangeRate it
        // stops.
        if (!askYesNo(question))
            return finding.remedy == Finding::ChangeRateOrKeep;
        toCorrect = EditSPOZENT;
        break;
    case Finding::EnterVatId:
        if (askYesNo(question))
            btnAuslaendischBuchungClick();
        return false;
    case Finding::Confirm:
        if (askYesNo(question, mtWarning))
            return true;
        toCorrect = EditSKONTONR;
        break;
    case Finding::Acknowledge: return StyledMessageDialog(question, mtWarning, {mbOK, mbCancel}) == mrOk;
    }
    focus(toCorrect);
    return false;
}
