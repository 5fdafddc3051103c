// The tax settings of a club year, and the states and tax offices from which they are chosen.
#pragma once

#include <QDate>
#include <QString>

/// The legal form of a club that has not chosen one.
constexpr int DefaultRechtsform = 83;

struct StammdatenDTO {
    int ID = 0;
    /// As on the tax office's notice, and in its 13-digit ELSTER form.
    QString SteuerNummer;
    QString ElsterSteuerNummer;
    /// Date and author of the statement of results.
    QDate ErstelltAm;
    QString ErstelltVom;
    /// How depreciation is shared among the spheres, in percent.
    double IProzent = 0;
    double VProzent = 0;
    double ZProzent = 0;
    double WProzent = 0;
    /// 1: the sphere is liable to VAT and deducts input VAT. W always is.
    int IsIAbzugfaehig = 0;
    int IsZAbzugfaehig = 1;
    int IsVAbzugfaehig = 0;
    /// The exemption notice that donation receipts quote.
    QDate FreistellungErstelltAm;
    QDate FreistellungGueltigtAb;
    QString FreistellungGueltigtFor;
    QString UStIdNr;
    /// 1: flat-rate input VAT under §§ 23 and 23a UStG.
    int IsPauschal = 0;
    QString Vereinszweck;
    QString ElsterZertifikatPfad;
    /// The certificate's PIN. It is never written into a row or a file; see StammdatenDAO.
    QString ElsterZertifikatPasswort;
    int RechtsformId = DefaultRechtsform;
    /// 1: the PIN is to be remembered.
    int IsZertifikatPinSpeihert = 0;
    /// 1: the EÜR counts the sphere.
    int IsEuerIZugeordnet = 0;
    int IsEuerVZugeordnet = 0;
    int IsEuerZZugeordnet = 0;
    int IsEuerWZugeordnet = 0;

    bool operator==(const StammdatenDTO&) const = default;
};

/// The exemption notice, as backup files before version 15 carry it.
struct FreistellungsbescheinigungDTO {
    int ID = 0;
    QDate ErstelltAm;
    QDate GueltigtAb;
    QString GueltigtFor;

    bool operator==(const FreistellungsbescheinigungDTO&) const = default;
};

struct ElsterLandDTO {
    QString Nummer;
    QString Name;

    bool operator==(const ElsterLandDTO&) const = default;
};

struct ElsterFinanzamtDTO {
    QString Nummer;
    QString Name;

    bool operator==(const ElsterFinanzamtDTO&) const = default;
};
