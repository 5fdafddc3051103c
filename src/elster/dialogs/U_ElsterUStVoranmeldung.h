// Completes, previews, tests, sends and prints a VAT pre-return.
#pragma once

#include "domain/Zeitraum.h"
#include "elster/dialogs/ElsterClubFields.h"
#include "elster/dialogs/U_ElsterFiling.h"

#include <QRadioButton>

// The period is not stored as such but worked out from ZeitArt and the selected entry of listZeit
// whenever it is needed. ZeitArt can be the year only through DoIt, as the two radio buttons offer
// months and quarters.
class TfrmElsterUStVoranmeldung : public TfrmElsterFiling {
public:
    // aZeitNr counts from 1 within the chosen type, up to 12 for months and 4 for quarters, and is
    // ignored for the year.
    static int DoIt(ZeitType aZeitArt = ZeitType::Month, int aZeitNr = 1, bool aBerichtigt = false)
    {
        return TfrmElsterUStVoranmeldung(aZeitArt, aZeitNr, aBerichtigt).ShowModal();
    }

private:
    TfrmElsterUStVoranmeldung(ZeitType aZeitArt, int aZeitNr, bool aBerichtigt);
    void FormShow() override;
    QString transmissionRefusal() const override;
    bool prepareFiling() override;
    QByteArray build(const QString& pTestmerker) override;
    void btnDruckenClick() override;
    void btnOKClick() override;
    // Overridden so that any result but mrOk also undoes what was stored meanwhile.
    void done(int result) override;

    void setZeitArt(ZeitType type);
    Zeitraum period() const;

    ZeitType ZeitArt = ZeitType::Month;
    ElsterClubFields* clubFields = new ElsterClubFields;
    QRadioButton* rbtMonatlich = named<QRadioButton>("rbtMonatlich", "monatlich");
    QRadioButton* rbtQuatal = named<QRadioButton>("rbtQuatal", "vierteljährlich");
    QComboBox* listZeit = named<QComboBox>("listZeit");
    QCheckBox* chkBerichtigt = named<QCheckBox>("chkBerichtigt", "berichtigte Anmeldung");
};
