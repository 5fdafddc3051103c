/*
 * Reacts to what the user enters in a booking and keeps the rest of the row and the controls in
 * step. Handlers change the row through update(), which applies a rule to a copy, works it out,
 * writes back the differences and then sets which controls are usable. The amount, counter account
 * and tax account last dealt with are remembered, so that merely passing a field proposes nothing.
 * A handler that proposes new values therefore also has to bring these remembered values up to
 * date, mostly by way of the account checks.
 */
#include "app/booking/U_Buchung.h"
#include "rules/booking/Posting.h"

#include "app/accounts/U_Kontenauswaehlen.h"
#include "app/booking/U_AuslaendischBuchung.h"
#include "platform/Decimal.h"
#include "platform/GermanFormat.h"
#include "rules/BO_Buchung.h"
#include "rules/BO_Spend.h"
#include "rules/Donations.h"
#include "rules/booking/Proposals.h"
#include "rules/booking/TaxAccounts.h"

#include <QKeyEvent>

namespace {

/// Sets only what differs, so that a field whose text is not valid yet keeps that text.
class ChangedFields final : public WritableRow {
public:
    explicit ChangedFields(Dataset& dataset) : dataset(dataset) {}

    void set(std::string_view column, Value value) override
    {
        if (dataset.value(column) != value)
            dataset.set(column, std::move(value));
    }

private:
    Dataset& dataset;
};

// A rest of exactly 0 still gives the first text, and only a negative rest reports that the shares
// exceed 100 %. Accounts other than income or expense get an empty text, which clears the panel.
QString undistributedText(const BuchungDTO& row)
{
    const double rest = undistributed(sharesOf(row));
    if (!isIncomeOrExpense(row.GKontoNr))
        return {};
    return rest >= 0 ? "In die Bereiche I-V-Z-W noch zu verteilen: " + formatGeneral(rest) + '%'
                     : "Die Verteilungsprozente 100 % wurden überschritten !";
}

} // namespace

void TfrmBuchung::update(const std::function<void(BuchungDTO&)>& rule)
{
    // The rule works on a copy, so the dataset sees only the finished result. The global berechnen
    // works the row out; the member of that name calls update() and would lead back here.
    BuchungDTO row = booking();
    rule(row);
    ::berechnen(row);
    ChangedFields fields(cdsDaten);
    BuchungDTOA::toBuchungEO(row.VereinID, row, fields);
    setStatus(SharesPanel, undistributedText(row));
    showControls();
}

void TfrmBuchung::berechnen()
{
    // The empty rule leaves the entries alone and only works out what depends on them.
    update([](BuchungDTO&) {});
}

void TfrmBuchung::showControls()
{
    const FocusFreeze freeze(*this);
    const BuchungDTO row = booking();
    fraGrid->setEnabled(!editing);
    mseFinanzkontoNr->setEnabled(!editing);
    sbtFinanzkonto->setEnabled(!editing);
    // Deleting needs a second row in the journal, so the last one stays.
    btnLoeschen->setEnabled(!editing && cdsDaten.count() > 1);
    btnKopien->setEnabled(!editing && !cdsDaten.isEmpty() && row.GKontoNr != Accounts::OpeningBalance);
    // This has to precede EnableEditBySKonto, which reads whether the tax account field has just
    // been enabled.
    EnableEditByGKonto(row);
    EnableEditBySKonto(row);
    VisibleByGKonto(row);
    VisibleBySKonto(row);
    showSplit(row);
    showOlderFigures(row);
}

// For a stored booking under change, the notice stays as it was before editing began; for a new
// booking it is hidden. Outside editing it is decided afresh for the row shown.
void TfrmBuchung::showOlderFigures(const BuchungDTO& row)
{
    // While the booking is being entered, what it shows is worked out anew.
    if (editing) {
        if (!iBuchung)
            lblAlteWerte->hide();
        return;
    }
    // Stays empty unless the row links to another booking and its counter account is not a
    // financial one.
    std::optional<BuchungDTO> generated;
    if (row.FBuchungID != NoLink && !Accounts::Financial.contains(row.GKontoNr))
        generated = BuchungBO::getInstance().getBuchung(row.VereinID, row.FBuchungID);
    const QStringList changes = cdsDaten.isEmpty() ? QStringList() : figuresWorkedOutAnew(row, generated);
    lblAlteWerte->setVisible(!changes.isEmpty());
    if (changes.isEmpty())
        return;
    const QString notice =
        QString("Diese Buchung ist mit Werten einer früheren Berechnung gespeichert: %1. Sie behält sie, bis sie neu "
                "berechnet wird: mit \"Ändern\" und \"Speichern\", bei den Konten %2 bis %3 und %4 auch mit "
                "\"Verteilung ändern\" (Kostenverteilung ändern), das die Buchungen des Kontos mit ihren Anteilen "
                "neu berechnet.")
            .arg(changes.join("; "))
            .arg(Accounts::Allocatable.first)
            .arg(Accounts::Allocatable.last)
            .arg(Accounts::Inventory);
    if (lblAlteWerte->text() != notice)
        lblAlteWerte->setText(notice);
}

