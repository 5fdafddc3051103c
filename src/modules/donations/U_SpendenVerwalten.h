// The menu of the donations module.
#pragma once

#include "forms/U_CustomDialog.h"

class TfrmSpendenVerwalten : public TfrmCustomDialog {
public:
    /// The result is the ModulCode of the entry chosen, or mrCancel.
    static int DoIt();

private:
    TfrmSpendenVerwalten();

    void btnOKClick() override { done(ModulCode::mcSpenderAnlegen); }
};
