// For each sphere, what was booked on its own accounts and what falls to it from the shared ones.
#pragma once

#include "reports/U_CustomDruckHeadFootForm.h"

class TfdKostenzusammenstellung : public TfrmCustomDruckHeadFootForm {
public:
    TfdKostenzusammenstellung();

    /// Expenses are negative.
    struct Amounts {
        double EINNAHME, AUSGABE, ZUTEILENEINNAHME, ZUTEILENAUSGABE;

        double income() const { return roundToCents(EINNAHME + ZUTEILENEINNAHME); }
        double expenses() const { return roundToCents(AUSGABE + ZUTEILENAUSGABE); }
    };
    PerSphere<Amounts> spheres;

private:
    void layout(print::Listing& page) const override;
};
