// The base of every report. A report works out its figures as plain data when it is made, and lays them out as pages
// when asked. See docs/reports.md.
#pragma once

#include "db/DAOFactory_DBX.h"
#include "domain/ClubInWork.h"
#include "domain/Zeitraum.h"
#include "platform/Decimal.h"
#include "platform/GermanFormat.h"
#include "platform/print/Document.h"

#include <span>

struct Period {
    Period(QDate begin, QDate end) : begin(begin), end(end) {}
    Period(const Zeitraum& zeitraum) : Period(zeitraum.begin, zeitraum.end) {}

    QDate begin;
    QDate end;

    /// "01.02.2013 - 28.02.2013"
    QString text() const { return formatDate(begin) + " - " + formatDate(end); }
};

/// The year of the club in work.
Period clubYear();
/// "monatlich", "vierteljährlich" or "jährlich".
QString zeitName(ZeitType kind);

class TfrmCustomDruckForm {
public:
    virtual ~TfrmCustomDruckForm() = default;

    /// The pages do not refer to the report, and may outlive it.
    virtual print::Document GetDruckReport() const = 0;
    /// The title as the name of a printed document or PDF file: without runs of blanks, without the empty parts that
    /// some titles leave between their dashes, and without path separators.
    QString documentName() const;

    const QString FTitel;
    const Period period;

protected:
    explicit TfrmCustomDruckForm(QString aTitel, Period period = clubYear()) : FTitel(std::move(aTitel)), period(period)
    {
    }
};

/// "dd.MM.yy", for the lines of journals.
inline QString shortDate(QDate date)
{
    return formatDate(date).remove(6, 2);
}

/// The runs of neighbouring rows that have the same key.
template <class Rows, class Key>
auto groupsOf(const Rows& rows, Key key)
{
    std::vector<std::span<const std::ranges::range_value_t<Rows>>> groups;
    for (auto first = rows.begin(); first != rows.end();) {
        const auto end = std::find_if(
            first, rows.end(), [&](const auto& row) { return std::invoke(key, row) != std::invoke(key, *first); });
        groups.emplace_back(first, end);
        first = end;
    }
    return groups;
}

/// Adds an amount of each row, to the cent.
double sumOf(const auto& rows, auto amount)
{
    long double sum = 0;
    for (const auto& row : rows)
        sum += std::invoke(amount, row);
    return roundToCents(static_cast<double>(sum));
}
