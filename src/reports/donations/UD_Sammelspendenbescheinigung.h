// The letter that goes with a collective receipt: a donor's single money gifts and fees of the calendar year, each
// saying whether it is a waiver of reimbursement, and their total.
#pragma once

#include "reports/U_CustomDruckForm.h"
#include "reports/donations/DonorGifts.h"

class TfdSammelspendenbescheinigung : public TfrmCustomDruckForm {
public:
    /// For that donor, or for all; each begins a page.
    explicit TfdSammelspendenbescheinigung(std::optional<int> pSpenderID);

    print::Document GetDruckReport() const override;

    const std::vector<Donor> donors;
};
