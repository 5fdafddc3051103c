/*
 * Keeps a record of keys and values per club year in UEBERNAHME_WERT and brings it up to date by
 * difference. replace fetches the stored record through read and writes only the rows that differ,
 * in one transaction, so that a failure leaves the former record whole. An empty record leaves no
 * rows, and exists cannot tell that from a year that never had one.
 */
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
    if (record.empty()) {
        db.execute("DELETE FROM UEBERNAHME_WERT WHERE VEREIN_ID = ?", {pVereinID});
        return transaction.commit();
    }
    // Only what differs is written: a take-over done again changes few of the year's many values, and writing them
    // all anew cost more than the take-over itself.
    const std::map<QString, QString> stored = read(pVereinID);
    // With A=1 and B=2 stored and B=3 and C=4 given, this loop deletes A; the next one updates B
    // and inserts C.
    for (const auto& [key, value] : stored) {
        if (!record.contains(key))
            db.execute("DELETE FROM UEBERNAHME_WERT WHERE VEREIN_ID = ? AND SCHLUESSEL = ?", {pVereinID, key});
    }
    for (const auto& [key, value] : record) {
        if (const auto found = stored.find(key); found == stored.end())
            db.execute("INSERT INTO UEBERNAHME_WERT (VEREIN_ID, SCHLUESSEL, WERT) VALUES (?, ?, ?)",
                       {pVereinID, key, value});
        else if (found->second != value)
            db.execute("UPDATE UEBERNAHME_WERT SET WERT = ? WHERE VEREIN_ID = ? AND SCHLUESSEL = ?",
                       {value, pVereinID, key});
    }
    transaction.commit();
}
