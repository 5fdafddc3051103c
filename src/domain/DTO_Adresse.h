// Addresses, and the three parties of a club year that have one: tax office, chairperson and tax adviser.
#pragma once

#include <QDate>
#include <QString>

#include <QStringList>

/// Every club year has one row of master data, tax office, adviser and chairperson, and their addresses come first.
namespace FixedIDs {
constexpr int SubRecord = 1;
constexpr int ClubAddress = 0;
constexpr int TaxOfficeAddress = 1;
constexpr int AdviserAddress = 2;
constexpr int ChairAddress = 3;
} // namespace FixedIDs

/// By `VorsitzendeDTO::Geschlecht`.
inline const QStringList Salutations{"Vorsitzende",     "Vorsitzender", "Geschäftsführerin",
                                     "Geschäftsführer", "Frau",         "Herr"};

struct AdresseDTO {
    int ID = -1;
    QString STRASSE;
    QString HAUSENUMMER;
    QString HAUSENUMMER_ZUSATZ;
    QString ANSCHRIFTEN_ZUSATZ;
    QString PLZ;
    QString ORT;
    QString AUSLAND_PLZ;
    QString LAENDER_NAME;
    QString POSTFACH;
    QString POSTFACH_ORT;
    QString POSTFACH_PLZ;
    QString GROSSKUNDEN_PLZ;
    QString TELEFON_VORWAHL;
    QString TELEFON_NUMMER;
    QString FAX_VORWAHL;
    QString FAX_NUMMER;
    QString EMAIL;
    QString MOBILE_VORWAHL;
    QString MOBILE_NUMMER;
    QString ICQ;
    QString SKYPE;
    QString MSN;
    QString AIM;
    QString JABBER;
    QString HOMEPAGE;
    int VereinID = 0;

    bool operator==(const AdresseDTO&) const = default;
};

struct FinanzamtDTO {
    int ID = 0;
    /// The four digits of the office's federal number.
    QString Nummer;
    QString Bezeichnung;
    /// The two digits of the federal state.
    QString LandNummer;
    QString LandName;
    AdresseDTO Adresse;

    bool operator==(const FinanzamtDTO&) const = default;
};

struct VorsitzendeDTO {
    int ID = 0;
    /// The code of the salutation, whose text is `NameVorsatz`.
    int Geschlecht = 0;
    QString NameVorsatz;
    QString NameZusatz;
    QString Name;
    QString Vorname;
    QDate Geburtsdatum;
    AdresseDTO Adresse;

    bool operator==(const VorsitzendeDTO&) const = default;
};

struct BeraterDTO {
    int ID = 0;
    QString NameVorsatz;
    QString NameZusatz;
    QString Name;
    QString Vorname;
    QDate Geburtsdatum;
    QString BerufBezeichnung;
    QString Mandant;
    AdresseDTO Adresse;

    bool operator==(const BeraterDTO&) const = default;
};
