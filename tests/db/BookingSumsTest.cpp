#include "db/BookingSums.h"

#include "db/Sum.h"

#include "platform/Decimal.h"
#include "support/ProgramFolder.h"

namespace {

using S = BookingSums;
constexpr int I = 2, V = 3, Z = 4, W = 5;

/// One small journal of club 1, whose sums are worked out by hand below. Z deducts input VAT; I and V do not.
class Journal : public DatabaseTest {
protected:
    Journal()
    {
        for (const auto& [nummer, group] : {std::pair{200, 2}, {280, 4}, {500, 5}, {610, 6}})
            DBXDAOFacotry->getKontoDAO().insert(
                KontoDTO{.ID = nummer, .Nummer = nummer, .KontoGroup = {group}, .VereinID = 1});
        // clang-format off
        //   amount  counter tax  rate  amounts I, V, Z, W      taxes I, V, Z, W
        book(1000,   999,    0,   0,    {},                     {});
        book(50,     200,    925, 0,    {50, 0, 0, 0},          {});
        book(107,    280,    911, 7,    {0, 0, 107, 0},         {0, 0, 7, 0});
        book(238,    500,    910, 19,   {0, 119, 0, 119},       {0, 19, 0, 19});
        book(116,    501,    909, 16,   {0, 0, 0, 116},         {0, 0, 0, 16});
        book(-476,   610,    930, 19,   {-119, -119, -119, -119}, {-19, -19, -19, -19});
        book(-119,   990,    930, 19,   {0, 0, -119, 0},        {0, 0, -19, 0});
        book(-100,   610,    913, 19,   {0, 0, 0, -100},        {0, 0, 0, 19},  [](auto& b) { b.BemessungsGrundlage = -100, b.USTBetrag = b.VSTBetrag = 19; });
        book(-19,    610,    931, 100,  {0, 0, 0, -19},         {0, 0, 0, -19}, [](auto& b) { b.IsInfo = 1; });
        book(-30,    610,    0,   0,    {-30, 0, 0, 0},         {},             [](auto& b) { b.FKontoNr = 88; });
        book(9,      200,    925, 0,    {9, 0, 0, 0},           {},             [](auto& b) { b.Datum = {2013, 4, 1}; });
        book(7777,   200,    910, 19,   {0, 0, 0, 7777},        {0, 0, 0, 77},  [](auto& b) { b.VereinID = 2, b.ID = 1; });
        // clang-format on
    }

    void book(
        double amount, int counter, int taxAccount, double rate, PerSphere<double> amounts, PerSphere<double> taxes,
        const std::function<void(BuchungDTO&)>& change = [](BuchungDTO&) {})
    {
        BuchungDTO b{.ID = ++lastID,
                     .Datum = lastID % 2 ? from : to,
                     .Betrag = amount,
                     .GKontoNr = counter,
                     .FKontoNr = 100,
                     .SKontoNR = taxAccount,
                     .SProzent = rate,
                     .ISZAbzugfaehig = 1,
                     .VereinID = 1};
        for (const Sphere& sphere : Spheres) {
            b.*sphere.amount = amounts[sphere.index()];
            b.*sphere.share = amounts[sphere.index()] / amount * 100;
            b.SBetrag += b.*sphere.tax = taxes[sphere.index()];
        }
        change(b);
        DBXDAOFacotry->getBuchungDAO().insert(b);
    }

