/*
 * Derives what an account gets from its number alone and carries out the chart's writes.
 * applyNumberDefaults only fills in the KontoDTO handed to it; nothing is stored until
 * createAccount is called. Opening and closing a financial account both end in setStatus, which
 * throws for an unknown number, so openFinancialAccount then never reaches its commit.
 */
#include "rules/ChartRules.h"

#include "platform/Decimal.h"
#include "rules/BO_Buchung.h"
#include "rules/BO_EUER.h"
#include "rules/booking/TaxAccounts.h"

namespace {

struct NumberDefaults {
    AccountRange numbers;
    int vatAccount;
    int inputVatAccount;
    double rate;
};

// The first row containing the number wins, so the order decides wherever ranges overlap. A
// vatAccount of 0 also tells applyNumberDefaults to force the rates to 0.
constexpr NumberDefaults numberDefaults[] = {
    {{Accounts::CostCentres.first, Accounts::Financial.last}, 0, 0, 0},
    {Accounts::SphereI, 925, 939, 0},
    {{Accounts::SphereV.first, Accounts::HighestBookable}, 910, 930, 19},
    {{Accounts::Inventory, Accounts::Inventory}, 910, 930, 19},
};

void setStatus(int pVereinID, int nummer, const QString& status)
{
    auto konto = BuchungBO::getInstance().getKontoByNummer(pVereinID, nummer);
    if (!konto)
        throw Error(QString("Das Konto %1 existiert nicht.").arg(nummer));
    konto->Status = status;
    BuchungBO::getInstance().updateKonto(*konto);
}

} // namespace

bool applyNumberDefaults(KontoDTO& konto, bool isNew)
{
    konto.KontoGroup.ID = BuchungBO::getKontoGroupID(konto.Nummer);
    const auto found = std::ranges::find_if(
        numberDefaults, [&](const NumberDefaults& row) { return row.numbers.contains(konto.Nummer); });
    // Only the group has been written by now; tax accounts, rates and status keep their values.
    if (found == std::end(numberDefaults))
        return false;
    konto.USTKonto = found->vatAccount;
    konto.VSTKonto = found->inputVatAccount;
    // An existing account keeps its own rates where tax accounts apply: in SphereV a stored 7
    // stays 7, while a new account starts with 19.
    if (isNew || found->vatAccount == 0)
        konto.USTProzent = konto.VSTProzent = found->rate;
    // An existing account keeps its status, otherwise editing an opened account would mark it as
    // not opened.
    if (isNew)
        konto.Status = Accounts::Financial.contains(konto.Nummer) ? StatusNichtEroeffnet : QString();
    return true;
}

bool isStorableNumber(int nummer)
{
    return AccountRange{1, Accounts::HighestBookable}.contains(nummer);
}

std::optional<double> fixedRateOf(int taxAccount)
{
    // The parameter hides the function of the same name, hence the leading `::`.
    const TaxAccount::Rate rate = ::taxAccount(taxAccount).rate;
    return rate.kind == TaxAccount::Rate::Fixed ? std::optional(rate.percent) : std::nullopt;
}

void createAccount(const KontoDTO& konto)
{
    BuchungBO& chart = BuchungBO::getInstance();
    sql::Transaction transaction(database());
    if (const auto existing = chart.getKontoByNummer(konto.VereinID, konto.Nummer)) {
        if (!chart.isFreeNumber(*existing))
            throw Error("Das Konto existiert bereits!");
        chart.deleteKontoByNummer(konto.VereinID, konto.Nummer);
    }
    chart.insertKonto(konto);
    // What the number was assigned to before must not count the new account a second time.
    EuerBO::getInstance().deleteEuerKontoMapListe(
        DBXDAOFacotry->getEuerKontoDAO().getEuerKontoMapListe(konto.Nummer, konto.VereinID));
    // Has to follow the deletion, whose freshly read list would otherwise include this entry.
    EuerBO::getInstance().insertEuerKontoMap({CatchAllKennzahl, konto.Nummer, konto.VereinID});
    transaction.commit();
}

void markOwnChart(int pVereinID)
{
    BuchungBO& chart = BuchungBO::getInstance();
    const std::vector<int> used = chart.getEigenKontoplan(pVereinID);
    std::vector<KontoDTO> accounts = chart.getKontoList(pVereinID);
    // Accounts without bookings leave the list, so their SollDrucken is not touched, not even
    // cleared.
    std::erase_if(accounts, [&](const KontoDTO& konto) { return std::ranges::count(used, konto.Nummer) == 0; });
    for (KontoDTO& konto : accounts)
        konto.SollDrucken = 1;
    chart.updateKonto(accounts);
}

void openFinancialAccount(const VereinDTO& club, int nummer, double balance)
{
    sql::Transaction transaction(database());
    BuchungBO::getInstance().setOpeningBalance(club, nummer, balance);
    setStatus(club.ID, nummer, {});
    transaction.commit();
}

bool closeFinancialAccount(int pVereinID, int nummer)
{
    if (!isZeroCents(BuchungBO::getInstance().getGesamteSaldo(pVereinID, nummer)))
        return false;
    setStatus(pVereinID, nummer, StatusNichtEroeffnet);
    return true;
}
