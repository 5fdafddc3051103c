// The budget plans of one cost centre, year by year, beside what was settled in a year of the user's choice.
#pragma once

#include "forms/YearControls.h"
#include "modules/costs/AccountEntry.h"
#include "modules/costs/CostCentreForm.h"

class TfrmPlanung : public CostCentreForm {
public:
    /// Returns a module code, mrOk or mrCancel. `pKommvon` becomes mcPlanung on the way to the settlement window.
    static int DoIt(int& pKommvon, int& pKostenstelleNummer);

private:
    TfrmPlanung();
    void buildLists();
    void buildFields();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void FormShow() override;
    void Aktualisieren() override;
    void EnableEdit() override;
    void dscDatenDataChange() override;
    void erzeugen() override;
    void aenderen() override { cdsDaten.edit(); }
    void loeschen() override;
    bool speichern() override;

    void cmbPlanungJahrChange();
    void cmbSaldoJahrChange();
    void addYears();
    void showYears();
    void compare();

    int iPlanungJahr = QIRVerein->RegisterJahr;
    int iSaldoJahr = QIRVerein->RegisterJahr;

    Dataset cdsAbrechnung{database(), this, "G_KONTO_NR"};
    TfraGrid* fraAbrechnung = named<TfraGrid>("fraAbrechnung", cdsAbrechnung);
    YearBox* cmbPlanungJahr = named<YearBox>("cmbPlanungJahr");
    YearBox* cmbSaldoJahr = named<YearBox>("cmbSaldoJahr");
    QLabel* lblSaldoJahrListe = label({}, "lblSaldoJahrListe");
    QLabel* lblSaldoJahr = label({}, "lblSaldoJahr");
    QLabel* lblPlanungJahr = label({}, "lblPlanungJahr");
    AccountEntry* gegenkonto = new AccountEntry(cdsDaten, "KONTO_NUMMER", checkPlanAccount);
    DataEdit* dbePlanungWert = named<DataEdit>("dbePlanungWert", cdsDaten, "PLAN_BETRAG");
    QLineEdit* editSaldo = displayField("editSaldo");
    QLineEdit* editAbweichung = displayField("editAbweichung");
};
