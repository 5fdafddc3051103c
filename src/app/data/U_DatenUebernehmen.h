// Takes the previous year over into the club in work: all of it, or only the names of its accounts.
#pragma once

#include "app/StatusLine.h"
#include "forms/U_CustomDialog.h"

class TfrmDatenUebernehmen : public TfrmCustomDialog {
public:
    static int DoIt() { return TfrmDatenUebernehmen().ShowModal(); }

private:
    TfrmDatenUebernehmen();

    void btnOKClick() override;
    void btnVereinsVortaClick();
    void btnKontoPlanClick();

    Gauge* gagDatenUebernehmen = named<Gauge>("gagDatenUebernehmen");
};
