/*
 * Builds the income statement of a period from the finance bookings, summed by nominal account.
 * The constructor does the reading and calculating and leaves the rows sorted in accounts; layout
 * prints them group by group with totals and a closing balance. Expenses stay negative throughout,
 * so that income and expenses can simply be added, and lose their sign when printed.
 */
#include "reports/statements/UD_GVRrechnung.h"

#include "db/Sum.h"
#include "reports/AccountSplit.h"
#include "reports/Amounts.h"
#include "reports/ChartOfClub.h"
#include "reports/statements/SphereResults.h"

TfdGVRrechnung::TfdGVRrechnung(ZeitType aZeittype, Period period)
    : TfrmCustomDruckHeadFootForm(QString("Gewinn & Verlustrechnung  %1- %2 -")
                                      .arg(aZeittype == ZeitType::Quarter ? "" : " ", zeitName(aZeittype)),
                                  period)
{
    points = 9;
    const ChartOfClub chart;
    const Sum bookings = Sum(QIRVerein->ID).period(period.begin, period.end).finance().noInfo();
    // Splits by the sign of the single booking, not of the account's total: bookings of 100 and
    // -30 give 100 of income and -30 of expenses, not 70 of income.
    for (const auto& [number, sums] :
         bookings.groupedBy("G_KONTO_NR", {"MAXVALUE(BETRAG, 0)", "MINVALUE(BETRAG, 0)"})) {
        // The check with has must come first, because at needs an existing entry.
        if (!chart.has(number) || !isResultAccount(chart.accounts.at(number)))
            continue;
        double einnahme = sums[0], ausgabe = sums[1];
        if (number == Accounts::Inventory) {
            ausgabe = inventoryExpenses(ausgabe, inventoryPurchases(period));
            // The tax in the cost of assets takes back more of the VAT paid than their input VAT spent: a column of
            // expenses shows no amount that lowers them.
            einnahme += std::max(ausgabe, 0.0);
            // Has to follow the addition above, which still needs the positive part. A result of
            // 19 thus becomes 19 more income and no expense; -19 stays an expense.
            ausgabe = std::min(ausgabe, 0.0);
        }
        accounts.push_back({chart.accounts.at(number).KontoGroup.ID, number, chart.nameOf(number), einnahme, ausgabe});
    }
    // Stable, so that accounts of one group keep the order in which they were read.
    std::ranges::stable_sort(accounts, {}, &Account::group);
}

void TfdGVRrechnung::layout(print::Listing& page) const
{
    const auto sums = [&](const QString& caption, std::span<const Account> rows, RowStyle style) {
        page.row(
            {{caption, 2}, withoutSign(sumOf(rows, &Account::einnahme)), withoutSign(sumOf(rows, &Account::ausgabe))},
            style);
    };
    // Not const, since looking up a name with [] adds an empty one for an unknown group.
    auto names = accountGroupNames();
    page.table({{"Konto", 48}, {"Bezeichnung"}, amountColumn("Einnahmen", {}, 120), amountColumn("Ausgaben", {}, 120)});
    for (const auto group : groupsOf(accounts, &Account::group)) {
        const QString name = names[group.front().group];
        page.row({{name, 4}}, RowStyle::Group);
        for (const Account& account : group)
            page.row(
                {account.nummer, account.bezeichnung, withoutSign(account.einnahme), withoutSign(account.ausgabe)});
        sums("Summe " + name, group, RowStyle::Total);
    }
    sums("Summe aller Einn. und Ausg.", accounts, RowStyle::GrandTotal);

    const double balance = sumOf(accounts, [](const Account& account) { return account.einnahme + account.ausgabe; });
    // The caption's span picks the column of the amount: 2 puts it under the income, 3 under the
    // expenses. A balance of 0 counts as more income.
    if (balance >= 0)
        page.row({{"mehr Einnahmen:", 2}, withSign(balance)}, RowStyle::GrandTotal);
    else
        page.row({{"mehr Ausgaben:", 3}, withSign(balance)}, RowStyle::GrandTotal);
}
