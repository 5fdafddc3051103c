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

    bool operator==(const VereinDTO&) const = default;
};
