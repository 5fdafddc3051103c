// Distributes the journal's bookings over cost centres: the bookings above, the settlement lines of one of them below.
#pragma once

#include "forms/U_CustomGridEditDialog.h"
#include "modules/costs/CostLists.h"

// The inherited cdsDaten holds the settlement lines and cdsBuchung the bookings they belong to.
// The allocation is valid only between the start of an edit and its end.
class TfrmAbrechnungAusBuchhaltung : public TfrmCustomGridEditDialog {
public:
    /// The cost centre to propose and the booking to begin with; -1 for none.
    static int DoIt(int pKostenstelleNummer, int pBuchungID);

private:
    enum class SortArt { Finanzkonto, Gegenkonto };

    TfrmAbrechnungAusBuchhaltung(int pKostenstelleNummer, int pBuchungID);
    void buildBookings();
    void buildLines();

    void FormShow() override;
    // Moving to another line, or to none, changes which buttons apply.
    void dscDatenDataChange() override { enableButtons(); }
    void enableEdit() override;
    void disableEdit() override;
    void erzeugen() override;
    void aenderen() override;
    bool speichern() override;
    void btnNeuClick() override;
    void btnLoeschenClick();
    void sbtKostenstelleClick();

    void loadBookings();
    void goToAccount(SortArt kind);
    void bookingChanged();
    void enableButtons();
    bool hasRemainder() const;
    // Like checkAmount, returns the reason for a refusal, or an empty string when the entry is
    // acceptable.
    QString checkCentre() const;
    QString checkAmount() const;

    // Goes into each new line as a proposal, which the user can replace before saving.
    int iKostenstelleNummer;
    // Used only in FormShow, to find the first booking; NoLink skips the search.
    int iBuchungID;
    // Serves the first load only; FormShow then switches to Finanzkonto for later ones.
    SortArt iSortArt = SortArt::Gegenkonto;
    /// Of the line being edited.
    Allocation allocation;

    // Must be declared before fraBuchung, whose initializer uses it; members are initialized in
    // the order of their declaration.
    Dataset cdsBuchung{database(), this};
    TfraGrid* fraBuchung = named<TfraGrid>("fraBuchung", cdsBuchung);
    QGroupBox* grbBuchungen = nullptr;
    QCheckBox* chkZuteilendBuchungen = named<QCheckBox>("chkZuteilendBuchungen", "nicht zugeteilte Buchungen");
    QLineEdit* editSuchenFKontoNr = named<QLineEdit>("editSuchenFKontoNr");
    QLineEdit* editSuchenGKontoNr = named<QLineEdit>("editSuchenGKontoNr");
    // The search fields have to be declared above their buttons, because the initializers pass the
    // field pointers on.
    TQIRSpeedButton* sbtFKonto =
        chooserButton("sbtFKonto", editSuchenFKontoNr, [this] { goToAccount(SortArt::Finanzkonto); });
    TQIRSpeedButton* sbtGKonto =
        chooserButton("sbtGKonto", editSuchenGKontoNr, [this] { goToAccount(SortArt::Gegenkonto); });

    QWidget* panBuchung = nullptr;
    DataEdit* editBKontoNr = named<DataEdit>("editBKontoNr", cdsDaten, "KOSTENSTELLE_NUMMER");
    TQIRSpeedButton* sbtKostenstelle =
        chooserButton("sbtKostenstelle", editBKontoNr, [this] { sbtKostenstelleClick(); });
    ShareEdit* MeditAnteil = named<ShareEdit>("MeditAnteil", cdsDaten);
    DataEdit* editBetrag = named<DataEdit>("editBetrag", cdsDaten, "BETRAG");
    DataEdit* editBemerkung = remarkField(cdsDaten);
    TQIRButton* btnLoeschen = button(
        "btnLoeschen", "&Löschen", [this] { btnLoeschenClick(); }, "delete");
};
