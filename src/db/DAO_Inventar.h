// The tables of assets and asset classes, and the templates from which the classes start.
#pragma once

#include "db/Table.h"
#include "domain/DTOA_Inventar.h"

struct InventarDAO : Table<InventarDTO> {
    explicit InventarDAO(sql::Connection& db)
        : Table(db, "INVENTAR", InventarDTOA::toInventarDTO, InventarDTOA::toInventarEO)
    {
    }

    /// The next running number within a class.
    int getInventarTeilNr(int pVereinID, int pInventarNummer) const
    {
        return aggregate(pVereinID, "MAX(TEIL_NR)", "NUMMER = ?", {pInventarNummer}).toInt() + 1;
    }
    /// The asset that continues one of the previous year.
    auto getInventarByAltID(int pVereinID, int pAltInventarID) const
    {
        return find(pVereinID, "INVENTAR_ALT_ID = ?", {pAltInventarID});
    }
    /// The class numbers that the club's assets use.
    auto getBenutztInventarNrList(int pVereinID) const { return distinct(pVereinID, "NUMMER"); }

    double getGesamtAbschreibung(int pVereinID) const { return aggregate(pVereinID, "SUM(ABSCHREIBUNG)").toDouble(); }
    double getGesamtVBetrag(int pVereinID) const { return aggregate(pVereinID, "SUM(V_BETRAG)").toDouble(); }
    double getGesamtSBetrag(int pVereinID) const { return aggregate(pVereinID, "SUM(S_BETRAG)").toDouble(); }
};

class InventarKontoDAO : public Table<InventarKontoDTO> {
public:
    explicit InventarKontoDAO(sql::Connection& db);

    // These write to the log as well.
    void insert(const InventarKontoDTO& pInventarKonto);
    void insert(int pVereinID, std::span<const InventarKontoDTO> pInventarKontoListe);
    void update(const InventarKontoDTO& pInventarKonto);
    using Table::update;

    auto getInventarKontoByNummer(int pVereinID, int pNummer) const { return find(pVereinID, "NUMMER = ?", {pNummer}); }
    auto getInventarKontoList(int pVereinID) const { return list(pVereinID, {}, {}, "NUMMER"); }
};

class InventarKontoPlanDAO {
public:
    explicit InventarKontoPlanDAO(sql::Connection& db) : db(db) {}

    /// The template of a club type as classes of the given club.
    std::vector<InventarKontoDTO> getInventarKontoListe(int pVereinID, int pVereinTypeID) const;
    /// Takes the classes out of the template that file version 23 gave up.
    void updateTable(int pDateiVersion);

private:
    sql::Connection& db;
};
