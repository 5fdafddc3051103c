#include "db/Table.h"

namespace {

QString whereClub(const QString& condition)
{
    return condition.isEmpty() ? " WHERE VEREIN_ID = ?" : " WHERE VEREIN_ID = ? AND (" + condition + ')';
}

sql::Params withClub(int pVereinID, sql::Params params)
{
    params.insert(params.begin(), pVereinID);
    return params;
}

/// Runs one statement for all rows or none, with each row's values followed by those of its `whereColumns`.
void executeForRows(sql::Connection& db, std::size_t count, const auto& write, const QStringList& whereColumns,
                    const auto& statementOver)
{
    sql::Transaction transaction(db);
    CollectedRow row;
    QString statement;
    sql::Params params;
    for (std::size_t i = 0; i < count; ++i) {
        write(i, row);
        if (statement.isEmpty())
            statement = statementOver(row.names());
        params = row.values;
        for (const QString& column : whereColumns)
            params.push_back(row.at(column));
        db.execute(statement, params);
    }
    transaction.commit();
}

} // namespace

void CollectedRow::set(std::string_view column, Value value)
{
    // A list is written through one row, whose columns come in the same order each time.
    if (next >= columns.size() || columns[next] != column)
        next = std::ranges::find(columns, column) - columns.begin();
    if (next == columns.size()) {
        columns.push_back(column);
        values.emplace_back();
    }
    values[next++] = std::move(value);
}

Value CollectedRow::at(const QString& column) const
{
    return values.at(std::ranges::find(columns, column.toStdString()) - columns.begin());
}

QStringList CollectedRow::names() const
{
    QStringList list;
    for (const std::string_view column : columns)
        list << QLatin1String(column.data(), std::ssize(column));
    return list;
}

QString generatorName(const QString& table, int pVereinID)
{
    return QString("SEQ_%1_%2").arg(table).arg(pVereinID);
}

sql::Cursor ClubRows::select(int pVereinID, const QString& condition, const sql::Params& params,
                             const QString& order) const
{
    // A whole table is read along its primary key; sorting its wide rows would take longer than reading them.
    const QString byKey = (condition.isEmpty() && order.isEmpty() ? "VEREIN_ID, " : "") + key.join(", ");
    return db.query("SELECT * FROM " + name + whereClub(condition) + " ORDER BY "
                        + (order.isEmpty() ? byKey : order + ", " + byKey),
                    withClub(pVereinID, params));
}

Value ClubRows::aggregate(int pVereinID, const QString& expression, const QString& condition,
                          const sql::Params& params) const
{
    return db.scalar("SELECT " + expression + " FROM " + name + whereClub(condition), withClub(pVereinID, params));
}

std::vector<int> ClubRows::distinct(int pVereinID, const QString& column, const QString& condition,
                                    const sql::Params& params) const
{
    return db.list("SELECT DISTINCT " + column + " FROM " + name + whereClub(condition) + " ORDER BY 1",
                   withClub(pVereinID, params), [](const sql::Cursor& row) { return row.valueAt(0).toInt(); });
}

void ClubRows::insertRows(std::size_t count, const Writer& write)
{
    executeForRows(db, count, write, {},
                   [&](const QStringList& columns) { return sql::insertStatement(name, columns); });
}

void ClubRows::updateRows(std::size_t count, const Writer& write)
{
    const QStringList wholeKey = QStringList{"VEREIN_ID"} + key;
    executeForRows(db, count, write, wholeKey,
                   [&](const QStringList& columns) { return sql::updateStatement(name, columns, wholeKey); });
}

void ClubRows::remove(int pVereinID, const QString& condition, const sql::Params& params)
{
    db.execute("DELETE FROM " + name + whereClub(condition), withClub(pVereinID, params));
}

int ClubRows::getID(int pVereinID)
{
    const QString draw = "SELECT GEN_ID(" + generatorName(name, pVereinID) + ", 1) FROM RDB$DATABASE";
    const int id = db.scalar(draw).toInt();
    // Generators do not roll back: a restore that failed half way may have left this one behind the rows.
    if (db.scalar("SELECT FIRST 1 1 FROM " + name + whereClub("ID >= ?"), {pVereinID, id}).isNull())
        return id;
    alignGenerator(pVereinID);
    return db.scalar(draw).toInt();
}

void ClubRows::alignGenerator(int pVereinID)
{
    // Never back: an ID that was drawn may stand on paper already, as the number of a printed receipt.
    const qint64 highest = aggregate(pVereinID, "MAX(ID)").toInt64();
    db.scalar(QString("SELECT GEN_ID(%1, MAXVALUE(CAST(? AS BIGINT) - GEN_ID(%1, 0), 0)) FROM RDB$DATABASE")
                  .arg(generatorName(name, pVereinID)),
              {highest});
}
