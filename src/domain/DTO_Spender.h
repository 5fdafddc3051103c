// Donors and their donation receipts.
#pragma once

#include <QDate>
#include <QString>

enum DonationKind { MoneyDonation = 1, DonationInKind = 2 };

struct SpenderDTO {
    int ID = 0;
    int SpenderNr = 0;
    QString NameVorsatz;
    QString NameZusatz;
    QString Name;
    QString Vorname;
    QDate Geburtsdatum;
    int AdresseID = 0;
    int VereinID = 0;

    bool operator==(const SpenderDTO&) const = default;
};

struct SpendQuittungDTO {
    /// The receipt's number.
    int ID = 0;
    /// MoneyDonation or DonationInKind.
    int SpendArt = 0;
    QDate Datum;
    double Betrag = 0;
    /// The amount in words.
    QString Buchstaben;
    /// The club's data as they were when the receipt was written.
    QString VereinName;
    QString Vorsitzende;
    QString Steuernummer;
    QString Finanzamt;
    QDate FreistellungErstelltAm;
    QDate FreistellungGueltigtAb;
    QString FreistellungGueltigtFor;
    /// Recognised by the exemption notice; by a provisional certificate; confirmed to be no membership fee.
    int Foerderung1 = 0;
    int Foerderung2 = 0;
    int Foerderung3 = 0;
    /// A gift in kind: from business assets; from private assets; origin not stated; valuation papers at hand.
    int Entnahme1 = 0;
    int Entnahme2 = 0;
    int Entnahme3 = 0;
    int Entnahme4 = 0;
    /// 0: the gift is a waiver of reimbursement; 1: it is not.
    int Erstattung = 0;
    QString SachBezeichnung;
    /// The purpose that the gift supports.
    QString Bemerkung;
    int SpenderID = 0;
    /// -1 without a booking.
    int BuchungID = 0;
    int VereinID = 0;

    bool operator==(const SpendQuittungDTO&) const = default;
};
