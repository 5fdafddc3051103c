// A read-only table over a dataset. Its selected row is the dataset's current row.
#pragma once

#include "platform/dataset/Dataset.h"

#include <QTableView>

struct GridColumn {
    std::string field;
    QString title;
    /// In digits; the title may ask for more. Columns of width 0 share what is left.
    int width = 0;
};

class DataGrid : public QTableView {
public:
    explicit DataGrid(Dataset& dataset);

    void setColumns(std::vector<GridColumn> columns);
    const GridColumn& columnInfo(int index) const;

    /// Lets the user mark several rows with Ctrl and Shift.
    void allowMarking() { setSelectionMode(ExtendedSelection); }
    /// The positions of the marked rows; without any, that of the current row.
    std::vector<int> markedRows() const;

    /// Sees every key first; returns true when it has used it.
    std::function<bool(const QKeyEvent&)> OnKeyDown;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString&) override {}
    void resizeEvent(QResizeEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex&, const QEvent*) const override;

private:
    class Model;

    void follow(const Dataset::Change& change);
    void showPosition();
    void shareWidth();

    QPointer<Dataset> dataset;
    Model* rows;
    bool following = false;
};
