// Works out the amounts of a club's EÜR lines: by the rule of the field, or from the accounts assigned to the line.
// It describes one state of the books; after a write it is made anew.
#pragma once

#include "db/BookingSums.h"
#include "domain/DTO_Verein.h"

#include <map>

class EuerAmounts {
public:
    explicit EuerAmounts(VereinDTO club);

    bool isFor(const VereinDTO& other) const { return club == other; }
    /// 0 for a line that the club lacks.
    double of(int kennzahl);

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
