/*
 * Compares the club's money and inventory at the start and the end of the year. The constructor
 * reads a start and an end for each financial account and the two inventory totals; layout prints
 * them with the change and adds both kinds of wealth into a grand total. The change is not stored
 * but worked out for each line, as end minus start.
 */
#include "reports/statements/UD_Vermoegensaufstellung.h"

#include "db/Sum.h"
#include "reports/Amounts.h"
#include "reports/ChartOfClub.h"

TfdVermoegensaufstellung::TfdVermoegensaufstellung()
    : TfrmCustomDruckHeadFootForm("Vermögensaufstellung Kalenderjahr "
                                  + QString::number(QIRVerein.value().RegisterJahr))
{
    points = 9;
    const ChartOfClub chart;
    // Every account that money stood on during the year, closed ones too: the money that left one stands on another
    // at the end, and without its start the club would seem to have gained it.
    const Sum bookings = Sum(QIRVerein->ID).finance().noInfo();
    // The copy of bookings takes the extra condition, so the balances below still cover all
    // counter accounts.
    auto openings = Sum(bookings).counter(Accounts::OpeningBalance).groupedBy("F_KONTO_NR", {"BETRAG"});
    // The balance includes the opening entry: an opening of 1000 and further bookings of 300 give
    // a start of 1000, an end of 1300 and a change of 300. An account without an opening entry
    // starts at 0.
    for (const auto& [number, balance] : Sum(bookings).groupedBy("F_KONTO_NR", {"BETRAG"})) {
        if (chart.has(number))
            accounts.push_back(
                {number, chart.nameOf(number), openings.contains(number) ? openings[number][0] : 0, balance[0]});
    }
    for (const Row& row :
         database().query("SELECT SUM(B_BETRAG) AS BEGINN, SUM(E_BETRAG) AS ENDE FROM INVENTAR WHERE VEREIN_ID = ?",
                          {QIRVerein->ID})) {
        inventarBeginn = row.number("BEGINN");
        inventarEnde = row.number("ENDE");
    }
}

void TfdVermoegensaufstellung::layout(print::Listing& page) const
{
    // Appends three amounts, so the cells passed in must fill the first two columns, either as two
    // cells or as one that spans both.
    const auto line = [&](std::vector<print::Cell> cells, double begin, double end, RowStyle style) {
        cells.insert(cells.end(), {withSign(begin), withSign(end), withSign(end - begin)});
        page.row(cells, style);
    };
    page.table({{"Konto", 48},
                {"Bezeichnung"},
                amountColumn("Beginn", {}, 110),
                amountColumn("Ende", {}, 110),
                amountColumn("- Vermögensminderung", "+ Vermögensmehrung", 156)});
    for (const Account& account : accounts)
        line({account.nummer, account.bezeichnung}, account.beginn, account.ende, RowStyle::Detail);

    const double begin = sumOf(accounts, &Account::beginn), end = sumOf(accounts, &Account::ende);
    line({{"Summen Finanzkonten", 2}}, begin, end, RowStyle::Total);
    line({{"Summen Inventarvermögen", 2}}, inventarBeginn, inventarEnde, RowStyle::Total);
    line({{"Summen", 2}}, begin + inventarBeginn, end + inventarEnde, RowStyle::GrandTotal);
}
