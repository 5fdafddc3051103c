// Brings a database, or one club's data, from an earlier file version to this program's, with the scripts in SQL/:
//
//     update_table_<n>.sql              changes of the schema
//     update_generator_<n>.txt          one table per line; each club gets a generator for it
//     update_tabledata_<n>.sql          changes of the global tables
//     update_verein_tabledata_<n>.sql   once per club; only statements with %VEREIN_NUMMER%, the club's ID
#pragma once

#include "platform/sql/Connection.h"

/// Runs the scripts of the versions after `pDateiVersion`. Each statement is committed together with a note that it is
/// done, so that after a failure the next run goes on where this one stopped.
void updateTable(sql::Connection& db, int pDateiVersion);

/// Runs only the club scripts of the versions after `pDateiVersion`, for one club.
void updateTableDate(sql::Connection& db, int pDateiVersion, int pVereinID);

/// Adds what no script adds: the flat-rate flag of databases from before version 19, the table of the numbers that
/// deleted club years had drawn, and the room for the whole purpose on a receipt.
void addMissingSchema(sql::Connection& db);
