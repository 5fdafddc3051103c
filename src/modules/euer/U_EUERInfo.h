// The notice before the EÜR. In it the user chooses the spheres that the EÜR counts.
#pragma once

#include "domain/Sphere.h"
#include "forms/U_CustomDialog.h"

#include <QCheckBox>

class TfrmEUERInfo : public TfrmCustomDialog {
public:
    static int DOIT() { return TfrmEUERInfo().ShowModal(); }

private:
    TfrmEUERInfo();

    QLayout* sphereSwitches();
    void btnOKClick() override;

    PerSphere<QCheckBox*> switches{};
};
