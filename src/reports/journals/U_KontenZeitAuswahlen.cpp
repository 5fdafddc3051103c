/*
 * Lets the user pick an account and a period for a journal and hands both back as plain numbers.
 * DoIt runs the dialog modally and translates its state; the constructor sets up the grid's query,
 * the period box and the button for all accounts. Which accounts the grid lists is decided by
 * accountCondition, whose SQL is spliced into that query.
 */
#include "reports/journals/U_KontenZeitAuswahlen.h"

#include "reports/journals/JournalBookings.h"
#include "rules/BO_Buchung.h"

namespace {

// Refers to the alias K, so it fits a query that reads KONTO K. For the VAT kinds an account must
// also have a booking that names it in S_KONTO_NR.
QString accountCondition(TfrmKontenZeitAuswahlen::KontoType kind)
{
    using KontoType = TfrmKontenZeitAuswahlen::KontoType;
    if (kind == KontoType::Financial)
        return BuchungBO::isFinancialOfYearSql("K") + " AND " + BuchungBO::isNoFreeNumberSql("K");
    // The brackets hold the OR together, because an AND follows it.
    const QString numbers = kind == KontoType::InputVat ? inputVatJournalSql("NUMMER")
                                                        : "(" + outputVatJournalSql("NUMMER") + " OR NUMMER = "
                                                              + QString::number(Accounts::NonDeductibleInputVat) + ')';
    return numbers
           + " AND EXISTS (SELECT 1 FROM BUCHUNG B WHERE B.VEREIN_ID = K.VEREIN_ID AND B.S_KONTO_NR = K.NUMMER)";
}

} // namespace

int TfrmKontenZeitAuswahlen::DoIt(KontoType aKontoType, ZeitType afZeit, int& aKontoNr, int& aZeitNr)
{
    TfrmKontenZeitAuswahlen form(aKontoType, afZeit);
    const int result = form.ShowModal();
    aKontoNr = result != mrOk ? -1 : form.all ? 0 : form.cdsDaten.integer("NUMMER");
    // The index counts from 0, so the third entry gives 3; a box without entries has index -1 and
    // gives 0.
    aZeitNr = result != mrOk ? -1 : form.cmbZeit->currentIndex() + 1;
    return result;
}

TfrmKontenZeitAuswahlen::TfrmKontenZeitAuswahlen(KontoType aKontoType, ZeitType afZeit)
    : TfrmCustomGridDialog(
        "frmKontenZeitAuswahlen",
        {.caption = "Journal auswählen",
         .title = "Journal auswählen",
         .explanation = "Bitte wählen Sie den Zeitraum und das entsprechende Konto oder alle Konten aus."})
{
    cdsDaten.setQuery([=] {
        return sql::Query{"SELECT NUMMER, BEZEICHNUNG FROM KONTO K WHERE VEREIN_ID = ? AND "
                              + accountCondition(aKontoType) + " ORDER BY NUMMER",
                          {QIRVerein->ID}};
    });
    fraGrid->setColumns("Kontenliste:", {{"NUMMER", "Konto Nr.", 9}, {"BEZEICHNUNG", "Bezeichnung"}});

    cmbZeit->addItems(periodNames(afZeit));
    cmbZeit->setMaxVisibleItems(12);
    QLabel* lblZeit = bold(label(afZeit == ZeitType::Month     ? "Monat"
                                 : afZeit == ZeitType::Quarter ? "Quartal"
                                                               : "jährlich",
                                 "lblZeit"));
    addContentAbove(panel("panZeit", row({lblZeit, digits(cmbZeit, 22), stretch})));
    cmbZeit->setVisible(afZeit != ZeitType::Year);

    addAllButton(all);
}
