// Every donor with address, contact data and receipts.
#pragma once

#include "reports/U_CustomDruckHeadFootForm.h"
#include "reports/donations/DonorGifts.h"

class TfdSpendenliste : public TfrmCustomDruckHeadFootForm {
public:
    TfdSpendenliste() : TfrmCustomDruckHeadFootForm("Spendenliste") {}

    const std::vector<Donor> donors = donorsWithGifts();

private:
    void layout(print::Listing& page) const override;
};
