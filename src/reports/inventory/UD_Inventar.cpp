/*
 * Loads the club's assets with their class and group names, passes them through the handling of
 * booked special disposals, and adds up the year's write-downs, which splitDepreciation shares
 * among the spheres. Layout prints the assets group by group with sums, then the grand total and
 * the shares. The table YearValues drives the value columns, the cells of each asset and the sums
 * alike, so the three stay in step.
 */
#include "reports/inventory/UD_Inventar.h"

#include "domain/DTOA_Inventar.h"
#include "rules/BO_Inventar.h"
#include "rules/booking/Split.h"

namespace {

using Item = TfdInventar::Item;

// One value column, given by pointers to members of InventarDTO. A null date means that the value
// has no date of its own, and its cell in the date row stays empty.
struct YearValue {
    const char* title;
    double InventarDTO::*amount;
    QDate InventarDTO::*date;
};

// clang-format off
constexpr YearValue YearValues[] = {
    {"Buchwert",   &InventarDTO::BBetrag,      &InventarDTO::BDatum},
    {"Zugang",     &InventarDTO::ZBetrag,      &InventarDTO::ZDatum},
    {"Abgang",     &InventarDTO::VBetrag,      &InventarDTO::VDatum},
    {"AfA Betrag", &InventarDTO::Abschreibung, nullptr},
    {"Sonder-AfA", &InventarDTO::SBetrag,      &InventarDTO::SDatum},
    {"Buchwert",   &InventarDTO::EBetrag,      &InventarDTO::EDatum},
};
// clang-format on

/// Number, date, designation, cost, method and life.
constexpr int DescribingColumns = 6;

// An unlisted kind of depreciation gives an empty cell. Only the declining method states its rate.
QString methodOf(const Item& item)
{
    switch (item.AbschreibungArt) {
    case LinearDepreciation: return "lin";
    case DecliningDepreciation: return "deg " + formatGeneral(item.AFA) + " %";
    case ManualDepreciation: return "man";
    default: return {};
    }
}

// The first six columns must match DescribingColumns, because the date row and the sums span them
// with one cell. Together with the six of YearValues the table has twelve.
std::vector<print::Column> columns()
{
    std::vector<print::Column> all{{"Textschlüssel", 74},
                                   {"Datum", 54},
                                   {"Bezeichnung\rInventargut"},
                                   amountColumn("Anschaffungswert", {}, 98),
                                   {"AfA-Art", 70, Qt::AlignHCenter},
                                   {"AfA Jahre", 56, Qt::AlignRight}};
    for (const YearValue& value : YearValues)
        all.push_back(amountColumn(value.title, {}, 74));
    return all;
}

// Prints an asset as two rows, amounts above and their dates below. Both are filled in one loop,
// so a date always stands under its own amount. The block is kept together so that a page break
// does not part them.
void addItem(print::Listing& page, const Item& item)
{
    std::vector<print::Cell> amounts{QString("%1 / %2").arg(item.Nummer).arg(item.TeilNr),
                                     shortDate(item.ADatum),
                                     item.className + " - " + (item.Beschreibung.isEmpty() ? "_" : item.Beschreibung),
                                     formatAmount(item.ABetrag),
                                     methodOf(item),
                                     QString("%1 Jahre").arg(item.Jahre)};
    std::vector<print::Cell> dates{{QString(), DescribingColumns}};
    for (const YearValue& value : YearValues) {
        amounts.emplace_back(formatAmount(std::abs(item.*value.amount)));
        dates.emplace_back(value.date ? shortDate(item.*value.date) : QString());
    }
    page.together([&] {
        page.space(3);
        page.row(amounts);
        page.row(dates);
    });
}

// One caption cell across the describing columns, then a sum for each value column. It serves a
// group and the whole list; without items the sums are zero.
std::vector<print::Cell> sums(const QString& caption, std::span<const Item> items)
{
    std::vector<print::Cell> cells{{caption, DescribingColumns}};
    for (const YearValue& value : YearValues)
        cells.emplace_back(formatAmount(sumOf(items, value.amount)));
    return cells;
}

} // namespace

