// Depreciation (AfA) of an asset, month by month and rounded to cents.
#pragma once

#include "domain/Accounts.h"
#include "domain/DTO_Inventar.h"

#include <vector>

namespace AssetNumbers {
constexpr AccountRange Valid{100, 9999};
/// Classes that go by a percentage, and never by declining balance.
constexpr AccountRange ByPercentage{100, 149};
/// Land and buildings: a fixed percentage of the acquisition cost a year, when linear.
constexpr AccountRange FixedRate{120, 149};
/// From here on, pools of low-value assets: a fifth of the acquisition cost a year.
constexpr int FirstPool = 5000;
/// Every pool that the EÜR writes down; the pool of a year has the number FirstPool and the year's last two digits.
constexpr AccountRange Pools{FirstPool, 5050};
constexpr int poolOf(int year)
{
    return FirstPool + year % 100;
}
/// The year of the pool that an asset of a pool class belongs to: the class names it, but the class FirstPool itself,
/// kept by older books for the pools of every year, names none, and there the acquisition tells.
inline int poolYearOf(const InventarDTO& asset)
{
    if (asset.Nummer == FirstPool)
        return asset.ADatum.isValid() ? asset.ADatum.year() : 0;
    return 2000 + (asset.Nummer - FirstPool) % 100;
}
} // namespace AssetNumbers

/// What is left of an amount once the useful life is over.
enum class AfterUsefulLife { NothingMore, WrittenOffWhole };

/// The depreciation of `aBetrag` from the month of `aBeginnDatum` to December, or to the month of the sale. Of the
/// asset it takes number, date of acquisition, life, kind, rate and sale. In the last year it may exceed the amount. -1
/// for a kind that is neither linear nor declining.
double getAbschreibung(const InventarDTO& asset, double aBetrag, QDate aBeginnDatum,
                       AfterUsefulLife rest = AfterUsefulLife::NothingMore);

/// The book value on 1 January of a year, rolled forward from the acquisition; 0 in the year of the acquisition.
double getBeginnWert(InventarDTO asset, double pAnschaffungsBetrag, int pAktJahr);

/// Low-value assets: their class writes them off at 100 % a year.
bool isWrittenOffAtOnce(const InventarDTO& asset);
/// A second-hand asset or one depreciated by hand: its depreciation is typed, not computed.
bool isDepreciationTyped(const InventarDTO& asset);

/// What the asset cost before this year's addition and special depreciation; 0 in the year of the acquisition.
double acquisitionValue(const InventarDTO& asset);
/// The book value from which the year's depreciation is taken. Below 0 when the special depreciation is too high.
double valueBeforeDepreciation(const InventarDTO& asset, int year);

/// A part of an asset sold in the year (Inventar Sonderabgang): its net amount and the day of its sale.
struct PartSold {
    double amount = 0;
    QDate date;
};
using PartsSold = std::vector<PartSold>;

/// A special depreciation (§ 7g Abs. 5 EStG) may be taken in the year of the acquisition and the four years after it,
/// up to a fifth of the cost in all.
constexpr int SpecialPeriodYears = 5;
constexpr double SpecialShareOfCost = 0.2;
bool inSpecialDepreciationPeriod(const InventarDTO& asset, int year);
/// What of the asset's `SBetrag` is special depreciation, once the parts sold are taken out.
double specialDepreciation(const InventarDTO& asset, const PartsSold& partsSold);
/// The special depreciation taken in the years before, on an asset taken over, as the take-over recorded it.
double earlierSpecialDepreciation(const InventarDTO& asset, int year);
/// False where books or files of an earlier version left that unrecorded: then it is judged from the book value.
bool recordsEarlierSpecialDepreciation(const InventarDTO& asset);

/// Completes the asset's values for a year: start value, depreciation, end value and disposal. `partsSold` make up
/// that much of `SBetrag` (InventarBO::getSonderabgang); the rest is special depreciation.
void calculateInventar(InventarDTO& asset, int year, const PartsSold& partsSold);
