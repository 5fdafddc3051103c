/*
 * Shows a dataset as a table and keeps the table's current row and the dataset's position in step,
 * both ways. Changes in the dataset arrive in `follow`, which resets the model when the rows
 * changed and lets `showPosition` select the current row. The user's moves arrive in
 * `currentChanged`, which moves the dataset and then shows where it really stands. The flag
 * `following` is set while the program moves the selection, so that the first path does not set
 * off the second.
 */
#include "platform/widgets/DataGrid.h"

#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/widgets/ActionBoundary.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace {

constexpr int MinimumSharedDigits = 16;
constexpr int CellPadding = 12;

} // namespace

// Keeps only the columns; cell contents are asked of the dataset when the view wants them. A
// repaint is therefore enough for a changed value, but a change of rows or columns needs `reset`.
class DataGrid::Model : public QAbstractTableModel {
public:
    Model(Dataset& dataset, QObject* parent) : QAbstractTableModel(parent), dataset(&dataset) {}

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() || !dataset ? 0 : dataset->count();
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(columns.size()); }

    QVariant data(const QModelIndex& cell, int role) const override
    try {
        const std::string& field = columns[cell.column()].field;
        if (dataset && role == Qt::DisplayRole)
            return dataset->displayTextAt(cell.row(), field);
        // A cell is aligned by the kind of its own value, its title by the kind of the column.
        if (dataset && role == Qt::TextAlignmentRole)
            return alignment(dataset->valueAt(cell.row(), field).kind());
        return {};
    } catch (const std::exception& error) {
        // This runs while painting, where no message box can open.
        Log::error(errorText(error));
        return role == Qt::DisplayRole ? QVariant("#Fehler") : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Vertical)
            return role == Qt::DisplayRole && dataset && section == dataset->position() ? "►" : QVariant();
        const GridColumn& column = columns[section];
        if (role == Qt::TextAlignmentRole)
            return alignment(dataset && dataset->hasField(column.field) ? dataset->field(column.field).kind
                                                                        : Value::Kind::Text);
        return role == Qt::DisplayRole ? column.title : QVariant();
    }

    // The change runs between the two calls, so views do not read columns that are being replaced.
    // A reset loses the current cell, which is why callers go on to `showPosition`.
    void reset(const std::function<void()>& change = [] {})
    {
        beginResetModel();
        change();
        endResetModel();
    }

    std::vector<GridColumn> columns;

private:
    static int alignment(Value::Kind kind)
    {
        const bool number = kind == Value::Kind::Integer || kind == Value::Kind::Number;
        return int(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }

    QPointer<Dataset> dataset;
};

DataGrid::DataGrid(Dataset& source) : dataset(&source), rows(new Model(source, this))
{
    setModel(rows);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    // Tab leaves the grid for the next control instead of moving from cell to cell.
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(ScrollPerPixel);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Lets the row height set next go below the minimum of the style.
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 7);
    verticalHeader()->setFixedWidth(fontMetrics().height() + 8);
    // A click on a title must not select the column, which would move the cursor.
    disconnect(horizontalHeader(), SIGNAL(sectionPressed(int)), this, nullptr);
    disconnect(horizontalHeader(), SIGNAL(sectionEntered(int)), this, nullptr);

    source.watch(this, [this](const Dataset::Change& change) { follow(change); });
}

void DataGrid::setColumns(std::vector<GridColumn> columns)
{
    rows->reset([&] { rows->columns = std::move(columns); });
    for (int i = 0; i < std::ssize(rows->columns); ++i) {
        // With digits 8 pixels wide, a width of 10 gives 10 * 8 + 12 = 92 pixels, or more if the
        // title needs it. Columns of width 0 get a provisional width here, which `shareWidth`
        // replaces.
        const int digits = columnInfo(i).width * fontMetrics().horizontalAdvance('0') + CellPadding;
        setColumnWidth(i, std::max(digits, horizontalHeader()->sectionSizeHint(i)));
    }
    shareWidth();
    showPosition();
}

const GridColumn& DataGrid::columnInfo(int index) const
{
    return rows->columns.at(index);
}

