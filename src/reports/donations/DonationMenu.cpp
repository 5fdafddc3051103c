/*
 * Builds the catalogue's menu of donation reports. The donation list is made at once, while the
 * two kinds of receipt first ask what to print and give back an empty Report if the user cancels.
 */
#include "reports/donations/DonationMenu.h"

#include "reports/donations/UD_Sammelspendenbescheinigung.h"
#include "reports/donations/UD_SpendQuittung.h"
#include "reports/donations/UD_Spendenliste.h"
#include "reports/donations/U_Spendenliste.h"
#include "reports/donations/U_SpenderSelector.h"

namespace {

Report receipt()
{
    int receiptID = 0;
    bool manualTicks = false;
    // The confirmation comes second and is skipped after a cancel, since it needs the receipt
    // chosen in the dialog.
    if (TfrmSpendenliste::DoIt(receiptID, manualTicks) != mrOk || !confirmPrinting(receiptID, manualTicks))
        return {};
    return std::make_unique<TfdSpendQuittung>(receiptID, manualTicks);
}

Report collectiveReceipt()
{
    // Stays empty unless the selector sets a donor, and is handed to the report as it is.
    std::optional<int> donorID;
    if (TfrmSpenderSelector::DoIt(donorID) != mrOk)
        return {};
    return std::make_unique<TfdSammelspendenbescheinigung>(donorID);
}

} // namespace

std::vector<CatalogueEntry> donationMenu()
{
    return {{"Sp&endenliste", [] { return std::make_unique<TfdSpendenliste>(); }},
            {"Spenden&quittung", receipt},
            {"Sa&mmelspendenbescheinigung", collectiveReceipt}};
}
