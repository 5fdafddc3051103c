// Picks a VAT, input-VAT, counter or nominal account.
#pragma once

#include "forms/Navigator.h"
#include "forms/U_CustomGridDialog.h"

class TfrmKontenauswaehlen : public TfrmCustomGridDialog {
public:
    /// `pKontoNr` brings what the caller's user has typed, or -1, and comes back as the choice; -1 on cancel.
    static int DoIt(AccountKind pKontoGroup, int& pKontoNr);

private:
    TfrmKontenauswaehlen(AccountKind pKontoGroup, int pKontoNr);

    void dscDatenDataChange() override;
    void btnOKClick() override;
    void btnEroeffnenClick();
    void btnKontenplanClick();

    int nummer() const { return cdsDaten.integer("NUMMER"); }
    bool isOpened() const { return cdsDaten.text("STATUS").isEmpty(); }

    /// The account that "Kontenplan" offers to create.
    int iKontoNr;
    TQIRButton* btnKontenplan = button(
        "btnKontenplan", "&Kontenplan", [this] { btnKontenplanClick(); }, "accounts");
    TQIRButton* btnEroeffnen = button(
        "btnEroeffnen", "Konto &eröffnen", [this] { btnEroeffnenClick(); }, "bank");
};
