/*
 * Shows the current club's donation receipts in a grid and hands the selected one back. DoIt()
 * runs the dialog modally and reads the current row once it has closed; the constructor sets up
 * query, calculated column and grid.
 */
#include "reports/donations/U_Spendenliste.h"

#include "domain/DTO_Spender.h"

int TfrmSpendenliste::DoIt(int& aSpendID, bool& aHacken)
{
    TfrmSpendenliste form;
    const int result = form.ShowModal();
    // Both outputs are written whichever way the dialog was closed, so the caller must look at the
    // result before using them.
    aSpendID = form.cdsDaten.integer("ID");
    aHacken = gSpendquittungManuellHacken;
    return result;
}

TfrmSpendenliste::TfrmSpendenliste()
    : TfrmCustomGridDialog(
        "frmSpendenliste",
        {"Spendenverwaltung", "Spenden verwalten",
         "Hier können Spenden(Zuwendungen) verwaltet und Zuwendungsbescheinigungen erstellt werden.\r\rHinweis:\r"
         "Wer vorsätzlich oder grob fahrlässig eine unrichtige Zuwendungsbestätigung erstellt oder wer veranlasst, dass "
         "Zuwendungen nicht zu dem in der Zuwendungsbestätigung angegebenen steuerbegünstigten Zweck verwendet, haftet "
         "für die Steuer, die dem Fiskus durch einen etwaigen Abzug der Zuwendungen beim Zuwendenden entgeht."})
{
    // The donor's ID in the sort order keeps the receipts of two people with the same name apart.
    // The inner join leaves out a receipt whose donor record is missing.
    cdsDaten.setQuery([] {
        return sql::Query{"SELECT Q.*, S.NAME, S.VORNAME FROM SPEND_QUITTUNG Q "
                          "JOIN SPENDER S ON S.VEREIN_ID = Q.VEREIN_ID AND S.ID = Q.SPENDER_ID WHERE Q.VEREIN_ID = ? "
                          "ORDER BY S.NAME COLLATE UNICODE, S.VORNAME COLLATE UNICODE, S.ID, Q.DATUM, Q.ID",
                          {QIRVerein->ID}};
    });
    // Any kind other than MoneyDonation is shown as a gift in kind.
    cdsDaten.addCalculated(
        "ART", [](const Row& row) { return row.integer("SPEND_ART") == MoneyDonation ? "Geld Spend" : "Sach Spend"; });
    fraGrid->setColumns("Spendenliste:", {{"NAME", "Name"},
                                          {"VORNAME", "Vorname"},
                                          {"ART", "Spend Art", 11},
                                          {"DATUM", "Datum", 10},
                                          {"BETRAG", "Betrag", 11},
                                          {"BEMERKUNG", "Bemerkung"},
                                          {"SACHBEZEICHNUNG", "Sachbezeichnung"}});
    fraGrid->btnSuchen->hide();
    resize(1000, 540);
}
