// The tables of donors and donation receipts.
#pragma once

#include "db/Table.h"
#include "domain/DTOA_Spender.h"

struct SpenderDAO : Table<SpenderDTO> {
    explicit SpenderDAO(sql::Connection& db) : Table(db, "SPENDER", SpenderDTOA::toSpenderDTO, SpenderDTOA::toSpenderEO)
    {
    }

    // Both names have to match. The ID plays no part, so this serves where only the name of a
    // donor is known.
    auto getSpender(int pVereinID, const QString& pName, const QString& pVorname) const
    {
        return find(pVereinID, "NAME = ? AND VORNAME = ?", {pName, pVorname});
    }
};

struct SpendQuittungDAO : Table<SpendQuittungDTO> {
    explicit SpendQuittungDAO(sql::Connection& db)
        : Table(db, "SPEND_QUITTUNG", SpendQuittungDTOA::toSpendQuittungDTO, SpendQuittungDTOA::toSpendQuittungEO)
    {
    }

    void deleteByBuchungID(int pVereinID, int pBuchungID) { remove(pVereinID, "BUCHUNG_ID = ?", {pBuchungID}); }
    // Leaves a booking with at most one receipt: if it has the receipts 3, 5 and 9, a keptID of 5
    // deletes 3 and 9. If keptID is not among them, all of the booking's receipts go.
    void deleteOthersOfBuchung(int pVereinID, int pBuchungID, int keptID)
    {
        remove(pVereinID, "BUCHUNG_ID = ? AND ID <> ?", {pBuchungID, keptID});
    }
    auto getSpendQuittungByBuchungID(int pVereinID, int pBuchungID) const
    {
        // Relies on a booking having one receipt at most, the state that deleteOthersOfBuchung
        // brings about.
        return find(pVereinID, "BUCHUNG_ID = ?", {pBuchungID});
    }
    auto getSpendQuittungListe(int pVereinID, int pSpenderID) const
    {
        return list(pVereinID, "SPENDER_ID = ?", {pSpenderID});
    }
};
