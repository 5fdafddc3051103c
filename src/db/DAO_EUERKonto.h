// The tables of the EÜR: a club's lines, the accounts assigned to them, the template of lines and the legal forms.
#pragma once

#include "db/Table.h"
#include "domain/DTO_EUERKonto.h"

class EuerKontoDAO {
public:
    explicit EuerKontoDAO(sql::Connection& db);

    auto getEuerKonto(int pZeile, int pSpalte, int pVereinID) const
    {
        return lines.find(pVereinID, "ZEILE = ? AND SPALTE = ?", {pZeile, pSpalte});
    }
    auto getEuerKonto(const QString& pKennzahl, int pVereinID) const
    {
        return lines.find(pVereinID, "KENNZAHL = ?", {pKennzahl});
    }
    /// The first line to which the account is assigned.
    std::optional<EUERKontoDTO> getEuerKontoByKontoNummer(int pKontoNummer, int pVereinID) const;
    /// In the order of the form.
    auto getEuerKontenListe(int pVereinID) const { return lines.list(pVereinID, {}, {}, FormOrder); }
    auto getEuerKontenListe(const QString& pSteuerType, int pVereinID) const
    {
        return lines.list(pVereinID, "STEUER_TYPE = ?", {pSteuerType}, FormOrder);
    }

    void insertEuerKontenListe(std::span<const EUERKontoDTO> pEuerKontenListe, int pVereinID)
    {
        lines.insert(pVereinID, pEuerKontenListe);
    }
    /// Inserts the line where the club lacks it.
    void updateEuerKonto(const EUERKontoDTO& pEuerKonto);
    void deleteEuerKonto(int pVereinID) { lines.deleteAll(pVereinID); }

    auto getEuerKontoMapListe(int pVereinID) const { return assignments.list(pVereinID); }
    auto getEuerKontoMapListe(int pKontoNummer, int pVereinID) const
    {
        return assignments.list(pVereinID, "KONTO_NUMMER = ?", {pKontoNummer});
    }
    /// The assignments to lines of one kind of calculation.
    std::vector<EUERKontoMapDTO> getZugeordnetEuerKontoMapListe(int pRechnungsweise, int pVereinID) const;

    /// An assignment that exists stays one.
    void insertEuerKontoMap(const EUERKontoMapDTO& pEuerKontoMap);
    void insertEuerKontoMapListe(std::span<const EUERKontoMapDTO> pEuerKontoMapListe, int pVereinID);
    void deleteEuerKontoMap(const EUERKontoMapDTO& pEuerKontoMap);
    void deleteEuerKontoMap(int pVereinID) { assignments.deleteAll(pVereinID); }

private:
    static constexpr const char* FormOrder = "STEUER_TYPE, ZEILE, SPALTE";

    sql::Connection& db;
    Table<EUERKontoDTO> lines;
    Table<EUERKontoMapDTO> assignments;
};

class EuerKontoPlanDAO {
public:
    explicit EuerKontoPlanDAO(sql::Connection& db) : db(db) {}

    /// The template as lines of the given club.
    std::vector<EUERKontoDTO> getEuerKontoListe(int pVereinID) const;
    /// Empty for an unknown ID.
    QString getRechtsform(int RechtsformID) const;

private:
    sql::Connection& db;
};
