// The ELSTER menu. It only returns the module code of the chosen window, which the main window then opens.
#pragma once

#include "forms/U_CustomDialog.h"

class TfrmElster : public TfrmCustomDialog {
public:
    static int DoIt() { return TfrmElster().ShowModal(); }

private:
    TfrmElster();
    void btnOKClick() override { done(ModulCode::mcUStVoranmeldung); }
};