    const QDate from{2013, 1, 1}, to{2013, 3, 31};
    int lastID = 0;
};

#define SUM(call, expected) EXPECT_NEAR(S::call, expected, 1e-9)

TEST_F(Journal, BalancesAndSumsBySphere)
{
    SUM(getFinanzKontoSaldo(1, 100), 825);
    SUM(BereichKontoEinnahme(1, 5, from, to, 501), 0);
    SUM(BereichEinnahme(1, I, from, to, -1), 50);
    SUM(BereichEinnahme(1, W, from, to, -1), 235);
    SUM(BereichAusgabe(1, Z, from, to, -1), -238);
    SUM(BereichAusgabe(1, Z, from, to, 990), -119);
    SUM(BereichAusgabe(1, W, from, to, -1), -219);
    SUM(BereichZuteilenEinnahme(1, W, from, to, -1), 0);
    SUM(BereichZuteilenAusgabe(1, I, from, to, -1), -119);
    SUM(BereichEinnahme(1, I, to, from, -1), 0);

    book(5, 200, 925, 0, {5, 0, 0, 0}, {});
    SUM(BereichEinnahme(1, I, from, to, -1), 55);
}

TEST_F(Journal, SumsByTaxAccountAndRate)
{
    SUM(BereichBruttoSteuerVonSKontoUndSPozent(1, V, 910, 19, from, to, false, true), 119);
    SUM(BereichBruttoSteuerVonSKontoUndSPozent(1, V, 910, 19, from, to, true, false), 0);
    SUM(BereichBruttoSteuerVonSKontoUndSPozent(1, W, 909, 0, from, to, true, false), 16);
    SUM(BetragVonSKontoNr(1, 931, from, to), -19);
    SUM(getSteuerVonSKontoNr(1, 930, from, to), -95);
    SUM(AbzugsfaehigVorsteuerVonSKontoNr(1, 930, from, to), -57);
    SUM(getUSTBetragVonSKontoNr(1, 913, 19, from, to), 19);
    SUM(getVSTBetragVonSKontoNr(1, 913, S::OtherRates, from, to), 0);
    SUM(getBemessungsGrundlageVonSKontoNr(1, 913, S::AllRates, from, to), -100);
    SUM(SteuerPflichtigUmsatz(1, 910, 19, from, to).betrag, 100);
    SUM(SteuerPflichtigUmsatz(1, 909, S::OtherRates, from, to).steuer, 16);
}

// The return cuts the base off to whole euros, so the least drift below it would cost one.
TEST_F(Journal, TheTaxBaseOfManyBookingsDoesNotDrift)
{
    const sql::Transaction unsaved(database());
    for (int i = 0; i < 1900; ++i)
        book(295, 500, 926, 19, {0, 0, 0, 295}, {0, 0, 0, 47.1});
    EXPECT_EQ(truncateToWhole(S::SteuerPflichtigUmsatz(1, 926, S::AllRates, from, to).betrag), 471000);
}

TEST_F(Journal, SumsOfTheEuerAndOverLists)
{
    const PerSphere<int> all{1, 1, 1, 1}, onlyW{0, 0, 0, 1};
    using enum S::EuerSum;
    SUM(getEUERSumme(Einnahme, 1, from, to, all), 395); // 501 is not in the chart
    SUM(getEUERSumme(Einnahme, 1, from, to, {}), 0);
    // The sale on 500 owes VAT in W only: the 119,00 of V, which is not liable to VAT, are free of it.
    SUM(getEUERSumme(SteuerFreiUmsatz, 1, from, to, all), 50 + 119);
    // The purchase on 913 is no sale, and it is an expense at its price: no money moves for its tax.
    SUM(getEUERSumme(SteuerPflichtigNetto, 1, from, to, all), 100 + 100 + 100);
    SUM(getEUERSumme(SteuerPflichtigNetto, 1, from, to, onlyW), 100 + 100);
    SUM(getEUERSumme(SteuerPflichtigSteuer, 1, from, to, all), 7 + 19 + 16);
    // The amount of cost accounting alone, on 88, is no money paid.
    SUM(getEUERKontoSummen(1, from, to, all).at(610).netExpenses, 438 + 100);
    SUM(getEUERKontoSummen(1, from, to, all).at(610).inputTax, 19 + 19);
    SUM(getEUERSumme(SteuerFreiUmsatz, 1, from, to, all, {200}), 119);
    EXPECT_EQ(S::getEUERAnteile(SteuerPflichtigSteuer, 1, from, to, all),
              (std::map<int, double>{{3, 7}, {4, 19}, {5, 16}}));
    EXPECT_TRUE(S::hasOutputVat(1, from, to));
    EXPECT_FALSE(S::hasOutputVat(1, to.addDays(1), to.addDays(2)));
}

} // namespace

