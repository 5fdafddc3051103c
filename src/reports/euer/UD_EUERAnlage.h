// The printed EÜR with its three pages, and its annex on interest (SZE). Both take their amounts from EuerBO.
#pragma once

#include "reports/TaxFormPage.h"
#include "reports/U_CustomDruckForm.h"

class TfrmEUERAnlage : public TfrmCustomDruckForm {
public:
    TfrmEUERAnlage();
    print::Document GetDruckReport() const override { return taxForm(pages); }

    std::vector<TaxFormPage> pages;
};

class TfdEUERSZE : public TfrmCustomDruckForm {
public:
    TfdEUERSZE();
    print::Document GetDruckReport() const override { return taxForm({page}); }

    TaxFormPage page;
};

/// A page of the club in work without lines, headed by its name and tax number.
TaxFormPage euerPage(const QString& annex, const QString& subtitle);
/// Where the master data leave part of the year's depreciation unshared, which the EÜR then does not count.
void addDepreciationNotice(TaxFormPage& page);
