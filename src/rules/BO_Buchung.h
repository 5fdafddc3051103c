// The chart of accounts and the journal of a club. Its sums are those of BookingSums.
#pragma once

#include "db/DAOFactory_DBX.h"
#include "domain/Accounts.h"

#include <algorithm>

class BuchungBO : public BookingSums {
public:
    static BuchungBO& getInstance()
    {
        static BuchungBO gBuchungBO;
        return gBuchungBO;
    }

    // Accounts

    /// The group that an account's number gives it; -1 for none.
    static int getKontoGroupID(int pKontoNr);
    int getNextKontoID(int pVereinID) { return accounts().getID(pVereinID); }
    std::optional<KontoDTO> getKontoByNummer(int pVereinID, int pKontoNr)
    {
        return accounts().getKontoByNummer(pVereinID, pKontoNr);
    }
    std::vector<KontoDTO> getKontoList(int pVereinID) { return accounts().getKontoListe(pVereinID); }
    std::vector<KontoDTO> getKontoPlanListe(int pVereinID, int pVereinTypeID)
    {
        return templates().getKontoListe(pVereinID, pVereinTypeID);
    }
    /// The numbers that bookings use: counter, financial, then tax accounts.
    std::vector<int> getEigenKontoplan(int pVereinID);
    std::vector<int> getBenutztFKonto(int pVereinID) { return accounts().getBenutztFKonto(pVereinID); }
    std::vector<int> getBenutztGKonto(int pVereinID) { return accounts().getBenutztGKonto(pVereinID); }
    std::vector<int> getBenutztSKonto(int pVereinID) { return accounts().getBenutztSKonto(pVereinID); }

    void insertKonto(const KontoDTO& pKonto) { accounts().insert(pKonto); }
    void insertKontoListe(int pVereinID, std::span<const KontoDTO> pKontoListe)
    {
        accounts().insert(pVereinID, pKontoListe);
    }
    void updateKonto(const KontoDTO& pKonto) { accounts().update(pKonto); }
    void updateKonto(std::span<const KontoDTO> pKontoList) { accounts().update(pKontoList); }
    void deleteKonto(int pVereinID) { accounts().deleteAll(pVereinID); }
    void deleteKontoByNummer(int pVereinID, int pKontoNummer) { accounts().deleteByNummer(pVereinID, pKontoNummer); }

    /// Whether a booking of the club carries the number as its financial, counter or tax account.
    bool isBooked(int pVereinID, int pKontoNr) { return accounts().isBooked(pVereinID, pKontoNr); }
    /// A number that the template keeps free: its row is named "frei" and no booking carries it. Only there may a new
    /// account take the row's place, and only such a row is left out of the lists. A row named so that still has
    /// bookings is an account with its amounts, whatever its name says.
    bool isFreeNumber(const KontoDTO& pKonto)
    {
        return pKonto.Bezeichnung == BezeichnungFrei && !isBooked(pKonto.VereinID, pKonto.Nummer);
    }
    /// The same over the bookings of a year that a backup brings.
    static bool isFreeNumber(const KontoDTO& pKonto, const std::vector<BuchungDTO>& pBookings)
    {
        const int nummer = pKonto.Nummer;
        return pKonto.Bezeichnung == BezeichnungFrei && std::ranges::none_of(pBookings, [=](const BuchungDTO& b) {
                   return b.FKontoNr == nummer || b.GKontoNr == nummer || b.SKontoNR == nummer;
               });
    }
    /// The same as a condition on the row of KONTO under that name: true where the row is an account to list.
    static QString isNoFreeNumberSql(const QString& pKonto) { return KontoDAO::isListedSql(pKonto); }
    /// A financial account of the year: open, or closed during the year after money moved on it. Such an account
    /// stays in the journals and statements, and its closing balance opens the next year, or the money that lay on it
    /// would be lost or counted again.
    static bool isFinancialOfYear(const KontoDTO& pKonto, bool pHasBookings)
    {
        return Accounts::Financial.contains(pKonto.Nummer) && (pKonto.Status.isEmpty() || pHasBookings);
    }
    /// The same as a condition on the row of KONTO under that name, with the bookings of the club that are no
    /// information bookings.
    static QString isFinancialOfYearSql(const QString& pKonto) { return KontoDAO::isFinancialOfYearSql(pKonto); }

    // Bookings

    int getNextBuchungID(int pVereinID) { return bookings().getID(pVereinID); }
    std::optional<BuchungDTO> getBuchung(int pVereinID, int pBuchungID)
    {
        return bookings().get(pVereinID, pBuchungID);
    }
    std::vector<BuchungDTO> getBuchungList(int pVereinID) { return bookings().list(pVereinID); }
    std::vector<BuchungDTO> getBuchungListByFKonto_GKonto(int pVereinID, int pFKontoNr, int pGKontoNr)
    {
        return bookings().getBuchungListe(pVereinID, pFKontoNr, pGKontoNr);
    }
    std::vector<BuchungDTO> getBuchungListByGKonto(int pVereinID, int pGKontoNr)
    {
        return bookings().getBuchungListeByGKonto(pVereinID, pGKontoNr);
    }
    std::vector<BuchungDTO> getBuchungListeByInventarID(int pVereinID, int pInventarID)
    {
        return bookings().getBuchungListeByInventarID(pVereinID, pInventarID);
    }
    std::optional<BuchungDTO> getEroeffenungsbuchung(int pVereinID, int pFKontoNR);

    double getGesamteSaldo(int pVereinID, int pFKontoNr)
    {
        return bookings().getFinanzKontoSaldo(pVereinID, pFKontoNr);
    }
    /// The same over bookings in memory.
    static double getFinanzKontoSaldo(int pKontoNummer, std::span<const BuchungDTO> pBuchungList);

    void insertBuchung(const BuchungDTO& pBuchung) { bookings().insert(pBuchung); }
    void insertBuchungList(int pVereinID, std::span<const BuchungDTO> pBuchungList)
    {
        bookings().insert(pVereinID, pBuchungList);
    }
    void updateBuchung(const BuchungDTO& pBuchung) { bookings().update(pBuchung); }
    /// Sets a financial account's opening balance; the booking is made, on 1 January, where there is none.
    void setOpeningBalance(const VereinDTO& club, int pFKontoNr, double balance);
    /// With its allocations and its donation receipt.
    void deleteBuchung(int pVereinID, int pBuchungID);
    /// All bookings of the club, and nothing that hangs on them.
    void deleteBuchung(int pVereinID) { bookings().deleteAll(pVereinID); }

    /// The lines of the journal's export for a tax audit.
    QStringList getBuchungCSVList(int pVereinID);

private:
    static BuchungDAO& bookings() { return DBXDAOFacotry->getBuchungDAO(); }
    static KontoDAO& accounts() { return DBXDAOFacotry->getKontoDAO(); }
    static KontoPlanDAO& templates() { return DBXDAOFacotry->getKontoPlanDAO(); }
};
