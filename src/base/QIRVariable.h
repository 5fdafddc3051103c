// The constants of this edition and the settings of the running program. Only the GUI thread touches them.
// The club in work is `QIRVerein` (domain/ClubInWork.h), the data module `DBXDAOFacotry` (db/DAOFactory_DBX.h).
#pragma once

#include <QString>

/// The calendar year that this edition serves.
constexpr int ProgramYear = 2013;
/// The version of the database schema and of the backup files that this edition writes.
constexpr int CurrentDateiVersion = 30;

/// The program folder, ending in a separator. Paths below it are built in ProgramPaths.h.
inline QString gProgrammPfad;

/// The program version of the previous run, which the INI file names: it decides whether the schema is brought up to
/// date. The running program names its own version, `GetProgramFileVersion`.
inline QString gIniVersion;
/// The version of the running program, as the update check compares it.
inline QString gProgrammVersion;
/// The schema version that the database was last brought to.
inline int gDateiVersion = 0;
/// True from the first start of a newly installed version until the main window is up.
inline bool gIsNeuInstallation = false;

/// Show the background pictures.
inline bool gHitergrundBilder = false;
/// Leave the tick marks of printed donation receipts to the user's pen.
inline bool gSpendquittungManuellHacken = false;

/// What whoever distributes the program enters into the INI file. The program only reads these.
struct InstallationSettings {
    QString databaseUser = "SYSDBA";
    QString databasePassword;
    QString updateHost;
    QString supportEmail;
    QString supportWeb;
    /// The manufacturer ID that ELSTER documents carry.
    QString herstellerID;
    /// The line at the foot of the reports.
    QString imprint;
};

inline InstallationSettings gSettings;
