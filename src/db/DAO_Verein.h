// The clubs, and the tables of their master data. The DAOs of tax office, adviser and chairperson read and write only
// the ID of the nested address.
#pragma once

#include "db/Table.h"
#include "domain/DTOA_Adresse.h"
#include "domain/DTO_Verein.h"

class VereinTypeDAO {
public:
    explicit VereinTypeDAO(sql::Connection& db) : db(db) {}

    std::optional<VereinTypeDTO> getVereinTypeDTO(int pID) const;
    std::vector<VereinTypeDTO> getVereinTypeList() const;

private:
    sql::Connection& db;
};

/// The clubs that it returns have their type and their own address.
class VereinDAO {
public:
    explicit VereinDAO(sql::Connection& db) : db(db) {}

    /// With the generators from which the club's tables draw their IDs.
    void insertVerein(const VereinDTO& pVerein);
    /// Moves the generators of a new club year above every number that a deleted club year of the same number, type
    /// and year had drawn: receipts and bookings are numbered by their IDs, and may stand on paper already.
    void skipNumbersDrawnBefore(const VereinDTO& pVerein);
    void updateVerein(const VereinDTO& pVerein);
    void deleteVerein(int pID);
    /// Whether a club year of this number, type and year was deleted before.
    bool wasDeletedBefore(const VereinDTO& pVerein) const;
    /// An ID that no club has. Imported clubs keep theirs, so the generator alone cannot promise that.
    int getID();

    std::optional<VereinDTO> getVereinDTO(const QString& pVereinNummer, int pVereinTypeID, int pRegJahr) const;
    std::optional<VereinDTO> getVereinDTO(int pID) const;
    /// By year and name.
    std::vector<VereinDTO> getVereinList() const { return list("1 = 1", {}); }
    std::vector<int> getVereinJahrList(const QString& pVereinNummer, int pVereinType) const;

private:
    std::vector<VereinDTO> list(const QString& condition, const sql::Params& params) const;

    sql::Connection& db;
};

class AdresseDAO : public Table<AdresseDTO> {
public:
    explicit AdresseDAO(sql::Connection& db) : Table(db, "ADRESSE", AdresseDTOA::toAdresseDTO, AdresseDTOA::toAdresseEO)
    {
    }

    std::optional<AdresseDTO> getAdresse(int pVereinID, int pID) const { return get(pVereinID, pID); }
};

/// The certificate's PIN goes to the secret store, and only while the master data say that it is to be remembered.
class StammdatenDAO : private Table<StammdatenDTO> {
public:
    explicit StammdatenDAO(sql::Connection& db);

    using Table::getID;
    void insertStammDaten(int pVereinID, const StammdatenDTO& pStammdaten);
    void updateStammDaten(int pVereinID, const StammdatenDTO& pStammdaten);
    void deleteStammDaten(int pVereinID);
    std::optional<StammdatenDTO> getStammdaten(int pVereinID, int pID) const;
};

struct FinanzamtDAO : Table<FinanzamtDTO> {
    explicit FinanzamtDAO(sql::Connection& db)
        : Table(db, "FINANZAMT", FinanzamtDTOA::toFinanzamtDTO, FinanzamtDTOA::toFinanzamtEO)
    {
    }
};

struct BeraterDAO : Table<BeraterDTO> {
    explicit BeraterDAO(sql::Connection& db) : Table(db, "BERATER", BeraterDTOA::toBeraterDTO, BeraterDTOA::toBeraterEO)
    {
    }
};

struct VorsitzendeDAO : Table<VorsitzendeDTO> {
    explicit VorsitzendeDAO(sql::Connection& db)
        : Table(db, "VORSITZENDE", VorsitzendeDTOA::toVorsitzendeDTO, VorsitzendeDTOA::toVorsitzendeEO)
    {
    }
};
