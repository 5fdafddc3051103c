// The pages of the EÜR as the window and the printed forms show them. Page, line, wording and kind of entry of each
// field come from the template of lines (EUER_KONTO_PLAN); this adds the headings and says which fields are sums.
#pragma once

#include "domain/DTO_EUERKonto.h"

#include <array>
#include <vector>

/// The values of `EUERKontoDTO::SteuerType`: the pages 801 to 803, and the annex on interest.
inline const std::array<QString, 3> EuerPages{"ANLAGE1", "ANLAGE2", "ANLAGE3"};
inline const QString InterestAnnex = "SZE";

struct EuerField {
    enum class Entry { Fixed, ByAccounts, ByHand };

    QString kennzahl;
    int zeile = 0;
    QString wording;
    Entry entry = Entry::Fixed;
    bool isTotal = false;
    /// Of the section that begins with this field; mostly empty.
    QString heading;
};

/// In the order of the form.
std::vector<EuerField> euerFields(const QString& page);

/// The line is computed from the bookings on its accounts.
bool takesAccounts(const EUERKontoDTO& line);

/// An amount that would be written as 0,00 is left out of the document and of the printed form.
bool isBlankAmount(double amount);
