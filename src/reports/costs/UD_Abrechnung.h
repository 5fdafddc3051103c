// The settlement lines by cost centre, with each one's income, expenses and surplus.
#pragma once

#include "reports/U_CustomDruckHeadFootForm.h"

class TfdAbrechnung : public TfrmCustomDruckHeadFootForm {
public:
    enum class SortArt { Beleg = 1, Gegenkonto = 2 };

    /// `aBKontonr` -1 stands for all cost centres.
    TfdAbrechnung(SortArt aSortArt, int aBKontonr);

    struct Line {
        /// Number and name.
        QString kostenstelle;
        int beleg;
        QDate datum;
        double betrag;
        int finanzkonto;
        int gegenkonto;
        QString gegenkontoName;
        QString bemerkung;
    };
    std::vector<Line> lines;

private:
    void layout(print::Listing& page) const override;
};
