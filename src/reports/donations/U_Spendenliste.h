// Asks which donation receipt is to be printed.
#pragma once

#include "forms/U_CustomGridDialog.h"

class TfrmSpendenliste : public TfrmCustomGridDialog {
public:
    /// `aHacken` is the setting that leaves the ticks to the pen.
    static int DoIt(int& aSpendID, bool& aHacken);

private:
    TfrmSpendenliste();

    void dscDatenDataChange() override { btnOK->setEnabled(!cdsDaten.isEmpty()); }
};
