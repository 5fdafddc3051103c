// The master data of the club in work, and the way to the data management, the list of clubs and the charts.
// U_StammdatenPage.cpp lays the page out; U_Stammdaten.cpp holds what it does.
#pragma once

#include "app/club/ClubLogo.h"
#include "app/club/VatDefaults.h"
#include "forms/U_CustomMainForm.h"
#include "platform/widgets/EntryField.h"

/// A date that may be left out: a field left empty stands for no date. The text is read as every date field reads it;
/// one that is no date stays as it is typed, marked, and saving is refused until it is corrected.
class OptionalDateField final : public EntryField {
public:
    /// What the text stands for: a date, no date (an empty field), or nothing it can take.
    std::optional<std::optional<QDate>> entered() const;
    void finishEntry() override;
};

class TfrmStammdaten : public TfrmCustomMainForm {
public:
    static int DoIt(int& akommvon);

private:
    TfrmStammdaten();

    QLayout* buildPage();
    QWidget* buildTaxOffice();
    QWidget* buildChair();
    QWidget* buildClub();
    QWidget* buildReceiptData();
    /// A date that is shown in one field and entered in its masked twin.
    QLayout* dateField(const char* name, const char* maskedName, const char* field, const QString& caption);

    void FormShow() override;
    void Aktualisieren() override;
    void EnableEdit() override;
    void DisableEdit() override;
    void verwerfen() override { Aktualisieren(); }
    void aenderen() override;
    bool requitedField() override;
    bool speichern() override;
    void KetteRel() override { Aktualisieren(); }
    void btnAendernClick() override;

    void setPageEditable(bool editable);
    void showTaxOffices();
    void showCertificate();
    void takeDate(OptionalDateField* masked, const char* field);
    void cmbBundesLandChange();
    void cmbFinanzamtChange();
    void btnSteuernummerClick();
    void BtnZertifikatClick();
    /// What is typed, or else what is remembered.
    QString pin() const;

    void manageClubs();
    static void manageCharts();

    struct DateField {
        const char* field;
        QWidget* shown;
        OptionalDateField* masked;
    };

    /// `cdsDaten` is the row of STAMMDATEN. No edit reaches `QIRVerein` before it is saved.
    Dataset cdsFinanzamtAdresse{database(), this};
    Dataset cdsVorsitzende{database(), this};
    Dataset cdsVorsitzendeAdresse{database(), this};
    const std::array<Dataset*, 4> rows{&cdsDaten, &cdsFinanzamtAdresse, &cdsVorsitzende, &cdsVorsitzendeAdresse};
    /// The tax office as chosen so far, and what the two lists offer.
    FinanzamtDTO finanzamt;
    std::vector<ElsterLandDTO> states;
    std::vector<ElsterFinanzamtDTO> offices;

    QWidget* page;
    std::vector<DateField> dates;
    QComboBox* cmbBundesLand = named<QComboBox>("cmbBundesLand");
    QComboBox* cmbFinanzamt = named<QComboBox>("cmbFinanzamt");
    DataComboBox* cmbSchlecht = named<DataComboBox>("cmbSchlecht", cdsVorsitzende, "GESCHLECHT");
    DataComboBox* cmbRechtsform = named<DataComboBox>("cmbRechtsform", cdsDaten, "RECHTSFORM_ID");
    QLineEdit* editVereinsName = named<QLineEdit>("editVereinsName", QIRVerein->Name);
    QLineEdit* editNummer = named<QLineEdit>("editNummer", QIRVerein->Nummer);
    QLineEdit* editRegisterJahr = named<QLineEdit>("editRegisterJahr", QString::number(QIRVerein->RegisterJahr));
    QLineEdit* editVereinsart = named<QLineEdit>("editVereinsart", QIRVerein->VereinType.Bezeichnung);
    QLineEdit* EditZertifikat = named<QLineEdit>("EditZertifikat");
    QLineEdit* editZertifikatPin = named<QLineEdit>("editZertifikatPin");
    DataCheckBox* chbPinSpeichert =
        named<DataCheckBox>("chbPinSpeichert", cdsDaten, "IS_ZERTIFIKAT_PIN_SPEICHERT", "Pin Speichern");
    TQIRButton* btnSteuernummer = button("btnSteuernummer", "Ermitteln", [this] { btnSteuernummerClick(); });
    TQIRButton* BtnZertifikat = button("BtnZertifikat", "Auswählen", [this] { BtnZertifikatClick(); });
    ClubLogo* logo = new ClubLogo;
    VatDefaults* vatDefaults = new VatDefaults(cdsDaten);
};
