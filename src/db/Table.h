// What every table of a club's data can do: get, list, insert, update, delete and draw IDs. A DAO is a Table and the
// few queries that are its own. Conditions are SQL with "?" for their values and never need to name the club.
#pragma once

#include "platform/sql/Connection.h"

#include <functional>
#include <optional>
#include <span>

/// Collects what a row writer sets. The writers name their columns with literals, so the names outlive the row.
struct CollectedRow final : WritableRow {
    void set(std::string_view column, Value value) override;
    Value at(const QString& column) const;
    QStringList names() const;

    std::vector<std::string_view> columns;
    sql::Params values;

private:
    std::size_t next = 0;
};

/// The generator from which a club draws the IDs of a table.
QString generatorName(const QString& table, int pVereinID);

/// The part of a Table that does not depend on the entity's type.
class ClubRows {
public:
    /// `key` names the columns that tell a club's rows apart.
    ClubRows(sql::Connection& db, QString name, QStringList key) : db(db), name(std::move(name)), key(std::move(key)) {}

    void deleteAll(int pVereinID) { remove(pVereinID, {}, {}); }
    void deleteByID(int pVereinID, int pID) { remove(pVereinID, "ID = ?", {pID}); }
    void remove(int pVereinID, const QString& condition, const sql::Params& params);
    /// The next free ID of the club. IDs that are drawn and not used are not handed out again.
    int getID(int pVereinID);

protected:
    sql::Connection& db;

    /// An aggregate over the club's rows, such as "SUM(BETRAG)".
    Value aggregate(int pVereinID, const QString& expression, const QString& condition = {},
                    const sql::Params& params = {}) const;
    /// The different values of a column, ascending.
    std::vector<int> distinct(int pVereinID, const QString& column, const QString& condition = {},
                              const sql::Params& params = {}) const;

    /// Fills the row of the entity with this index.
    using Writer = std::function<void(std::size_t index, WritableRow& row)>;

    sql::Cursor select(int pVereinID, const QString& condition, const sql::Params& params, const QString& order) const;
    void insertRows(std::size_t count, const Writer& write);
    void updateRows(std::size_t count, const Writer& write);
    /// Moves the club's generator up to its highest ID, if it stands below.
    void alignGenerator(int pVereinID);
    bool hasIDs() const { return key == QStringList{"ID"}; }

private:
    QString name;
    QStringList key;
};

template <class Entity>
class Table : public ClubRows {
public:
    using Read = Entity (*)(const Row&);
    using Write = void (*)(int pVereinID, const Entity&, WritableRow&);

    Table(sql::Connection& db, QString name, Read read, Write write, QStringList key = {"ID"})
        : ClubRows(db, std::move(name), std::move(key)), read(read), write(write)
    {
    }

    std::optional<Entity> get(int pVereinID, int pID) const { return find(pVereinID, "ID = ?", {pID}); }

    /// The first row, in the order of the key, that meets the condition.
    std::optional<Entity> find(int pVereinID, const QString& condition, const sql::Params& params) const
    {
        sql::Cursor rows = select(pVereinID, condition, params, {});
        return rows.next() ? std::optional(read(rows)) : std::nullopt;
    }

    /// Without an order, in the order of the key.
    std::vector<Entity> list(int pVereinID, const QString& condition = {}, const sql::Params& params = {},
                             const QString& order = {}) const
    {
        std::vector<Entity> entities;
        for (const Row& row : select(pVereinID, condition, params, order))
            entities.push_back(read(row));
        return entities;
    }

    /// The entity brings its ID, drawn with getID().
    void insert(int pVereinID, const Entity& entity)
    {
        insertRows(1, [&](std::size_t, WritableRow& row) { write(pVereinID, entity, row); });
    }

    /// All or none. The entities may bring IDs from elsewhere: getID() goes on after the highest, or after the last one
    /// drawn where that is higher.
    void insert(int pVereinID, std::span<const Entity> entities)
    {
        insertRows(entities.size(), [&](std::size_t i, WritableRow& row) { write(pVereinID, entities[i], row); });
        if (!entities.empty() && hasIDs())
            alignGenerator(pVereinID);
    }

    /// Does nothing when the row does not exist.
    void update(int pVereinID, const Entity& entity) { update(pVereinID, std::span(&entity, 1)); }

    void update(int pVereinID, std::span<const Entity> entities)
    {
        updateRows(entities.size(), [&](std::size_t i, WritableRow& row) { write(pVereinID, entities[i], row); });
    }

    /// The same for entities that carry their club. Those of a list all belong to one.
    void insert(const Entity& entity) { insert(entity.VereinID, entity); }
    void insert(std::span<const Entity> entities) { insert(clubOf(entities), entities); }
    void update(const Entity& entity) { update(entity.VereinID, entity); }
    void update(std::span<const Entity> entities) { update(clubOf(entities), entities); }

private:
    static int clubOf(std::span<const Entity> entities) { return entities.empty() ? -1 : entities.back().VereinID; }

    Read read;
    Write write;
};
