/*
 * Prints budget plans, starting a new page for every pair of cost centre and year. The constructor
 * reads the plan lines in the order of cost centre, year and account, and keeps the chosen years.
 * layout depends on this order to find the pairs and totals each of them.
 */
#include "reports/costs/UD_Haushaltplanung.h"

#include "reports/Amounts.h"
#include "reports/costs/CostCentreHeads.h"

TfdHaushaltplanung::TfdHaushaltplanung(int pKostenstelleNummer, const std::vector<int>& pJahrList)
    : TfrmCustomDruckHeadFootForm(pKostenstelleNummer == AllCostCentres
                                      ? "Haushaltsplan - Abrechnung alle Kostenstellen "
                                      : "Haushaltsplan Abrechnung Kostenstelle " + costCentreText(pKostenstelleNummer))
{
    // A cost centre without plans yields no row. The left join keeps a planned account that is
    // absent from the club's chart; its name is then empty.
    const QString query = R"(
        SELECT K.NUMMER, K.BEZEICHNUNG, P.JAHR, P.KONTO_NUMMER, GK.BEZEICHNUNG AS KONTO_BEZEICHNUNG, P.BEMERKUNG,
               P.PLAN_BETRAG
        FROM KOSTENSTELLE K
        JOIN PLANUNG P ON P.VEREIN_ID = K.VEREIN_ID AND P.KOSTENSTELLE_NUMMER = K.NUMMER
        LEFT JOIN KONTO GK ON GK.VEREIN_ID = P.VEREIN_ID AND GK.NUMMER = P.KONTO_NUMMER
        WHERE %1 ORDER BY K.NUMMER, P.JAHR, P.KONTO_NUMMER, P.ID)";
    // The years are filtered here and not in the query; an empty list lets every year through.
    // Amounts are rounded to cents before they are stored, so the totals add up from the figures
    // that are printed.
    for (const Row& row : database().query(query.arg(OfCostCentre), {pKostenstelleNummer, QIRVerein->ID})) {
        if (pJahrList.empty() || std::ranges::count(pJahrList, row.integer("JAHR")) > 0)
            lines.push_back({costCentreText(row.integer("NUMMER"), row.text("BEZEICHNUNG")), row.integer("JAHR"),
                             row.integer("KONTO_NUMMER"), row.text("KONTO_BEZEICHNUNG"), row.text("BEMERKUNG"),
                             roundToCents(row.number("PLAN_BETRAG"))});
    }
}

void TfdHaushaltplanung::layout(print::Listing& page) const
{
    const QString planned = "Im nächsten Jahr geplant";
    const std::vector<print::Column> columns{{"Konto", 44},
                                             {"Buchungstext"},
                                             {"Bemerkung"},
                                             amountColumn("Einnahmen", planned, 90),
                                             amountColumn("Ausgaben", planned, 90)};
    // Without any lines the report still shows its column headings.
    if (lines.empty())
        page.table(columns);
    for (const auto plan : groupsOf(lines, [](const Line& line) { return std::pair(line.kostenstelle, line.jahr); })) {
        // Only the first group starts at the beginning of `lines`, so it gets no page break and
        // the report doesn't open with a blank page. The table is set up again for each plan.
        if (plan.data() != lines.data())
            page.pageBreak();
        page.table(columns);
        page.row({{plan[0].kostenstelle, 5}}, RowStyle::Group);
        page.row({{QString("Haushaltplanung des Jahr %1").arg(plan[0].jahr), 5}}, RowStyle::Subgroup);
        for (const Line& line : plan)
            page.row({line.konto, line.kontoName, line.bemerkung, line.betrag > 0 ? withoutSign(line.betrag) : "",
                      line.betrag < 0 ? withoutSign(line.betrag) : ""});

        // Planned amounts of 500 and -200 give an income of 500 and a result of 300; the expenses
        // are printed as 300 - 500 = -200.
        const double income = sumOf(plan, [](const Line& line) { return std::max(line.betrag, 0.0); });
        const double result = sumOf(plan, &Line::betrag);
        page.row({{"Summen " + plan[0].kostenstelle, 3}, withSign(income), withSign(result - income)},
                 RowStyle::Subtotal);
        // The width of the caption chooses the column: after three columns a profit stands under
        // income, after four a loss stands under expenses.
        page.row({{QString("Gewinn / Verlust in dem Jahr %1").arg(plan[0].jahr), result < 0 ? 4 : 3}, withSign(result)},
                 RowStyle::Total);
    }
}
