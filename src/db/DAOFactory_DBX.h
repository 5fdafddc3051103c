// The data module: owns the connection to the books and hands out the DAO of each table.
#pragma once

#include "platform/sql/Connection.h"

#include <map>
#include <typeindex>

class VereinDAO;
class VereinTypeDAO;
class AdresseDAO;
class StammdatenDAO;
class FinanzamtDAO;
class BeraterDAO;
class VorsitzendeDAO;
class KontoDAO;
class KontoPlanDAO;
class BuchungDAO;
class KostenstelleDAO;
class AbrechnungDAO;
class PlanungDAO;
class InventarDAO;
class InventarKontoDAO;
class InventarKontoPlanDAO;
class SpenderDAO;
class SpendQuittungDAO;
class EuerKontoDAO;
class EuerKontoPlanDAO;

class TDBXDAOFacotry {
public:
    /// Opens the database of the program folder `gProgrammPfad`; where there is none, it is created.
    TDBXDAOFacotry();

    // Each getter needs the header of its DAO at the place of the call, and only that one.
    // clang-format off
    template <class DAO = VereinDAO> DAO& getVereinDAO() { return dao<DAO>(); }
    template <class DAO = VereinTypeDAO> DAO& getVereinTypeDAO() { return dao<DAO>(); }
    template <class DAO = AdresseDAO> DAO& getAdresseDAO() { return dao<DAO>(); }
    template <class DAO = StammdatenDAO> DAO& getStammdatenDAO() { return dao<DAO>(); }
    template <class DAO = FinanzamtDAO> DAO& getFinanzamtDAO() { return dao<DAO>(); }
    template <class DAO = BeraterDAO> DAO& getBeraterDAO() { return dao<DAO>(); }
    template <class DAO = VorsitzendeDAO> DAO& getVorsitzendDAO() { return dao<DAO>(); }
    template <class DAO = KontoDAO> DAO& getKontoDAO() { return dao<DAO>(); }
    template <class DAO = KontoPlanDAO> DAO& getKontoPlanDAO() { return dao<DAO>(); }
    template <class DAO = BuchungDAO> DAO& getBuchungDAO() { return dao<DAO>(); }
    template <class DAO = KostenstelleDAO> DAO& getKostenstelleDAO() { return dao<DAO>(); }
    template <class DAO = AbrechnungDAO> DAO& getAbrechungDAO() { return dao<DAO>(); }
    template <class DAO = PlanungDAO> DAO& getPlanungDAO() { return dao<DAO>(); }
    template <class DAO = InventarDAO> DAO& getInventarDAO() { return dao<DAO>(); }
    template <class DAO = InventarKontoDAO> DAO& getInventarKontoDAO() { return dao<DAO>(); }
    template <class DAO = InventarKontoPlanDAO> DAO& getInventarKontoPlanDAO() { return dao<DAO>(); }
    template <class DAO = SpenderDAO> DAO& getSpenderDAO() { return dao<DAO>(); }
    template <class DAO = SpendQuittungDAO> DAO& getSpendQuittungDAO() { return dao<DAO>(); }
    template <class DAO = EuerKontoDAO> DAO& getEuerKontoDAO() { return dao<DAO>(); }
    template <class DAO = EuerKontoPlanDAO> DAO& getEuerKontoPlanDAO() { return dao<DAO>(); }
    // clang-format on

    sql::Connection sccAktVorta;

private:
    /// Made on the first request and kept.
    template <class DAO>
    DAO& dao()
    {
        std::shared_ptr<void>& slot = daos[typeid(DAO)];
        if (!slot)
            slot = std::make_shared<DAO>(sccAktVorta);
        return *static_cast<DAO*>(slot.get());
    }

    std::map<std::type_index, std::shared_ptr<void>> daos;
};

/// Set at the start of the program, before any business object or window is used.
inline std::unique_ptr<TDBXDAOFacotry> DBXDAOFacotry;

/// The connection of the data module, for transactions and for the queries of windows and reports.
inline sql::Connection& database()
{
    return DBXDAOFacotry->sccAktVorta;
}
