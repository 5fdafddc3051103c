// The settlement of one cost centre: its lines, the booking behind each, and how they compare with this year's plan.
#pragma once

#include "modules/costs/CostCentreForm.h"

class TfrmAbrechnung : public CostCentreForm {
public:
    /// Returns a module code, mrOk or mrCancel. `pkommvon` becomes mcAbrechnung on the way to the planning window.
    static int DoIt(int& pkommvon, int& pKostenstelleNummer);

private:
    TfrmAbrechnung();
    void buildLists();
    void buildEditArea();

    void FormShow() override;
    void Aktualisieren() override;
    void EnableEdit() override;
    void DisableEdit() override;
    void dscDatenDataChange() override;
    void erzeugen() override;
    void aenderen() override;
    bool speichern() override;
    void verwerfen() override;
    void btnLoeschenClick() override;

    void btnAusBuchhaltungClick();
    void btnManuellClick();
    void takeBooking(int id);
    /// Drops the manual amount that the new line had taken and now leaves.
    void dropManualAmount();
    void takeRemainder();
    void markAmount();
    Allocation allocation() const;

    void followLines();
    void showPlan(bool hasPlanRow);
    void showEditButtons();

    /// The amount of the line being edited, as it is stored; 0 for a new one.
    double storedBetrag = 0;
    /// The booking of a manual amount that the new line has taken; it is stored with the line or not at all.
    int manualBooking = NoLink;

    /// Holds the booking of the current line.
    Dataset cdsBuchung{database(), this};
    Dataset cdsPlanung{database(), this};
    TfraGrid* fraPlanung = named<TfraGrid>("fraPlanung", cdsPlanung);

    QGroupBox* grbBuchung = nullptr;
    QGroupBox* grbPlanung = nullptr;
    ShareEdit* MeditAnteil = named<ShareEdit>("MeditAnteil", cdsDaten);
    DataEdit* editBetrag = named<DataEdit>("editBetrag", cdsDaten, "BETRAG");
    DataEdit* editBemerkung = remarkField(cdsDaten);
    DataEdit* editGegenkonto = named<DataEdit>("editGegenkonto", cdsDaten, "G_KONTO_NR");
    TQIRSpeedButton* sbtRest = named<TQIRSpeedButton>("sbtRest");
    TQIRButton* btnAusBuchhaltung = button(
        "btnAusBuchhaltung", "Aus Buchhaltung\rhinzufügen", [this] { btnAusBuchhaltungClick(); }, "journal");
    TQIRButton* btnManuell = button(
        "btnManuell", "Manuell Beträge\rhinzufügen", [this] { btnManuellClick(); }, "edit");

    QLineEdit* editGebuchtSaldo = displayField("editGebuchtSaldo");
    QLineEdit* editPlanBetrag = displayField("editPlanBetrag");
    QLineEdit* editAbweichung = displayField("editAbweichung");
    QLineEdit* editPlanBemerkung = displayField("editPlanBemerkung", Qt::AlignLeft);
    QLineEdit* editPlanKonto = displayField("editPlanKonto", Qt::AlignLeft);
    QLabel* lblPlanKonto = label({}, "lblPlanKonto");
};
