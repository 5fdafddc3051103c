#include "db/DAO_Uebernahme.h"

#include "db/DAOFactory_DBX.h"

std::map<QString, QString> TakeOverRecordDAO::read(int pVereinID)
{
    std::map<QString, QString> record;
    for (const sql::Cursor& row :
         database().query("SELECT SCHLUESSEL, WERT FROM UEBERNAHME_WERT WHERE VEREIN_ID = ?", {pVereinID}))
        record.emplace(row.text("SCHLUESSEL"), row.text("WERT"));
    return record;
}

bool TakeOverRecordDAO::exists(int pVereinID)
{
    return !database().scalar("SELECT FIRST 1 1 FROM UEBERNAHME_WERT WHERE VEREIN_ID = ?", {pVereinID}).isNull();
}

void TakeOverRecordDAO::replace(int pVereinID, const std::map<QString, QString>& record)
{
    sql::Connection& db = database();
    sql::Transaction transaction(db);
    db.execute("DELETE FROM UEBERNAHME_WERT WHERE VEREIN_ID = ?", {pVereinID});
    for (const auto& [key, value] : record)
        db.execute("INSERT INTO UEBERNAHME_WERT (VEREIN_ID, SCHLUESSEL, WERT) VALUES (?, ?, ?)",
                   {pVereinID, key, value});
    transaction.commit();
}
