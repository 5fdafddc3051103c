/*
 * Offers the cost centres for choice and hands back the number of the selected one. With the form
 * type WithEditor a further button opens their editor, after which the list is reloaded.
 */
#include "modules/costs/U_BKontoAuswaehlen.h"

#include "modules/costs/CostLists.h"
#include "modules/costs/U_Kostenstellen.h"

int TfrmBKontoAuswaehlen::DoIt(int aFormType, int& aBKontoNr)
{
    TfrmBKontoAuswaehlen form(aFormType);
    const int result = form.ShowModal();
    // After a cancel the caller's variable keeps its old value. OK is disabled for an empty list,
    // so mrOk implies a current row.
    if (result == mrOk)
        aBKontoNr = form.cdsDaten.integer("NUMMER");
    return result;
}

TfrmBKontoAuswaehlen::TfrmBKontoAuswaehlen(int aFormType)
    : TfrmCustomGridDialog("frmBKontoAuswaehlen",
                           {.caption = "Auswahlfenster Kostenstelle für betriebswirtschaftliche Abrechnungen",
                            .title = "Abrechnungen einzelner Veranstaltungen",
                            .explanation = "Wählen Sie die Kostenstelle in der Liste aus und bestätigen Sie mit OK."})
{
    cdsDaten.setQuery(costCentres);
    fraGrid->setColumns("Kostenstellen", {{"NUMMER", "Konto Nr.", 9}, {"BEZEICHNUNG", "Bezeichnung"}});
    if (aFormType == WithEditor)
        addButtons({button(
            "btnKontenplan", "&Kontenplan", [this] { btnKontenplanClick(); }, "accounts")});
}

void TfrmBKontoAuswaehlen::btnKontenplanClick()
{
    int nummer = 0;
    TfrmKostenstellen::DoIt(nummer);
    // Also after a cancel: what was saved or deleted before it stays so.
    cdsDaten.refresh();
    // Selects the centre the editor handed back, so that OK can take it at once.
    cdsDaten.locate("NUMMER", nummer);
}
