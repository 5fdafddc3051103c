// The data module: starts the data layer, owns the connection to the books and hands out the DAO of each table.
#pragma once

#include "db/DAO_Buchung.h"
#include "db/DAO_EUERKonto.h"
#include "db/DAO_Inventar.h"
#include "db/DAO_Konto.h"
#include "db/DAO_Kostenstelle.h"
#include "db/DAO_Spender.h"
#include "db/DAO_Verein.h"
#include "db/IniSettings.h"

class TDBXDAOFacotry {
public:
    /// Reads the INI file of the program folder `gProgrammPfad`, opens the database, which is created where there is
    /// none, and brings its schema up to date. Any failure throws an Error that names the cause.
    TDBXDAOFacotry();

    /// The club that was in work when the program last ended.
    const ClubKey lastClub;

    sql::Connection sccAktVorta;

    VereinDAO& getVereinDAO() { return iVereinDAO; }
    VereinTypeDAO& getVereinTypeDAO() { return iVereinTypeDAO; }
    AdresseDAO& getAdresseDAO() { return iAdresseDAO; }
    StammdatenDAO& getStammdatenDAO() { return iStammdatenDAO; }
    FinanzamtDAO& getFinanzamtDAO() { return iFinanzamtDAO; }
    BeraterDAO& getBeraterDAO() { return iBeraterDAO; }
    VorsitzendeDAO& getVorsitzendDAO() { return iVorsitzendDAO; }
    KontoDAO& getKontoDAO() { return iKontoDAO; }
    KontoPlanDAO& getKontoPlanDAO() { return iKontoPlanDAO; }
    BuchungDAO& getBuchungDAO() { return iBuchungDAO; }
    KostenstelleDAO& getKostenstelleDAO() { return iKostenstelleDAO; }
    AbrechnungDAO& getAbrechungDAO() { return iAbrechungDAO; }
    PlanungDAO& getPlanungDAO() { return iPlanungDAO; }
    InventarDAO& getInventarDAO() { return iInventarDAO; }
    InventarKontoDAO& getInventarKontoDAO() { return iInventarKontoDAO; }
    InventarKontoPlanDAO& getInventarKontoPlanDAO() { return iInventarKontoPlanDAO; }
    SpenderDAO& getSpenderDAO() { return iSpenderDAO; }
    SpendQuittungDAO& getSpendQuittungDAO() { return iSpendQuittungDAO; }
    EuerKontoDAO& getEuerKontoDAO() { return iEuerKontoDAO; }
    EuerKontoPlanDAO& getEuerKontoPlanDAO() { return iEuerKontoPlanDAO; }

private:
    VereinDAO iVereinDAO{sccAktVorta};
    VereinTypeDAO iVereinTypeDAO{sccAktVorta};
    AdresseDAO iAdresseDAO{sccAktVorta};
    StammdatenDAO iStammdatenDAO{sccAktVorta};
    FinanzamtDAO iFinanzamtDAO{sccAktVorta};
    BeraterDAO iBeraterDAO{sccAktVorta};
    VorsitzendeDAO iVorsitzendDAO{sccAktVorta};
    KontoDAO iKontoDAO{sccAktVorta};
    KontoPlanDAO iKontoPlanDAO{sccAktVorta};
    BuchungDAO iBuchungDAO{sccAktVorta};
    KostenstelleDAO iKostenstelleDAO{sccAktVorta};
    AbrechnungDAO iAbrechungDAO{sccAktVorta};
    PlanungDAO iPlanungDAO{sccAktVorta};
    InventarDAO iInventarDAO{sccAktVorta};
    InventarKontoDAO iInventarKontoDAO{sccAktVorta};
    InventarKontoPlanDAO iInventarKontoPlanDAO{sccAktVorta};
    SpenderDAO iSpenderDAO{sccAktVorta};
    SpendQuittungDAO iSpendQuittungDAO{sccAktVorta};
    EuerKontoDAO iEuerKontoDAO{sccAktVorta};
    EuerKontoPlanDAO iEuerKontoPlanDAO{sccAktVorta};
};

/// Set at the start of the program, before any business object or window is used.
inline std::unique_ptr<TDBXDAOFacotry> DBXDAOFacotry;

/// The connection of the data module, for transactions and for the queries of windows and reports.
inline sql::Connection& database()
{
    return DBXDAOFacotry->sccAktVorta;
}
