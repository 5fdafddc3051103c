// The expenses of a period by input-VAT account, with the tax that may be deducted and that which may not.
#pragma once

#include "reports/ChartOfClub.h"
#include "reports/U_CustomDruckHeadFootForm.h"

class TfdVKontoJournal : public TfrmCustomDruckHeadFootForm {
public:
    /// `aFKontoNr` 0 stands for all accounts.
    TfdVKontoJournal(int aFKontoNr, ZeitType aZeitType, Period period);

    std::vector<BuchungDTO> bookings;
    /// The amount of account 940; only for all accounts, which end with a statement.
    std::optional<double> vorauszahlung;

private:
    void layout(print::Listing& page) const override;
    void layoutStatement(print::Listing& page) const;

    ChartOfClub chart;
};
