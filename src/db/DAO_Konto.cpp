/*
 * Looks up accounts and tells whether the journal uses them. One helper builds the test for a
 * booking on any of the three account columns; it serves both a direct query with bound values and
 * a condition that other statements embed. The embedded conditions expect the alias of the account
 * table in the surrounding statement.
 */
#include "db/DAO_Konto.h"

#include "domain/Accounts.h"
#include "domain/DTOA_Konto.h"

KontoDAO::KontoDAO(sql::Connection& db) : Table(db, "KONTO", KontoDTOA::toKontoDTO, KontoDTOA::toKontoEO) {}

std::optional<KontoDTO> KontoDAO::getKontoByNummer(int pVereinID, int pNummer) const
{
    return find(pVereinID, "NUMMER = ?", {pNummer});
}

std::vector<KontoDTO> KontoDAO::getKontoListe(int pVereinID) const
{
    return list(pVereinID, {}, {}, "NUMMER");
}

std::vector<KontoDTO> KontoDAO::getKontoListe(const QString& pKennzahl, int pVereinID) const
{
    return list(pVereinID, "NUMMER IN (SELECT KONTO_NUMMER FROM MAP_EUER_KONTEN WHERE VEREIN_ID = ? AND KENNZAHL = ?)",
                {pVereinID, pKennzahl}, "NUMMER");
}

std::vector<int> KontoDAO::usedNumbers(int pVereinID, const QString& column) const
{
    // Column names cannot be bound as parameters, so `column` must be the name of a BUCHUNG
    // column. The alias lets the row be read the same way for each of them.
    return db.list("SELECT DISTINCT " + column + " AS NUMMER FROM BUCHUNG WHERE VEREIN_ID = ? ORDER BY 1", {pVereinID},
                   [](const Row& row) { return row.integer("NUMMER"); });
}

namespace {

/// Each of the three columns has an index of its own, which one condition over all three would not use.
const QString BookingColumns[] = {"F_KONTO_NR", "G_KONTO_NR", "S_KONTO_NR"};

// Both arguments are SQL text, either "?" or a qualified column. With "?" the result holds six
// placeholders, club and number in turn for each column. The outer brackets keep the ORs together
// when further conditions are joined on.
QString bookedSql(const QString& club, const QString& nummer)
{
    QStringList carried;
    for (const QString& column : BookingColumns)
        carried << QString("EXISTS (SELECT 1 FROM BUCHUNG B WHERE B.VEREIN_ID = %1 AND B.%2 = %3)")
                       .arg(club, column, nummer);
    return '(' + carried.join(" OR ") + ')';
}

} // namespace

bool KontoDAO::isBooked(int pVereinID, int pNummer) const
{
    // RDB$DATABASE holds exactly one row, so the query yields 1 when a booking exists and no row,
    // read as null, otherwise. Information bookings count here too.
    return !db.scalar("SELECT 1 FROM RDB$DATABASE WHERE " + bookedSql("?", "?"),
                      {pVereinID, pNummer, pVereinID, pNummer, pVereinID, pNummer})
                .isNull();
}

QString KontoDAO::isListedSql(const QString& konto)
{
    // IS DISTINCT FROM also lists an account whose name is NULL, which a plain <> would drop.
    // `konto` must not be "B", the alias used inside the subselects.
    return QString("(%1.BEZEICHNUNG IS DISTINCT FROM '%2' OR %3)")
        .arg(konto, BezeichnungFrei, bookedSql(konto + ".VEREIN_ID", konto + ".NUMMER"));
}

QString KontoDAO::isFinancialOfYearSql(const QString& konto)
{
    // An account in the financial range with a NULL or empty status always qualifies; one with a
    // status needs at least one booking as F_KONTO_NR that is not an information booking. A NULL
    // in IS_INFO counts as 0.
    return QString("(%1.NUMMER BETWEEN %2 AND %3 AND (COALESCE(%1.STATUS, '') = '' OR EXISTS (SELECT 1 FROM BUCHUNG B "
                   "WHERE B.VEREIN_ID = %1.VEREIN_ID AND B.F_KONTO_NR = %1.NUMMER AND COALESCE(B.IS_INFO, 0) = 0)))")
        .arg(konto)
        .arg(Accounts::Financial.first)
        .arg(Accounts::Financial.last);
}

std::vector<KontoDTO> KontoPlanDAO::getKontoListe(int pVereinID, int pVereinTypeID) const
{
    return db.list("SELECT * FROM KONTO_PLAN WHERE VEREIN_TYPE_ID = ? ORDER BY NUMMER", {pVereinTypeID},
                   [&](const Row& row) { return KontoPlanDTOA::toKontoDTO(pVereinID, row); });
}
