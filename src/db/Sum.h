// Builds the statement of a sum over a club's bookings from named conditions:
//
//     Sum(pVereinID).period(from, to).noInfo().finance().income().of("BETRAG")
//
// Results are kept until the next write. Sums by sphere are worked out for all four at once, so a report that asks
// sphere by sphere reads the journal once.
#pragma once

#include "domain/Sphere.h"
#include "platform/sql/Connection.h"

#include <functional>

/// An SQL expression for one sphere.
using SphereSql = std::function<QString(const Sphere&)>;

/// The four spheres' expressions added up.
QString overSpheres(const SphereSql& term);

class Sum {
public:
    explicit Sum(int pVereinID) { where("VEREIN_ID = ?", {pVereinID}); }

    Sum& where(const QString& condition, const sql::Params& values = {});
    /// Both days count.
    Sum& period(QDate from, QDate to) { return where("DATUM BETWEEN ? AND ?", {from, to}); }
    Sum& noInfo() { return where("COALESCE(IS_INFO, 0) = 0"); }
    // "+ 0" keeps the optimiser from walking an index for a condition that nearly every row meets.
    /// On a cash or bank account, not on one of the cost accounting's own.
    Sum& finance() { return where("F_KONTO_NR + 0 > 99"); }
    Sum& income() { return where("BETRAG > 0"); }
    Sum& expense() { return where("BETRAG < 0"); }
    /// Counter accounts from `first` up, without the opening balance.
    Sum& counterFrom(int first) { return where("G_KONTO_NR + 0 >= ? AND G_KONTO_NR <> 999", {first}); }
    Sum& counter(int number) { return where("G_KONTO_NR = ?", {number}); }
    Sum& taxAccount(int number) { return where("S_KONTO_NR = ?", {number}); }

    /// The sum of each expression; 0 without rows.
    std::vector<double> of(const QStringList& expressions) const;
    double of(const QString& expression) const { return of(QStringList{expression}).front(); }
    double of(const SphereSql& expression, int sphereNumber) const;
    /// The same per value of a column.
    std::map<int, std::vector<double>> groupedBy(const QString& column, const QStringList& expressions) const;
    /// The same per combination of the values of several columns: in each row their values, then the sums.
    std::vector<std::vector<double>> rowsBy(const QStringList& columns, const QStringList& expressions) const;

private:
    QStringList conditions;
    sql::Params params;
};
