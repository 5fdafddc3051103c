// Depreciation (AfA) of an asset, month by month and rounded to cents.
#pragma once

#include "domain/Accounts.h"
#include "domain/DTO_Inventar.h"

namespace AssetNumbers {
/// Land and buildings: a fixed percentage of the acquisition cost a year, when linear.
constexpr AccountRange FixedRate{120, 149};
/// From here on, pools of low-value assets: a fifth of the acquisition cost a year.
constexpr int FirstPool = 5000;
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

/// Completes the asset's values for a year: start value, depreciation, end value and disposal.
void calculateInventar(InventarDTO& asset, int year);
