// What follows from entering one value of an asset, and what an asset must satisfy to be stored.
//
// Two things always hold. The acquisition amount is the acquisition value plus the year's addition less its special
// depreciation. And an asset bought in the club year carries its whole price as that year's addition.
#pragma once

#include "domain/DTO_Inventar.h"
#include "domain/DTO_Verein.h"
#include "rules/Depreciation.h"

#include <optional>

/// An empty asset of the club year, with its ID drawn.
InventarDTO newAsset(const VereinDTO& club);

/// Today's day and month in that year: the date that is proposed for a movement.
QDate todayIn(int year, QDate today = QDate::currentDate());

/// Each completes `asset`, in which the value has just been entered. `before` is the asset without that entry.
namespace AssetEntry {

using Rule = void(InventarDTO& asset, const InventarDTO& before, int year);

Rule acquisitionAmount;
Rule acquisitionDate;
Rule additionAmount;
Rule additionDate;
Rule specialAmount;
Rule soldFlag;
Rule manualFlag;

} // namespace AssetEntry

enum class AssetField {
    Life,
    Rate,
    AcquisitionAmount,
    AcquisitionDate,
    Depreciation,
    AdditionAmount,
    AdditionDate,
    SpecialAmount,
    SpecialDate,
    DisposalAmount,
    DisposalDate,
    StartValue
};

struct AssetFault {
    AssetField field;
    /// Why the asset cannot be saved.
    QString message;
    /// The wording for the marked field, where it is another.
    QString hint = message;
};

/// Where the asset's cost less the input VAT that it holds, `inputVat`, lies outside what its class may hold: a
/// low-value asset, in a class at 100 %, up to 410,00 (§ 6 Abs. 2 EStG), a pool from 150,01 to 1.000,00 (§ 6 Abs. 2a
/// EStG). The limits are those of the year of the acquisition, in which the class is chosen; empty in any other year
/// and where the cost lies within. It keeps nothing from being stored: the class is the treasurer's choice.
QString outsideClassLimits(const InventarDTO& asset, int year, double inputVat);

/// Where the special depreciation of the year, with that of the years before, exceeds a fifth of the cost (§ 7g Abs. 5
/// EStG): the reason, to be confirmed before the asset is stored, since a write-down for extraordinary wear (§ 7 Abs. 1
/// Satz 7 EStG) is entered here too. Empty where it does not.
QString specialAboveItsShare(const InventarDTO& asset, int year, const PartsSold& partsSold);

/// All that keeps the asset from being stored, in the order in which it is to be reported. `partsSold` make up that
/// much of its `SBetrag`.
std::vector<AssetFault> faultsOf(const InventarDTO& asset, int year, const PartsSold& partsSold);
