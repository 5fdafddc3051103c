// The printed asset register of the EÜR, with the values that the adapter holds when it is made.
#pragma once

#include "reports/TaxFormPage.h"
#include "reports/U_CustomDruckForm.h"

class TfrmEUERInventar : public TfrmCustomDruckForm {
public:
    TfrmEUERInventar();
    print::Document GetDruckReport() const override { return taxForm({page}, print::Landscape); }

    TaxFormPage page;
};
