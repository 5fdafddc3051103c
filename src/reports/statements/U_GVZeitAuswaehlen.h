// Asks for the month or the quarter of an income statement.
#pragma once

#include "domain/Zeitraum.h"
#include "forms/U_CustomDialog.h"

#include <QButtonGroup>

class TfrmGVZeitAuswaehlen : public TfrmCustomDialog {
public:
    /// `aZeitNr` counts from 1.
    static int DoIt(ZeitType aZeitType, int& aZeitNr);

private:
    explicit TfrmGVZeitAuswaehlen(ZeitType aZeitType);

    QButtonGroup choices;
};