// The class name comes from a subquery with MIN, which returns a single value, so several
// INVENTAR_KONTO rows with the same number do not list an asset twice. A join there would, and its
// amounts would count twice in the sums.
TfdInventar::TfdInventar() : TfrmCustomDruckHeadFootForm("Inventarliste steuerlich")
{
    paper = print::Landscape;
    // Outer joins: an asset whose class is gone still counts in the annual statement, so it must be listed.
    for (const Row& row :
         database().query("SELECT I.*, G.BEZEICHNUNG AS GRUPPE, (SELECT MIN(K.BEZEICHNUNG) "
                          "FROM INVENTAR_KONTO K WHERE K.VEREIN_ID = I.VEREIN_ID AND K.NUMMER = I.NUMMER) AS KONTO "
                          "FROM INVENTAR I LEFT JOIN INVENTAR_GROUP G ON G.ID = I.INVENTAR_GROUP_ID "
                          "WHERE I.VEREIN_ID = ? ORDER BY I.INVENTAR_GROUP_ID, I.NUMMER, I.TEIL_NR, I.ID",
                          {QIRVerein->ID}))
        items.push_back({InventarDTOA::toInventarDTO(row), row.text("KONTO"), row.text("GRUPPE")});
    // The booked special disposals are fetched once for the club and applied to each item. This
    // has to come before the sums, so that total, shares and printed rows rest on the same items.
    const auto sold = InventarBO::getInstance().getGebuchteSonderabgaenge(QIRVerein->ID);
    for (Item& item : items)
        InventarBO::fileSonderabgang(item, sold);

    // Depreciation of 100, a disposal of 50 and special depreciation of 25 make 175 for an asset.
    // This total, not the depreciation alone, is what gets shared among the spheres.
    SumAbschreibung = sumOf(items, [](const Item& item) { return item.Abschreibung + item.VBetrag + item.SBetrag; });
    bySphere = splitDepreciation(SumAbschreibung, QIRVerein->Stammdaten);
}

void TfdInventar::layout(print::Listing& page) const
{
    page.table(columns());
    // The query orders by group first, so the assets of a group lie side by side. The heading and
    // the sum take the group's name from its first asset.
    for (const auto group : groupsOf(items, &Item::InventarGroupID)) {
        const QString id = QString::number(group.front().InventarGroupID);
        page.row({id, {group.front().groupName, DescribingColumns - 1}}, RowStyle::Group);
        for (const Item& item : group)
            addItem(page, item);
        page.row(sums("Summen " + group.front().groupName + " (" + id + ")", group), RowStyle::Total);
    }
    page.row(sums("Summen", items), RowStyle::GrandTotal);
    page.together([&] { layoutSpheres(page); });
}

// Starts a new table of five columns, one for each of the four spheres and one for the total.
// Captions follows the index of the spheres and must keep their order.
void TfdInventar::layoutSpheres(print::Listing& page) const
{
    constexpr PerSphere<const char*> Captions{"Ideeller Bereich", "Vermögensverwaltung", "Zweckbetrieb",
                                              "wirtschaftl. Geschäftsbetrieb"};
    const auto share = [](const char* caption, double amount) {
        // The inner parentheses make a QString first; without them two character pointers would be
        // added, which does not compile.
        return print::Cell(caption + (" = " + formatAmount(amount)));
    };
    std::vector<print::Cell> shares;
    for (const Sphere& sphere : Spheres)
        shares.push_back(share(Captions[sphere.index()], bySphere[sphere.index()]));
    // The total is the stored sum, not the four shares added up again.
    shares.push_back(share("Summe insges.", SumAbschreibung));

    page.table({{}, {}, {}, {{}, 260}, {{}, 180, Qt::AlignRight}});
    page.space(14);
    page.row(shares, RowStyle::Bold);
    page.space(8);
    page.paragraph("Die Summe (Abschreibungsbeträge und Inventarabgänge) bitte vor Abschlusserstellung in die vier "
                   "Vereinsbereiche   Ideell, Vermögensverwaltung, Zweckbetrieb, wirtschaftlicher Geschäftsbetrieb "
                   "verteilen. Siehe Menü - Inventarverwaltung – AfA verteilen!");
}
