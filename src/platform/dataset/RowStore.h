// The rows of a dataset, kept column by column: eight bytes a number or date, so that 100,000 rows stay small.
// A column takes room only for the pages of rows in which something was set.
#pragma once

#include "platform/Value.h"

#include <vector>

class RowStore {
public:
    void reset(const std::vector<ColumnInfo>& columns);
    /// Adds a row of NULLs and returns its index.
    int addRow() { return rows++; }

    Value get(int row, int column) const;
    void set(int row, int column, const Value& value);

private:
    template <class Cell>
    using Pages = std::vector<std::vector<Cell>>;

    struct Column {
        Value::Kind kind;
        /// NaN is NULL; a date is its Julian day.
        Pages<double> numbers;
        /// A null string is NULL.
        Pages<QString> texts;
    };

    std::vector<Column> columns;
    int rows = 0;
};
