#include "reports/AccountSplit.h"

#include "db/Sum.h"
#include "reports/ChartOfClub.h"

namespace {

constexpr std::array Parts{&AccountSplit::einnahme, &AccountSplit::ausgabe, &AccountSplit::uSteuer,
                           &AccountSplit::vSteuer};

/// Four sums for each of `Parts`.
QStringList splitExpressions(InformationBookings information)
{
    const QString noInfo = " AND COALESCE(IS_INFO, 0) = 0";
    const std::pair<const char*, QString> parts[] = {
        {"BETRAG", "BETRAG > 0" + noInfo},
        {"BETRAG", "BETRAG < 0" + noInfo},
        // The tax of a sale, or of money paid back on one, is VAT on turnover; that of a purchase, or of money back
        // for one, is input VAT. Turnover on which the customer owes the tax carries none, and the special prepayment
        // is VAT paid ahead to the tax office: the tax that the booking keeps for either is its whole amount.
        {"STEUER", Accounts::isSaleSql() + " AND NOT "
                       + Accounts::betweenSql("COALESCE(S_KONTO_NR, 0)", Accounts::WithoutOwnVat) + noInfo},
        {"STEUER", "NOT " + Accounts::isSaleSql()
                       + QString(" AND COALESCE(S_KONTO_NR, 0) <> %1").arg(Accounts::SpecialPrepayment)
                       + (information == InformationBookings::LeftOut ? noInfo : QString())},
    };
    QStringList expressions;
    for (const auto& [column, condition] : parts) {
        for (const Sphere& sphere : Spheres)
            expressions << "IIF(" + condition + ", " + sphere.column(column) + ", 0)";
    }
    return expressions;
}

} // namespace

bool isResultAccount(const KontoDTO& account)
{
    const int group = account.KontoGroup.ID;
    return (group >= 2 && group <= 6) || group == 8 || account.Nummer == Accounts::Inventory;
}

BookingSums::Purchases inventoryPurchases(Period period)
{
    // Only input VAT that was paid with the price: that of an information booking moved no money, such as the tax of
    // a purchase within the EU, owed and deducted at once, or the flat-rate input VAT of a sale.
    return BookingSums::getEinkaeufe(QIRVerein->ID, Accounts::Inventory, period.begin, period.end);
}

PerSphere<double> inventoryExpenses(const PerSphere<double>& ausgabe, const BookingSums::Purchases& purchases)
{
    PerSphere<double> expenses;
    for (std::size_t i = 0; i < expenses.size(); ++i)
        expenses[i] = roundToCents(ausgabe[i] - purchases.paid[i] + purchases.inputVat[i] + purchases.taxInCost[i]);
    return expenses;
}

double inventoryExpenses(double ausgabe, const BookingSums::Purchases& purchases)
{
    return roundToCents(ausgabe - totalOf(purchases.paid) + totalOf(purchases.inputVat) + totalOf(purchases.taxInCost));
}

std::map<int, AccountSplit> splitByAccount(InformationBookings information)
{
    const ChartOfClub chart;
    std::map<int, AccountSplit> accounts;
    for (const auto& [number, sums] :
         Sum(QIRVerein->ID).finance().groupedBy("G_KONTO_NR", splitExpressions(information))) {
        if (!chart.has(number) || !isResultAccount(chart.accounts.at(number)))
            continue;
        AccountSplit& account = accounts[number];
        auto sum = sums.begin();
        for (const auto part : Parts) {
            for (double& amount : account.*part)
                amount = *sum++;
        }
        if (number == Accounts::Inventory) {
            const BookingSums::Purchases purchases = inventoryPurchases(clubYear());
            account.ausgabe = inventoryExpenses(account.ausgabe, purchases);
            account.vSteuer = purchases.inputVat;
        }
    }
    return accounts;
}

AccountSplit totalOf(const std::map<int, AccountSplit>& accounts)
{
    AccountSplit total;
    for (const auto part : Parts) {
        for (std::size_t i = 0; i < Spheres.size(); ++i)
            (total.*part)[i] = sumOf(accounts, [&](const auto& account) { return (account.second.*part)[i]; });
    }
    return total;
}
