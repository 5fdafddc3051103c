// The base of the list reports: the page frame with title, year, period, club and page count around flowing content.
#pragma once

#include "platform/print/Listing.h"
#include "reports/U_CustomDruckForm.h"

/// What the frame says.
struct PageFrame {
    QString title;
    Period period;
    QString clubName;
    QSizeF paper = print::Portrait;
    double points = 8;

    print::Document around(const std::function<void(print::Listing&)>& content) const;
};

class TfrmCustomDruckHeadFootForm : public TfrmCustomDruckForm {
public:
    print::Document GetDruckReport() const final;

protected:
    using TfrmCustomDruckForm::TfrmCustomDruckForm;
    using RowStyle = print::RowStyle;

    /// In portrait the content is 709 wide, in landscape 1037.
    virtual void layout(print::Listing& page) const = 0;

    QSizeF paper = print::Portrait;
    /// The size of the tables' type.
    double points = 8;
};

/// Right-aligned, and wide enough for amounts in the millions.
inline print::Column amountColumn(const QString& title, const QString& over = {}, double width = 78)
{
    return {title, width, Qt::AlignRight, over};
}
