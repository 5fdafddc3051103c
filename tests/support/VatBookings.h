// Bookings of sphere W as the journal holds them for the VAT pre-return, with their amounts worked out by hand.
#pragma once

#include "domain/ClubInWork.h"
#include "rules/BO_Buchung.h"

struct VatBooking {
    int account;
    double amount;
    double rate = 0;
    double tax = 0;
    /// What is stored for the return.
    double base = 0;
    double vat = 0;
    double inputVat = 0;
    int isInfo = 0;
};

inline void bookVat(QDate date, const std::vector<VatBooking>& bookings)
{
    BuchungBO& journal = BuchungBO::getInstance();
    for (const VatBooking& b : bookings) {
        journal.insertBuchung({.ID = journal.getNextBuchungID(QIRVerein->ID),
                               .Datum = date,
                               .Betrag = b.amount,
                               .GKontoNr = 500,
                               .FKontoNr = 100,
                               .SKontoNR = b.account,
                               .SProzent = b.rate,
                               .SBetrag = b.tax,
                               .WAnteil = 100,
                               .WBetrag = b.amount,
                               .WSteuer = b.tax,
                               .VereinID = QIRVerein->ID,
                               .BemessungsGrundlage = b.base,
                               .USTBetrag = b.vat,
                               .VSTBetrag = b.inputVat,
                               .IsInfo = b.isInfo});
    }
}

/// Sales at 19 %, at 7 % and free of tax, an expense, and a purchase within the EU with its counter-booking.
/// 159,00 are owed.
inline void bookMarch()
{
    bookVat({2013, 3, 31}, {{910, 1190, 19, 190},
                            {911, 107, 7, 7},
                            {922, 1234.99},
                            {930, -238, 19, -38},
                            {913, -500, 19, 95, -500, 95, 95},
                            {.account = 931, .amount = -95, .rate = 100, .tax = -95, .isInfo = 1}});
}