void TfrmBuchung::EnableEditByGKonto(const BuchungDTO& row)
{
    // Of a stored opening balance, only amount and receipt number can be changed.
    const bool opening = editing && iBuchung && iBuchung->GKontoNr == Accounts::OpeningBalance;
    for (DataEdit* edit : {EditDATUM, EditGKONTONR, EditBEMERKUNG}) {
        // The field is touched only if its state must flip: writable true and read-only true are
        // equal, so it is made writable. If it is writable already, nothing is done.
        if (const bool writable = editing && !opening; writable == edit->isReadOnly())
            setFieldWritable(edit, writable);
    }
    sbtGKonto->setEnabled(editing && !opening);

    const bool taxIsFree = mayChooseTaxAccount(row, iGKonto);
    // Outside editing the field stays enabled. During editing the counter account decides, and
    // EnableEditBySKonto takes its answer from this state.
    EditSKONTONR->setEnabled(!editing || taxIsFree);
    sbtSKonto->setEnabled(editing && taxIsFree);
    for (SphereGroup* group : sphereGroups) {
        group->setEnabled(!editing || mayChooseShare(row.GKontoNr, group->sphere));
        group->sbtAnteil->setEnabled(editing);
    }
}

void TfrmBuchung::EnableEditBySKonto(const BuchungDTO& row)
{
    // A rate or tax amount can be entered only where the tax account itself is open to the user
    // and its rule allows a rate.
    for (DataEdit* edit : {EditSPOZENT, EditSBETRAG})
        edit->setEnabled(!editing || (EditSKONTONR->isEnabled() && mayChooseRate(row)));
}

void TfrmBuchung::VisibleByGKonto(const BuchungDTO& row)
{
    const bool allocatable = isIncomeOrExpense(row.GKontoNr);
    // The row must be split among the spheres with nothing left over, compared in cents so that
    // rounding remainders do not count.
    const bool complete = allocatable && isSplit(row) && isZeroCents(undistributed(sharesOf(row)));
    chbIsPauschal->setVisible(allocatable && (QIRVerein->Stammdaten.IsPauschal == 1 || row.IsPauschal == 1));
    grbAbrechnung->setVisible(allocatable);
    grbAbrechnung->sbtKostenstelle->setEnabled(editing);
    // That window works on what is stored, so amount and account must be as stored.
    const BookingChange now = change();
    const bool asStored = now.keepsCounterAccount() && sameCents(now.stored->Betrag, row.Betrag);
    sbtAbrechnung->setEnabled(Accounts::Nominal.contains(row.GKontoNr) && (!editing || (complete && asStored)));
    sbtVerteilunghinterlegen->setEnabled(editing && complete && accountExists(iGKonto));
    // A receipt is made only for a gift, but one made earlier can still be opened.
    const bool hasReceipt = !editing && Accounts::Donations.contains(row.GKontoNr)
                            && SpendBO::getInstance().getSpendQuittungByBuchungID(row.VereinID, row.ID);
    // Both conditions require that nothing is being edited, so the button is hidden during entry.
    // An existing receipt shows it even if the row would no longer count as a gift.
    sbtSpend->setVisible(hasReceipt || (!editing && showsGift(row)));
    sbtSpend->setText(hasReceipt ? "Quittung\rändern" : "Quittung\rerstellen");
}

void TfrmBuchung::VisibleBySKonto(const BuchungDTO& row)
{
    grbAuslaendischBuchung->setVisible(showsVatReturnValues(row));
    btnAuslaendischBuchung->setVisible(editing);
}

