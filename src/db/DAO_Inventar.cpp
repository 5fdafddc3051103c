/*
 * Reads and writes a club's asset classes with log entries around each write, and supplies the
 * template classes for a club type. The write methods hide those of Table and pass the work on to
 * them, adding an existence check for updates. The template is shared by all clubs, so trimming it
 * affects each later reading of it.
 */
#include "db/DAO_Inventar.h"

#include "platform/Log.h"

InventarKontoDAO::InventarKontoDAO(sql::Connection& db)
    : Table(db, "INVENTAR_KONTO", InventarKontoDTOA::toInventarKontoDTO, InventarKontoDTOA::toInventarKontoEO)
{
}

void InventarKontoDAO::insert(const InventarKontoDTO& pInventarKonto)
{
    Log::debug(QString("Start Insert Inventar Konto %1").arg(pInventarKonto.InventarNr));
    // The qualifier is needed: an unqualified call would find this method again and recurse
    // without end.
    Table::insert(pInventarKonto);
    Log::debug(QString("End Insert Inventar Konto %1").arg(pInventarKonto.InventarNr));
}

void InventarKontoDAO::insert(int pVereinID, std::span<const InventarKontoDTO> pInventarKontoListe)
{
    Log::info("begin procedure TInventarKontoDBXDAO.insert(pInventarKontoListe: TStringList);--->");
    Log::debug(QString("start inser inventar konto liste %1").arg(pInventarKontoListe.size()));
    try {
        Table::insert(pVereinID, pInventarKontoListe);
    } catch (const Error& error) {
        Log::fatal(errorText(error));
        // Rethrows the same exception, so the caller still sees the failure; the closing log entry
        // is then not written.
        throw;
    }
    Log::info("end procedure TInventarKontoDBXDAO.insert(pInventarKontoListe: TStringList);<---");
}

void InventarKontoDAO::update(const InventarKontoDTO& pInventarKonto)
{
    Log::debug(QString("start update Inventar Konto %1").arg(pInventarKonto.InventarNr));
    // A class whose ID the club does not have is skipped without an error, and only the missing
    // "gefunden" entry in the log shows it.
    if (get(pInventarKonto.VereinID, pInventarKonto.ID)) {
        Log::debug(QString("Inventar konto %1 wird gefunden").arg(pInventarKonto.InventarNr));
        Table::update(pInventarKonto);
    }
    Log::debug(QString("end update Inventar Konto %1").arg(pInventarKonto.InventarNr));
}

std::vector<InventarKontoDTO> InventarKontoPlanDAO::getInventarKontoListe(int pVereinID, int pVereinTypeID) const
{
    return db.list("SELECT * FROM INVENTAR_KONTO_PLAN WHERE VEREIN_TYPE_ID = ? ORDER BY INVENTAR_NR", {pVereinTypeID},
                   [&](const Row& row) { return InventarKontoPlanDTOA::toInventarKontoDTO(pVereinID, row); });
}

void InventarKontoPlanDAO::updateTable(int pDateiVersion)
{
    Log::info("Begin procedure TInventarKontoPlanDBXDAO.updateTable(pDateiVersion: Integer)--->");
    // File version 22 deletes classes 200 to 219, both ends included and for every club type;
    // version 23 leaves the template alone.
    if (pDateiVersion < 23) {
        Log::info("delete inventar konto 200..219");
        db.execute("DELETE FROM INVENTAR_KONTO_PLAN WHERE INVENTAR_NR BETWEEN 200 AND 219");
    }
    Log::info("End procedure TInventarKontoPlanDBXDAO.updateTable(pDateiVersion: Integer) <---");
}
