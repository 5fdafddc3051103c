// Writes the backup of a club year into a file that the user chooses.
#pragma once

#include "app/StatusLine.h"
#include "forms/U_CustomDialog.h"

class TfrmDatenSichern : public TfrmCustomDialog {
public:
    static int DoIt() { return TfrmDatenSichern().ShowModal(); }

private:
    TfrmDatenSichern();

    void FormShow() override;
    void btnOKClick() override;

    Dataset cdsJahr{database(), this};
    StatusLine* stbBottom = named<StatusLine>("stbBottom", "gagDatensicherung", "QIR Vereins-Vorta auswählen.");
};
