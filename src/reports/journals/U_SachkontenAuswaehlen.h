// Asks for one nominal account that has bookings, or one cost centre that has settlements or plans, or for all of them.
#pragma once

#include "forms/U_CustomGridDialog.h"

class TfrmSachkontoAuswaehlen : public TfrmCustomGridDialog {
public:
    enum class FormType { NominalAccounts = 1, CostCentres = 5 };

    /// `aKontoNr` comes back as -1 for all, and on cancel.
    static int DoID(FormType aFormType, int& aKontoNr);

private:
    explicit TfrmSachkontoAuswaehlen(FormType aFormType);

    bool all = false;
};
