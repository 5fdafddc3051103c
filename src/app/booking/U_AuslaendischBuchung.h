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
    VatReturnValues entered() const;

    TQIREdit* EditBemessungsgrundlage = named<TQIREdit>("EditBemessungsgrundlage");
    TQIREdit* EditUst = named<TQIREdit>("EditUst");
    TQIREdit* editVorst = named<TQIREdit>("editVorst");
    QLineEdit* editUstIdNr = named<QLineEdit>("editUstIdNr");
    QCheckBox* chbMauelle = named<QCheckBox>("chbMauelle", "Daten vom Benutzer geändert!");
};
