// Asks what a booking on the inventory account does, and to which asset.
#pragma once

#include "domain/DTO_Buchung.h"
#include "forms/U_CustomGridDialog.h"

class TfrmInventarliste : public TfrmCustomGridDialog {
public:
    /// An expense buys or adds, an income disposes or sells. After OK: the asset (-1 for a new one) and the
    /// AssetMovement.
    static int DoIt(int& pInventarID, int& pInventarGang, double pInventarBetrag);

private:
    explicit TfrmInventarliste(double amount);

    void FormShow() override;
    void btnOKClick() override;
    void chooseAsset(AssetMovement movement);

    bool isIncome;
    int iInventarID = NoLink;
    int iInventarGang = NoLink;

    TQIRButton* btnZGang = button(
        "btnZGang", "&Bestehendes Inventar verwalten", [this] { chooseAsset(AssetAddition); }, "edit");
    TQIRButton* btnSGang = button(
        "btnSGang", "Inventar &Sonderabgang", [this] { chooseAsset(AssetSpecialDisposal); }, "down");
    TQIRButton* btnVGang = button(
        "btnVGang", "Inventar &verkaufen", [this] { chooseAsset(AssetSale); }, "right");
};
