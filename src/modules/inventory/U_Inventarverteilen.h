// Shares the year's depreciation and disposals among the four spheres. The percentages are kept in the master data.
#pragma once

#include "domain/Sphere.h"
#include "forms/U_CustomDialog.h"

class TfrmInventarverteilen : public TfrmCustomDialog {
public:
    static int DoIt();

private:
    struct SphereRow {
        std::string field;
        DataEdit* percent;
        TQIREdit* amount;
        TQIRSpeedButton* takeRest;
    };

    TfrmInventarverteilen();
    QLayout* buildTable();
    SphereRow buildRow(const Sphere& sphere);

    void FormShow() override;
    void btnOKClick() override;

    void setEditing(bool value);
    void berechnen();
    void percentEntered(const SphereRow& sphere);
    void amountEntered(const SphereRow& sphere);
    bool speichern();

    PerSphere<double> percentages() const;
    /// What the percentages lack to 100.
    double missingPercent() const;

    /// The total to be shared.
    double iAbschreibung = 0;

    Dataset cdsDaten{database(), this};
    std::vector<SphereRow> rows;
    TQIREdit* editSPozent = named<TQIREdit>("editSPozent");
    TQIREdit* editSBetrag = named<TQIREdit>("editSBetrag");
    /// A text field, as an amount field cannot be marked.
    QLineEdit* editDPozent = named<QLineEdit>("editDPozent");
    TQIREdit* editDBetrag = named<TQIREdit>("editDBetrag");
    TQIRButton* btnAendern = button(
        "btnAendern", "&Ändern", [this] { setEditing(true); }, "edit");
    TQIRButton* btnSpeichern = button(
        "btnSpeichern", "&Speichern", [this] { speichern(); }, "save");
};
