// The club year's donation receipts, of all donors or of one. The booking window opens it on the receipt of a booking.
// U_SpendLayout.cpp builds the window.
#pragma once

#include "domain/DTO_Buchung.h"
#include "domain/DTO_Spender.h"
#include "forms/U_CustomMainForm.h"

class TfrmSpend : public TfrmCustomMainForm {
public:
    /// The receipts of that donor, or all for -1. The result may be the code of the next module.
    static int DoID(int pSpenderId);
    /// The same, starting with a new receipt.
    static int DoID(DonationKind pSpendQuittungArt);
    /// The receipt of a booking, which need not be stored yet; -1 makes a new one. OK stores it and hands back its ID.
    static int DoID(int& pSpendQuittungID, const BuchungDTO& pBuchung);

private:
    TfrmSpend();
    void buildLists();
    QWidget* buildDonor();
    QWidget* buildBooking();
    QWidget* buildReceipt();
    QLayout* buildExemption();
    QWidget* buildGiftInKind();

    void FormShow() override;
    void dscDatenDataChange() override { anzeigen(); }
    void Aktualisieren() override;
    void EnableEdit() override;
    void DisableEdit() override;
    void erzeugen() override;
    /// A stored receipt of a booking is shown with the booking's amount and day.
    void aenderen() override;
    void verwerfen() override { cdsDaten.cancel(); }
    void loeschen() override;
    bool requitedField() override;
    bool speichern() override;
    /// Amount and day of a receipt that belongs to a booking are the booking's: false when they differ and stay so.
    bool agreesWithBooking(const SpendQuittungDTO& receipt);
    /// The control of one of the receipt's columns.
    QWidget* fieldOf(const QString& column);

    void startBooking();
    void anzeigen();
    void showDonor();
    void showBooking();
    /// The words of the amount follow it (§ 50 Abs. 1 EStDV): they are those of a new amount, and stay while it does.
    void followAmount(const Dataset::Change& change);
    void amountEntered();
    void dateEntered(DataEdit* edit);
    void printReceipt();
    void btnSpenderClick();
    void chkSpenderClick();
    bool showsAllDonors() const { return chkSpender->isChecked(); }

    /// The donor whose receipts are listed, unless all are.
    int iSpenderId = NoLink;
    /// The receipt to start on, and later the one that was saved.
    int iSpendQuittungID = NoLink;
    /// Start with a new receipt of this kind.
    std::optional<DonationKind> iSpendQuittungArt;
    /// The booking that has opened the window, which is then left with OK or cancel only.
    std::optional<BuchungDTO> iBuchung;

    /// At most one row each: the donor and the booking of the current receipt.
    Dataset cdsSpender{database(), this};
    Dataset cdsBuchung{database(), this};
    int shownDonor = NoLink;
    /// The amount that the receipt's words were written for, so that they can follow a new one.
    double amountOfWords = 0;
    int shownBooking = NoLink;

    QCheckBox* chkSpender = named<QCheckBox>("chkSpender", "Alle Spenden anzeigen");
    TQIRButton* btnSpenden = button(
        "btnSpenden", {}, [this] { chkSpender->click(); }, "journal");
    TQIRButton* btnSpender = button(
        "btnSpender", "Alle Spender anzeigen", [this] { btnSpenderClick(); }, "people");
    QLabel* panSpenderHinweis = label("Wählen Sie bitte den Spender aus!", "panSpenderHinweis");
    QLabel* panNichtGebucht = label("Spende noch nicht gebucht!", "panNichtGebucht");
    QWidget* panBuchung;
    DataComboBox* cmbArt = named<DataComboBox>("cmbArt", cdsDaten, "SPEND_ART");
    DataEdit* editBetrag = named<DataEdit>("editBetrag", cdsDaten, "BETRAG");
    DataEdit* editDatum = named<DataEdit>("editDatum", cdsDaten, "DATUM");
    QWidget* panErstattung;
    QWidget* grbSachspende;
};
