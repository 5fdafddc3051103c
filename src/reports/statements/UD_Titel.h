// The title page of the annual statement, with the club's logo.
#pragma once

#include "reports/U_CustomDruckForm.h"

class TfdTitel : public TfrmCustomDruckForm {
public:
    TfdTitel() : TfrmCustomDruckForm("Titel") {}

    print::Document GetDruckReport() const override;
};
