// Asks for the account, and the month or quarter, of a financial, output-VAT or input-VAT journal.
#pragma once

#include "forms/U_CustomGridDialog.h"
#include "reports/U_CustomDruckForm.h"

#include <QComboBox>

class TfrmKontenZeitAuswahlen : public TfrmCustomGridDialog {
public:
    enum class KontoType { Financial = 1, Vat = 2, InputVat = 3 };

    /// `aKontoNr` comes back as 0 for all accounts, `aZeitNr` as 0 for the year; both as -1 on cancel.
    static int DoIt(KontoType aKontoType, ZeitType afZeit, int& aKontoNr, int& aZeitNr);

private:
    TfrmKontenZeitAuswahlen(KontoType aKontoType, ZeitType afZeit);

    bool all = false;
    QComboBox* cmbZeit = named<QComboBox>("cmbZeit");
};
