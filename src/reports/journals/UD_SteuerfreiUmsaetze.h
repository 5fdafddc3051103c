// The year's income that is free of VAT, wholly or in part.
#pragma once

#include "reports/U_CustomDruckHeadFootForm.h"

class TfdSteuerfreiUmsaetze : public TfrmCustomDruckHeadFootForm {
public:
    TfdSteuerfreiUmsaetze();

    static double taxFreeAmount(const BuchungDTO& booking);

    std::vector<BuchungDTO> bookings;

private:
    void layout(print::Listing& page) const override;
};
