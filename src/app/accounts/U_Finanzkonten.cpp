/*
 * Lists the accounts 100 to 199 of the club in work and lets the user leave for bookkeeping only
 * with an opened one. An empty STATUS means opened, and the buttons and the OK handler go by that.
 * Opening and closing happen outside the dataset, so it is refreshed after each before the status
 * is read again.
 */
#include "app/accounts/U_Finanzkonten.h"

#include "app/accounts/AccountList.h"
#include "app/accounts/U_Kontenplan.h"
#include "app/accounts/U_KontoEroeffnen.h"
#include "rules/ChartRules.h"

int TfrmFinanzkonten::DoIt(int& aFKontoNr)
{
    TfrmFinanzkonten form;
    const int result = form.ShowModal();
    // The caller's number is overwritten only on this result and keeps its value on every other
    // one.
    if (result == ModulCode::mcBuchhaltung)
        aFKontoNr = form.nummer();
    return result;
}

TfrmFinanzkonten::TfrmFinanzkonten()
    : TfrmCustomGridDialog(
        "frmFinanzkonten",
        {.caption = "Finanzkonten",
         .title = "Finanzkonten verwalten",
         .explanation =
             "Es können nur eröffnete Finanzkonten bebucht werden.\r\r"
             "Wählen Sie ein Konto in der Liste. Mit \"Konto eröffnen\" tragen Sie seinen Anfangsbestand ein, "
             "mit \"Konto bebuchen\" kommen Sie zur laufenden Buchhaltung.\r\r"
             "Neue Finanzkonten und neue Bezeichnungen legen Sie im Kontenplan an.\r\r"
             "Mit der Lupe (Strg+F) suchen Sie ein Konto."})
{
    cdsDaten.setQuery([] { return accountsWhere("NUMMER BETWEEN 100 AND 199"); });
    fraGrid->setColumns("Liste der Finanzkonten",
                        {{"NUMMER", "Konto Nr.", 9}, {"BEZEICHNUNG", "Bezeichnung"}, {"STATUS", "Status", 16}});
    addButtons({btnKontenplan, btnEroeffnen, btnSchliessen});
    btnOK->setText("Konto &bebuchen");
}

void TfrmFinanzkonten::dscDatenDataChange()
{
    btnEroeffnen->setVisible(!isOpened());
    // An empty STATUS counts as opened, so closing also needs a list that has a row at all.
    btnSchliessen->setVisible(isOpened() && !cdsDaten.isEmpty());
    btnOK->setEnabled(!cdsDaten.isEmpty());
}

void TfrmFinanzkonten::btnOKClick()
{
    if (!isOpened()
        && askYesNo(notOpenedNotice(nummer()) + QString("Wollen Sie das Konto %1 eröffnen ?").arg(nummer()),
                    mtInformation))
        btnEroeffnenClick();
    // The status is read a second time because the opening dialog may have been declined or
    // cancelled. Then the window stays open.
    if (isOpened())
        done(ModulCode::mcBuchhaltung);
}

void TfrmFinanzkonten::btnEroeffnenClick()
{
    if (TfrmKontoEroeffnen::DoIt(nummer()) == mrOk)
        cdsDaten.refresh();
    focus(fraGrid->dbgDaten);
}

void TfrmFinanzkonten::btnSchliessenClick()
{
    if (closeFinancialAccount(QIRVerein->ID, nummer()))
        cdsDaten.refresh();
    else
        showMessage(QString("Das Finanzkonto %1 muss einen Saldo von Null ausweisen!").arg(nummer()));
    focus(fraGrid->dbgDaten);
}

void TfrmFinanzkonten::btnKontenplanClick()
{
    // The editor replaces this number with its own selection, or with -1 on cancel, which no
    // account in this list has. The refresh runs in both cases, since changes may have been saved
    // before the cancel.
    int chosen = nummer();
    TfrmKontenplan::DoIt(Dataset::State::Browse, chosen);
    cdsDaten.refresh();
    cdsDaten.locate("NUMMER", chosen);
}
