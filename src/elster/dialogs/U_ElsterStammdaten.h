// Shows and changes what every ELSTER filing of the club in work needs, its certificate included.
#pragma once

#include "elster/dialogs/ElsterClubFields.h"
#include "forms/U_CustomDialog.h"

// The window is either reading or editing, and setEditing is the one place that switches between
// them. speichern does not check anything itself; callers run pruefen first.
class TfrmElsterStammdaten : public TfrmCustomDialog {
public:
    static int DoIt() { return TfrmElsterStammdaten().ShowModal(); }

private:
    TfrmElsterStammdaten();
    void FormShow() override;
    void btnOKClick() override;
    void btnAendernClick();
    void btnSpeichernClick();

    void setEditing(bool on);
    bool pruefen();
    void speichern();

    ElsterClubFields* clubFields = new ElsterClubFields;
    QLineEdit* EditZertifkat = named<QLineEdit>("EditZertifkat");
    QLineEdit* EditZertifikatPin = named<QLineEdit>("EditZertifikatPin");
    // Set in the constructor's initialiser list. It has to stay below EditZertifkat, because
    // members are initialised in the order of their declaration.
    TQIRSpeedButton* BtnZertifikat;
    TQIRButton* btnAendern = button(
        "btnAendern", "&Ändern", [this] { btnAendernClick(); }, "edit");
    TQIRButton* btnSpeichern = button(
        "btnSpeichern", "&Speichern", [this] { btnSpeichernClick(); }, "save");
};
