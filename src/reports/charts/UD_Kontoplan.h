// The club's charts in print: accounts, cost centres and asset classes.
#pragma once

#include "reports/U_CustomDruckHeadFootForm.h"

/// The tables of the charts, also for the templates of a club type. Free numbers are left out.
void layoutAccounts(print::Listing& page, std::vector<KontoDTO> accounts);
void layoutAssetClasses(print::Listing& page, std::vector<InventarKontoDTO> classes);

class TfdKontoplan : public TfrmCustomDruckHeadFootForm {
public:
    /// The club's own chart has only the accounts marked for printing.
    TfdKontoplan(const QString& aTitel, bool aEigenerKontenplan);

private:
    void layout(print::Listing& page) const override { layoutAccounts(page, accounts); }

    std::vector<KontoDTO> accounts;
};

class TfdInventarkontenplan : public TfrmCustomDruckHeadFootForm {
public:
    TfdInventarkontenplan(const QString& aTitel, bool aEigenerKontenplan);

private:
    void layout(print::Listing& page) const override { layoutAssetClasses(page, classes); }

    std::vector<InventarKontoDTO> classes;
};

class TfdKostenstelle : public TfrmCustomDruckHeadFootForm {
public:
    TfdKostenstelle();

private:
    void layout(print::Listing& page) const override;

    std::vector<KostenstelleDTO> centres;
};
