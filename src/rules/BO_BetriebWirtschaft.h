// Cost centres, the parts of bookings that are allocated to them, and their budget plans.
#pragma once

#include "db/DAOFactory_DBX.h"

// Gives access to cost centres, the parts of bookings allocated to them and their plans, by
// passing each call to one of three data access objects. It keeps no data of its own and asks the
// factory for the object on each call. Deleting a single cost centre is the one operation that
// combines several steps, in a transaction. Balances are read from the settlement lines, even
// where a method is named after cost centres or plans. Parameters called Nummer hold a cost
// centre's or account's number, which is not the record's ID.
class BetriebWirtschaftBO {
public:
    static BetriebWirtschaftBO& getInstance()
    {
        // Created on the first call and shared from then on; the language guarantees that this
        // happens once, even with several threads.
        static BetriebWirtschaftBO gBetriebWirtschaftBO;
        return gBetriebWirtschaftBO;
    }

    // Settlement lines

    int getNextAbrechnungID(int pVereinID) { return lines().getID(pVereinID); }
    // The result may be empty, so callers have to test it before they read from it.
    std::optional<AbrechnungDTO> getAbrechung(int pVereinID, int pAbrechnungID)
    {
        return lines().get(pVereinID, pAbrechnungID);
    }
    std::vector<AbrechnungDTO> getAbrechnungList(int pVereinID) { return lines().list(pVereinID); }
    std::vector<AbrechnungDTO> getAbrechnungList(int pVereinID, int pKostenstelleNummer, int pKontoNummer)
    {
        return lines().getAbrechnungListe(pVereinID, pKostenstelleNummer, pKontoNummer);
    }
    // Selects by the cost centre's number alone, across its accounts, where the three-argument
    // list above also needs an account.
    std::vector<AbrechnungDTO> getAbrechnungListByKostenstelleNr(int pVereinID, int pKostenstelleNr)
    {
        return lines().getAbrechnungListeByKostenstelleNummer(pVereinID, pKostenstelleNr);
    }
    std::vector<AbrechnungDTO> getAbrechnungListByBuchungID(int pVereinID, int pBuchungID)
    {
        return lines().getAbrechnungListeByBuchungID(pVereinID, pBuchungID);
    }
    /// How much of a booking is allocated.
    double getAbrechnungBetragByBuchungID(int pVereinID, int pBuchungID)
    {
        return lines().getBuchungSaldo(pVereinID, pBuchungID);
    }
    // Runs the same query as getAbrechnungBetragByBuchungID. A change to one has to be made in the
    // other as well, or the two will report different amounts for the same booking.
    double getGeteilteBetrag(int pVereinID, int pBuchungID) { return lines().getBuchungSaldo(pVereinID, pBuchungID); }
    void insertAbrechnung(const AbrechnungDTO& pAbrechnung) { lines().insert(pAbrechnung); }
    void insertAbrechnungList(int pVereinID, std::span<const AbrechnungDTO> pList) { lines().insert(pVereinID, pList); }
    void updateAbrechnung(const AbrechnungDTO& pAbrechnung) { lines().update(pAbrechnung); }
    // With the club alone, this clears all its settlement lines. The overload with a second
    // argument removes a single line by its ID.
    void deleteAbrechnung(int pVereinID) { lines().deleteAll(pVereinID); }
    void deleteAbrechnung(int pVereinID, int pAbrechnungID) { lines().deleteByID(pVereinID, pAbrechnungID); }
    void deleteAbrechnungByBuchungID(int pVereinID, int pBuchungID)
    {
        lines().deleteByBuchungID(pVereinID, pBuchungID);
    }
    // Not called when a cost centre is deleted, so a caller that wants its allocations gone too
    // has to call this separately, with the number rather than the ID.
    void deleteAbrechnungByKostenstelleNummer(int pVereinID, int pKostenstelleNummer)
    {
        lines().deleteByKostenstelleNummer(pVereinID, pKostenstelleNummer);
    }

    // Cost centres

