// Every report of the program and where it stands in the menus. The report centre and the chooser are built from it.
#pragma once

#include "reports/U_CustomDruckForm.h"

#include <memory>

using Report = std::unique_ptr<TfrmCustomDruckForm>;
/// Asks for the report's parameters, where it has any, and makes it. None when the user cancels.
using MakeReport = std::function<Report()>;

struct CatalogueEntry {
    CatalogueEntry(QString caption, MakeReport make, std::function<bool()> isEnabled = {})
        : caption(std::move(caption)), make(std::move(make)), isEnabled(std::move(isEnabled))
    {
    }
    CatalogueEntry(QString caption, std::vector<CatalogueEntry> children)
        : caption(std::move(caption)), children(std::move(children))
    {
    }

    QString caption;
    /// Either a report, or a menu of further entries.
    MakeReport make;
    std::vector<CatalogueEntry> children;
    /// Without it, always.
    std::function<bool()> isEnabled;
};

const std::vector<CatalogueEntry>& reportCatalogue();

/// The report of that caption in the menu `aParentCaption`, or directly in one of the top menus; nullptr when there is
/// none. Accelerator marks and letter case do not count.
const CatalogueEntry* FindReportMenuItem(const QString& aCaption, const QString& aParentCaption);
