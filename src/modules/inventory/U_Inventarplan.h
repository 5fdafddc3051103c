// The club's chart of asset classes, to edit or to choose from.
#pragma once

#include "forms/U_CustomGridEditDialog.h"

class TfrmInventarplan : public TfrmCustomGridEditDialog {
public:
    static int DoIt();
    /// Starts on the class with that number, or on the last for -1. Hands back the chosen number, or -1.
    static int DoIt(int& aInventarNr);

private:
    explicit TfrmInventarplan(int startNumber);

    void FormShow() override;
    void dscDatenDataChange() override;
    void erzeugen() override;
    void aenderen() override;
    bool requitedField() override;
    bool speichern() override;

    void editNummerExit();
    void chbSollDruckenClick();
    void btnEigenerPlanClick();

    int iInventarNr;

    DataEdit* editNummer = named<DataEdit>("editNummer", cdsDaten, "NUMMER");
    DataEdit* editBezeichnung = named<DataEdit>("editBezeichnung", cdsDaten, "BEZEICHNUNG");
    DataEdit* editAfa = named<DataEdit>("editAfa", cdsDaten, "AFA");
    DataEdit* editJahre = named<DataEdit>("editJahre", cdsDaten, "JAHRE");
    DataRadioButton* rbtDegressiv;
    /// Not bound to the row, since it works while browsing too.
    QCheckBox* chbSollDrucken = named<QCheckBox>("chbSollDrucken", "Eigener Kontenplan");
    TQIRButton* btnEigenerPlan = button(
        "btnEigenerPlan", "&eigener Plan", [this] { btnEigenerPlanClick(); }, "print");
};
