// Script files of the folder SQL, and the creation of a new database from them.
#pragma once

#include "platform/sql/Connection.h"

#include <QStringList>

/// The statements of a script. They are separated by "^", so that they may hold ";" themselves.
QStringList readSQL(const QString& pFilename);

/// Makes the database file from the scripts in SQL/create, in the order of their names, each in one transaction.
/// The file gets its name only when it is complete, and never replaces one that exists.
void createDatabase(const QString& path, const sql::Login& login);
