// What was settled beside what was planned for the club's year, by cost centre and account.
#pragma once

#include "reports/U_CustomDruckHeadFootForm.h"

class TfdAbrechnungVergleich : public TfrmCustomDruckHeadFootForm {
public:
    /// `aBKontonr` -1 stands for all cost centres.
    explicit TfdAbrechnungVergleich(int aBKontonr);

    struct Line {
        /// Number and name.
        QString kostenstelle;
        int konto;
        QString kontoName;
        std::optional<double> saldo;
        std::optional<double> plan;

        double abweichung() const { return saldo.value_or(0) - plan.value_or(0); }
    };
    std::vector<Line> lines;

private:
    void layout(print::Listing& page) const override;
};
