#include "db/Table.h"

namespace {

/// Collects what a row writer sets. The writers name their columns with literals, so the names outlive the row.
struct CollectedRow final : WritableRow {
    void set(std::string_view column, Value value) override
    {
        if (const auto known = std::ranges::find(columns, column); known != columns.end()) {
            values[known - columns.begin()] = std::move(value);
        } else {
            columns.push_back(column);
            values.push_back(std::move(value));
        }
    }

    Value at(const QString& column) const
    {
        return values.at(std::ranges::find(columns, column.toStdString()) - columns.begin());
    }

    QStringList names() const
    {
        QStringList list;
        for (const std::string_view column : columns)
            list << QLatin1String(column.data(), std::ssize(column));
        return list;
    }

    std::vector<std::string_view> columns;
    sql::Params values;
};

QString whereClub(const QString& condition)
{
    return condition.isEmpty() ? " WHERE VEREIN_ID = ?" : " WHERE VEREIN_ID = ? AND (" + condition + ')';
}

sql::Params withClub(int pVereinID, sql::Params params)
{
    params.insert(params.begin(), pVereinID);
    return params;
}

} // namespace

QString generatorName(const QString& table, int pVereinID)
{
    return QString("SEQ_%1_%2").arg(table).arg(pVereinID);
}

sql::Cursor ClubRows::select(int pVereinID, const QString& condition, const sql::Params& params,
                             const QString& order) const
{
    const QString byKey = key.join(", ");
    return db.query("SELECT * FROM " + name + whereClub(condition) + " ORDER BY "
                        + (order.isEmpty() ? byKey : order + ", " + byKey),
                    withClub(pVereinID, params));
}

void ClubRows::insertRows(std::size_t count, const Writer& write)
{
    sql::Transaction transaction(db);
    CollectedRow row;
    QString statement;
    for (std::size_t i = 0; i < count; ++i) {
        write(i, row);
        if (statement.isEmpty()) {
            const QStringList names = row.names();
            statement = QString("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(name, names.join(", "), QStringList(names.size(), "?").join(", "));
        }
        db.execute(statement, row.values);
    }
    transaction.commit();
}

void ClubRows::updateRows(std::size_t count, const Writer& write)
{
    sql::Transaction transaction(db);
    CollectedRow row;
    QString statement;
    for (std::size_t i = 0; i < count; ++i) {
        write(i, row);
        if (statement.isEmpty())
            statement = "UPDATE " + name + " SET " + row.names().join(" = ?, ") + " = ?"
                        + whereClub(key.join(" = ? AND ") + " = ?");
        sql::Params params = row.values;
        params.push_back(row.at("VEREIN_ID"));
        for (const QString& column : key)
            params.push_back(row.at(column));
        db.execute(statement, params);
    }
    transaction.commit();
}

void ClubRows::remove(int pVereinID, const QString& condition, const sql::Params& params)
{
    db.execute("DELETE FROM " + name + whereClub(condition), withClub(pVereinID, params));
}

int ClubRows::nextID(int pVereinID)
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
    const qint64 highest = db.scalar("SELECT MAX(ID) FROM " + name + whereClub({}), {pVereinID}).toInt64();
    db.scalar(QString("SELECT GEN_ID(%1, CAST(? AS BIGINT) - GEN_ID(%1, 0)) FROM RDB$DATABASE")
                  .arg(generatorName(name, pVereinID)),
              {highest});
}
