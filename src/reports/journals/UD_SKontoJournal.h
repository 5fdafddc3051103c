// The year's bookings by nominal account, on request each with its split over the spheres.
#pragma once

#include "reports/AccountSplit.h"
#include "reports/ChartOfClub.h"
#include "reports/U_CustomDruckHeadFootForm.h"

/// The texts of a booking's split, as printed below it.
struct PrintedSplit {
    explicit PrintedSplit(const BuchungDTO& booking);

    struct Part {
        QString share, amount, tax, marker;
        bool taxInItalics = false;
    };
    PerSphere<Part> parts;
    QString taxName;
    /// For income the tax base and the VAT; for an expense the input VAT that is not deductible and that which is.
    QString leftLabel, leftAmount, rightLabel, rightAmount;
};

class TfdSKontoJournal : public TfrmCustomDruckHeadFootForm {
public:
    /// An `aKontoNr` below 1 stands for all accounts.
    TfdSKontoJournal(int aKontoNr, bool aMitZuteilung);

    std::vector<BuchungDTO> bookings;
    /// Only for all accounts.
    std::optional<AccountSplit> totals;

private:
    void layout(print::Listing& page) const override;

    bool fMitZuteilung;
    ChartOfClub chart;
};
