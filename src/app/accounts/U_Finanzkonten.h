// The door to bookkeeping: chooses the cash or bank account to book on, and opens and closes such accounts.
#pragma once

#include "forms/U_CustomGridDialog.h"

class TfrmFinanzkonten : public TfrmCustomGridDialog {
public:
    /// mcBuchhaltung when an opened account was chosen, which `aFKontoNr` then holds.
    static int DoIt(int& aFKontoNr);

private:
    TfrmFinanzkonten();

    void dscDatenDataChange() override;
    void btnOKClick() override;
    void btnEroeffnenClick();
    void btnSchliessenClick();
    void btnKontenplanClick();

    int nummer() const { return cdsDaten.integer("NUMMER"); }
    bool isOpened() const { return cdsDaten.text("STATUS").isEmpty(); }

    TQIRButton* btnKontenplan = button(
        "btnKontenplan", "&Kontenplan", [this] { btnKontenplanClick(); }, "accounts");
    TQIRButton* btnEroeffnen = button(
        "btnEroeffnen", "Konto &eröffnen", [this] { btnEroeffnenClick(); }, "bank");
    TQIRButton* btnSchliessen = button(
        "btnSchliessen", "Konto &schließen", [this] { btnSchliessenClick(); }, "bank");
};
