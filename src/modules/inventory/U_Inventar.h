// The inventory: the club year's assets with their values. The booking window opens it on one asset to have a movement
// applied. U_InventarLayout.cpp builds the window, U_InventarFields.cpp answers the entries.
#pragma once

#include "forms/U_CustomMainForm.h"
#include "rules/AssetEntry.h"
#include "rules/AssetMovements.h"
#include "rules/Depreciation.h"

#include <set>

class TfrmInventar : public TfrmCustomMainForm {
public:
    /// As a module. The result may be the code of the next one.
    static int DoIt(int& pKommvon);
    /// For a booking. OK stores the asset and hands back its ID, its description and movedAmount().
    /// `pVorsteuer` is the input VAT that the booking's amount holds, since it is not deducted.
    static int DoIt(AssetBookingMode mode, int& pInventarID, int pInventarGang, double& pBuchBetrag, QDate pBuchDatum,
                    QString& pBemerkung, double pVorsteuer = 0);

private:
    TfrmInventar();
    void buildList();
    QLayout* buildIdentity();
    QLayout* buildValues();
    void connectFields();

    void FormShow() override;
    void dscDatenDataChange() override;
    void Aktualisieren() override;
    void EnableEdit() override;
    void DisableEdit() override;
    void erzeugen() override;
    void aenderen() override;
    void verwerfen() override { cdsDaten.cancel(); }
    void loeschen() override;
    bool requitedField() override;
    bool speichern() override;
    void btnOKClick() override;

    void startBooking();
    /// False when the user withdraws the sale.
    bool confirmSale();
    bool checkClass();

    InventarDTO asset() const;
    /// The columns of the fields, other than `entering`, whose entry is refused and waits to be corrected.
    std::set<std::string> refusedColumns(std::optional<AssetField> entering = {}) const;
    /// The asset as entered, with what the refused columns held before they were refused.
    InventarDTO enteredAsset(const std::set<std::string>& refused) const;
    /// Completes the year's values, if the asset has a class, and shows them; the refused columns keep what was typed.
    void berechnen(InventarDTO changed, const std::set<std::string>& refused = {});
    /// The entry with what follows from it: the rule's changes and the year's values.
    InventarDTO completed(AssetEntry::Rule* rule, const std::set<std::string>& refused) const;
    void apply(AssetEntry::Rule* rule);
    /// The parts sold that make up part of the asset's SBetrag, with the movement of the booking that opened the
    /// window.
    PartsSold partsSold(const InventarDTO& asset) const;
    void valueEntered(AssetField field, AssetEntry::Rule* rule);
    void numberEntered();
    void chooseClass();
    void showHint(const QWidget* field);
    /// Where the cost less the input VAT that it holds lies outside the limits of the asset's class.
    QString classLimits(const InventarDTO& asset);
    /// The parts sold as the statements show them: with the disposals, by their amount and date.
    void showPartsSold(const InventarDTO& asset);

    /// The movement, when a booking has opened the window, and the booking's text.
    std::optional<AssetBooking> iBuchung;
    QString iBuchBemerkung;
    /// The input VAT that the booking's amount holds.
    double iVorsteuer = 0;
    /// The asset before that movement; none for a purchase.
    std::optional<InventarDTO> iInventar;
    /// The class of the asset being edited. Without one nothing is calculated.
    std::optional<InventarKontoDTO> iInventarKonto;
    /// The number of the class from which that asset has its rate, life and method.
    int appliedClass = 0;
    /// The asset being edited, without the entry that is being typed.
    InventarDTO settled;

    DataEdit* EditINVENTARNR = named<DataEdit>("EditINVENTARNR", cdsDaten, "NUMMER");
    TQIRSpeedButton* sbtInventarNr = chooserButton("sbtInventarNr", EditINVENTARNR, [this] { chooseClass(); });
    std::map<AssetField, DataEdit*> edits;
    std::map<AssetField, std::string> columnOf;
    /// Fields that are never typed into.
    std::vector<QLineEdit*> results;
    QWidget* panAfa;
    QWidget* panJahre;
    DataRadioButton* rbtLinear;
    DataRadioButton* rbtManuell;
    /// Where the cost lies outside the limits of the asset's class, or the special depreciation above its share.
    QLabel* lblGrenzen = named<QLabel>("lblGrenzen");
    QLabel* lblTeilverkaufText = named<QLabel>("lblTeilverkaufText");
    QLabel* lblTeilverkauf = named<QLabel>("lblTeilverkauf");
    QLabel* lblTeilverkaufDatum = named<QLabel>("lblTeilverkaufDatum");
    DataCheckBox* chbGebraucht = named<DataCheckBox>("chbGebraucht", cdsDaten, "GEBRAUCHT", "Gebrauchtes WG");
    DataCheckBox* chbGeaendert =
        named<DataCheckBox>("chbGeaendert", cdsDaten, "GEAENDERT", "Daten vom Benutzer geändert!");
    DataCheckBox* chbVerkauft =
        named<DataCheckBox>("chbVerkauft", cdsDaten, "VERKAUFT", "Inventar wurde verkauft/gelöscht!");
};
