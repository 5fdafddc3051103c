// All lists of a club year at once, out of the database and into it. The caller holds the transaction.
#pragma once

#include "rules/backup/BackupFile.h"

VereinDatenDTO readLists(int pVereinID);

/// Replaces the club's rows by those of the data, which get the club's ID whatever they carry. Data without an EÜR
/// leave the club's alone.
void replaceLists(int pVereinID, const VereinDatenDTO& data, const Progress& progress = {});

/// The same, and the master data, tax office, adviser and chairperson. The club's own row stays as it is. A party whose
/// address in the data is the row of another gets a row of its own; the notices name each address that shared one.
QStringList loadFromDaten(int pVereinID, VereinDatenDTO& data, const Progress& progress);

/// Books that earlier versions restored from a file in which a party's address was the row of another share that row,
/// a change to one being a change to the other: each party gets its own, as a restore now gives it. It holds its own
/// transaction: all clubs or none. Returns a notice for each address that shared a row, naming its club.
QStringList giveEachPartyItsAddress();
