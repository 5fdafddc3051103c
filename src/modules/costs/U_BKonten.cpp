/*
 * Lists the cost centres and ends with the module code of the button pressed, which tells the
 * caller where to go next. The OK button does not close the dialog here: it opens the editor of
 * the cost centres and then reloads the list.
 */
#include "modules/costs/U_BKonten.h"

#include "modules/costs/CostLists.h"
#include "modules/costs/U_Kostenstellen.h"

int TfrmBKonten::DoIt(int& pKostenstelleNummer)
{
    TfrmBKonten form;
    const int result = form.ShowModal();
    // The buttons that end the dialog with a module code are enabled only while the list has a
    // row, so there is a NUMMER to read.
    pKostenstelleNummer = result == mrCancel ? 0 : form.cdsDaten.integer("NUMMER");
    return result;
}

TfrmBKonten::TfrmBKonten()
    : TfrmCustomGridDialog("frmBKonten",
                           {.caption = "Konto auswählen",
                            .title = "Abrechnungen einzelner Veranstaltungen",
                            .explanation =
                                "Die Abrechnung sammelt die Einnahmen und Ausgaben einer Veranstaltung auf ihrer "
                                "Kostenstelle.\r\rBeträge aus anderen Jahren können Sie dort manuell hinzufügen.\r\r"
                                "Aus einer Abrechnung entstehen die Haushaltspläne der nächsten Jahre.\r\r"
                                "Neue Kostenstellen legen Sie unter \"Kontenplan\" an."})
{
    cdsDaten.setQuery([] {
        // EXISTS yields one row per cost centre however many settlement lines it has; a join would
        // repeat the centre for each line.
        return sql::Query{R"(SELECT K.ID, K.NUMMER, K.BEZEICHNUNG,
                                    IIF(EXISTS(SELECT * FROM ABRECHNUNG A
                                               WHERE A.VEREIN_ID = K.VEREIN_ID AND A.KOSTENSTELLE_NUMMER = K.NUMMER),
                                        'schon belegt', 'nicht belegt') AS ISBELEGT
                             FROM KOSTENSTELLE K WHERE K.VEREIN_ID = ? ORDER BY K.NUMMER)",
                          {QIRVerein->ID}};
    });
    fraGrid->setColumns(
        "Kostenstellen",
        {{"NUMMER", "Kostenstelle Nr.", 9}, {"BEZEICHNUNG", "Bezeichnung"}, {"ISBELEGT", "belegt", 15}});
    // Going through the button keeps its enabled state in force: click does nothing on a disabled
    // button, as when the list is empty.
    fraGrid->OnDblClick = [this] { btnAbrechnung->click(); };
    search.subject = "Konstenstelle";
    search.onNo = [this] { btnOKClick(); };
    btnOK->setText("&Kontenplan");
    btnOK->setGlyph(glyph("accounts"));
    addButtons({btnAbrechnung, btnPlanung});
    // Enter would otherwise lead to the OK button, which opens the editor here.
    enterLeadsToOK = false;
}

void TfrmBKonten::dscDatenDataChange()
{
    btnAbrechnung->setEnabled(!cdsDaten.isEmpty());
    btnPlanung->setEnabled(!cdsDaten.isEmpty());
}

void TfrmBKonten::btnOKClick()
{
    int nummer = 0;
    TfrmKostenstellen::DoIt(nummer);
    cdsDaten.refresh();
    // The reload comes first so that a cost centre just created in the editor can be found.
    cdsDaten.locate("NUMMER", nummer);
    focus(fraGrid->dbgDaten);
}
