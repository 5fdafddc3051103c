#include "forms/F_Grid.h"

#include <QHeaderView>

namespace {

TQIRSpeedButton* toolButton(const char* name, const char* glyphName, const QString& hint,
                            std::function<void()> onClick = {})
{
    TQIRSpeedButton* made = speedButton(name, {}, std::move(onClick));
    made->setGlyph(glyph(glyphName));
    made->setToolTip(hint);
    return made;
}

} // namespace

TfraGrid::TfraGrid(Dataset& dataset)
    : dbgDaten(named<DataGrid>("dbgDaten", dataset)), btnSuchen(toolButton("btnSuchen", "search", "Suchen"))
{
    btnSuchen->setShortcut(QKeySequence::Find);
    const auto step = [&dataset](int rows) {
        return [&dataset, rows] {
            if (!dataset.isEditing())
                dataset.moveTo(dataset.position() + rows);
        };
    };
    QWidget* panUpDown =
        panel("panUpDown", column({toolButton("sbtUP", "up", "Vorige Zeile", step(-1)),
                                   toolButton("sbtDown", "down", "Nächste Zeile", step(1)), btnSuchen, stretch}));
    grbGrid = group("grbGrid", {}, row({{dbgDaten, 1}, panUpDown}));
    setLayout(row({grbGrid}));
    layout()->setContentsMargins(0, 0, 0, 0);

    connect(dbgDaten->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, &dataset](int column) {
        if (!dataset.isEditing())
            runAction(
                [&] { dataset.sort(dbgDaten->columnInfo(column).field, std::exchange(fDescending, !fDescending)); });
    });
    onAction(dbgDaten, &QTableView::doubleClicked, [this, &dataset] {
        if (OnDblClick && !dataset.isEditing())
            OnDblClick();
    });
}

void TfraGrid::setColumns(const QString& title, std::vector<GridColumn> columns)
{
    grbGrid->setTitle(title);
    dbgDaten->setColumns(std::move(columns));
}
