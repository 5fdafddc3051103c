// Changes after the fact how an expense account, and chosen bookings of it, are split over the four spheres.
#pragma once

#include "forms/U_CustomGridDialog.h"
#include "rules/booking/Split.h"

class TfrmKostenverteilen final : public TfrmCustomGridDialog {
public:
    static int DoIt();

private:
    TfrmKostenverteilen();

    void setUpLists();
    QWidget* buildShareEditor();
    void FormShow() override;
    void dscDatenDataChange() override;
    void setEditing(bool value);

    Shares shares() const;
    void checkShare(const Sphere& left);
    void balanceWith(const Sphere& sphere);

    void btnAendernClick();
    bool save();
    void btnOKClick() override;

    Dataset cdsBuchung{database(), this};
    TfraGrid* grpBuchungen = named<TfraGrid>("grpBuchungen", cdsBuchung);
    PerSphere<DataEdit*> shareEdits;
    /// Each adds to its share what is missing to 100.
    PerSphere<TQIRSpeedButton*> balanceButtons;
    TQIRButton* btnAendern = button(
        "btnAendern", "&Ändern", [this] { btnAendernClick(); }, "edit");
    TQIRButton* btnSpeichern = button(
        "btnSpeichern", "&Speichern", [this] { save(); }, "save");
    TQIRButton* btnVerwerfen = button(
        "btnVerwerfen", "&Verwerfen", [this] { setEditing(false); }, "discard");
};
