// The annual statement of a public-benefit club: the result of each sphere, and of all.
#pragma once

#include "reports/statements/SphereResults.h"

class TfdJahresabschluss : public TfrmCustomDruckHeadFootForm {
public:
    TfdJahresabschluss();

    PerSphere<SphereResult> spheres;

private:
    void layout(print::Listing& page) const override;
};