class FlatRateSql : public DatabaseTest {};

TEST_F(FlatRateSql, TellsASaleByItsTaxAccountAndElseByItsCounterAccountAsTheCodeDoes)
{
    // A tax account of turnover or of purchases decides, as the return declares; without one, and on the flat-rate
    // account, the counter account and the sign.
    const int taxAccounts[] = {0, 910, 913, 922, 930, 935, 939, 940, 944, 953};
    const std::pair<int, double> trades[] = {{500, 119}, {500, -119}, {610, -119}, {610, 119},
                                             {990, -1},  {990, 1},    {610, 0},    {990, 0}};
    std::map<int, bool> bySale;
    int id = 0;
    for (const int taxAccount : taxAccounts) {
        for (const auto& [counter, amount] : trades) {
            const BuchungDTO b{.ID = ++id,
                               .Datum = {2013, 3, 1},
                               .Betrag = amount,
                               .GKontoNr = counter,
                               .FKontoNr = 100,
                               .SKontoNR = taxAccount,
                               .VereinID = 1};
            bySale[id] = Accounts::isSale(Accounts::tradeOf(taxAccount, counter, amount));
            DBXDAOFacotry->getBuchungDAO().insert(b);
        }
    }
    std::map<int, bool> bySql;
    for (const auto& [bookingID, values] : Sum(1).groupedBy("ID", {"IIF(" + Accounts::isSaleSql() + ", 1, 0)"}))
        bySql[bookingID] = values.front() == 1;
    EXPECT_EQ(bySql, bySale);
    // 910 and 922 make sales of all eight, 953 too; 913, 930, 939, 940 and 944 none; without one and on 935 the
    // counter account decides: 500, an asset sold and one of nothing. The information booking on 935, of nothing,
    // carries the flat-rate input VAT of a sale, whatever its counter account.
    EXPECT_EQ(std::ranges::count_if(bySale, [](const auto& entry) { return entry.second; }), 3 * 8 + 4 + 5);
}

TEST_F(FlatRateSql, TellsSaleFromPurchaseAsTheCodeDoes)
{
    // With the flat rate and, as an older version stored them, beside it. On the flat-rate account: sales and money
    // paid back on them on income accounts, purchases and money back on expenses, an asset bought and sold, the
    // information booking of a sale.
    const std::pair<int, double> bookings[] = {{500, 119}, {500, -119}, {881, -50}, {200, -10},  {610, -119},
                                               {610, 119}, {550, 20},   {360, -5},  {990, -119}, {990, 119},
                                               {500, 0},   {990, 0},    {0, -1},    {0, 1}};
    std::map<int, bool> deducts;
    int id = 0;
    for (const int flatRate : {0, 1}) {
        for (const auto& [counter, amount] : bookings) {
            const BuchungDTO b{.ID = ++id,
                               .Datum = {2013, 3, 1},
                               .Betrag = amount,
                               .GKontoNr = counter,
                               .FKontoNr = 100,
                               .SKontoNR = Accounts::FlatRateInputVat,
                               .VereinID = 1,
                               .IsPauschal = flatRate};
            deducts[id] = deductsNoInputVat(b);
            DBXDAOFacotry->getBuchungDAO().insert(b);
        }
    }
    std::map<int, bool> bySql;
    for (const auto& [bookingID, values] : Sum(1).groupedBy("ID", {"IIF(" + deductsNoInputVatSql() + ", 1, 0)"}))
        bySql[bookingID] = values.front() == 1;
    EXPECT_EQ(bySql, deducts);
    EXPECT_EQ(std::ranges::count_if(deducts, [](const auto& entry) { return entry.second; }), 2 * 6);
}
