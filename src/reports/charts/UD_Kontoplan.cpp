/*
 * Lays out the club's charts as tables: accounts, asset classes and cost centres. The two free
 * layout functions filter, sort and group the rows they are given, so they serve both the shipped
 * templates and the report forms. The forms load their rows in the constructor, drop those not
 * wanted, and only draw in layout.
 */
#include "reports/charts/UD_Kontoplan.h"

#include "rules/BO_BetriebWirtschaft.h"
#include "rules/BO_Buchung.h"
#include "rules/BO_Inventar.h"

namespace {

// Prints the group's number and its name across the remaining columns; a negative ID leaves the
// number cell empty. The table name is spliced into the SQL because a placeholder can't stand for
// a table, so pass only fixed names.
void groupHead(print::Listing& page, const QString& groupTable, int id, int columns)
{
    page.row(
        {id < 0 ? QString() : QString::number(id),
         {database().scalar("SELECT BEZEICHNUNG FROM " + groupTable + " WHERE ID = ?", {id}).toString(), columns - 1}},
        print::RowStyle::Group);
}

} // namespace

// Takes the list by value, since it removes and reorders rows while the calling form keeps its own
// list unchanged.
void layoutAccounts(print::Listing& page, std::vector<KontoDTO> accounts)
{
    std::erase_if(accounts, [](const KontoDTO& konto) {
        return konto.Nummer < Accounts::Financial.first || BuchungBO::getInstance().isFreeNumber(konto);
    });
    const auto groupOf = [](const KontoDTO& konto) { return konto.KontoGroup.ID; };
    // Brings the accounts of one group together before groupsOf splits the list. Being stable, the
    // sort keeps the incoming order within each group.
    std::ranges::stable_sort(accounts, {}, groupOf);

    // Two columns here and eight from the loop make ten. The rows below must supply their ten
    // cells in the same order.
    std::vector<print::Column> columns{{"Konto Nr.", 58}, {"Bezeichnung"}};
    for (const char* title :
         {"USt.\rKto.", "USt.\rPro.", "VSt.\rKto.", "VSt.\rPro.", "I-Ber.", "V-Ber.", "Z-Ber.", "W-Ber."})
        columns.push_back(amountColumn(title, {}, 44));
    page.table(columns);
    for (const auto group : groupsOf(accounts, groupOf)) {
        groupHead(page, "KONTO_GROUP", groupOf(group.front()), std::ssize(columns));
        for (const KontoDTO& k : group) {
            page.row({k.Nummer, k.Bezeichnung, k.USTKonto, formatAmount(k.USTProzent), k.VSTKonto,
                      formatAmount(k.VSTProzent), formatAmount(k.IAnteil), formatAmount(k.VAnteil),
                      formatAmount(k.ZAnteil), formatAmount(k.WAnteil)});
        }
    }
}

void layoutAssetClasses(print::Listing& page, std::vector<InventarKontoDTO> classes)
{
    // Free asset classes are recognised by their name, whereas free accounts are found through
    // isFreeNumber.
    std::erase_if(classes, [](const InventarKontoDTO& item) { return item.Bezeichnung == BezeichnungFrei; });
    const auto groupOf = [](const InventarKontoDTO& item) { return item.InventarGroup.ID; };
    std::ranges::stable_sort(classes, {}, groupOf);

    // The position in the list is the value of Art: 2 prints "degressiv". For 0, and for a value
    // outside the list, the cell stays empty, because value() returns an empty string there
    // instead of failing.
    const QStringList kinds{"", "linear", "degressiv", "manuell"};
    page.table({{"Inventar Nr.", 76},
                {"Bezeichnung"},
                amountColumn("AfA. in %"),
                amountColumn("Jahre", {}, 56),
                amountColumn("Abschreibungsart", {}, 120)});
    for (const auto group : groupsOf(classes, groupOf)) {
        // The 5 is the number of columns in the table above and has to change with it.
        groupHead(page, "INVENTAR_GROUP", groupOf(group.front()), 5);
        for (const InventarKontoDTO& item : group)
            page.row({item.InventarNr, item.Bezeichnung, formatAmount(item.AFA), item.Jahre, kinds.value(item.Art)});
    }
}

TfdKontoplan::TfdKontoplan(const QString& aTitel, bool aEigenerKontenplan)
    : TfrmCustomDruckHeadFootForm(aTitel), accounts(BuchungBO::getInstance().getKontoList(QIRVerein->ID))
{
    // With aEigenerKontenplan false nothing is removed and the full chart is printed.
    std::erase_if(accounts, [=](const KontoDTO& konto) { return aEigenerKontenplan && konto.SollDrucken != 1; });
}

TfdInventarkontenplan::TfdInventarkontenplan(const QString& aTitel, bool aEigenerKontenplan)
    : TfrmCustomDruckHeadFootForm(aTitel), classes(InventarBO::getInstance().getInventarKontoList(QIRVerein->ID))
{
    // The same rule as for the accounts: only the club's own chart looks at SollDrucken.
    std::erase_if(classes, [=](const InventarKontoDTO& item) { return aEigenerKontenplan && item.SollDrucken != 1; });
}

TfdKostenstelle::TfdKostenstelle()
    : TfrmCustomDruckHeadFootForm("Kostenstellenplan"),
      centres(BetriebWirtschaftBO::getInstance().getKostenstelleList(QIRVerein->ID))
{
}

void TfdKostenstelle::layout(print::Listing& page) const
{
    page.table({{"Konto Nr.", 76}, {"Bezeichnung"}});
    for (const KostenstelleDTO& centre : centres)
        page.row({centre.Nummer, centre.Bezeichnung});
}
