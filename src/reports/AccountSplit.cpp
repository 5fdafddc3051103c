#include "reports/AccountSplit.h"

#include "db/Sum.h"
#include "reports/ChartOfClub.h"

namespace {

constexpr std::array Parts{&AccountSplit::einnahme, &AccountSplit::ausgabe, &AccountSplit::uSteuer,
                           &AccountSplit::vSteuer};

/// What the group adds to its account: the amounts of money that moved, the VAT that its sales charge and the input
/// VAT that its purchases deduct, as the return takes them.
void addTo(AccountSplit& account, const BuchungDTO& group, InformationBookings information)
{
    const BookingFigures figures = figuresOf(group);
    const bool isInfo = group.IsInfo != 0;
    for (const Sphere& sphere : Spheres) {
        const std::size_t i = sphere.index();
        const SphereFigures& part = figures.spheres[i];
        if (!isInfo) {
            (group.Betrag > 0 ? account.einnahme : account.ausgabe)[i] += part.amount;
            account.uSteuer[i] += part.vatCharged;
        }
        if (!isInfo || information == InformationBookings::InInputVat)
            account.vSteuer[i] += part.inputVatDeducted;
    }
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
    for (const std::vector<double>& values : Sum(QIRVerein->ID).finance().rowsBy(FigureKinds, FigureSums)) {
        const BuchungDTO group = figureGroupOf(values);
        const int number = group.GKontoNr;
        if (chart.has(number) && isResultAccount(chart.accounts.at(number)))
            addTo(accounts[number], group, information);
    }
    for (auto& [number, account] : accounts) {
        for (const auto part : Parts) {
            for (double& amount : account.*part)
                amount = roundToCents(amount);
        }
    }
    if (const auto inventory = accounts.find(Accounts::Inventory); inventory != accounts.end()) {
        const BookingSums::Purchases purchases = inventoryPurchases(clubYear());
        inventory->second.ausgabe = inventoryExpenses(inventory->second.ausgabe, purchases);
        inventory->second.vSteuer = purchases.inputVat;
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
