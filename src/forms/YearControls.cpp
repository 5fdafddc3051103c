/*
 * Keeps years as text items and turns them back into numbers on the way out, so the widgets
 * themselves hold all the state. moveButtons() wires one list to another, and years() reads what a
 * list holds after the moves. The drop-down list gives whatever its text says, whether picked or
 * typed.
 */
#include "forms/YearControls.h"

#include "platform/GermanFormat.h"

YearList::YearList()
{
    // Items sort by their text, so the order is by year as long as the years have equally many
    // digits.
    setSortingEnabled(true);
    setSelectionMode(ExtendedSelection);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
}

void YearList::setYears(const std::vector<int>& years)
{
    clear();
    for (const int year : years)
        addItem(QString::number(year));
    setCurrentRow(0);
}

std::vector<int> YearList::years() const
{
    std::vector<int> listed;
    for (int i = 0; i < count(); ++i)
        listed.push_back(item(i)->text().toInt());
    return listed;
}

QLayout* YearList::moveButtons(YearList* target, const QString& arrow, const char* nameOfOne, const char* nameOfAll)
{
    const auto moveOne = [this, target] { moveSelected(*target); };
    const auto moveAll = [this, target] {
        selectAll();
        moveSelected(*target);
    };
    // Queued: the view still works with the clicked item when it sends the signal.
    connect(this, &QListWidget::doubleClicked, this, moveOne, Qt::QueuedConnection);
    return column({digits(button(nameOfOne, arrow, moveOne), 4), digits(button(nameOfAll, arrow + arrow, moveAll), 4)});
}

void YearList::moveSelected(YearList& target)
{
    // Example: when the last of five years, row 4, is moved, four are left and row 3 becomes
    // current. An emptied list gives -1, which selects nothing.
    const int position = currentRow();
    for (const QListWidgetItem* year : selectedItems()) {
        target.addItem(year->text());
        delete year;
    }
    // So that the button can be pressed again for the next year.
    setCurrentRow(std::min(std::max(position, 0), count() - 1), QItemSelectionModel::ClearAndSelect);
}

YearBox::YearBox()
{
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
}

void YearBox::setYears(const std::vector<int>& years, int shown)
{
    clear();
    for (const int year : years)
        addItem(QString::number(year));
    showYear(shown);
}

void YearBox::showYear(int year)
{
    // A year outside the list gives index -1, which empties the text, so the text has to be set
    // afterwards.
    setCurrentIndex(findText(QString::number(year)));
    setEditText(QString::number(year));
}

std::optional<int> YearBox::year() const
{
    return parseInteger(currentText());
}
