// The way into cost accounting: the list of cost centres, from which one goes to a settlement or to the budget plans.
#pragma once

#include "forms/U_CustomGridDialog.h"

class TfrmBKonten : public TfrmCustomGridDialog {
public:
    /// Returns mcAbrechnung or mcPlanung with the chosen cost centre, or mrCancel with 0.
    static int DoIt(int& pKostenstelleNummer);

private:
    TfrmBKonten();

    void dscDatenDataChange() override;
    /// Here the OK button opens the editor.
    void btnOKClick() override;

    TQIRButton* btnAbrechnung = button(
        "btnAbrechnung", "&Betrieb. Abrechnung", [this] { done(ModulCode::mcAbrechnung); }, "costs");
    TQIRButton* btnPlanung = button(
        "btnPlanung", "&Haushaltspläne", [this] { done(ModulCode::mcPlanung); }, "report");
};
