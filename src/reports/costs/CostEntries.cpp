/*
 * Connects the cost accounting reports to the catalogue. Each entry first asks for its selection
 * and then builds the report; if the dialog is cancelled, an empty Report goes back.
 */
#include "reports/costs/CostEntries.h"

#include "reports/costs/UD_Abrechnung.h"
#include "reports/costs/UD_AbrechnungVergleich.h"
#include "reports/costs/UD_Haushaltplanung.h"
#include "reports/costs/U_HaushaltplanungAuswahl.h"
#include "reports/journals/U_SachkontenAuswaehlen.h"

namespace {

// The fixed arguments come first and the chosen number last, so Form needs a constructor in that
// order. They are captured by copy, because the entry runs long after settlementMenu has returned.
template <class Form>
MakeReport ofCostCentre(auto... arguments)
{
    return [=]() -> Report {
        int nummer = 0;
        if (TfrmSachkontoAuswaehlen::DoID(TfrmSachkontoAuswaehlen::FormType::CostCentres, nummer) != mrOk)
            return {};
        return std::make_unique<Form>(arguments..., nummer);
    };
}

} // namespace

std::vector<CatalogueEntry> settlementMenu()
{
    return {{"Abr&echnung nach Kostenstellen", ofCostCentre<TfdAbrechnung>(TfdAbrechnung::SortArt::Beleg)},
            {"Sortierung &nach Kontierungen", ofCostCentre<TfdAbrechnung>(TfdAbrechnung::SortArt::Gegenkonto)},
            {"Verg&leich mit letzter Planung", ofCostCentre<TfdAbrechnungVergleich>()}};
}

// Budget plans need years as well as a cost centre, hence a dialog of their own.
Report chooseBudgetPlans()
{
    int nummer = 0;
    std::vector<int> years;
    if (TfrmHaushaltplanungAuswahl::DoIt(nummer, years) != mrOk)
        return {};
    return std::make_unique<TfdHaushaltplanung>(nummer, years);
}
