// The club's money and inventory at the beginning and at the end of the year.
#pragma once

#include "reports/U_CustomDruckHeadFootForm.h"

class TfdVermoegensaufstellung : public TfrmCustomDruckHeadFootForm {
public:
    TfdVermoegensaufstellung();

    struct Account {
        int nummer;
        QString bezeichnung;
        double beginn, ende;
    };
    /// The financial accounts with bookings in the year, whatever their state now.
    std::vector<Account> accounts;
    double inventarBeginn = 0, inventarEnde = 0;

private:
    void layout(print::Listing& page) const override;
};
