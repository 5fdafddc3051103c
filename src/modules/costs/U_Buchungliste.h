// The picker of a booking that is not yet allocated to cost centres in full.
#pragma once

#include "forms/U_CustomGridDialog.h"

class TfrmBuchungliste : public TfrmCustomGridDialog {
public:
    /// `pBuchungID` is -1 unless the result is mrOk.
    static int DoIt(int& pBuchungID);

private:
    TfrmBuchungliste();

    void dscDatenDataChange() override { btnOK->setEnabled(!cdsDaten.isEmpty()); }
};
