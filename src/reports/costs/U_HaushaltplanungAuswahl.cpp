/*
 * Lets the user pick a cost centre in the grid and move its planned years into the list to print.
 * OK returns that choice, while "Alle" returns the starting values, which stand for everything.
 */
#include "reports/costs/U_HaushaltplanungAuswahl.h"

#include "reports/costs/CostCentreHeads.h"

// Both results are written even when the dialog is cancelled, so the caller has to look at the
// return value first.
int TfrmHaushaltplanungAuswahl::DoIt(int& pKostenstelleNummer, std::vector<int>& pJahrList)
{
    TfrmHaushaltplanungAuswahl form;
    const int result = form.ShowModal();
    pKostenstelleNummer = form.iKostenstelleNummer;
    pJahrList = form.iJahrList;
    return result;
}

TfrmHaushaltplanungAuswahl::TfrmHaushaltplanungAuswahl()
    : TfrmCustomGridDialog("frmHaushaltplanungAuswahl",
                           {.caption = "Haushaltplanung Auswahl Fenster",
                            .title = "Haushaltspläne",
                            .explanation = "Bitte wählen Sie zuerst die Kostenstelle und das Jahr aus und klicken Sie "
                                           "dann auf Planung und Jahr hinzufügen."}),
      iKostenstelleNummer(AllCostCentres)
{
    // The join gives one row per planned amount, so without DISTINCT a cost centre with twelve of
    // them would be listed twelve times. Cost centres without any plan are left out.
    cdsDaten.setQuery([] {
        return sql::Query{R"(SELECT DISTINCT K.NUMMER, K.BEZEICHNUNG FROM KOSTENSTELLE K
                             JOIN PLANUNG P ON P.VEREIN_ID = K.VEREIN_ID AND P.KOSTENSTELLE_NUMMER = K.NUMMER
                             WHERE K.VEREIN_ID = ? ORDER BY K.NUMMER)",
                          {QIRVerein->ID}};
    });
    fraGrid->setColumns("Kostenstellen", {{"NUMMER", "Nummer", 9}, {"BEZEICHNUNG", "Bezeichnung"}});
    // A row in the grid is only half the choice, as OK also needs years. Neither a double click
    // nor Enter is therefore used to confirm.
    fraGrid->OnDblClick = nullptr;
    enterLeadsToOK = false;

    YearList* chosen = ListUebnehmenPlanungen;
    addContent(
        group("grbPlanungen", "Planungen",
              row({{column({"Auswählbare Planungen:", ListAvailableJahre}), 1},
                   column({stretch, ListAvailableJahre->moveButtons(chosen, ">", "sbtAddOne", "sbtAddAll"),
                           chosen->moveButtons(ListAvailableJahre, "<", "sbtRemoveOne", "sbtRemoveAll"), stretch}),
                   {column({"Zu  druckende Planungen:", chosen}), 1}})));
    // Can close at once, because the starting values, AllCostCentres and no years, are replaced
    // only by an OK that succeeds.
    addButtons({button(
        "btnAlle", "A&lle", [this] { done(mrOk); }, "print")});
    resize(800, 600);
}

// The years belong to the cost centre the grid stands on. The chosen list is emptied first, or
// years picked for one cost centre would be returned with the number of another.
void TfrmHaushaltplanungAuswahl::dscDatenDataChange()
{
    ListUebnehmenPlanungen->clear();
    ListAvailableJahre->setYears(
        BetriebWirtschaftBO::getInstance().getPlanungJahrList(QIRVerein->ID, cdsDaten.integer("NUMMER")));
}

void TfrmHaushaltplanungAuswahl::btnOKClick()
{
    iJahrList = ListUebnehmenPlanungen->years();
    // Without this check an empty list would go back with OK, and the report would print all years
    // of the cost centre. The dialog stays open after the message.
    if (iJahrList.empty())
        return showMessage("Bitte wählen Sie zuerst die Kostenstelle und das Jahr aus\r"
                           "und klicken Sie dann auf Planung und Jahr hinzufügen");
    iKostenstelleNummer = cdsDaten.integer("NUMMER");
    done(mrOk);
}
