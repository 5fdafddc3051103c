// The VAT pre-return on two pages. Unlike the ELSTER document, the paper form cuts its bases to whole euros.
#pragma once

#include "elster/VatReturn.h"
#include "reports/U_CustomDruckForm.h"

class TfdUSteuerVoranmeldung : public TfrmCustomDruckForm {
public:
    TfdUSteuerVoranmeldung(bool aBerichtigt, const Zeitraum& zeitraum);
    print::Document GetDruckReport() const override;

    const bool fBerichtigt;
    const Zeitraum zeitraum;
    const VatReturn figures;
};
