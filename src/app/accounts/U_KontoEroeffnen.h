// Opens a cash or bank account by asking for its opening balance.
#pragma once

#include "forms/U_CustomDialog.h"

class TfrmKontoEroeffnen : public TfrmCustomDialog {
public:
    /// mrOk when the account was opened.
    static int DoIt(int aFKontoNr) { return TfrmKontoEroeffnen(aFKontoNr).ShowModal(); }

private:
    explicit TfrmKontoEroeffnen(int aFKontoNr);

    void FormShow() override;
    void btnOKClick() override;

    const int fKontoNr;
    Dataset cdsBuchung{database(), this};
    DataEdit* dbeBetrag = named<DataEdit>("dbeBetrag", cdsBuchung, "BETRAG");
    DataEdit* dbeDatum = named<DataEdit>("dbeDatum", cdsBuchung, "DATUM");
};
