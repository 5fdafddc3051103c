// The cash book: the bookings of the cash and bank accounts in a period, with what was carried forward.
#pragma once

#include "reports/U_CustomDruckHeadFootForm.h"

class TfdFKontoJournal : public TfrmCustomDruckHeadFootForm {
public:
    /// `aFKontoNr` 0 stands for all accounts.
    TfdFKontoJournal(int aFKontoNr, ZeitType aZeitType, Period period);

    struct Line {
        int beleg;
        QDate datum;
        QString text;
        double betrag;
        int gegenkonto;
        int steuerkonto;
        double prozent;
    };
    struct Account {
        int nummer;
        QString bezeichnung;
        double vortrag;
        /// With the opening booking where it lies in the period: it counts in the sums, but is not printed.
        std::vector<Line> lines;

        double einnahmen() const
        {
            return sumOf(lines, [](const Line& line) { return std::max(line.betrag, 0.0); });
        }
        double ausgaben() const
        {
            return sumOf(lines, [](const Line& line) { return std::max(-line.betrag, 0.0); });
        }
        double saldo() const { return sumOf(lines, &Line::betrag); }
    };
    std::vector<Account> accounts;

private:
    void layout(print::Listing& page) const override;
};
