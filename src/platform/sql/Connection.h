// A Firebird database file, opened in this process. Statements are prepared once and kept; values are always bound.
#pragma once

#include "platform/Error.h"
#include "platform/Value.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace sql {

/// The values for the "?" of a statement, in order.
using Params = std::vector<Value>;

/// A statement with its values, for passing around.
struct Query {
    QString text;
    Params params;
};

/// Statements over all of `columns`, then over those of `key`, with a "?" for each.
QString insertStatement(const QString& table, const QStringList& columns);
QString updateStatement(const QString& table, const QStringList& columns, const QStringList& key);

struct Login {
    QString user = "SYSDBA";
    QString password;
};

namespace detail {
class Attachment;
class OpenStatement;
} // namespace detail

/// The rows of a query, read once from first to last: `for (const Row& row : db.query(...))`.
/// A cursor that was opened within a Transaction ends with it.
class Cursor final : public Row {
public:
    Cursor(Cursor&&) noexcept;
    ~Cursor();

    /// Moves to the next row, at first to the first; false at the end.
    bool next();
    const std::vector<ColumnInfo>& columns() const;
    Value valueAt(int column) const;
    Value value(std::string_view column) const override;

    struct Iterator {
        Cursor* cursor;
        const Cursor& operator*() const { return *cursor; }
        void operator++() { cursor = cursor->next() ? cursor : nullptr; }
        bool operator==(std::nullptr_t) const { return cursor == nullptr; }
    };
    Iterator begin() { return {next() ? this : nullptr}; }
    std::nullptr_t end() { return nullptr; }

private:
    friend class Connection;
    explicit Cursor(std::unique_ptr<detail::OpenStatement> statement);

    std::unique_ptr<detail::OpenStatement> statement;
};

/// Every failure throws an Error. Outside a Transaction each statement is committed on its own.
class Connection {
public:
    enum class Mode {
        Open,
        /// Makes a new, empty file; fails when one exists.
        Create
    };

    explicit Connection(const QString& path, const Login& login = {}, Mode mode = Mode::Open);
    ~Connection();

    /// Runs a statement that returns no rows. Returns the number of rows it changed.
    qint64 execute(const QString& text, const Params& params = {});
    Cursor query(const QString& text, const Params& params = {});
    Cursor query(const Query& query) { return this->query(query.text, query.params); }
    /// The first column of the first row; NULL when there is no row.
    Value scalar(const QString& text, const Params& params = {});

    /// The rows of a query, each turned into a value by `read(const Row&)`.
    template <class Read>
    auto list(const QString& text, const Params& params, Read read)
    {
        std::vector<std::invoke_result_t<Read, const Cursor&>> items;
        for (const Cursor& row : query(text, params))
            items.push_back(read(row));
        return items;
    }

    bool hasTable(const QString& table);
    bool hasColumn(const QString& table, const QString& column);
    bool hasGenerator(const QString& generator);

    /// Grows with every write and every rollback: whoever keeps a result can tell whether it may be stale.
    quint64 revision() const;

    /// For what lies outside the database and cannot be rolled back: runs the step once the writes so far have reached
    /// the disk, at once outside a Transaction. A rollback of the writes drops the step with them.
    void afterCommit(std::function<void()> step);

private:
    friend class Transaction;

    std::shared_ptr<detail::Attachment> attachment;
};

/// Makes everything written during its life one unit: rolled back unless committed. Within another Transaction it
/// joins that one; its own writes can still be rolled back alone, and only the outermost commit reaches the disk.
class [[nodiscard]] Transaction {
public:
    explicit Transaction(Connection& connection);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    std::shared_ptr<detail::Attachment> attachment;
};

} // namespace sql
