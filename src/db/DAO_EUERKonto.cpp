/*
 * Keeps a club's EÜR lines and the accounts assigned to them in two tables that share the
 * KENNZAHL. Lookups across both use a subselect on the other table, and single assignments and
 * lists are written through the same statement. The template class only reads, and turns its rows
 * into lines of the club that asks.
 */
#include "db/DAO_EUERKonto.h"

#include "domain/DTOA_EUERKonto.h"

EuerKontoDAO::EuerKontoDAO(sql::Connection& db)
    : db(db), lines(db, "EUER_KONTO", EUERKontoDTOA::toEUERKontoDTO, EUERKontoDTOA::toEUERKontoEO, {"KENNZAHL"}),
      assignments(db, "MAP_EUER_KONTEN", EUERKontoMapDTOA::toEUERKontoMapDTO, EUERKontoMapDTOA::toEUERKontoMapEO,
                  {"KENNZAHL", "KONTO_NUMMER"})
{
}

std::optional<EUERKontoDTO> EuerKontoDAO::getEuerKontoByKontoNummer(int pKontoNummer, int pVereinID) const
{
    // The subselect needs its own club condition, or another club's assignment of the same account
    // number could pick a line here.
    return lines.find(pVereinID,
                      "KENNZAHL IN (SELECT KENNZAHL FROM MAP_EUER_KONTEN WHERE VEREIN_ID = ? AND KONTO_NUMMER = ?)",
                      {pVereinID, pKontoNummer});
}

void EuerKontoDAO::updateEuerKonto(const EUERKontoDTO& line)
{
    // KENNZAHL and club decide between the two: a line already stored is updated, otherwise it is
    // inserted.
    if (getEuerKonto(line.Kennzahl, line.VereinId))
        lines.update(line.VereinId, line);
    else
        lines.insert(line.VereinId, line);
}

std::vector<EUERKontoMapDTO> EuerKontoDAO::getZugeordnetEuerKontoMapListe(int pRechnungsweise, int pVereinID) const
{
    return assignments.list(pVereinID,
                            "KENNZAHL IN (SELECT KENNZAHL FROM EUER_KONTO WHERE VEREIN_ID = ? AND RECHNUNG_WEISE = ?)",
                            {pVereinID, pRechnungsweise});
}

void EuerKontoDAO::insertEuerKontoMap(const EUERKontoMapDTO& map)
{
    // Without a MATCHING clause Firebird compares by primary key, so repeating an assignment
    // rewrites its row instead of failing.
    db.execute("UPDATE OR INSERT INTO MAP_EUER_KONTEN (VEREIN_ID, KENNZAHL, KONTO_NUMMER) VALUES (?, ?, ?)",
               {map.VereinId, map.Kennzahl, map.KontoNummer});
}

void EuerKontoDAO::insertEuerKontoMapListe(std::span<const EUERKontoMapDTO> pEuerKontoMapListe, int pVereinID)
{
    sql::Transaction transaction(db);
    // The club comes from the parameter; the VereinId inside each element is ignored.
    for (const EUERKontoMapDTO& map : pEuerKontoMapListe)
        insertEuerKontoMap({map.Kennzahl, map.KontoNummer, pVereinID});
    transaction.commit();
}

void EuerKontoDAO::deleteEuerKontoMap(const EUERKontoMapDTO& map)
{
    assignments.remove(map.VereinId, "KENNZAHL = ? AND KONTO_NUMMER = ?", {map.Kennzahl, map.KontoNummer});
}

std::vector<EUERKontoDTO> EuerKontoPlanDAO::getEuerKontoListe(int pVereinID) const
{
    // The template has no club column in this query; the club's ID is added only while each row is
    // converted.
    return db.list("SELECT * FROM EUER_KONTO_PLAN ORDER BY STEUER_TYPE, ZEILE, SPALTE", {},
                   [&](const Row& row) { return EUERKontoPlanDTOA::toEUERKontoDTO(row, pVereinID); });
}

QString EuerKontoPlanDAO::getRechtsform(int RechtsformID) const
{
    return db.scalar("SELECT BEZEICHNUNG FROM RECHTSFORMS WHERE ID = ?", {RechtsformID}).toString();
}
