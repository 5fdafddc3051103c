// How the year's amounts of each nominal account are spread over the spheres.
#pragma once

#include "reports/AccountSplit.h"
#include "reports/U_CustomDruckHeadFootForm.h"

class TfdKostenverteilung : public TfrmCustomDruckHeadFootForm {
public:
    TfdKostenverteilung();

    std::map<int, AccountSplit> accounts;

private:
    void layout(print::Listing& page) const override;
};
