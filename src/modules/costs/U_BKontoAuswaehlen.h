// The picker of a cost centre.
#pragma once

#include "forms/U_CustomGridDialog.h"

class TfrmBKontoAuswaehlen : public TfrmCustomGridDialog {
public:
    /// The form type that offers the editor of the cost centres.
    static constexpr int WithEditor = 1;

    /// `aBKontoNr` is the choice when the result is mrOk.
    static int DoIt(int aFormType, int& aBKontoNr);

private:
    explicit TfrmBKontoAuswaehlen(int aFormType);

    void dscDatenDataChange() override { btnOK->setEnabled(!cdsDaten.isEmpty()); }
    void btnKontenplanClick();
};
