// Creates a club for the program's year, and offers to take over its previous year from an older installation.
#pragma once

#include "forms/U_CustomDialog.h"

class TfrmNeuerVerein : public TfrmCustomDialog {
public:
    /// With mrOk, `pVereinID` is the new club. The club in work stays what it was.
    static int DoIt(int& pVereinID);

private:
    TfrmNeuerVerein();

    void FormShow() override;
    void btnOKClick() override;
    bool checkEntry(const VereinDTO& club);

    int createdID = -1;

    Dataset cdsVerein{database(), this};
    DataEdit* editRegisterJahr = named<DataEdit>("editRegisterJahr", cdsVerein, "REGISTER_JAHR");
    DataComboBox* cmbVereinsart = named<DataComboBox>("cmbVereinsart", cdsVerein, "VEREIN_TYPE_ID");
    DataEdit* editName = named<DataEdit>("editName", cdsVerein, "NAME");
    DataEdit* editNummer = named<DataEdit>("editNummer", cdsVerein, "NUMMER");
};
