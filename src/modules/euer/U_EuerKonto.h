// The editor of an EÜR line that is computed from bookings: its amount, the spheres it counts, and its accounts.
#pragma once

#include "domain/Sphere.h"
#include "forms/U_CustomDialog.h"

#include <QCheckBox>

class TfrmEuerKonto : public TfrmCustomDialog {
public:
    /// Changed assignments are stored whatever the result is.
    static int DoIt(const QString& pKennzahl);

private:
    explicit TfrmEuerKonto(EUERKontoDTO line);

    QLayout* sphereSwitches();
    QLayout* accountList();
    /// The stored line with the switches as they stand.
    EUERKontoDTO enteredLine() const;
    void showSum();
    void setEditing(bool on);

    void FormShow() override;
    void btnSpeichernClick();
    void btnVerwerfenClick();
    void btnZuordnungenClick();
    void btnOKClick() override;

    EUERKontoDTO iEuerKonto;
    Dataset cdsDaten{database(), this, "NUMMER"};
    PerSphere<QCheckBox*> switches{};
    TQIREdit* editSumme = named<TQIREdit>("editSumme");
    TQIRButton* btnAendern = button(
        "btnAendern", "&Ändern", [this] { setEditing(true); }, "edit");
    TQIRButton* btnSpeichern = button(
        "btnSpeichern", "&Speichern", [this] { btnSpeichernClick(); }, "save");
    TQIRButton* btnVerwerfen = button(
        "btnVerwerfen", "&Verwerfen", [this] { btnVerwerfenClick(); }, "discard");
};
