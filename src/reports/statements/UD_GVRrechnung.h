// The income statement: income and expenses of a period by nominal account.
#pragma once

#include "reports/U_CustomDruckHeadFootForm.h"

class TfdGVRrechnung : public TfrmCustomDruckHeadFootForm {
public:
    TfdGVRrechnung(ZeitType aZeittype, Period period);

    struct Account {
        int group;
        int nummer;
        QString bezeichnung;
        double einnahme;
        /// Negative.
        double ausgabe;
    };
    /// By group, then by number.
    std::vector<Account> accounts;

private:
    void layout(print::Listing& page) const override;
};
