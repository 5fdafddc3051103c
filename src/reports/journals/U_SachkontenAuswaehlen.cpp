/*
 * Offers the club's nominal accounts or cost centres for choice in a modal dialog. DoID runs it
 * and passes back the number of the selected row. The constructor gives the grid one of two
 * queries; both yield the same columns and take the club as their single parameter, so the rest of
 * the dialog needs no distinction.
 */
#include "reports/journals/U_SachkontenAuswaehlen.h"

namespace {

const char* const NominalAccounts = R"(
    SELECT NUMMER, BEZEICHNUNG FROM KONTO K
    WHERE VEREIN_ID = ? AND (NUMMER BETWEEN 200 AND 899 OR NUMMER = 990)
      AND EXISTS (SELECT 1 FROM BUCHUNG B WHERE B.VEREIN_ID = K.VEREIN_ID AND B.G_KONTO_NR = K.NUMMER)
    ORDER BY NUMMER)";

// A centre found in both tables is still listed once, since EXISTS tests for rows and does not
// join them.
const char* const CostCentres = R"(
    SELECT NUMMER, BEZEICHNUNG FROM KOSTENSTELLE K
    WHERE VEREIN_ID = ?
      AND (EXISTS (SELECT 1 FROM ABRECHNUNG A WHERE A.VEREIN_ID = K.VEREIN_ID AND A.KOSTENSTELLE_NUMMER = K.NUMMER)
           OR EXISTS (SELECT 1 FROM PLANUNG P WHERE P.VEREIN_ID = K.VEREIN_ID AND P.KOSTENSTELLE_NUMMER = K.NUMMER))
    ORDER BY NUMMER)";

} // namespace

int TfrmSachkontoAuswaehlen::DoID(FormType aFormType, int& aKontoNr)
{
    TfrmSachkontoAuswaehlen form(aFormType);
    const int result = form.ShowModal();
    // Cancel and the choice of all both give -1, so the caller has to tell them apart by the
    // returned result.
    aKontoNr = result != mrOk || form.all ? -1 : form.cdsDaten.integer("NUMMER");
    return result;
}

TfrmSachkontoAuswaehlen::TfrmSachkontoAuswaehlen(FormType aFormType)
    : TfrmCustomGridDialog(
        "frmSachkontoAuswaehlen",
        {.caption = "Sachkonten auswählen",
         .title = "Sachkonten auswählen",
         .explanation =
             "Bitte wählen Sie im Rollbalken das zum Ausdrucken gewünschte Konto aus und bestätigen Sie mit OK."})
{
    cdsDaten.setQuery([=] {
        return sql::Query{aFormType == FormType::CostCentres ? CostCentres : NominalAccounts, {QIRVerein->ID}};
    });
    fraGrid->setColumns("Kontenliste", {{"NUMMER", "Nummer", 9}, {"BEZEICHNUNG", "Bezeichnung"}});
    addAllButton(all);
}
