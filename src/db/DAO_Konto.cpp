#include "db/DAO_Konto.h"

#include "domain/Accounts.h"
#include "domain/DTOA_Konto.h"

namespace {

struct Renaming {
    int nummer;
    const char* bezeichnung;
};

constexpr Renaming namesOfVersion21[] = {
    {614, "Freibeträge § 3 Nr.26,26a /26b EStG"}, {713, "Geschenke §4Abs.5 Nr.1 S. 1 EStG"},
    {714, "Geschenke §4Abs.5 Nr.1 S. 2"},         {716, "Bewirt. §4Abs.5 Nr.2 S. 1 EStG"},
    {717, "Bewirt. §4Abs.5 Nr.2 S. 1 EStG"},      {724, "Bewirt. §4Abs. 5 .Nr5 EStG"},
};

} // namespace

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
    return db.list("SELECT DISTINCT " + column + " AS NUMMER FROM BUCHUNG WHERE VEREIN_ID = ? ORDER BY 1", {pVereinID},
                   [](const Row& row) { return row.integer("NUMMER"); });
}

namespace {

/// Each of the three columns has an index of its own, which one condition over all three would not use.
const QString BookingColumns[] = {"F_KONTO_NR", "G_KONTO_NR", "S_KONTO_NR"};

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
    return !db.scalar("SELECT 1 FROM RDB$DATABASE WHERE " + bookedSql("?", "?"),
                      {pVereinID, pNummer, pVereinID, pNummer, pVereinID, pNummer})
                .isNull();
}

QString KontoDAO::isListedSql(const QString& konto)
{
    return QString("(%1.BEZEICHNUNG IS DISTINCT FROM '%2' OR %3)")
        .arg(konto, BezeichnungFrei, bookedSql(konto + ".VEREIN_ID", konto + ".NUMMER"));
}

QString KontoDAO::isFinancialOfYearSql(const QString& konto)
{
    return QString("(%1.NUMMER BETWEEN %2 AND %3 AND (COALESCE(%1.STATUS, '') = '' OR EXISTS (SELECT 1 FROM BUCHUNG B "
                   "WHERE B.VEREIN_ID = %1.VEREIN_ID AND B.F_KONTO_NR = %1.NUMMER AND COALESCE(B.IS_INFO, 0) = 0)))")
        .arg(konto)
        .arg(Accounts::Financial.first)
        .arg(Accounts::Financial.last);
}

void KontoDAO::updateKontoTable(int pVereinID, int pDateiVersion)
{
    sql::Transaction transaction(db);
    // Only an account that still carries the template's name gets the new one: what the club named itself (it is
    // then marked as the user's) is the club's, in both steps.
    if (pDateiVersion < 21) {
        for (const auto& [nummer, bezeichnung] : namesOfVersion21)
            db.execute("UPDATE KONTO SET BEZEICHNUNG = ? WHERE VEREIN_ID = ? AND NUMMER = ? AND "
                       "COALESCE(IST_MANUELL, 0) = 0",
                       {bezeichnung, pVereinID, nummer});
    }
    if (pDateiVersion < 22) {
        const QString bezeichnung = "Kranz und Grabgebinde";
        if (auto konto = getKontoByNummer(pVereinID, 718)) {
            if (konto->IstManuell == 0) {
                konto->Bezeichnung = bezeichnung;
                update(*konto);
            }
        } else if (auto model = getKontoByNummer(pVereinID, 716)) {
            model->ID = getID(pVereinID);
            model->Nummer = 718;
            model->Bezeichnung = bezeichnung;
            insert(*model);
        }
    }
    transaction.commit();
}

std::vector<KontoDTO> KontoPlanDAO::getKontoListe(int pVereinID, int pVereinTypeID) const
{
    return db.list("SELECT * FROM KONTO_PLAN WHERE VEREIN_TYPE_ID = ? ORDER BY NUMMER", {pVereinTypeID},
                   [&](const Row& row) { return KontoPlanDTOA::toKontoDTO(pVereinID, row); });
}
