/*
 * Turns the collected conditions into one SELECT over BUCHUNG and answers it from a cache where it
 * can. Statement text and parameters together form the cache key, so equal sums share a result.
 * The public methods differ in how they group the rows, and return copies of what the cache holds.
 */
#include "db/Sum.h"

#include "db/DAOFactory_DBX.h"

namespace {

/// The result of a statement, kept until the next write. `read` adds one row to it.
template <class Result, class Read>
const Result& cached(const QString& statement, const sql::Params& params, Read read)
{
    // Each instantiation has its own map and revision, so `run` and `rowsOf` never mix results. A
    // returned reference survives later insertions, but not the clearing after a write.
    static std::map<std::pair<QString, sql::Params>, Result> results;
    static quint64 revision = 0;
    // Stores the current revision and compares the previous one with it in one step.
    if (std::exchange(revision, database().revision()) != database().revision())
        results.clear();
    if (const auto known = results.find({statement, params}); known != results.end())
        return known->second;

    // Filled apart from the map, so that a query that throws leaves no partial entry.
    Result result;
    for (const sql::Cursor& row : database().query(statement, params))
        read(result, row);
    return results[{statement, params}] = std::move(result);
}

using Groups = std::map<int, std::vector<double>>;

/// The rows of a statement whose first column is the group.
const Groups& run(const QString& statement, const sql::Params& params)
{
    return cached<Groups>(statement, params, [](Groups& groups, const sql::Cursor& row) {
        std::vector<double>& sums = groups[row.valueAt(0).toInt()];
        for (int i = 1; i < std::ssize(row.columns()); ++i)
            sums.push_back(row.valueAt(i).toDouble());
    });
}

using Rows = std::vector<std::vector<double>>;

const Rows& rowsOf(const QString& statement, const sql::Params& params)
{
    return cached<Rows>(statement, params, [](Rows& rows, const sql::Cursor& row) {
        std::vector<double>& values = rows.emplace_back();
        for (int i = 0; i < std::ssize(row.columns()); ++i)
            values.push_back(row.valueAt(i).toDouble());
    });
}

QStringList forEachSphere(const SphereSql& term)
{
    QStringList terms;
    for (const Sphere& sphere : Spheres)
        terms << term(sphere);
    return terms;
}

QString select(const QString& group, const QStringList& expressions, const QStringList& conditions)
{
    // The brackets keep an OR inside one condition from swallowing the others: (VEREIN_ID = ?) AND
    // (BETRAG > 0).
    return "SELECT " + group + ", SUM(" + expressions.join("), SUM(") + ") FROM BUCHUNG B WHERE ("
           + conditions.join(") AND (") + ')';
}

} // namespace

QString overSpheres(const SphereSql& term)
{
    return '(' + forEachSphere(term).join(" + ") + ')';
}

Sum& Sum::where(const QString& condition, const sql::Params& values)
{
    conditions << condition;
    // Values go in the order of their conditions, since each "?" is matched by position.
    params.insert(params.end(), values.begin(), values.end());
    return *this;
}

std::vector<double> Sum::of(const QStringList& expressions) const
{
    // An aggregate without GROUP BY yields one row even when no booking matches, so group 0 exists
    // and `at(0)` finds it.
    return run(select("0", expressions, conditions), params).at(0);
}

double Sum::of(const SphereSql& expression, int sphereNumber) const
{
    // The statement is the same whichever sphere is asked for, so the other three come from the
    // cache.
    return of(forEachSphere(expression))[sphereByNumber(sphereNumber).index()];
}

std::map<int, std::vector<double>> Sum::groupedBy(const QString& column, const QStringList& expressions) const
{
    return run(select(column, expressions, conditions) + " GROUP BY 1", params);
}

std::vector<std::vector<double>> Sum::rowsBy(const QStringList& columns, const QStringList& expressions) const
{
    return rowsOf(select(columns.join(", "), expressions, conditions) + " GROUP BY " + columns.join(", "), params);
}
