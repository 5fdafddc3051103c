// The donor picker.
#pragma once

#include "forms/U_CustomGridDialog.h"

class TfrmSpenderListe : public TfrmCustomGridDialog {
public:
    /// Starts on that donor. The result is ModulCode::mcSpenden with the chosen donor, or mrCancel with -1.
    static int DoIt(int& aSpenderId);

private:
    explicit TfrmSpenderListe(int donorID);

    void FormShow() override;
    void dscDatenDataChange() override { btnOK->setEnabled(!cdsDaten.isEmpty()); }
    void btnOKClick() override { done(ModulCode::mcSpenden); }
    void btnSpenderClick();

    int iSpenderId;
};
