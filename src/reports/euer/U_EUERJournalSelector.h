// Asks whether the EÜR journal is to list income or expenses.
#pragma once

#include "forms/U_CustomDialog.h"

#include <QRadioButton>

class TfrmEuerJournalSelector : public TfrmCustomDialog {
public:
    /// OK sets `pEuerJournal` to NetReceipts or NetExpenses.
    static int DoIt(int& pEuerJournal);

private:
    TfrmEuerJournalSelector();

    QRadioButton* rdbEinnahme = named<QRadioButton>("rdbEinnahme", "Netto Einnahme");
    QRadioButton* rdbAusgabe = named<QRadioButton>("rdbAusgabe", "Netto Ausgabe");
};
