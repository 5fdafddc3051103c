// What the last take-over of the previous year wrote into a club year, value by value, so that the next one can tell
// what the year changed since. This table leads: a backup of the year carries a copy, which a restore or an import
// puts in its place. The year's own rows lead over the record, which only says which of their values came from the
// old year.
#pragma once

#include <QString>

#include <map>

class TakeOverRecordDAO {
public:
    /// By key: "Konto 620|Bezeichnung", "Saldo|110". Empty where no take-over of this version seeded the year.
    static std::map<QString, QString> read(int pVereinID);
    static bool exists(int pVereinID);
    static void replace(int pVereinID, const std::map<QString, QString>& record);
};
