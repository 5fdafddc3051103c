// The asset register of the EÜR (Anlage AVEÜR) as a table: which classes of assets each row sums, and the ELSTER
// field of each of its cells.
#pragma once

#include "domain/Accounts.h"
#include "domain/DTO_Inventar.h"

#include <array>
#include <vector>

struct AssetColumn {
    const char* caption;
    double InventarDTO::*amount;
};

inline constexpr std::array<AssetColumn, 7> AssetColumns{{{"Anschaffungs- kosten", &InventarDTO::ABetrag},
                                                          {"Buchwert zu Beginn", &InventarDTO::BBetrag},
                                                          {"Zugänge", &InventarDTO::ZBetrag},
                                                          {"Sonder - AfA ", &InventarDTO::SBetrag},
                                                          {"AfA", &InventarDTO::Abschreibung},
                                                          {"Abgänge", &InventarDTO::VBetrag},
                                                          {"Buchwert am Ende", &InventarDTO::EBetrag}}};

struct AssetRow {
    /// A `Group` is a whole group in one row; a `Hidden` row is computed, but stands on no page.
    enum Kind { Heading, Item, Group, Total, Hidden };

    Kind kind;
    QString caption;
    std::vector<AccountRange> classes;
    /// By column; 0 where the row has no field.
    std::array<int, AssetColumns.size()> fields{};
    /// The year of the pool (Sammelposten) that the row sums, in place of its classes.
    int poolYear = 0;

    bool covers(const InventarDTO& asset) const;
};

/// The rows of a club year. The pools (Sammelposten) are those of the year and of the four before it, which are not
/// written off yet; their total takes every pool.
std::vector<AssetRow> assetRegister(int year);
