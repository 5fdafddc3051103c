// Finds a donor by name or by running number.
#pragma once

#include "forms/U_CustomDialog.h"

class TfrmSpenderSuchen : public TfrmCustomDialog {
public:
    /// Hands back the first donor, in the order of the lists, whose names begin as typed (in any letter case) or who
    /// has that number; -1 when there is none.
    static int DoIt(int& pSpenderId);
    /// Asks, and moves a list of donors to the one found.
    static void locateIn(Dataset& donors);

private:
    TfrmSpenderSuchen();

    bool matches(const Row& donor) const;

    QRadioButton* rbtName = named<QRadioButton>("rbtName", "Spender Name und Vorname");
    QRadioButton* rbtNummer = named<QRadioButton>("rbtNummer", "Spend Lfd. Nr.");
    QLineEdit* editName = named<QLineEdit>("editName");
    QLineEdit* editVorname = named<QLineEdit>("editVorname");
    QLineEdit* editNummer = named<QLineEdit>("editNummer");
};
