// The journal's table. Its lists come in the order of the IDs; its sums are in BookingSums.h.
#pragma once

#include "db/BookingSums.h"
#include "db/Table.h"
#include "domain/DTOA_Buchung.h"

struct BuchungDAO : Table<BuchungDTO>, BookingSums {
    explicit BuchungDAO(sql::Connection& db) : Table(db, "BUCHUNG", BuchungDTOA::toBuchungDTO, BuchungDTOA::toBuchungEO)
    {
    }

    auto getBuchungListe(int pVereinID, int pFinanzKontoNr, int pGegenKontoNr) const
    {
        return list(pVereinID, "F_KONTO_NR = ? AND G_KONTO_NR = ?", {pFinanzKontoNr, pGegenKontoNr});
    }
    auto getBuchungListeByGKonto(int pVereinID, int pGegenKontoNr) const
    {
        return list(pVereinID, "G_KONTO_NR = ?", {pGegenKontoNr});
    }
    auto getBuchungListeByInventarID(int pVereinID, int pInventarID) const
    {
        return list(pVereinID, "INVENTAR_ID = ?", {pInventarID});
    }
};
