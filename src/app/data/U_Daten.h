// The menu of the data management: backup, restore, take-over, import and export.
#pragma once

#include "forms/U_CustomDialog.h"

class TfrmDaten : public TfrmCustomDialog {
public:
    /// The module code of the chosen dialog, or mrCancel.
    static int DoIt() { return TfrmDaten().ShowModal(); }

private:
    TfrmDaten();

    void btnOKClick() override { done(ModulCode::mcDatenImportieren); }
};

/// The menu and the dialog chosen in it. Afterwards the club in work may have other data, and there may be more clubs.
void runDataMenu();
