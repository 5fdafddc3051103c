// The bookings of a period by output-VAT account, sorted into the columns of their rates.
#pragma once

#include "reports/ChartOfClub.h"
#include "reports/U_CustomDruckHeadFootForm.h"

class TfdUKontoJournal : public TfrmCustomDruckHeadFootForm {
public:
    /// `aFKontoNr` 0 stands for all accounts.
    TfdUKontoJournal(int aFKontoNr, ZeitType aZeitType, Period period);

    enum Rate { Reduced, Standard, Other };
    struct Amounts {
        /// By Rate.
        std::array<double, 3> brutto{}, steuer{};

        Amounts& operator+=(const Amounts& other);
    };
    struct Statement {
        /// Without the purchases within the EU.
        std::map<int, Amounts> accounts;
        Amounts innergemErwerb;
        double unberechtigt = 0;
        /// The turnover of those accounts from 950 to 954 that have any.
        std::map<int, std::vector<double>> withoutVat;
    };

    std::vector<BuchungDTO> bookings;
    /// Only for all accounts.
    std::optional<Statement> statement;

private:
    void layout(print::Listing& page) const override;

    ChartOfClub chart;
};
