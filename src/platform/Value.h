// One value of a table cell or of an SQL parameter, and the named access to a row of such values.
#pragma once

#include <QDate>
#include <QString>

#include <compare>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

template <class T>
concept WholeNumber = std::integral<T> || std::is_enum_v<T>;

/// NULL, a whole number, a decimal number, a text or a date. Reading it as another kind converts it under the German
/// formats; NULL and whatever does not convert read as 0, empty text or no date.
class Value {
public:
    enum class Kind { Null, Integer, Number, Text, Date };

    Value() = default;
    Value(WholeNumber auto value) : data(static_cast<qint64>(value)) {}
    Value(double value) : data(value) {}
    Value(QString value) : data(std::move(value)) {}
    Value(const char* value) : data(QString(value)) {}
    /// No date is NULL.
    Value(QDate value);

    Kind kind() const { return static_cast<Kind>(data.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    qint64 toInt64() const;
    int toInt() const;
    double toDouble() const;
    QString toString() const;
    QDate toDate() const;

    /// NULL comes first; numbers compare by value whatever their kind, texts by their code points.
    friend std::weak_ordering operator<=>(const Value& a, const Value& b);
    friend bool operator==(const Value& a, const Value& b) { return std::is_eq(a <=> b); }

private:
    std::variant<std::monostate, qint64, double, QString, QDate> data;
};

/// What a query or a dataset says about one of its columns.
struct ColumnInfo {
    QString name;
    Value::Kind kind = Value::Kind::Text;
    /// The most characters of a text; 0 for no limit.
    int maxLength = 0;
    /// The decimals that a number keeps; 0 for floating point.
    int decimals = 0;
    bool required = false;
};

/// The current row of a query or a dataset. Columns are named in capitals; an unknown name throws.
class Row {
public:
    virtual Value value(std::string_view column) const = 0;

    bool isNull(std::string_view column) const { return value(column).isNull(); }
    int integer(std::string_view column) const { return value(column).toInt(); }
    double number(std::string_view column) const { return value(column).toDouble(); }
    QString text(std::string_view column) const { return value(column).toString(); }
    QDate date(std::string_view column) const { return value(column).toDate(); }

protected:
    ~Row() = default;
};

/// A row that is being filled.
class WritableRow {
public:
    virtual void set(std::string_view column, Value value) = 0;

protected:
    ~WritableRow() = default;
};

/// Finds columns by name. Callers mostly ask in the order of the columns, so the search starts after the last hit.
class ColumnIndex {
public:
    void add(const QString& name) { names.push_back(name.toStdString()); }
    /// -1 when there is no such column.
    int find(std::string_view name) const;
    /// Throws when there is no such column.
    int at(std::string_view name) const;

private:
    std::vector<std::string> names;
    mutable std::size_t next = 0;
};
