// Master data with which a club can file its returns.
#pragma once

#include "domain/DTO_Verein.h"

// Overwrites tax numbers, tax office and chair of the given record in memory; storing it is up to
// the caller.
inline void makeReadyToFile(VereinDTO& club)
{
    club.Stammdaten.SteuerNummer = "143/113/10010";
    // The same number as 143/113/10010 in the long form. It starts with Finanzamt.Nummer, 9143, so
    // change these fields together.
    club.Stammdaten.ElsterSteuerNummer = "9143011310010";
    club.Finanzamt.LandNummer = "91";
    club.Finanzamt.Nummer = "9143";
    club.Vorsetzende.NameVorsatz = "Vorsitzende";
    club.Vorsetzende.Name = "Müller";
    club.Vorsetzende.Vorname = "Erika";
    AdresseDTO& address = club.Vorsetzende.Adresse;
    address.STRASSE = "Hauptstraße";
    address.HAUSENUMMER = "7";
    address.HAUSENUMMER_ZUSATZ = "a";
    address.PLZ = "80331";
    address.ORT = "München";
    address.TELEFON_VORWAHL = "089";
    address.TELEFON_NUMMER = "12345";
    address.EMAIL = "erika@example.org";
}
