// The year's expenses whose input VAT may not be deducted, wholly or in part.
#pragma once

#include "reports/U_CustomDruckHeadFootForm.h"

class TfdNichtabzugsfaehigVorsteuer : public TfrmCustomDruckHeadFootForm {
public:
    TfdNichtabzugsfaehigVorsteuer();

    static double lostTax(const BuchungDTO& booking);

    std::vector<BuchungDTO> bookings;

private:
    void layout(print::Listing& page) const override;
};
