// The editor of the club's cost centres.
#pragma once

#include "forms/U_CustomGridEditDialog.h"

class TfrmKostenstellen : public TfrmCustomGridEditDialog {
public:
    static int DoIt();
    /// Hands back the cost centre that was chosen, or last worked on.
    static int DoIt(int& pKontoNr);

private:
    explicit TfrmKostenstellen(int pKontoNr);

    void dscDatenDataChange() override;
    void erzeugen() override;
    void aenderen() override;
    bool speichern() override;
    void btnOKClick() override;
    void btnLoeschenClick();
    QString checkNumber() const;

    int iKontoNr;
    DataEdit* editKontoNr = named<DataEdit>("editKontoNr", cdsDaten, "NUMMER");
    DataEdit* editKontoBez = named<DataEdit>("editKontoBez", cdsDaten, "BEZEICHNUNG");
    TQIRButton* btnLoeschen = button(
        "btnLoeschen", "&Löschen", [this] { btnLoeschenClick(); }, "delete");
};