void TfrmBuchung::showSplit(const BuchungDTO& row)
{
    // Only a new booking can be split, and only once at a time.
    sbtSplitten->setEnabled(editing && !iBuchung && !splitten);
    // Until the whole amount is booked, saving always leads to the next part.
    btnSpeichern->setEnabled(editing && !splitten);
    btnOK->setEnabled(!splitten);
    panSplitten->setVisible(splitten);
    // While the field is read-only it shows what remains: of 100 to be booked and 30 entered in
    // this part, 70. While it is writable it holds the user's own entry of the total, which must
    // not be overwritten.
    if (splitten && editSplittenBetrag->isReadOnly())
        editSplittenBetrag->setValue(splittenrest - row.Betrag);
}

std::function<void()> TfrmBuchung::whileEditing(std::function<void()> handler)
{
    // The state is tested when the event arrives, not when the handler is connected, because the
    // connections are made once and outlive many edit cycles.
    return [this, handler = std::move(handler)] {
        if (editing && cdsDaten.isEditing())
            handler();
    };
}

void TfrmBuchung::connectFields()
{
    // Not wrapped in whileEditing, since showControls disables this field during editing: it
    // serves to change the account between bookings.
    onExit(mseFinanzkontoNr, [this] { mseFinanzkontoNrExit(); });
    const std::vector<std::pair<QWidget*, std::function<void()>>> exits{
        {EditBELEGNR, [this] { MarkEditError(EditBELEGNR, checkBelegNr(booking())); }},
        {EditDATUM, [this] { MarkEditError(EditDATUM, checkDatum()); }},
        {EditBETRAG, [this] { EditBETRAGExit(); }},
        {EditGKONTONR, [this] { EditGKONTONRExit(); }},
        {EditSKONTONR, [this] { EditSKONTONRExit(); }},
        {EditSPOZENT, [this] { EditSPOZENTExit(); }},
        {EditSBETRAG, [this] { berechnen(); }},
        {editSplittenBetrag, [this] { editSplittenBetragExit(); }},
        {grbAbrechnung->mseKostenstelleNummer, [this] { grbAbrechnung->mseKostenstelleNummerExit(); }},
        {grbAbrechnung->editAbrechnungBetrag, [this] { grbAbrechnung->editAbrechnungBetragExit(); }}};
    // The amounts and accounts are connected here in one place, so none of these handlers can run
    // outside an edit.
    for (const auto& [edit, handler] : exits)
        onExit(edit, whileEditing(handler));

    for (SphereGroup* group : sphereGroups) {
        onExit(group->EditANTEIL, whileEditing([this] { berechnen(); }));
        // Needs no wrapper, because EnableEditByGKonto enables the button only while editing.
        group->sbtAnteil->OnClick = [this, group] { sbtAnteilClick(*group); };
        // Not every sphere has a tax check box, so the pointer may be null.
        if (group->chbSteuer)
            onAction(group->chbSteuer, &QCheckBox::clicked,
                     whileEditing([this, group] { chbSteuerClick(group->sphere); }));
    }
    onAction(chbIsPauschal, &QCheckBox::clicked, whileEditing([this] { update(dropHiddenVatValues); }));
    // Leaving the amount or the counter account may reset the allocation, so that comes first.
    grbAbrechnung->sbtKostenstelle->OnClick = [this] {
        if (finishEntry() && grbAbrechnung->isVisible())
            grbAbrechnung->sbtKostenstelleClick();
    };

    // A marked field shows the text of its mark in the hint panel when entered; an unmarked one
    // shows the general hint.
    for (QLineEdit* edit : panBottom->findChildren<QLineEdit*>()) {
        onEnter(edit, whileEditing([this, edit] {
                    setStatus(HintPanel, markOf(edit).isEmpty() ? "Daten editieren" : markOf(edit));
                }));
    }
}

void TfrmBuchung::keyPressEvent(QKeyEvent* event)
{
    // Check boxes are seldom needed: Enter passes them by, Tab reaches them.
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The key is handled at least once and then again as long as the focus rests on a check box.
    // With two check boxes in a row, one Enter is therefore handled three times and ends on the
    // field behind them.
    do
        TfrmCustomMainForm::keyPressEvent(event);
    while (isEnter && editing && qobject_cast<QCheckBox*>(focusWidget()));
}

