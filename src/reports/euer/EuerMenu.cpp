#include "reports/euer/EuerMenu.h"

#include "base/controls/MessageDialog.h"
#include "elster/XDBA_Einnahmenueberschussrechnung.h"
#include "reports/euer/UD_EUERAnlage.h"
#include "reports/euer/UD_EUERInventar.h"
#include "reports/euer/UD_EUERJournal.h"
#include "reports/euer/U_EUERJournalSelector.h"

namespace {

using Adapter = EinnahmenueberschussrechnungXDBA;

Report journal()
{
    int kind = NetExpenses;
    if (TfrmEuerJournalSelector::DoIt(kind) != mrOk)
        return {};
    return std::make_unique<TfdEuerJournal>(kind);
}

template <class Form>
Report computed()
{
    Adapter::getInstance().initAVEUER();
    return std::make_unique<Form>();
}

/// Where no saved document holds the asset register, it is computed, so that the annex is never blank.
template <class Form>
Report saved()
{
    Adapter& adapter = Adapter::getInstance();
    return adapter.load() && adapter.hasValues() ? std::make_unique<Form>() : computed<Form>();
}

/// The EÜR form and its annex on interest take their amounts from the books, not from the saved document: a damaged
/// one is named, and they print all the same.
template <class Form>
Report savedIfReadable()
{
    try {
        Adapter::getInstance().load();
    } catch (const Error& error) {
        showMessage(errorText(error), mtWarning);
    }
    return std::make_unique<Form>();
}

} // namespace

std::vector<CatalogueEntry> euerMenu()
{
    return {{"EÜR &Journal", journal},
            {"Anlage A&VEÜR automatik", computed<TfrmEUERInventar>},
            {"Anlage AVEÜR &manuell", saved<TfrmEUERInventar>, Adapter::hasManuell},
            {"Anlage EÜR au&tomatik", computed<TfrmEUERAnlage>},
            {"Anlage EÜR ma&nuell", savedIfReadable<TfrmEUERAnlage>, Adapter::hasManuell},
            {"Anlage S&ZE", savedIfReadable<TfdEUERSZE>}};
}
