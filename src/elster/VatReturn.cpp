#include "elster/VatReturn.h"

#include "platform/Decimal.h"
#include "platform/Error.h"
#include "rules/BO_Buchung.h"

namespace {

/// Where a row's amounts come from.
enum class Source {
    /// The amounts booked, without tax.
    Sales,
    Purchases,
    /// The tax of the spheres that are liable, and the base worked back from it.
    TaxableSales,
    /// The same, and the sales at that rate on the flat-rate account, which declare their whole VAT.
    DomesticSales,
    /// The amounts booked, and the VAT stored with them.
    SalesWithStoredTax,
    /// The base and the VAT stored with purchases on which the club owes the tax.
    TaxablePurchases,
    /// The tax of the spheres that may deduct it.
    InputTax,
    /// The input tax stored with expenses; for the flat rate, with receipts.
    StoredInputTax,
    FlatRateInputTax,
    /// What was paid during the whole year; the return for December credits it.
    SpecialPrepayment,
};

struct Kennzahl {
    int base;
    int tax;
    int account;
    Source source;
    double rate = BookingSums::AllRates;
};

using enum Source;
constexpr int none = NoKennzahl;

// clang-format off
constexpr Kennzahl Kennzahlen[] = {
    // base tax  account
    {41,   none, 918, Sales},
    {44,   none, 919, Sales},
    {49,   none, 920, Sales},
    {43,   none, 921, Sales},
    {48,   none, 922, Sales},
    {81,   none, 910, DomesticSales, 19},
    {86,   none, 911, DomesticSales, 7},
    {35,   36,   909, DomesticSales, BookingSums::OtherRates},
    {77,   none, 923, Sales},
    {76,   80,   924, SalesWithStoredTax},
    {91,   none, 912, Purchases},
    {89,   none, 913, TaxablePurchases, 19},
    {93,   none, 914, TaxablePurchases, 7},
    {95,   98,   915, TaxablePurchases},
    {94,   96,   916, TaxablePurchases},
    {42,   none, 950, Sales},
    {68,   none, 951, Sales},
    {60,   none, 952, Sales},
    {21,   none, 953, Sales},
    {45,   none, 954, Sales},
    {46,   47,   944, TaxablePurchases},
    {52,   53,   945, TaxablePurchases},
    {73,   74,   946, TaxablePurchases},
    {78,   79,   948, TaxablePurchases},
    {84,   85,   947, TaxablePurchases},
    {none, 65,   917, TaxableSales},
    {none, 66,   930, InputTax},
    {none, 61,   931, InputTax},
    {none, 62,   932, InputTax},
    {none, 67,   936, InputTax},
    {none, 63,   935, FlatRateInputTax},
    {none, 64,   933, StoredInputTax},
    {none, 59,   937, InputTax},
    {none, 69,   926, TaxableSales},
    {none, 39,   940, SpecialPrepayment},
};
// clang-format on

struct Amounts {
    double base = 0;
    double owed = 0;
    double deducted = 0;
};

/// Expenses are negative in the journal, so their sums change sign.
Amounts amountsOf(const Kennzahl& kz, int club, const Zeitraum& period)
{
    const auto ofAccount = [&](auto sum) { return sum(club, kz.account, period.begin, period.end); };
    const auto atRate = [&](auto sum) { return sum(club, kz.account, kz.rate, period.begin, period.end); };

    switch (kz.source) {
    case Sales: return {ofAccount(BuchungBO::BetragVonSKontoNr)};
    case Purchases: return {-ofAccount(BuchungBO::BetragVonSKontoNr)};
    case TaxableSales: {
        const auto sales = BuchungBO::SteuerPflichtigUmsatz(club, kz.account, kz.rate, period.begin, period.end);
        return {kz.base == none ? 0 : sales.betrag, sales.steuer};
    }
    case DomesticSales: {
        // The account of other rates declares whatever VAT its bookings charge: one stored there at 7 or 19 %, by an
        // older version or an import, is VAT owed all the same. The flat-rate sales at 7 and 19 % have rows of their
        // own.
        const double ownRate = kz.rate == BookingSums::OtherRates ? BookingSums::AllRates : kz.rate;
        const auto sales = BuchungBO::SteuerPflichtigUmsatz(club, kz.account, ownRate, period.begin, period.end);
        const auto flatRate = BuchungBO::FlatRateSales(club, kz.rate, period.begin, period.end);
        return {sales.betrag + flatRate.betrag, roundToCents(sales.steuer + flatRate.steuer)};
    }
    case SalesWithStoredTax:
        return {ofAccount(BuchungBO::BetragVonSKontoNr), atRate(BuchungBO::getUSTBetragVonSKontoNr)};
    case TaxablePurchases:
        return {-atRate(BuchungBO::getBemessungsGrundlageVonSKontoNr), atRate(BuchungBO::getUSTBetragVonSKontoNr)};
    case InputTax: return {.deducted = -ofAccount(BuchungBO::AbzugsfaehigVorsteuerVonSKontoNr)};
    case StoredInputTax: return {.deducted = -atRate(BuchungBO::getVSTBetragVonSKontoNr)};
    case FlatRateInputTax: return {.deducted = atRate(BuchungBO::getVSTBetragVonSKontoNr)};
    case SpecialPrepayment:
        const int year = period.end.year();
        // § 48 Abs. 4 UStDV: credited whole, however the booking is shared and with or without the flat rate, which
        // replaces input VAT only.
        if (const Zeitraum whole = ComputeZeitraum(year, ZeitType::Year);
            period == ComputeZeitraum(year, ZeitType::Month, 12))
            return {.deducted = -BuchungBO::getSteuerVonSKontoNr(club, kz.account, whole.begin, whole.end)};
    }
    return {};
}

} // namespace

std::int64_t VatRow::wholeBase() const
{
    return truncateToWhole(base);
}

bool VatRow::isDeclared() const
{
    return !isZeroCents(base) || !isZeroCents(tax);
}

const VatRow& VatReturn::row(int kz) const
{
    const auto found = std::ranges::find_if(rows, [=](const VatRow& r) { return r.baseKz == kz || r.taxKz == kz; });
    if (found == rows.end())
        throw Error(QString("Die Voranmeldung hat keine Kennzahl %1.").arg(kz));
    return *found;
}

VatReturn computeVatReturn(int pVereinID, const Zeitraum& period)
{
    VatReturn figures;
    double total = 0;
    for (const Kennzahl& kz : Kennzahlen) {
        const auto [base, owed, deducted] = amountsOf(kz, pVereinID, period);
        total = roundToCents(total + owed - deducted);
        figures.rows.push_back({kz.base, kz.tax, std::max(kz.rate, 0.0), base, owed + deducted, total});
    }
    return figures;
}
