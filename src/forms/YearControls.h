// Controls for choosing years: lists between which they are moved, and a drop-down list that also takes a typed year.
#pragma once

#include "forms/Widgets.h"

#include <QListWidget>

/// Sorted; several years can be selected.
class YearList : public QListWidget {
public:
    YearList();

    /// Selects the first.
    void setYears(const std::vector<int>& years);
    std::vector<int> years() const;

    /// The two buttons, such as ">" and ">>", that move the selected years or all of them to `target`. A double click
    /// does what the first does.
    QLayout* moveButtons(YearList* target, const QString& arrow, const char* nameOfOne, const char* nameOfAll);

private:
    void moveSelected(YearList& target);
};

class YearBox : public QComboBox {
public:
    YearBox();

    /// `shown` need not be among the years.
    void setYears(const std::vector<int>& years, int shown);
    void showYear(int year);
    /// None while the text is no number.
    std::optional<int> year() const;
};
