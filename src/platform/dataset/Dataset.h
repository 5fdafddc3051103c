// The rows of a query in memory, with a cursor and an edit state: what a window's grid and entry fields show.
//
// While a row is being edited or inserted, the changes lie in a buffer and the cursor cannot move. A window reads the
// buffer as a Row, stores it through a business object and refreshes.
#pragma once

#include "platform/dataset/RowStore.h"
#include "platform/sql/Connection.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <optional>
#include <set>

class Dataset final : public QObject, public Row, public WritableRow {
public:
    enum class State { Inactive, Browse, Edit, Insert };
    using Format = std::function<QString(double)>;

    /// `key` names the column that tells the rows apart. Without such a column, a refresh keeps the position.
    explicit Dataset(sql::Connection& db, QObject* owner = nullptr, std::string key = "ID");

    // Setting up

    /// Asked for the statement whenever the rows are read.
    void setQuery(std::function<sql::Query()> query);
    /// For a long and wide list: reads only the key and these columns of all rows, and the rest of a row when it is
    /// first asked for.
    void readOnDemand(std::vector<std::string> columnsOfAllRows) { readAtOnce = std::move(columnsOfAllRows); }
    /// A field that is worked out from the others each time it is read.
    void addCalculated(const QString& name, std::function<Value(const Row&)> calculate,
                       Value::Kind kind = Value::Kind::Text);
    /// A field that translates `keyField` through a query of two columns, key and result. It is read with the rows.
    void addLookup(const QString& name, const std::string& keyField, std::function<sql::Query()> query);
    /// Columns that are NOT NULL are required by themselves.
    void setRequired(const QString& name, bool required = true);
    /// How decimal numbers are shown, unless a field has a format of its own.
    void setNumberFormat(Format format);
    void setFormat(const QString& name, Format format);

    // Reading

    /// Reads the rows in the query's order and goes to the first.
    void open();
    void close();
    /// Drops a pending change, reads the rows again and stays on the same row in the same order. Nothing when closed.
    void refresh();
    /// The same for one row of a long list, which may be new, changed or gone; goes to that row. New rows come last.
    void refreshRow(const Value& keyValue);
    void refreshLookups();

    State state() const { return currentState; }
    bool isActive() const { return currentState != State::Inactive; }
    bool isEditing() const { return currentState == State::Edit || currentState == State::Insert; }

    /// A row that is being inserted counts; it stands last.
    int count() const;
    bool isEmpty() const { return count() == 0; }

    // The cursor

    /// -1 without rows.
    int position() const;
    /// Goes to the nearest row there is. Throws while a row is being edited.
    void moveTo(int position);
    void first() { moveTo(0); }
    void last() { moveTo(count() - 1); }
    void next() { moveTo(position() + 1); }
    void prior() { moveTo(position() - 1); }

    /// Goes to the first row that matches; stays and returns false when there is none.
    bool locate(const std::function<bool(const Row&)>& matches);
    bool locate(std::string_view field, const Value& value);
    /// Stays on the current row. A calculated field leaves the order as it is.
    void sort(const std::string& field, bool descending);
    /// Visits the rows without moving the cursor.
    void forEach(const std::function<void(const Row&)>& visit) const;

    // Fields

    bool hasField(std::string_view name) const { return index.find(name) >= 0; }
    const ColumnInfo& field(std::string_view name) const { return fields[index.at(name)]; }
    /// Of the current row; NULL when there is none.
    Value value(std::string_view name) const override { return valueAt(position(), name); }
    Value valueAt(int position, std::string_view name) const;
    QString displayText(std::string_view name) const { return displayTextAt(position(), name); }
    QString displayTextAt(int position, std::string_view name) const;
    /// The first required field of the current row that is empty; empty when there is none.
    QString missingField() const;

    // Editing

    /// Begins a new row of NULLs.
    void append();
    /// Begins changing the current row; throws when there is none.
    void edit();
    /// Keeps the value as the column would: rounded to its decimals. Throws for a text that is too long.
    void set(std::string_view name, Value value) override;
    /// Drops the pending change.
    void cancel();
    /// Writes the pending change to a club's table, by club and key, and refreshes.
    void applyUpdates(const QString& table);

    // Watching

    struct Change {
        enum Kind { Rows, Position, State, Field } kind;
        /// For Field: the one that was set. Calculated fields may have changed with it.
        std::string_view field = {};
    };
    /// Calls `listener` after every change, for as long as `context` lives.
    void watch(QObject* context, std::function<void(const Change&)> listener);

private:
    struct Field : ColumnInfo {
        std::function<Value(const Row&)> calculate;
        bool onDemand = false;
    };
    struct Lookup {
        std::function<sql::Query()> query;
        std::shared_ptr<std::map<Value, Value>> results;
    };
    struct Listener {
        QPointer<QObject> context;
        std::function<void(const Change&)> call;
    };
    class RowAt;

    void load();
    void loadLookups();
    void describeFields(const std::vector<ColumnInfo>& columns);
    void loadColumns(const sql::Query& all);
    sql::Cursor queryRow(const Value& keyValue) const;
    void copyRow(const sql::Cursor& source, int storedRow) const;
    Value storedValue(int storedRow, int column) const;
    void applyOrder();
    int positionOf(const Value& keyValue) const;
    void beginEditing(State state);
    void requireBrowsing() const;
    void notify(const Change& change);

    sql::Connection& db;
    std::string key;
    std::function<sql::Query()> query;
    std::vector<Field> calculatedFields;
    std::vector<Lookup> lookups;
    std::map<QString, bool> requiredOverrides;
    std::map<QString, Format> formats;
    Format numberFormat;

    /// The query's columns, then the calculated fields.
    std::vector<Field> fields;
    int storedFields = 0;
    ColumnIndex index;
    mutable RowStore store;
    std::optional<std::vector<std::string>> readAtOnce;
    /// With `readAtOnce`: the stored rows that have been read in full.
    mutable std::set<int> completeRows;
    /// The stored row that stands at each position.
    std::vector<int> order;
    std::string sortField;
    bool sortDescending = false;

    State currentState = State::Inactive;
    int cursor = -1;
    std::vector<Value> buffer;
    std::vector<Listener> listeners;
};
