// A year of sphere W whose EÜR is worked out by hand: 28.800,00 of income and, before anything is typed, 1.890,00 of
// expenses.
#pragma once

#include "rules/BO_Buchung.h"
#include "rules/BO_EUER.h"
#include "rules/BO_Inventar.h"
#include "rules/booking/Split.h"
#include "rules/booking/TaxAccounts.h"
#include "support/ClubTest.h"

class EuerBooks : public ClubTest {
protected:
    void book(int account, double amount, int taxAccount = 0, const Shares& shares = {0, 0, 0, 100}, int isInfo = 0,
              int flatRate = 0) const
    {
        BuchungBO& journal = BuchungBO::getInstance();
        const int id = journal.getNextBuchungID(clubID);
        BuchungDTO booking{.ID = id,
                           .BelegNr = id,
                           .Datum = {2013, 5, 17},
                           .Betrag = amount,
                           .GKontoNr = account,
                           .FKontoNr = 100,
                           .SKontoNR = taxAccount,
                           .SProzent = rateOf(taxAccount),
                           .Bemerkung = "Vereinsfest",
                           .VereinID = clubID,
                           .IsInfo = isInfo,
                           .IsPauschal = flatRate};
        setShares(booking, shares);
        berechnen(booking);
        journal.insertBuchung(booking);
    }

    /// The rate that the tax account fixes or locks, as the booking window sets it; else the standard rate.
    static double rateOf(int taxAccount)
    {
        const TaxAccount::Rate& rate = ::taxAccount(taxAccount).rate;
        if (taxAccount == 0 || rate.kind == TaxAccount::Rate::Fixed || rate.kind == TaxAccount::Rate::Locked)
            return rate.percent;
        return StandardRate;
    }

    /// Bought before the year for ten times its depreciation.
    void addAsset(int nummer, double depreciation) const
    {
        InventarBO& assets = InventarBO::getInstance();
        assets.insertInventar({.ID = assets.getInventarID(clubID),
                               .Nummer = nummer,
                               .AFA = 10,
                               .ABetrag = 10 * depreciation,
                               .ADatum = {2011, 1, 1},
                               .BBetrag = 8 * depreciation,
                               .EBetrag = 7 * depreciation,
                               .Abschreibung = depreciation,
                               .InventarGroupID = InventarBO::getInventarGroupID(nummer),
                               .VereinID = clubID});
    }

    void bookYear() const
    {
        book(500, 23'800, 910);
        book(500, 5'000);
        book(550, -1'190, 930);
        book(591, -300);
        addAsset(925, 400);
    }

    EuerBO& euer = EuerBO::getInstance();
};