    int getNextKostenstelleID(int pVereinID) { return centres().getID(pVereinID); }
    std::optional<KostenstelleDTO> getKostenstelle(int pVereinID, int pKostenstelleID)
    {
        return centres().get(pVereinID, pKostenstelleID);
    }
    // Looks up by the number that settlement lines and plans refer to, whereas getKostenstelle
    // expects the ID. Both are plain integers, so the compiler does not notice if they are
    // swapped.
    std::optional<KostenstelleDTO> getKostenstelleByNummer(int pVereinID, int pKostenstelleNr)
    {
        return centres().getKostenstelleByNummer(pVereinID, pKostenstelleNr);
    }
    std::vector<KostenstelleDTO> getKostenstelleList(int pVereinID)
    {
        return centres().getKostenstelleListe(pVereinID);
    }
    // Adds up the settlement lines of the cost centre; the cost centre's own record is not
    // consulted.
    double getKostenstelleGesamtSaldo(int pVereinID, int pKostenstelleNr)
    {
        return lines().getKostenstelleGesamtSaldo(pVereinID, pKostenstelleNr);
    }
    double getKostenstelleKontoGesamtSaldo(int pVereinID, int pKostenstelleNummer, int pKontoNummer)
    {
        return lines().getKostenstelleKontoSaldo(pVereinID, pKostenstelleNummer, pKontoNummer);
    }
    void insertKostenstelle(const KostenstelleDTO& pKostenstelle) { centres().insert(pKostenstelle); }
    void insertKostenstelleList(int pVereinID, std::span<const KostenstelleDTO> pList)
    {
        centres().insert(pVereinID, pList);
    }
    void updateKostenstelle(const KostenstelleDTO& pKostenstelle) { centres().update(pKostenstelle); }
    // Reaches only the cost centres' data access object. Unlike the overload for a single one, it
    // does not call for the plans to be deleted, so that is left to deletePlanung.
    void deleteKostenstelle(int pVereinID) { centres().deleteAll(pVereinID); }
    /// With its plans; its settlement lines stay.
    void deleteKostenstelle(int pVereinID, int pKostenstelleID)
    {
        // The commit comes after both deletions, so that a cost centre does not disappear without
        // its plans or the reverse.
        sql::Transaction transaction(database());
        // Plans refer to the number, while the caller passes the ID, so the record has to be read
        // while it still exists. If there is none, the plans are left alone and the deletion by ID
        // still runs.
        if (const auto centre = getKostenstelle(pVereinID, pKostenstelleID))
            deletePlanungByKostenstelleNummer(pVereinID, centre->Nummer);
        centres().deleteByID(pVereinID, pKostenstelleID);
        transaction.commit();
    }

    // Plans

    int getNextPlanungID(int pVereinID) { return plans().getID(pVereinID); }
    std::optional<PlanungDTO> getPlanung(int pVereinID, int pPlanungID) { return plans().get(pVereinID, pPlanungID); }
    std::vector<PlanungDTO> getPlanungList(int pVereinID) { return plans().list(pVereinID); }
    /// Not plan lines, but what is allocated to the cost centre per counter account; `ID` and `Jahr` hold the account.
    std::vector<PlanungDTO> getPlanungList(int pVereinID, int pKostenstelleNummer)
    {
        // Since ID holds an account here, these entries must not be handed to updatePlanung or
        // deletePlanung as if they were stored plan lines.
        return lines().getSaldoList(pVereinID, pKostenstelleNummer);
    }
    // With a year as third argument, the result does consist of plan lines.
    std::vector<PlanungDTO> getPlanungList(int pVereinID, int pKostenstelleNummer, int pJahr)
    {
        return plans().getPlanungListe(pVereinID, pKostenstelleNummer, pJahr);
    }
    std::vector<int> getPlanungJahrList(int pVereinID, int pKostenstelleNummer)
    {
        return plans().getPlanungJahrList(pVereinID, pKostenstelleNummer);
    }
    void insertPlanung(const PlanungDTO& pPlanung) { plans().insert(pPlanung); }
    void insertPlanungList(int pVereinID, std::span<const PlanungDTO> pList) { plans().insert(pVereinID, pList); }
    void updatePlanung(const PlanungDTO& pPlanung) { plans().update(pPlanung); }
    // The number of arguments decides how much is deleted: the club alone clears all its plans, a
    // second argument names one plan line by ID, and three clear one cost centre's plans for one
    // year.
    void deletePlanung(int pVereinID) { plans().deleteAll(pVereinID); }
    void deletePlanung(int pVereinID, int pID) { plans().deleteByID(pVereinID, pID); }
    void deletePlanung(int pVereinID, int pKostenstelleNummer, int pJahr)
    {
        plans().deleteYear(pVereinID, pKostenstelleNummer, pJahr);
    }
    // Covers the plans of all years. deleteKostenstelle relies on it inside its transaction.
    void deletePlanungByKostenstelleNummer(int pVereinID, int pKostenstelleNummer)
    {
        plans().deleteByKostenstelleNummer(pVereinID, pKostenstelleNummer);
    }

private:
    // The factory has to be set up before the first call that needs data; getInstance itself does
    // not touch it.
    static KostenstelleDAO& centres() { return DBXDAOFacotry->getKostenstelleDAO(); }
    static AbrechnungDAO& lines() { return DBXDAOFacotry->getAbrechungDAO(); }
    static PlanungDAO& plans() { return DBXDAOFacotry->getPlanungDAO(); }
};
