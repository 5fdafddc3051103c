/*
 * Prints the settlement lines of one cost centre or of all, followed by income, expenses and
 * surplus for each. The constructor reads the lines already sorted by cost centre, and layout
 * relies on that order when it splits them into groups.
 */
#include "reports/costs/UD_Abrechnung.h"

#include "db/DAO_Kostenstelle.h"
#include "domain/Accounts.h"
#include "reports/Amounts.h"
#include "reports/costs/CostCentreHeads.h"

TfdAbrechnung::TfdAbrechnung(SortArt aSortArt, int aBKontonr) : TfrmCustomDruckHeadFootForm(settlementTitle(aBKontonr))
{
    // A settlement line's own remark wins; if it is empty, the booking's remark is shown. A.ID
    // comes last in the sorting so that lines otherwise equal keep a fixed order.
    const QString query = R"(
        SELECT K.NUMMER, K.BEZEICHNUNG, B.BELEG_NR, B.DATUM, A.BETRAG, B.F_KONTO_NR, B.G_KONTO_NR,
               GK.BEZEICHNUNG AS G_KONTO_BEZEICHNUNG, COALESCE(NULLIF(A.BEMERKUNG, ''), B.BEMERKUNG) AS BEMERKUNG
        FROM )" + AbrechnungDAO::LinesWithBookings
                          + R"(
        JOIN KOSTENSTELLE K ON K.VEREIN_ID = A.VEREIN_ID AND K.NUMMER = A.KOSTENSTELLE_NUMMER
        WHERE %1 ORDER BY K.NUMMER, %2, A.ID)";
    const QString order =
        aSortArt == SortArt::Beleg ? "B.BELEG_NR, B.DATUM, B.G_KONTO_NR" : "B.G_KONTO_NR, B.BELEG_NR, B.DATUM";
    // The values are bound in the order of the placeholders in OfCostCentre: number, then club.
    // With -1 the condition reads "-1 IN (K.NUMMER, -1)", which holds for every cost centre.
    lines = database().list(query.arg(OfCostCentre, order), {aBKontonr, QIRVerein->ID}, [](const Row& row) {
        // Bookings with the counter account ManualCounter show "Manuell" in place of an account
        // name.
        const int gegenkonto = row.integer("G_KONTO_NR");
        return Line{costCentreText(row.integer("NUMMER"), row.text("BEZEICHNUNG")),
                    row.integer("BELEG_NR"),
                    row.date("DATUM"),
                    row.number("BETRAG"),
                    row.integer("F_KONTO_NR"),
                    gegenkonto,
                    gegenkonto == Accounts::ManualCounter ? "Manuell" : row.text("G_KONTO_BEZEICHNUNG"),
                    row.text("BEMERKUNG")};
    });
}

void TfdAbrechnung::layout(print::Listing& page) const
{
    page.table({{"Beleg", 44, Qt::AlignRight},
                {"Datum", 62, Qt::AlignHCenter},
                {"F/G Konto", 66},
                {"GK Name"},
                {"Bemerkung"},
                amountColumn("Einnahmen", {}, 84),
                amountColumn("/ Ausgaben", {}, 84)});
    // The cells passed in must fill the first five columns. The amount then falls into the sixth,
    // income, or an empty cell pushes it into the seventh, expenses.
    const auto amountRow = [&](std::vector<print::Cell> cells, double amount, bool isExpense, RowStyle style) {
        if (isExpense)
            cells.emplace_back();
        cells.emplace_back(withSign(amount));
        page.row(std::move(cells), style);
    };
    for (const auto centre : groupsOf(lines, &Line::kostenstelle)) {
        page.row({{centre[0].kostenstelle, 7}}, RowStyle::Group);
        for (const Line& line : centre)
            amountRow({line.beleg, shortDate(line.datum), QString("%1 / %2").arg(line.finanzkonto).arg(line.gegenkonto),
                       line.gegenkontoName, line.bemerkung},
                      line.betrag, line.betrag < 0, RowStyle::Detail);

        // Lines of 100, -30 and -20 give an income of 100 and a surplus of 50. The expenses are
        // the difference, 50 - 100 = -50, and so keep their minus sign.
        const double income = sumOf(centre, [](const Line& line) { return std::max(line.betrag, 0.0); });
        const double surplus = sumOf(centre, &Line::betrag);
        amountRow({{"Summen Kostenstelle " + centre[0].kostenstelle, 4}, "zugeteilte Einnahmen"}, income, false,
                  RowStyle::Subtotal);
        amountRow({{"", 4}, "-/- zugeteilte Ausgaben"}, surplus - income, true, RowStyle::Subtotal);
        // A surplus of zero or less is printed in the expenses column.
        amountRow({{"", 4}, "Überschuss"}, surplus, surplus <= 0, RowStyle::Total);
    }
}
