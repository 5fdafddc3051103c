// A club with the cost centres 1 and 2, and short ways to book, allocate and plan.
#pragma once

#include "rules/BO_BetriebWirtschaft.h"
#include "rules/BO_Buchung.h"
#include "support/ClubTest.h"

// Gives a test two cost centres and helpers that each draw the next ID and insert one record for
// clubID. The base class must have stored the club first, as its ID goes into every record. What
// book() returns is the `booking` that allocate() expects, so a booking comes before its
// allocations.
class CostsTest : public ClubTest {
protected:
    static constexpr int Cash = 100;
    static constexpr int Income = 500;
    static constexpr int Expense = 550;

    CostsTest()
    {
        // Each ID is drawn only after the previous centre has been inserted.
        for (const auto& [nummer, name] : {std::pair{1, "Gartenfest"}, {2, "Jahresausflug"}})
            bo.insertKostenstelle(
                {.ID = bo.getNextKostenstelleID(clubID), .Nummer = nummer, .Bezeichnung = name, .VereinID = clubID});
    }

    /// A cash booking with the next receipt number; returns its ID.
    int book(double amount, int account)
    {
        const int id = BuchungBO::getInstance().getNextBuchungID(clubID);
        // The sign of the amount picks the remark: -20 gives "Einkauf", 20 gives "Verkauf", and so
        // does 0.
        BuchungBO::getInstance().insertBuchung({.ID = id,
                                                .BelegNr = ++lastBelegNr,
                                                .Datum = {2013, 6, 15},
                                                .Betrag = amount,
                                                .GKontoNr = account,
                                                .FKontoNr = Cash,
                                                .Bemerkung = amount < 0 ? "Einkauf" : "Verkauf",
                                                .VereinID = clubID});
        return id;
    }

    void allocate(int booking, int centre, double amount, const QString& remark = {})
    {
        // The values are matched by position. Centre and booking are both int, so a swap would
        // still compile.
        bo.insertAbrechnung({bo.getNextAbrechnungID(clubID), centre, remark, booking, amount, clubID});
    }

    void plan(int centre, int year, int account, double amount)
    {
        bo.insertPlanung({bo.getNextPlanungID(clubID), year, account, centre, amount, "geschätzt", clubID});
    }

private:
    // Bound before the constructor's body runs, which already inserts through it.
    BetriebWirtschaftBO& bo = BetriebWirtschaftBO::getInstance();
    int lastBelegNr = 0;
};
