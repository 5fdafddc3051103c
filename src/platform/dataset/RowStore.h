// The rows of a dataset, kept column by column: eight bytes a number or date, so that 100,000 rows stay small.
#pragma once

#include "platform/Value.h"

#include <vector>

class RowStore {
public:
    void reset(const std::vector<ColumnInfo>& columns);
    /// Adds a row of NULLs and returns its index.
    int addRow();

    Value get(int row, int column) const;
    void set(int row, int column, const Value& value);

private:
    struct Column {
        Value::Kind kind;
        /// NaN is NULL; a date is its Julian day.
        std::vector<double> numbers;
        /// A null string is NULL.
        std::vector<QString> texts;
    };

    std::vector<Column> columns;
    int rows = 0;
};
