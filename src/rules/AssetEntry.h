// What follows from entering one value of an asset, and what an asset must satisfy to be stored.
//
// Two things always hold. The acquisition amount is the acquisition value plus the year's addition less its special
// depreciation. And an asset bought in the club year carries its whole price as that year's addition.
#pragma once

#include "domain/DTO_Inventar.h"
#include "domain/DTO_Verein.h"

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

/// Where the asset's acquisition amount lies outside what its class may hold: a low-value asset, in a class at 100 %,
/// up to 410,00 (§ 6 Abs. 2 EStG), a pool from 150,01 to 1.000,00 (§ 6 Abs. 2a EStG). Empty where it lies within. It
/// keeps nothing from being stored: the class is the treasurer's choice.
QString outsideClassLimits(const InventarDTO& asset);

/// All that keeps the asset from being stored, in the order in which it is to be reported.
std::vector<AssetFault> faultsOf(const InventarDTO& asset, int year);