std::vector<int> DataGrid::markedRows() const
{
    std::vector<int> positions;
    // The positions come as the selection model lists them, which need not be in row order. An
    // empty dataset without marks gives an empty list.
    for (const QModelIndex& cell : selectionModel()->selectedRows())
        positions.push_back(cell.row());
    if (positions.empty() && dataset && !dataset->isEmpty())
        positions.push_back(dataset->position());
    return positions;
}

void DataGrid::follow(const Dataset::Change& change)
{
    if (change.kind == Dataset::Change::Rows) {
        const QScopedValueRollback guard(following, true);
        // The reset would lose the scroll position. `updateGeometries` has to come before it is
        // restored, because the scroll bar limits a value to its current range.
        const int firstShown = verticalScrollBar()->value();
        rows->reset();
        updateGeometries();
        verticalScrollBar()->setValue(firstShown);
    }
    // A changed field moves nothing, so the repaint below is enough.
    if (change.kind != Dataset::Change::Field)
        showPosition();
    viewport()->update();
}

void DataGrid::showPosition()
{
    if (!dataset)
        return;
    const QScopedValueRollback guard(following, true);
    // Keeps the user's column, so the table does not jump sideways. Without a current cell the
    // column is -1, and the first one is taken.
    const QModelIndex cell = rows->index(dataset->position(), std::max(0, currentIndex().column()));
    // Where the user has moved the cursor, Qt sees to the marks.
    if (selectionMode() == SingleSelection || cell != currentIndex())
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(cell);
    // The arrow beside the current row is drawn by the header, which has to be repainted when the
    // position moves.
    verticalHeader()->viewport()->update();
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (following || !dataset)
        return;
    // While a row is edited the dataset stays put, and `showPosition` takes the selection back: a
    // click on row 7 while row 3 is edited ends on row 3. The same happens when `moveTo` fails,
    // since `runAction` returns normally.
    if (current.isValid() && !dataset->isEditing())
        runAction([&] { dataset->moveTo(current.row()); });
    showPosition();
}

QItemSelectionModel::SelectionFlags DataGrid::selectionCommand(const QModelIndex& cell, const QEvent* event) const
{
    // Without marking, only the dataset's cursor selects, so the two cannot part.
    return selectionMode() == SingleSelection ? QItemSelectionModel::NoUpdate
                                              : QTableView::selectionCommand(cell, event);
}

void DataGrid::keyPressEvent(QKeyEvent* event)
{
    // Stays false if the handler fails, and the key then goes on to the table.
    bool used = false;
    if (OnKeyDown)
        runAction([&] { used = OnKeyDown(*event); });
    if (used)
        return;
    // QTableView would move within the row; here the keys go to the first and last row. Without
    // rows the index is invalid, and `currentChanged` does not move the dataset for it.
    if (const bool home = event->key() == Qt::Key_Home; home || event->key() == Qt::Key_End)
        setCurrentIndex(rows->index(home ? 0 : rows->rowCount({}) - 1, 0));
    else
        QTableView::keyPressEvent(event);
}

void DataGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    shareWidth();
    // A lower grid may have hidden the current row; this scrolls it back into view.
    showPosition();
}

void DataGrid::shareWidth()
{
    std::vector<int> sharing;
    // Fixed columns count with their present width, including what the user has dragged. With 800
    // pixels and fixed columns of 200 and 240, two sharing columns get 360 / 2 = 180 each.
    int left = viewport()->width();
    for (int i = 0; i < std::ssize(rows->columns); ++i) {
        if (columnInfo(i).width == 0)
            sharing.push_back(i);
        else
            left -= columnWidth(i);
    }
    for (const int i : sharing) {
        // When little or nothing is left, even a negative rest, this least width holds, and the
        // table scrolls sideways.
        const int least = std::max(MinimumSharedDigits * fontMetrics().horizontalAdvance('0'),
                                   horizontalHeader()->sectionSizeHint(i));
        setColumnWidth(i, std::max(least, left / int(sharing.size())));
    }
}
