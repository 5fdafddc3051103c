// The club's donors with their addresses.
#pragma once

#include "forms/U_CustomGridEditDialog.h"

class TfrmSpender : public TfrmCustomGridEditDialog {
public:
    enum class Start { Browse, Change, New };

    /// Starts on that donor, else on the last. Hands back the current donor after OK, otherwise -1.
    static int DoIt(int& pSpenderID, Start pState);

    /// Also shown by the donor picker.
    static const QString Explanation;

private:
    TfrmSpender(int donorID, Start start);
    QLayout* buildFields();

    void FormShow() override;
    void dscDatenDataChange() override;
    void erzeugen() override;
    void aenderen() override;
    bool requitedField() override;
    bool speichern() override;
    void btnLoeschenClick();

    int iSpenderId;
    Start iFormState;

    /// The address of the current donor; it is edited together with the donor's row.
    Dataset cdsAdresse{database(), this};
    DataEdit* editName = named<DataEdit>("editName", cdsDaten, "NAME");
    DataEdit* editHausnummer = named<DataEdit>("editHausnummer", cdsAdresse, "HAUSENUMMER");
    DataEdit* editPLZ = named<DataEdit>("editPLZ", cdsAdresse, "PLZ");
    TQIRButton* btnLoeschen = button(
        "btnLoeschen", "&Löschen", [this] { btnLoeschenClick(); }, "delete");
};
