// A month, a quarter or the whole of a club year: the period of a report or a return.
#pragma once

#include <QDate>
#include <QStringList>

enum class ZeitType { Month = 1, Quarter = 2, Year = 3 };

struct Zeitraum {
    ZeitType type;
    /// The month or quarter, from 1; 1 for the year.
    int nr;
    /// Both days count.
    QDate begin;
    QDate end;

    bool operator==(const Zeitraum&) const = default;
};

inline Zeitraum ComputeZeitraum(int year, ZeitType type, int nr = 1)
{
    if (type == ZeitType::Year)
        return {type, 1, {year, 1, 1}, {year, 12, 31}};
    const int months = type == ZeitType::Quarter ? 3 : 1;
    const QDate begin(year, (nr - 1) * months + 1, 1);
    return {type, nr, begin, begin.addMonths(months).addDays(-1)};
}

/// The entries of a list to choose the number from; none for the year.
inline QStringList periodNames(ZeitType type)
{
    switch (type) {
    case ZeitType::Month:
        return {"01 Januar", "02 Februar", "03 März",      "04 April",   "05 Mai",      "06 Juni",
                "07 Juli",   "08 August",  "09 September", "10 Oktober", "11 November", "12 Dezember"};
    case ZeitType::Quarter: return {"1. Quartal", "2. Quartal", "3. Quartal", "4. Quartal"};
    case ZeitType::Year: break;
    }
    return {};
}
