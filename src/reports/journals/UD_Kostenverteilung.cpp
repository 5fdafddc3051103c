/*
 * Prints how income, expenses, output tax and input tax of each account are shared among the
 * spheres. The constructor collects the splits, with information bookings counted in the input
 * tax, and layout gives each account a block from layoutSplit, then one more for all accounts.
 */
#include "reports/journals/UD_Kostenverteilung.h"

#include "reports/Amounts.h"
#include "reports/ChartOfClub.h"

namespace {

using print::RowStyle;

// The head passed in must fill four columns, as the totals of income and expenses are appended for
// the fifth and sixth.
void layoutSplit(print::Listing& page, std::vector<print::Cell> head, const AccountSplit& split)
{
    // Detail rows leave the first column empty and put a caption in the second; the parts follow
    // in the order of SplitCaptions.
    const auto line = [&](const char* caption, const auto& parts, auto text, RowStyle style = RowStyle::Detail) {
        std::vector<print::Cell> cells{"", caption};
        std::ranges::transform(parts, std::back_inserter(cells), text);
        page.row(cells, style);
    };
    head.insert(head.end(), {withoutSign(totalOf(split.einnahme)), withoutSign(totalOf(split.ausgabe))});
    page.together([&] {
        page.row(head, RowStyle::Group);
        line("", SplitCaptions, std::identity());
        line("Einnahmen", split.einnahme, withoutSign);
        line("Ausgaben", split.ausgabe, withoutSign);
        line("Umsatzsteuer", split.uSteuer, withoutSign);
        line("Vorsteuer", split.vSteuer, withoutSign);
    });
}

} // namespace

TfdKostenverteilung::TfdKostenverteilung()
    : TfrmCustomDruckHeadFootForm(
        "Journal Kostenverteilung in die vier Vereinsbereiche I - V - Z - W Konten 200 - 899"),
      accounts(splitByAccount(InformationBookings::InInputVat))
{
}

void TfdKostenverteilung::layout(print::Listing& page) const
{
    const ChartOfClub chart;
    page.table({{"Konto Nr.", 62},
                {"Bezeichnung"},
                amountColumn("", {}, 134),
                amountColumn("", {}, 134),
                amountColumn("Einnahmen", {}, 134),
                amountColumn("Ausgaben", {}, 134)});
    for (const auto& [number, split] : accounts)
        layoutSplit(page, {number, {chart.nameOf(number), 3}}, split);
    // The sum over all accounts is itself a split, so it takes the same block, with a caption
    // across four columns instead of number and name.
    layoutSplit(page, {{"Summen insgesamt zugeteilt", 4}}, totalOf(accounts));
}
