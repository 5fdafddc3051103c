// Lets the user type what one booking puts into the VAT pre-return.
#pragma once

#include "forms/U_CustomDialog.h"
#include "rules/booking/Split.h"

class TfrmAuslaendischBuchung final : public TfrmCustomDialog {
public:
    /// The values change only with mrOk. Without `pShowUstBetrag` the VAT cannot be typed.
    static int DoIt(VatReturnValues& values, bool pShowUstBetrag);

private:
    TfrmAuslaendischBuchung(const VatReturnValues& values, bool pShowUstBetrag);

    void btnOKClick() override;

    /// Read on OK, while a field that holds no amount can still be corrected.
    VatReturnValues entered;

    TQIREdit* EditBemessungsgrundlage = named<TQIREdit>("EditBemessungsgrundlage");
    TQIREdit* EditUst = named<TQIREdit>("EditUst");
    TQIREdit* editVorst = named<TQIREdit>("editVorst");
    EntryField* editUstIdNr = named<EntryField>("editUstIdNr");
    QCheckBox* chbMauelle = named<QCheckBox>("chbMauelle", "Daten vom Benutzer geändert!");
};
