/*
 * Builds the tree of report menus once and finds entries in it by caption. An entry holds either a
 * closure that makes a report or a list of further entries. The small factories here turn form
 * classes, account types and period kinds into such closures, so dialogs open and reports are made
 * when an entry is chosen and not when the tree is built. A cancelled dialog gives an empty
 * Report, which callers have to check for.
 */
#include "reports/centre/Catalogue.h"

#include "reports/charts/UD_Kontoplan.h"
#include "reports/costs/CostEntries.h"
#include "reports/donations/DonationMenu.h"
#include "reports/euer/EuerMenu.h"
#include "reports/inventory/UD_Inventar.h"
#include "reports/journals/UD_FKontoJournal.h"
#include "reports/journals/UD_Kostenverteilung.h"
#include "reports/journals/UD_NichtabzugsfaehigVorsteuer.h"
#include "reports/journals/UD_SKontoJournal.h"
#include "reports/journals/UD_SteuerfreiUmsaetze.h"
#include "reports/journals/UD_UKontoJournal.h"
#include "reports/journals/UD_VKontoJournal.h"
#include "reports/journals/U_KontenZeitAuswahlen.h"
#include "reports/journals/U_SachkontenAuswaehlen.h"
#include "reports/statements/UD_GVRrechnung.h"
#include "reports/statements/UD_GewinnErmittlung.h"
#include "reports/statements/UD_Jahresabschluss.h"
#include "reports/statements/UD_Kostenzusammenstellung.h"
#include "reports/statements/UD_Titel.h"
#include "reports/statements/UD_Vermoegensaufstellung.h"
#include "reports/statements/U_GVZeitAuswaehlen.h"
#include "reports/vat/UD_Sondervorauszahlung.h"
#include "reports/vat/VatEntries.h"

