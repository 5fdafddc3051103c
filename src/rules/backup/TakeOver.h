// Seeds a club year from the backup of the year before. Doing it again gives the same result. The caller has checked
// that the data are of that year, and holds the transaction.
#pragma once

#include "rules/backup/BackupFile.h"

/// What a take-over tells beside its notice: each opening balance that it set or left as it was, and each value that
/// the new year holds of its own and that the take-over kept in place of the old year's.
struct TakeOverReport {
    QStringList balances;
    QStringList kept;
    /// The year holds what an earlier take-over left, but no record of what it wrote: what the new year set itself was
    /// guessed.
    bool unrecorded = false;

    QString text() const;
};

/// Accounts, opening balances, assets and their classes, cost centres, plans, donors, EÜR assignments and master data.
/// Taken over again, the year keeps what it changed itself since the last take-over, whose record this one replaces.
TakeOverReport uebernameFromDaten(const VereinDTO& club, const VereinDatenDTO& previous, const Progress& progress);

/// What the old year changed between the take-overs that wrote these records: a line for the bookings, one for each
/// closing balance, one for each entity with the fields that changed, and one for each account's EÜR lines.
QStringList changedSince(const std::map<QString, QString>& earlier, const std::map<QString, QString>& now);

/// Only the names and print flags of the accounts that the club has.
void uebernameKonten(const VereinDTO& club, const VereinDatenDTO& previous, const Progress& progress);

/// What the user is told after a take-over.
extern const QString TakeOverNotice;
