// The charts of accounts: those of the clubs, and the templates from which they start.
#pragma once

#include "db/Table.h"
#include "domain/DTO_Konto.h"

class KontoDAO : public Table<KontoDTO> {
public:
    explicit KontoDAO(sql::Connection& db);

    void deleteByNummer(int pVereinID, int pNummer) { remove(pVereinID, "NUMMER = ?", {pNummer}); }

    std::optional<KontoDTO> getKontoByNummer(int pVereinID, int pNummer) const;
    /// By number.
    std::vector<KontoDTO> getKontoListe(int pVereinID) const;
    /// The accounts that are assigned to a line of the EÜR, by number.
    std::vector<KontoDTO> getKontoListe(const QString& pKennzahl, int pVereinID) const;

    /// The numbers that the club's bookings use as financial, counter and tax account.
    std::vector<int> getBenutztFKonto(int pVereinID) const { return usedNumbers(pVereinID, "F_KONTO_NR"); }
    std::vector<int> getBenutztGKonto(int pVereinID) const { return usedNumbers(pVereinID, "G_KONTO_NR"); }
    std::vector<int> getBenutztSKonto(int pVereinID) const { return usedNumbers(pVereinID, "S_KONTO_NR"); }

    bool isBooked(int pVereinID, int pNummer) const;
    /// A row of KONTO under that name that is not named "frei", or that a booking carries all the same.
    static QString isListedSql(const QString& konto);
    /// A financial account row of KONTO under that name that is open, or that carries money of the year all the same.
    static QString isFinancialOfYearSql(const QString& konto);

private:
    std::vector<int> usedNumbers(int pVereinID, const QString& column) const;
};

class KontoPlanDAO {
public:
    explicit KontoPlanDAO(sql::Connection& db) : db(db) {}

    /// The template of a club type as accounts of the given club.
    std::vector<KontoDTO> getKontoListe(int pVereinID, int pVereinTypeID) const;

private:
    sql::Connection& db;
};
