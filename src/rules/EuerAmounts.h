// Works out the amounts of a club's EÜR lines: by the rule of the field, or from the accounts assigned to the line.
// It describes one state of the books; after a write it is made anew.
#pragma once

#include "db/BookingSums.h"
#include "domain/DTO_Verein.h"

#include <map>

/// The line of the input VAT, which counts the tax of all accounts and the expenses of none.
inline const QString InputTaxKennzahl = "6005001";

class EuerAmounts {
public:
    explicit EuerAmounts(VereinDTO club);

    bool isFor(const VereinDTO& other) const { return club == other; }
    /// 0 for a line that the club lacks.
    double of(int kennzahl);
    /// What a line would come to if it were stored like this.
    double ofChanged(const EUERKontoDTO& line) { return compute(line.Kennzahl.toInt(), line); }

private:
    double compute(int kennzahl, const EUERKontoDTO& line);
    std::optional<double> incomeRule(int kennzahl, const EUERKontoDTO& line);
    std::optional<double> depreciationRule(int kennzahl) const;
    std::optional<double> totalRule(int kennzahl);
    double fromAccounts(const EUERKontoDTO& line) const;
    /// The lines added up; a negative number subtracts its line.
    double total(const std::vector<int>& terms);

    VereinDTO club;
    /// 1 for each sphere that the master data count.
    PerSphere<int> counted;
    std::map<int, EUERKontoDTO> lines;
    std::vector<EUERKontoMapDTO> assignments;
    std::map<int, double> known;
};