// Recomputes after the amount was entered, and proposes a new tax account when the booking changes
// between income and expense. Otherwise the user's tax account stays.
void TfrmBuchung::EditBETRAGExit()
{
    const double amount = cdsDaten.number("BETRAG");
    // Stores the new amount and yields the previous one in a single step, so the next exit
    // compares with this entry.
    const double before = std::exchange(iBetrag, amount);
    MarkEditError(EditBETRAG, checkInventarBuchung(booking(), iBuchung));
    grbAbrechnung->followChange();
    // Income and expense, and money back for an expense, each have their own tax account. A tax account proposed while
    // there was no amount yet (or while the amount field could not take its text) is that of an income.
    BuchungDTO proposedFor = booking();
    proposedFor.Betrag = before;
    // From 100 to -50 the product is -5000, so the kind has changed. From 0 to -50 the product is
    // 0 and says nothing; then the second test compares which kind of tax account the row takes
    // with the old amount and with the new one.
    const bool changedKind =
        amount * before < 0 || takesInputVatAccount(proposedFor) != takesInputVatAccount(booking());
    if (!changedKind || !iGKonto) {
        berechnen();
    } else {
        update([this](BuchungDTO& row) { proposeTaxAccount(row, *iGKonto); });
        checkSKonto(false);
    }
    noticeRefund();
}

void TfrmBuchung::noticeRefund()
{
    // Worth saying where the expense proposes input VAT: the money back takes it along, or under the flat rate
    // lowers the expense alone.
    const bool refund = isRefund(booking());
    // Told only on the change from no refund to refund. Leaving the amount again with the same
    // kind of booking does not repeat the message.
    if (refund && !iErstattung && iGKonto && Accounts::InputVat.contains(iGKonto->VSTKonto))
        showMessage(refundNotice(booking()));
    iErstattung = refund;
}

// Makes the proposals for a newly entered counter account. An unchanged number is only worked out
// again, so that tax account, rate and shares already corrected by hand are not proposed over.
void TfrmBuchung::EditGKONTONRExit()
{
    const int number = cdsDaten.integer("G_KONTO_NR");
    if (iGKonto && iGKonto->Nummer == number)
        return berechnen();
    // Nothing to propose from until the account is entered. An emptied field holds 0 again, as a new booking does.
    if (number == 0) {
        // Forgetting the account means that entering the same number again counts as new and
        // brings its proposals back.
        iGKonto.reset();
        berechnen();
        checkGKonto(false);
        return;
    }

    // Has to be read before update(), which enables or disables the field by way of showControls.
    const bool taxWasLocked = !EditSKONTONR->isEnabled();
    iGKonto = account(number);
    // For a number that is not in the chart, the proposals are made from an account that carries
    // the number alone, while iGKonto stays as looked up for the check that follows.
    update([&](BuchungDTO& row) { proposeForCounterAccount(row, iGKonto.value_or(KontoDTO{.Nummer = number})); });
    if (number == Accounts::Inventory || !isIncomeOrExpense(number) || change().leavesCounterAccount())
        grbAbrechnung->resetEntry();
    checkGKonto(false);
    checkSKonto(false);
    noticeRefund();
    // The tax field was disabled when the user left the account, so the focus had passed it by.
    // focusAfterGKonto may still move it on.
    if (taxWasLocked)
        focus(EditSKONTONR);
    focusAfterGKonto();
}

// The first condition that fits decides. If none does, the focus stays where it is.
void TfrmBuchung::focusAfterGKonto()
{
    const int number = cdsDaten.integer("G_KONTO_NR");
    if (number == Accounts::OpeningBalance && iBuchung)
        focus(EditBETRAG);
    else if (!EditSKONTONR->isEnabled())
        focus(EditBEMERKUNG);
    else if (Accounts::Allocatable.contains(number) || number == Accounts::Inventory)
        focus(EditSKONTONR);
}

void TfrmBuchung::EditSKONTONRExit()
{
    // checkSKonto remembers the number it checked, so passing the field unchanged ends here.
    if (cdsDaten.integer("S_KONTO_NR") == iSKontoNr)
        return;
    const bool rateWasLocked = !EditSPOZENT->isEnabled();
    // The rate field may be locked or released by this, which is why its state was read
    // beforehand.
    update([](BuchungDTO& row) { proposeForTaxAccount(row, QIRVerein->Stammdaten); });
    checkSKonto(false);
    if (!EditSPOZENT->isEnabled())
        focus(EditBEMERKUNG);
    else if (rateWasLocked)
        focus(EditSPOZENT);
}

