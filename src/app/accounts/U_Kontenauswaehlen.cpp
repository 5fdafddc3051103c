/*
 * Offers the accounts that suit one field of a booking and returns the chosen number. The account
 * kind selects an entry of the table below, which supplies the list's condition and the wording of
 * the search. An account that is missing can be created in the chart editor and one without an
 * opening can be opened, both without leaving the dialog.
 */
#include "app/accounts/U_Kontenauswaehlen.h"

#include "app/accounts/AccountList.h"
#include "app/accounts/U_Kontenplan.h"
#include "app/accounts/U_KontoEroeffnen.h"
#include "domain/Sphere.h"

namespace {

// The condition is put in brackets by accountsWhere, so an OR in it cannot reach past the filter
// on the club.
struct List {
    const char* searchSubject;
    QString condition;
};

/// Either field of the booking window takes any tax account that a booking can carry: the one rule says whether its
/// tax is VAT or input VAT.
const std::map<AccountKind, List> lists{
    {AccountKind::Vat, {"USt Konto", Accounts::isBookableTaxAccountSql("NUMMER")}},
    {AccountKind::InputVat, {"VSt Konto", Accounts::isBookableTaxAccountSql("NUMMER")}},
    {AccountKind::Counter, {"Gegenkonto", "NUMMER BETWEEN 100 AND 899 OR NUMMER = 990"}},
    {AccountKind::Nominal, {"", "NUMMER BETWEEN 200 AND 899 OR NUMMER = 990"}},
};

} // namespace

int TfrmKontenauswaehlen::DoIt(AccountKind pKontoGroup, int& pKontoNr)
{
    TfrmKontenauswaehlen form(pKontoGroup, pKontoNr);
    const int result = form.ShowModal();
    // The caller's number is replaced in every case, so what the user had typed is gone after a
    // cancel.
    pKontoNr = result == mrOk ? form.nummer() : -1;
    return result;
}

TfrmKontenauswaehlen::TfrmKontenauswaehlen(AccountKind pKontoGroup, int pKontoNr)
    : TfrmCustomGridDialog("frmKontenauswaehlen",
                           {.caption = "Konto auswählen",
                            .title = "Konto auswählen",
                            .explanation = "Wählen Sie das Konto in der Liste aus und bestätigen Sie mit OK.\r\r"
                                           "Eine Ziffer springt zum ersten Konto dieses Hunderters.\r\r"
                                           "Mit der Lupe (Strg+F) suchen Sie nach Nummer oder Bezeichnung."}),
      iKontoNr(pKontoNr)
{
    // The query keeps a reference to this entry beyond the constructor, which works because the
    // table lives as long as the program. A kind without an entry makes at() throw.
    const List& list = lists.at(pKontoGroup);
    cdsDaten.setQuery([&list] { return accountsWhere(list.condition); });
    fraGrid->setColumns("Kontenliste",
                        {{"NUMMER", "Konto Nr. ", 9}, {"BEZEICHNUNG", "Bezeichnung"}, {"STATUS", "Status", 16}});
    addButtons({btnKontenplan, btnEroeffnen});
    search = {
        .subject = list.searchSubject,
        .notFound =
            "Das gesuchte Konto wurden nicht gefunden!\r\rWenn Sie weiter suchen wollen, klicken Sie bitte \"Ja\".\r"
            "Wenn Sie ein neuen Konto erzeugen wollen, klicken Sie bitte \"Nein\".",
        .onNo = [this] { btnKontenplanClick(); }};
}

void TfrmKontenauswaehlen::dscDatenDataChange()
{
    btnEroeffnen->setEnabled(!isOpened());
    btnOK->setEnabled(!cdsDaten.isEmpty());
}

void TfrmKontenauswaehlen::btnOKClick()
{
    if (!isOpened() && askYesNo(notOpenedNotice(nummer()) + "Wollen Sie nun es eröffnen ?"))
        btnEroeffnenClick();
    done(mrOk);
}

void TfrmKontenauswaehlen::btnEroeffnenClick()
{
    if (TfrmKontoEroeffnen::DoIt(nummer()) == mrOk)
        cdsDaten.refresh();
}

void TfrmKontenauswaehlen::btnKontenplanClick()
{
    // With -1 nothing was typed, so the selected row stands in. The editor writes -1 back on
    // cancel, and the next click therefore starts from the selected row again.
    if (iKontoNr == -1)
        iKontoNr = nummer();
    // Insert creates an account only if the editor's list lacks the number; otherwise the editor
    // just selects it.
    TfrmKontenplan::DoIt(Dataset::State::Insert, iKontoNr);
    // Also after a cancel: what was saved before it stays saved.
    cdsDaten.refresh();
    cdsDaten.locate("NUMMER", iKontoNr);
}
