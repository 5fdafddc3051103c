// The budget plans, a page for each cost centre and year.
#pragma once

#include "reports/U_CustomDruckHeadFootForm.h"

class TfdHaushaltplanung : public TfrmCustomDruckHeadFootForm {
public:
    /// `pKostenstelleNummer` -1 stands for all cost centres, no years for all years.
    TfdHaushaltplanung(int pKostenstelleNummer, const std::vector<int>& pJahrList);

    struct Line {
        /// Number and name.
        QString kostenstelle;
        int jahr;
        int konto;
        QString kontoName;
        QString bemerkung;
        double betrag;
    };
    std::vector<Line> lines;

private:
    void layout(print::Listing& page) const override;
};