void TfrmBuchung::EditSPOZENTExit()
{
    // The rate can bring another tax account with it. checkSKonto then remembers that number, so
    // passing the tax account field afterwards does not propose a rate over the one just entered.
    update([](BuchungDTO& row) { row.SKontoNR = taxAccountForRate(row.SKontoNR, row.SProzent); });
    checkSKonto(false);
}

void TfrmBuchung::setCounterAccount(int number)
{
    // The chart may have gained or renamed accounts meanwhile.
    cdsDaten.refreshLookups();
    // Without this, an account missing until now could match its own number in EditGKONTONRExit,
    // and the newly created account would get no proposals.
    if (!accountExists(iGKonto))
        iGKonto.reset();
    cdsDaten.set("G_KONTO_NR", number);
    EditGKONTONRExit();
    // Choosing the same account again makes EditGKONTONRExit return early without checking, so an
    // old mark would remain.
    checkGKonto(false);
}

void TfrmBuchung::sbtGKontoClick()
{
    int number = cdsDaten.integer("G_KONTO_NR");
    if (TfrmKontenauswaehlen::DoIt(AccountKind::Counter, number) == mrOk)
        setCounterAccount(number);
}

void TfrmBuchung::sbtSKontoClick()
{
    // Unless the focus is in the tax account field, the entry under way is finished first. That
    // can change the counter account and lock the tax account, hence the second look at the
    // button.
    if (focusWidget() != EditSKONTONR && !(finishEntry() && sbtSKonto->isEnabled()))
        return;
    int number = cdsDaten.integer("S_KONTO_NR");
    // The chooser offers input VAT or VAT accounts, following the kind of booking as it stands
    // after the entry was finished.
    if (TfrmKontenauswaehlen::DoIt(takesInputVatAccount(booking()) ? AccountKind::InputVat : AccountKind::Vat, number)
        != mrOk)
        return;
    cdsDaten.refreshLookups();
    cdsDaten.set("S_KONTO_NR", number);
    EditSKONTONRExit();
}

void TfrmBuchung::sbtAnteilClick(const SphereGroup& group)
{
    // Finishing the entry may change the counter account and thereby close this sphere, so the
    // group is tested afterwards.
    if (!finishEntry() || !group.isEnabled())
        return;
    update([&](BuchungDTO& row) { setShares(row, wholly(group.sphere)); });
    focus(group.EditANTEIL);
}

void TfrmBuchung::chbSteuerClick(const Sphere& sphere)
{
    // Without a counter account there is nothing to derive the tax treatment from, so the row is
    // only worked out.
    if (!iGKonto)
        return berechnen();
    update([&](BuchungDTO& row) { followDeductibility(row, sphere, *iGKonto); });
    checkSKonto(false);
}

void TfrmBuchung::sbtSplittenClick()
{
    if (!finishEntry())
        return;
    // The flag, the total and the writable field must be in place before update(), since showSplit
    // runs inside it and would otherwise overwrite the total.
    splitten = true;
    splittenrest = cdsDaten.number("BETRAG");
    splittenBelegNr = cdsDaten.integer("BELEG_NR");
    editSplittenBetrag->setValue(splittenrest);
    setFieldWritable(editSplittenBetrag, true);
    update([](BuchungDTO& row) { row.Betrag = 0; });
    const FocusFreeze freeze(*this);
    focus(editSplittenBetrag);
}

void TfrmBuchung::editSplittenBetragExit()
{
    // Once the total is accepted the field is read-only. Leaving it again must not take the
    // displayed rest as a new total.
    if (editSplittenBetrag->isReadOnly())
        return;
    splittenrest = editSplittenBetrag->Value();
    // Locked before the amount is set, so that showSplit shows the rest from now on. With a total
    // of 100 the first part starts at 100 and the rest at 0; lowering the part to 30 raises the
    // rest to 70.
    setFieldWritable(editSplittenBetrag, false);
    cdsDaten.set("BETRAG", splittenrest);
    EditBETRAGExit();
    focus(EditBETRAG);
}

void TfrmBuchung::btnAuslaendischBuchungClick()
{
    VatReturnValues values = vatReturnValuesOf(booking());
    // The second argument tells the window whether the tax account last checked is one with VAT.
    // Cancelling leaves the row untouched.
    if (TfrmAuslaendischBuchung::DoIt(values, !Accounts::WithoutVat.contains(iSKontoNr)) != mrOk)
        return;
    update([&](BuchungDTO& row) { setVatReturnValues(row, values); });
    checkSKonto(false);
}
