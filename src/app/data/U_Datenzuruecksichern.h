// Replaces the data of the club in work by those of one of its backups.
#pragma once

#include "app/StatusLine.h"
#include "forms/U_CustomDialog.h"

class TfrmDatenzuruecksichern : public TfrmCustomDialog {
public:
    static int DoIt() { return TfrmDatenzuruecksichern().ShowModal(); }

private:
    TfrmDatenzuruecksichern();

    void btnOKClick() override;

    Gauge* gagZuruecksichern = named<Gauge>("gagZuruecksichern");
};
