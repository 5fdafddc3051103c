// A dataset's grid in a group box, with buttons to step through the rows and to search. A click on a column's title
// sorts by it, descending and ascending in turn.
#pragma once

#include "forms/Widgets.h"
#include "platform/widgets/DataGrid.h"

class TfraGrid : public QWidget {
public:
    explicit TfraGrid(Dataset& dataset);

    void setColumns(const QString& title, std::vector<GridColumn> columns);

    /// Runs for a double click on a row.
    std::function<void()> OnDblClick;

    DataGrid* dbgDaten;
    QGroupBox* grbGrid;
    /// The window that embeds the frame says what it does.
    TQIRSpeedButton* btnSuchen;

private:
    bool fDescending = true;
};
