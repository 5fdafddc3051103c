// Makes, replaces and drops the plans of whole years, by copying a settlement or another plan.
#pragma once

#include "forms/U_CustomDialog.h"
#include "forms/YearControls.h"

#include <QRadioButton>

class TfrmPlanungHinzufuegen : public TfrmCustomDialog {
public:
    /// mrOk once the plans are written.
    static int DoIt(int pKostenstelleNummer);

private:
    explicit TfrmPlanungHinzufuegen(int pKostenstelleNummer);

    void FormShow() override;
    void btnOKClick() override;
    void showSourceYears();

    int iKostenstelleNummer;
    int iSourceJahr = QIRVerein->RegisterJahr;

    YearList* listActiveJahre = named<YearList>("listActiveJahre");
    YearList* ListAvailableJahre = named<YearList>("ListAvailableJahre");
    YearList* ListUebnehmenPlanungen = named<YearList>("ListUebnehmenPlanungen");
    QRadioButton* rbtAbrechnung = named<QRadioButton>("rbtAbrechnung", "Abrechnung");
    QRadioButton* rbtPlanung = named<QRadioButton>("rbtPlanung", "Planung");
    YearBox* cmbJahre = named<YearBox>("cmbJahre");
};
