// A club in one calendar year. Each year is a club record of its own, whose ID every row of its books carries.
#pragma once

#include "base/QIRVariable.h"
#include "domain/DTO_Adresse.h"
#include "domain/DTO_Stammdaten.h"

/// Chooses the templates from which a club's charts start.
struct VereinTypeDTO {
    int ID = -1;
    QString Bezeichnung;

    bool operator==(const VereinTypeDTO&) const = default;
};

struct VereinDTO {
    /// The years that the books can hold: dates begin after the day that stands for "no date", and have four digits.
    static constexpr int FirstYear = 1900;
    static constexpr int LastYear = 9999;

    int ID = -1;
    QString Name;
    /// The same in all years of the club.
    QString Nummer;
    int RegisterJahr = ProgramYear;
    VereinTypeDTO VereinType;
    /// 1: the year came from a backup file by import.
    int Importiert = 0;
    VorsitzendeDTO Vorsetzende;
    FinanzamtDTO Finanzamt;
    StammdatenDTO Stammdaten;
    BeraterDTO Berater;
    AdresseDTO Adresse;

    QDate firstDay() const { return {RegisterJahr, 1, 1}; }
    QDate lastDay() const { return {RegisterJahr, 12, 31}; }
    /// "2013 | Sportfreunde", as lists of clubs show it.
    QString listText() const { return QString::number(RegisterJahr) + " | " + Name; }

    /// Numbers the sub-records and their addresses as those of every stored club are.
    void giveFixedIDs()
    {
        Stammdaten.ID = Finanzamt.ID = Berater.ID = Vorsetzende.ID = FixedIDs::SubRecord;
        Adresse.ID = FixedIDs::ClubAddress;
        Finanzamt.Adresse.ID = FixedIDs::TaxOfficeAddress;
        Berater.Adresse.ID = FixedIDs::AdviserAddress;
        Vorsetzende.Adresse.ID = FixedIDs::ChairAddress;
        Adresse.VereinID = Finanzamt.Adresse.VereinID = Berater.Adresse.VereinID = Vorsetzende.Adresse.VereinID = ID;
    }

    bool operator==(const VereinDTO&) const = default;
};
