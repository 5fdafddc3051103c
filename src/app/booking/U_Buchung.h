// The journal of one cash or bank account, and the entry of its bookings. The window gathers the entries and asks the
// questions; what is right is decided in rules/booking.
//
// U_Buchung.cpp: journal and edit cycle. U_BuchungLayout.cpp: the screen. U_BuchungFields.cpp: what the entry fields
// do. U_BuchungChecks.cpp: the checks before saving.
#pragma once

#include "app/booking/AllocationGroup.h"
#include "app/booking/SphereGroup.h"
#include "forms/U_CustomMainForm.h"
#include "rules/booking/Checks.h"
#include "rules/booking/RunningBalance.h"

class TfrmBuchung final : public TfrmCustomMainForm {
public:
    /// Returns the code of the next module, and leaves its own in `pKommvon`.
    static int DoIt(int& pKommvon, int pFKontoNr);

private:
    enum StatusPanel { HintPanel, AllocationPanel, SharesPanel };

    explicit TfrmBuchung(int pFKontoNr);

    // The screen
    void setUpJournal();
    QWidget* buildHeader();
    QWidget* buildEntryGroup();
    QWidget* buildVatReturnGroup();
    DataEdit* field(const char* name, const char* column);

    // The journal
    void FormShow() override;
    void Aktualisieren() override;
    void dscDatenDataChange() override;
    void refreshZeile();
    void showAbrechnungsliste();
    /// After a booking was saved or deleted; `before` is what it was.
    void refreshBooking(int pID, const std::optional<BuchungDTO>& before);
    void sbtFinanzkontoClick();
    void mseFinanzkontoNrExit();
    void switchToAccount(int number);

    // The edit cycle
    void EnableEdit() override;
    void DisableEdit() override;
    void erzeugen() override;
    void aenderen() override;
    void verwerfen() override;
    void loeschen() override;
    bool speichern() override;
    void btnVerwerfenClick() override;
    void btnLoeschenClick() override { loeschen(); }
    void btnKopienClick();
    void sbtSpendClick();
    void sbtAbrechnungClick();
    /// Takes the row's amount and accounts as entered, so that passing their fields proposes nothing.
    void adoptRow();

    // The row
    BuchungDTO booking() const;
    BookingChange change() const { return {booking(), iBuchung}; }
    /// Applies a rule to the row, works the row out and shows it.
    void update(const std::function<void(BuchungDTO&)>& rule);
    void berechnen();
    static std::optional<KontoDTO> account(int number);

    // Which controls the row leaves to the user
    void showControls();
    void EnableEditByGKonto(const BuchungDTO& row);
    void EnableEditBySKonto(const BuchungDTO& row);
    void VisibleByGKonto(const BuchungDTO& row);
    void VisibleBySKonto(const BuchungDTO& row);
    void showOlderFigures(const BuchungDTO& row);
    void showSplit(const BuchungDTO& row);

    // The entry fields
    void connectFields();
    /// The handler runs only while a booking is being entered.
    std::function<void()> whileEditing(std::function<void()> handler);
    void keyPressEvent(QKeyEvent* event) override;
    void EditBETRAGExit();
    void noticeRefund();
    void EditGKONTONRExit();
    void EditSKONTONRExit();
    void EditSPOZENTExit();
    void focusAfterGKonto();
    void setCounterAccount(int number);
    void sbtGKontoClick();
    void sbtSKontoClick();
    void sbtAnteilClick(const SphereGroup& group);
    void chbSteuerClick(const Sphere& sphere);
    void sbtSplittenClick();
    void editSplittenBetragExit();
    void btnAuslaendischBuchungClick();

    // The checks. Interactive ones ask and offer a remedy; the others only mark the fields.
    bool requitedField() override;
    QString checkDatum();
    bool checkGKonto(bool interactive);
    bool checkSKonto(bool interactive);
    bool raise(const std::vector<Finding>& findings, bool interactive);
    void mark(const Finding& finding);
    bool resolve(const Finding& finding);
    /// Shows the message, if there is one, and leads to the field.
    bool passes(const QString& message, MessageType type, QWidget* control);

    KontoDTO iFKonto;
    /// The counter account and the tax account for which the proposals were made.
    std::optional<KontoDTO> iGKonto;
    int iSKontoNr = 0;
    /// The amount before the last entry, to notice a change of sign.
    double iBetrag = 0;
    /// The booking was money back for an expense after the last entry; the user is told when it becomes one.
    bool iErstattung = false;
    /// What is stored of the booking being changed; none for a new one.
    std::optional<BuchungDTO> iBuchung;
    /// Proposed for the next booking.
    int iBelegNr = 0;
    QDate iDatum;
    /// One payment is being entered as several bookings, and this much of it is not booked yet.
    bool splitten = false;
    double splittenrest = 0;
    int splittenBelegNr = 0;
    RunningBalance balance;

    TQIRSpeedButton* sbtFinanzkonto;
    QLineEdit* mseFinanzkontoNr = named<QLineEdit>("mseFinanzkontoNr");
    QLabel* lblFkontoBez = label({}, "lblFkontoBez");
    QLabel* sttZeilesaldo = label({}, "sttZeilesaldo");
    QLabel* sttGesamtsaldo = label({}, "sttGesamtsaldo");
    /// Says where the stored figures of the booking shown are not what saving it again would make of them.
    QLabel* lblAlteWerte = paragraph({}, "lblAlteWerte");

    DataEdit* EditBELEGNR = field("EditBELEGNR", "BELEG_NR");
    DataEdit* EditDATUM = field("EditDATUM", "DATUM");
    DataEdit* EditBETRAG = field("EditBETRAG", "BETRAG");
    DataEdit* EditGKONTONR = field("EditGKONTONR", "G_KONTO_NR");
    DataEdit* EditSKONTONR = field("EditSKONTONR", "S_KONTO_NR");
    DataEdit* EditSPOZENT = field("EditSPOZENT", "S_PROZENT");
    DataEdit* EditSBETRAG = field("EditSBETRAG", "S_BETRAG");
    DataEdit* EditBEMERKUNG = field("EditBEMERKUNG", "BEMERKUNG");
    DataEdit* editUstIdNr = field("editUstIdNr", "UST_ID_NR");
    DataCheckBox* chbIsPauschal = named<DataCheckBox>("chbIsPauschal", cdsDaten, "IS_PAUSCHAL", "Pauschalierung");
    PerSphere<SphereGroup*> sphereGroups;
    TQIREdit* editSplittenBetrag = named<TQIREdit>("editSplittenBetrag");
    QWidget* panSplitten;
    QGroupBox* grbAuslaendischBuchung;
    AllocationGroup* grbAbrechnung = named<AllocationGroup>("grbAbrechnung", [this] { return change(); });

    TQIRSpeedButton* sbtGKonto;
    TQIRSpeedButton* sbtSKonto;
    TQIRSpeedButton* sbtSpend;
    TQIRSpeedButton* sbtAbrechnung;
    TQIRSpeedButton* sbtVerteilunghinterlegen;
    TQIRSpeedButton* sbtSplitten;
    TQIRSpeedButton* btnAuslaendischBuchung;
    TQIRButton* btnKopien;
};
