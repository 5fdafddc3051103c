// The chart editor: creates and changes accounts, and marks and prints the club's own chart.
#pragma once

#include "forms/U_CustomGridEditDialog.h"

class TfrmKontenplan : public TfrmCustomGridEditDialog {
public:
    static int DoIt();
    /// Shows `pKontoNr`, changes it at once, or creates it unless it exists. It comes back as the account selected on
    /// OK, and as -1 on cancel.
    static int DoIt(Dataset::State pState, int& pKontoNr);

private:
    TfrmKontenplan(Dataset::State pState, int pKontoNr);

    void FormShow() override;
    void dscDatenDataChange() override;
    void erzeugen() override;
    void aenderen() override;
    bool requitedField() override;
    bool speichern() override;

    void editKontoNrExit();
    void editUSteuerNrExit();
    void editVStNrExit();
    void chbEigenekontenplanClick();
    void btnEigenerKontenplanClick();

    const Dataset::State startState;
    const int startNummer;
    /// The number whose proposals the new row has, so that passing the field again does not undo the user's changes.
    std::optional<int> checkedNummer;

    DataEdit* editKontoNr = named<DataEdit>("editKontoNr", cdsDaten, "NUMMER");
    DataEdit* editKontobez = named<DataEdit>("editKontobez", cdsDaten, "BEZEICHNUNG");
    QCheckBox* chbEigenekontenplan = named<QCheckBox>("chbEigenekontenplan", "Eigener Kontenplan");
    DataEdit* editUSteuerNr = named<DataEdit>("editUSteuerNr", cdsDaten, "UST_KONTO_NUMMER");
    DataEdit* editUStPozent = named<DataEdit>("editUStPozent", cdsDaten, "UST_PROZENT");
    DataEdit* editVStNr = named<DataEdit>("editVStNr", cdsDaten, "VST_KONTO_NUMMER");
    DataEdit* editVstPozent = named<DataEdit>("editVstPozent", cdsDaten, "VST_PROZENT");
    QWidget* scbSteuer;
    TQIRButton* btnEigenerKontenplan = button(
        "btnEigenerKontenplan", "&eigener Plan", [this] { btnEigenerKontenplanClick(); }, "print");
};
