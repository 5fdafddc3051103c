// Asks which chart to edit: accounts, asset classes or cost centres.
#pragma once

#include "forms/U_CustomDialog.h"

class TfrmKontenverwalten : public TfrmCustomDialog {
public:
    /// `aPlanNr` comes back as mcKontenplan, mcInventarplan or mcKostenstellenplan; 0 when cancelled.
    static int DoIt(int& aPlanNr);

private:
    TfrmKontenverwalten();

    int fPlanNr = 0;
};
