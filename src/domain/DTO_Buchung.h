// One line of a club's journal: an amount on a cash or bank account, split over the four tax spheres.
#pragma once

#include <QDate>
#include <QString>

/// The ID in a link that leads nowhere.
constexpr int NoLink = -1;

/// The values of `BuchungDTO::InventarZweck`.
enum AssetMovement { AssetPurchase = 1, AssetAddition = 2, AssetSpecialDisposal = 3, AssetSale = 4 };

struct BuchungDTO {
    int ID = 0;
    int BelegNr = 0;
    QDate Datum;
    /// Gross, seen from the financial account: income is positive.
    double Betrag = 0;
    /// Counter account, financial account, and tax account (0 or -1 for none).
    int GKontoNr = 0;
    int FKontoNr = 0;
    int SKontoNR = 0;
    double SProzent = 0;
    double SBetrag = 0;
    /// Each sphere's share in percent, its part of the amount and its part of the tax.
    double IAnteil = 0;
    double VAnteil = 0;
    double ZAnteil = 0;
    double WAnteil = 0;
    double IBetrag = 0;
    double VBetrag = 0;
    double ZBetrag = 0;
    double WBetrag = 0;
    double ISteuer = 0;
    double VSteuer = 0;
    double ZSteuer = 0;
    double WSteuer = 0;
    /// 1: the sphere's tax counts as VAT or deductible input VAT. That of W always does.
    int ISIAbzugfaehig = 0;
    int ISVAbzugfaehig = 0;
    int ISZAbzugfaehig = 0;
    QString Bemerkung;
    /// What the booking did to its asset (an AssetMovement, or -1), and the net amount applied, with the booking's
    /// sign.
    int InventarZweck = 0;
    double InventarBetrag = 0;
    int MitVstAbzug = 0;
    /// Links, each NoLink when absent: the mirror or tax counter-booking (which points back), the asset, the receipt.
    int FBuchungID = 0;
    int InventarID = 0;
    int SpendenQuittungID = 0;
    int VereinID = 0;
    /// What goes into the VAT pre-return; typed by the user when `IsManuell` is 1.
    double BemessungsGrundlage = 0;
    double USTBetrag = 0;
    double VSTBetrag = 0;
    int IsManuell = 0;
    /// 1: a generated booking that only carries tax; no balance counts it.
    int IsInfo = 0;
    QString UstIdNr;
    int IsPauschal = 0;

    bool operator==(const BuchungDTO&) const = default;
};