namespace {

using Menu = std::vector<CatalogueEntry>;
using KontoType = TfrmKontenZeitAuswahlen::KontoType;

/// A report that asks for nothing.
template <class Form>
MakeReport plain(auto... arguments)
{
    // The arguments are fixed when the catalogue is built, but the form is constructed anew on
    // each call.
    return [=] { return std::make_unique<Form>(arguments...); };
}

/// The entries "monatlich", "vierteljährlich" and "jährlich".
Menu byPeriod(const std::function<Report(ZeitType)>& make)
{
    const std::pair<ZeitType, QString> periods[] = {
        {ZeitType::Month, "&monatlich"}, {ZeitType::Quarter, "vierte&ljährlich"}, {ZeitType::Year, "j&ährlich"}};
    Menu menu;
    // The inner closure copies make and kind, because both the loop variable and the parameter are
    // gone by the time an entry is chosen.
    for (const auto& [kind, caption] : periods)
        menu.emplace_back(caption, [=] { return make(kind); });
    return menu;
}

template <class Form>
Menu journal(KontoType accounts)
{
    return byPeriod([=](ZeitType kind) -> Report {
        int kontoNr = 0, zeitNr = 0;
        if (TfrmKontenZeitAuswahlen::DoIt(accounts, kind, kontoNr, zeitNr) != mrOk)
            return {};
        // The year is read when the user chooses, not when the catalogue is built, as the
        // catalogue lives until the program ends.
        return std::make_unique<Form>(kontoNr, kind, ComputeZeitraum(QIRVerein->RegisterJahr, kind, zeitNr));
    });
}

template <class Form>
Menu ownAndFull(const char* title)
{
    // plain() keeps the title as a bare pointer, so pass a string literal or something that lives
    // as long as the catalogue.
    return {{"&Eigener Kontenplan", plain<Form>(title, true)},
            {"&Vollständiger Kontenplan", plain<Form>(title, false)}};
}

MakeReport nominalJournal(bool aMitZuteilung)
{
    return [=]() -> Report {
        int kontoNr = 0;
        if (TfrmSachkontoAuswaehlen::DoID(TfrmSachkontoAuswaehlen::FormType::NominalAccounts, kontoNr) != mrOk)
            return {};
        return std::make_unique<TfdSKontoJournal>(kontoNr, aMitZuteilung);
    };
}

Report incomeStatement(ZeitType kind)
{
    int zeitNr = 1;
    // A whole year needs no question: the dialog is skipped and zeitNr stays 1.
    if (kind != ZeitType::Year && TfrmGVZeitAuswaehlen::DoIt(kind, zeitNr) != mrOk)
        return {};
    return std::make_unique<TfdGVRrechnung>(kind, ComputeZeitraum(QIRVerein->RegisterJahr, kind, zeitNr));
}

Report resultWithoutPublicBenefit()
{
    // The message only informs; the report is made whatever the user does with it.
    showMessage("Achtung! \r\rDieser Jahresabschluss kann nicht für\rgemeinnützige Vereine verwendet werden.",
                mtWarning);
    return std::make_unique<TfdGewinnErmittlung>();
}

Menu statements()
{
    return {
        {"&Titel Jahresabschluss", plain<TfdTitel>()},
        {"&Kontenzusammenstellung", plain<TfdKostenzusammenstellung>()},
        {"&Jahresabschluss", plain<TfdJahresabschluss>()},
        {"&Gewinnermittlung", Menu{{"G&&V Rec&hnung", byPeriod(incomeStatement)},
                                   {"Kost&enverteilung 200 - 899", plain<TfdKostenverteilung>()},
                                   {"&nicht gemeinnütziger Jahresabschluss ", resultWithoutPublicBenefit}}},
        {"&Vermögensaufstellung", plain<TfdVermoegensaufstellung>()},
        {"&Inventarliste", plain<TfdInventar>()},
        {"&Spenden", donationMenu()},
        {"&Betriebswirtschftl. Ergebnis", settlementMenu()},
        {"Haushaltpläne &drucken", chooseBudgetPlans},
    };
}

Menu journals()
{
    return {
        {"&Finanzkonten 100 - 199", journal<TfdFKontoJournal>(KontoType::Financial)},
        {"&Sachkonten  200 - 899",
         Menu{{"&mit Zuteilung", nominalJournal(true)}, {"o&hne Zuteilung", nominalJournal(false)}}},
        {"&EÜR", euerMenu()},
    };
}

Menu vat()
{
    return {
        {"Umsatzsteuer&voranmeldung", byPeriod(chooseVatReturn)},
        {"Umsatz&steuerjournale", journal<TfdUKontoJournal>(KontoType::Vat)},
        {"Vors&teuerjournale", journal<TfdVKontoJournal>(KontoType::InputVat)},
        {"&nichtabzugfähige Vorsteuer", plain<TfdNichtabzugsfaehigVorsteuer>()},
        {"steuer&freie Umsätze", plain<TfdSteuerfreiUmsaetze>()},
        {"&Dauerfristverlängerung", plain<TfdDauerfristverlaengerung>()},
        {"Sond&ervorauszahlung", savedPrepayment},
    };
}

Menu charts()
{
    return {
        {"&Kontenplan", ownAndFull<TfdKontoplan>("Kontenplan")},
        {"Ko&stenstelle", plain<TfdKostenstelle>()},
        {"&Inventarkontenplan", ownAndFull<TfdInventarkontenplan>("Inventarkontenplan")},
    };
}

const CatalogueEntry* childNamed(const CatalogueEntry& menu, const QString& caption)
{
    // A doubled ampersand is a real one, so it is parked as a line break while the accelerator
    // marks are removed. "G&&V Rec&hnung" gives "g", a line break and "v rechnung". Callers must
    // double a real ampersand too, since "G&V Rechnung" would give "gv rechnung" and not match.
    const auto key = [](const QString& text) { return QString(text).replace("&&", "\n").remove('&').toCaseFolded(); };
    const auto found = std::ranges::find_if(
        menu.children, [&](const CatalogueEntry& child) { return key(child.caption) == key(caption); });
    return found == menu.children.end() ? nullptr : &*found;
}

const CatalogueEntry* findBelow(const CatalogueEntry& menu, const QString& caption, const QString& parentCaption)
{
    // An empty parent caption means this menu itself, so the search then stays among its direct
    // children and never goes deeper. With a parent caption, the parent is looked for below this
    // menu; the caption of a top menu is not matched as a parent. Once the parent is found, its
    // children alone decide the result here.
    if (const CatalogueEntry* parent = parentCaption.isEmpty() ? &menu : childNamed(menu, parentCaption))
        return childNamed(*parent, caption);
    // Depth first: "monatlich" in "Umsatzsteuerjournale" is found by looking for that menu among
    // the children of each menu on the way.
    for (const CatalogueEntry& child : menu.children) {
        if (const CatalogueEntry* found = findBelow(child, caption, parentCaption))
            return found;
    }
    return nullptr;
}

} // namespace

const std::vector<CatalogueEntry>& reportCatalogue()
{
    // The chooser shows the groups, the entries of one group and those of one of its menus side by side, so an
    // accelerator differs from all of theirs; the menus of the report centre need less.
    static const Menu catalogue{
        {"&Abschlüsse", statements()}, {"Jou&rnale", journals()}, {"&Umsatzsteuer", vat()}, {"Konten&plan", charts()}};
    // Report centre and chooser keep the addresses of entries in their closures and panels, so the
    // tree must not change once it is built.
    return catalogue;
}

const CatalogueEntry* FindReportMenuItem(const QString& aCaption, const QString& aParentCaption)
{
    for (const CatalogueEntry& menu : reportCatalogue()) {
        // A match that is itself a menu has nothing to make, so it is passed over and the next top
        // menu is tried.
        if (const CatalogueEntry* found = findBelow(menu, aCaption, aParentCaption); found && found->make)
            return found;
    }
    return nullptr;
}
