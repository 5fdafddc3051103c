/*
 * Starts the data layer in a fixed order: settings, connection, schema. The connection opens with
 * the user and password from the global settings, and a missing database file is created on the
 * way. An Error from opening or updating is wrapped in a German message that keeps the original
 * cause.
 */
#include "db/DAOFactory_DBX.h"

#include "base/ProgramPaths.h"
#include "base/QIRUtils.h"
#include "db/SchemaUpdate.h"
#include "db/SqlScript.h"
#include "platform/Log.h"

#include <QDir>

namespace {

sql::Connection openDatabase()
{
    Log::debug(QString("qir vorta %1 install pfad: %2").arg(ProgramYear).arg(gProgrammPfad));
    if (!QDir(ProgramPaths::dataFolder()).exists())
        throw Error(QString("Der Datenordner %1 wurde nicht gefunden.").arg(ProgramPaths::dataFolder()));

    const QString path = ProgramPaths::databaseFile();
    const sql::Login login{gSettings.databaseUser, gSettings.databasePassword};
    Log::debug("databasename: " + path);
    Log::info("versuchen mit database " + path + " zu verbinden.");
    try {
        if (!QFile::exists(path)) {
            createDatabase(path, login);
            // The constructor passes this number to updateTable, so a new database must count as
            // current before that.
            gDateiVersion = CurrentDateiVersion; // whatever an old INI file says
            writeSchemaVersion();
        }
        return sql::Connection(path, login);
    } catch (const Error& error) {
        throw Error(QString("Die Datenbank %1 kann nicht geöffnet werden.\r\r%2").arg(path, errorText(error)));
    }
}

} // namespace

// Members are initialised in the order the header declares them, so lastClub must stay ahead of
// sccAktVorta for the INI file to be read before the database opens.
TDBXDAOFacotry::TDBXDAOFacotry() : lastClub(readIniFile()), sccAktVorta(openDatabase())
{
    Log::info("the database wurd verbunden.");
    gIsNeuInstallation = gIniVersion != GetProgramFileVersion();
    try {
        if (gIsNeuInstallation) {
            Log::info(
                QString("QIR_Vorta version %1 wird nach neu installation erst mal gestartet ! die alte version ist: %2")
                    .arg(GetProgramFileVersion(), gIniVersion));
            updateTable(sccAktVorta, gDateiVersion);
        }
        // Runs at every start, even when the version is unchanged and updateTable is skipped.
        addMissingSchema(sccAktVorta);
    } catch (const Error& error) {
        throw Error("Die Datenbank konnte nicht auf den Stand dieser Programmversion gebracht werden.\r\r"
                    + errorText(error));
    }
}
