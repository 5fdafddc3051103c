// Donors and receipts for the club in work.
#pragma once

#include "domain/ClubInWork.h"
#include "rules/BO_Spend.h"
#include "rules/BO_Verein.h"
#include "rules/Donations.h"

/// As long as the master data let the club's purpose be: 200 characters.
inline const QString WholePurpose =
    "Förderung des Sports (§ 52 Abs. 2 Satz 1 Nr. 21 AO), der Jugendpflege (§ 52 Abs. 2 Satz 1 Nr. 4 AO), der "
    "Erziehung (§ 52 Abs. 2 Satz 1 Nr. 7 AO) und des Heimatgedankens (§ 52 Abs. 2 Satz 1 Nr. 22 AO).";

/// A gift of 250,00 on 210, booked on 15 May, for which a receipt is made from the booking window.
inline BuchungDTO giftBooking()
{
    return {.ID = 77,
            .BelegNr = 12,
            .Datum = {2013, 5, 15},
            .Betrag = 250,
            .GKontoNr = 210,
            .FKontoNr = 100,
            .Bemerkung = "Jugendarbeit",
            .VereinID = QIRVerein->ID};
}

/// Returns the donor's ID.
inline int storeDonor(const QString& vorname, const QString& name, const QString& strasse = "Lindenweg")
{
    SpenderDTO donor = newDonor(*QIRVerein);
    donor.Vorname = vorname;
    donor.Name = name;
    SpendBO::getInstance().insertSpender(donor);
    VereinBO::getInstance().insertAdresse(
        donor.VereinID,
        {.ID = donor.AdresseID, .STRASSE = strasse, .HAUSENUMMER = "7", .PLZ = "99990", .ORT = "Grünwiesen"});
    return donor.ID;
}

/// A money receipt of 15 May, unless `change` makes it another.
inline SpendQuittungDTO storeReceipt(int donorID, double amount,
                                     const std::function<void(SpendQuittungDTO&)>& change = {})
{
    SpendQuittungDTO receipt = newReceipt(*QIRVerein);
    receipt.SpenderID = donorID;
    receipt.Betrag = amount;
    receipt.Datum = {QIRVerein->RegisterJahr, 5, 15};
    if (change)
        change(receipt);
    SpendBO::getInstance().insertSpendQuittung(receipt);
    return receipt;
}
