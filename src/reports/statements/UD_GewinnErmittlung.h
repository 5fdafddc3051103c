// The result of a club that is not of public benefit: the ideal sphere apart from the three that are taxed.
#pragma once

#include "reports/statements/SphereResults.h"

class TfdGewinnErmittlung : public TfrmCustomDruckHeadFootForm {
public:
    TfdGewinnErmittlung();

    PerSphere<SphereResult> spheres;

private:
    void layout(print::Listing& page) const override;
};
