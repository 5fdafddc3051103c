// Writes the journal of the club in work as the CSV file that a tax audit asks for.
#pragma once

#include "forms/U_CustomDialog.h"

class TfrmDatenExportieren : public TfrmCustomDialog {
public:
    static int DoIt() { return TfrmDatenExportieren().ShowModal(); }

private:
    TfrmDatenExportieren();

    void btnOKClick() override;
};
