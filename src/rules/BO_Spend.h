// Donors and donation receipts.
#pragma once

#include "db/DAOFactory_DBX.h"

// Passes each call about donors and donation receipts on to one of two DAOs, and returns what it
// yields. The object holds no data of its own, and no method here opens a transaction, so a caller
// that must change a donor and receipts together has to put its own around the calls. The inserts
// return nothing: a caller that needs the new ID draws it first and puts it into the DTO.
class SpendBO {
public:
    static SpendBO& getInstance()
    {
        static SpendBO gSpendBO;
        return gSpendBO;
    }

    int getNextSpenderID(int pVereinID) { return donors().getID(pVereinID); }
    std::optional<SpenderDTO> getSpender(int pVereinID, int pSpenderID) { return donors().get(pVereinID, pSpenderID); }
    // Surname first, then first name: both are QString, so swapped arguments compile unnoticed.
    std::optional<SpenderDTO> getSpender(int pVereinID, const QString& pName, const QString& pVorname)
    {
        return donors().getSpender(pVereinID, pName, pVorname);
    }
    std::vector<SpenderDTO> getSpenderList(int pVereinID) { return donors().list(pVereinID); }
    void insertSpender(const SpenderDTO& pSpender) { donors().insert(pSpender); }
    void insertSpenderList(int pVereinID, std::span<const SpenderDTO> pSpender)
    {
        donors().insert(pVereinID, pSpender);
    }
    void updateSpender(const SpenderDTO& pSpender) { donors().update(pSpender); }
    // Without a donor ID this overload empties the club's whole donor list; a forgotten second
    // argument still compiles.
    void deleteSpender(int pVereinID) { donors().deleteAll(pVereinID); }
    /// Neither the donor's address nor the receipts go with it.
    void deleteSpender(int pVereinID, int pSpenderID) { donors().deleteByID(pVereinID, pSpenderID); }

    /// A receipt's ID is its number.
    int getNextSpendQuittungID(int pVereinID) { return receipts().getID(pVereinID); }
    std::optional<SpendQuittungDTO> getSpendQuittung(int pVereinID, int pSpendQuittungID)
    {
        return receipts().get(pVereinID, pSpendQuittungID);
    }
    // Yields one receipt at most, even where a booking has several.
    std::optional<SpendQuittungDTO> getSpendQuittungByBuchungID(int pVereinID, int pBuchungID)
    {
        return receipts().getSpendQuittungByBuchungID(pVereinID, pBuchungID);
    }
    std::vector<SpendQuittungDTO> getSpendQuittungListe(int pVereinID) { return receipts().list(pVereinID); }
    std::vector<SpendQuittungDTO> getSpendQuittungListe(int pVereinID, int pSpenderID)
    {
        return receipts().getSpendQuittungListe(pVereinID, pSpenderID);
    }
    void insertSpendQuittung(const SpendQuittungDTO& pSpendQuittung) { receipts().insert(pSpendQuittung); }
    void insertSpendQuittungList(int pVereinID, std::span<const SpendQuittungDTO> pList)
    {
        receipts().insert(pVereinID, pList);
    }
    void updateSpendQuittung(const SpendQuittungDTO& pSpendQuittung) { receipts().update(pSpendQuittung); }
    // As with the donors, the club ID alone means all receipts of the club.
    void deleteSpendQuittung(int pVereinID) { receipts().deleteAll(pVereinID); }
    void deleteSpendQuittung(int pVereinID, int pSpendQuittungID)
    {
        receipts().deleteByID(pVereinID, pSpendQuittungID);
    }
    void deleteSpendQuittungByBuchungID(int pVereinID, int pBuchungID)
    {
        receipts().deleteByBuchungID(pVereinID, pBuchungID);
    }
    // Spares the receipt `keptID`, which comes last of three ints that the compiler cannot tell
    // apart.
    void deleteSpendQuittungByBuchungID(int pVereinID, int pBuchungID, int keptID)
    {
        receipts().deleteOthersOfBuchung(pVereinID, pBuchungID, keptID);
    }

private:
    // Fetched from the factory at each call and not kept, so the factory must exist before the
    // first use.
    static SpenderDAO& donors() { return DBXDAOFacotry->getSpenderDAO(); }
    static SpendQuittungDAO& receipts() { return DBXDAOFacotry->getSpendQuittungDAO(); }
};
