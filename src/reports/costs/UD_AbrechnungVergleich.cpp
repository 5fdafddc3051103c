/*
 * Sets the settled balance of each account beside the planned amount, for one cost centre or for
 * all. The constructor merges both sources by account number, and layout prints the lines with
 * their deviation and the sums. An amount missing on either side stays empty in the line, prints
 * as a dash and counts as 0 in the sums.
 */
#include "reports/costs/UD_AbrechnungVergleich.h"

#include "reports/Amounts.h"
#include "reports/ChartOfClub.h"
#include "reports/costs/CostCentreHeads.h"
#include "rules/CostAccounting.h"

TfdAbrechnungVergleich::TfdAbrechnungVergleich(int aBKontonr) : TfrmCustomDruckHeadFootForm(settlementTitle(aBKontonr))
{
    BetriebWirtschaftBO& costs = BetriebWirtschaftBO::getInstance();
    // Created once before the loop, so that all cost centres share it for the account names.
    const ChartOfClub chart;
    // All cost centres are read and the unwanted ones skipped. A cost centre with neither settled
    // nor planned amounts adds no line and so has no heading in print.
    for (const KostenstelleDTO& centre : costs.getKostenstelleList(QIRVerein->ID)) {
        if (aBKontonr != AllCostCentres && centre.Nummer != aBKontonr)
            continue;
        // One line per account, or an account that is planned twice would have its balance counted twice.
        std::map<int, Line> accounts;
        for (const PlanungDTO& settled : costs.getPlanungList(QIRVerein->ID, centre.Nummer))
            accounts[settled.KontoNummer].saldo = settled.PlanBetrag;
        for (const auto& [konto, planned] : plannedByAccount(QIRVerein->ID, centre.Nummer, QIRVerein->RegisterJahr))
            accounts[konto].plan = planned;
        // The map holds every account found in either source, in ascending order of number. An
        // account that was only planned has no saldo, one that was only settled has no plan.
        for (const auto& [konto, line] : accounts)
            lines.push_back(
                {costCentreText(centre.Nummer, centre.Bezeichnung), konto, chart.nameOf(konto), line.saldo, line.plan});
    }
}

void TfdAbrechnungVergleich::layout(print::Listing& page) const
{
    page.table({{"Konto", 44},
                {"Buchungstext"},
                amountColumn("Gebuchte Saldo", {}, 104),
                amountColumn("Geplante Wert", {}, 104),
                amountColumn("Abweichung", {}, 104)});
    const auto orDash = [](std::optional<double> amount) { return amount ? withSign(*amount) : "-"; };
    for (const auto centre : groupsOf(lines, &Line::kostenstelle)) {
        // One planned account is enough for the heading to name the year.
        const bool planned = std::ranges::any_of(centre, [](const Line& line) { return line.plan.has_value(); });
        page.row(
            {{centre[0].kostenstelle, 3}, planned ? QString("im Jahr %1").arg(period.begin.year()) : "nicht vohanden"},
            RowStyle::Group);
        for (const Line& line : centre)
            page.row({line.konto, line.kontoName, orDash(line.saldo), orDash(line.plan), withSign(line.abweichung())});
        // Fills four of the five columns; the summed deviation follows in a row of its own, under
        // the last column. With 120 settled and 100 planned it is 20; with 120 settled and no plan
        // it is 120.
        page.row({{"Summen " + centre[0].kostenstelle, 2},
                  withSign(sumOf(centre, [](const Line& line) { return line.saldo.value_or(0); })),
                  withSign(sumOf(centre, [](const Line& line) { return line.plan.value_or(0); }))},
                 RowStyle::Subtotal);
        page.row({{"Abweichung", 4}, withSign(sumOf(centre, &Line::abweichung))}, RowStyle::Total);
    }
}
