// The figures of a VAT pre-return. One table of Kennzahlen yields them for the ELSTER document and the printed form.
#pragma once

#include "domain/Zeitraum.h"

#include <vector>

constexpr int NoKennzahl = 0;

/// A row of the form. Its amounts have the signs that the form wants: purchases and input tax are normally positive.
struct VatRow {
    /// A row at a fixed rate has no Kennzahl for its tax, which the tax office works out.
    int baseKz = NoKennzahl;
    int taxKz = NoKennzahl;
    /// In percent; 0 where the form names none.
    double fixedRate = 0;
    double base = 0;
    double tax = 0;
    /// What is owed after this row and all before it.
    double runningTotal = 0;

    /// The base in whole euros, its cents cut off towards zero: what the document sends and the printed form shows.
    /// The tax office works out the tax of a row at a fixed rate from this base, so a base rounded up would declare
    /// more tax than was charged.
    std::int64_t wholeBase() const;
    /// Whether the return names the row: its base or its tax has a cent. The document sends it and the printed form
    /// fills it, its base then even where no whole euro is left of it, so that paper and transmission add up alike.
    bool isDeclared() const;
};

struct VatReturn {
    /// All rows, in the order of the form.
    std::vector<VatRow> rows;

    /// The row that has this Kennzahl.
    const VatRow& row(int kz) const;
    /// Kennzahl 83; negative for a refund.
    double total() const { return rows.back().runningTotal; }
};

VatReturn computeVatReturn(int pVereinID, const Zeitraum& period);
