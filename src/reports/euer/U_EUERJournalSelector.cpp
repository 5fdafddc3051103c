/*
 * Shows a modal dialog with two radio buttons and turns the choice into the constant that the
 * journal's constructor takes.
 */
#include "reports/euer/U_EUERJournalSelector.h"

// Any result but mrOk leaves pEuerJournal untouched, so callers must look at the result before
// they use it.
int TfrmEuerJournalSelector::DoIt(int& pEuerJournal)
{
    TfrmEuerJournalSelector form;
    const int result = form.ShowModal();
    if (result == mrOk)
        pEuerJournal = form.rdbEinnahme->isChecked() ? NetReceipts : NetExpenses;
    return result;
}

TfrmEuerJournalSelector::TfrmEuerJournalSelector()
    : TfrmCustomDialog("frmEuerJournalSelector", {.caption = "EÜR Journal Selector",
                                                  .title = "EÜR Journal Selector",
                                                  .explanation = "Netto Einnahme oder Netto Ausgabe Joural Auswählen"})
{
    addContent(group("rdgEuerJournalSelector", "EÜR Journal", column({rdbEinnahme, rdbAusgabe})));
    addContent(stretch);
    // Expenses are preselected and focused, so confirming at once chooses NetExpenses.
    rdbAusgabe->setChecked(true);
    rdbAusgabe->setFocus();
}
