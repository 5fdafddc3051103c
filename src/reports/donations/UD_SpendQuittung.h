// A donation receipt in the official wording, for money or for a gift in kind.
#pragma once

#include "domain/DTO_Spender.h"
#include "reports/U_CustomDruckForm.h"

class TfdSpendQuittung : public TfrmCustomDruckForm {
public:
    /// With `aHacken` no box is ticked, and the blanks that depend on a tick are left for the pen. Throws for a receipt
    /// that the club does not have, one whose donor's address is not whole, and one that ticks a statement whose
    /// blanks it cannot fill.
    TfdSpendQuittung(int aSpendID, bool aHacken);

    print::Document GetDruckReport() const override;

    SpendQuittungDTO receipt;
    /// The donor's name and address in one line.
    QString zuwendenden;

private:
    bool fHacken;
};

/// Before a receipt is printed on a notice that is too old for it, the user is told and asked. False: not printed.
bool confirmPrinting(int aSpendID, bool aHacken);
