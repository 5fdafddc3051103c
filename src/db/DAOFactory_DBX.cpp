#include "db/DAOFactory_DBX.h"

#include "base/ProgramPaths.h"
#include "base/QIRVariable.h"
#include "db/SqlScript.h"

#include <QFile>

namespace {

sql::Connection openDatabase()
{
    const QString path = ProgramPaths::databaseFile();
    const sql::Login login{gSettings.databaseUser, gSettings.databasePassword};
    if (!QFile::exists(path))
        createDatabase(path, login);
    return sql::Connection(path, login);
}

} // namespace

TDBXDAOFacotry::TDBXDAOFacotry() : sccAktVorta(openDatabase()) {}
