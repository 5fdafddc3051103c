// Asks for the month or quarter of a VAT pre-return, and whether it is to be printed or filed with ELSTER.
#pragma once

#include "domain/Zeitraum.h"
#include "forms/U_CustomDialog.h"

class TfrmVormeldungZeitAuswaehlen : public TfrmCustomDialog {
public:
    /// mrOk to print, ModulCode::mcVoranmeldungElster, or mrCancel.
    static int DoIt(ZeitType aZeitType, int& aZeitNr, bool& aBerichtigt);

private:
    explicit TfrmVormeldungZeitAuswaehlen(ZeitType aZeitType);

    QComboBox* listZeit = named<QComboBox>("listZeit");
    QCheckBox* chkBerichtigt = named<QCheckBox>("chkBerichtigt", "berichtigte Anmeldung");
};
