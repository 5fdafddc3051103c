/*
 * Carries settings between the INI file and the program's globals. readIniFile fills the globals
 * and returns the key of the last club, while writeIniFile writes the user's settings back and
 * takes the club from QIRVerein. The installation's settings are only read here. The two writing
 * functions record different schema versions: writeIniFile the program's own, writeSchemaVersion
 * the one that gDateiVersion holds.
 */
#include "db/IniSettings.h"

#include "base/ProgramPaths.h"
#include "base/QIRUtils.h"
#include "domain/ClubInWork.h"
#include "domain/DTO_EUERKonto.h"
#include "platform/IniFile.h"
#include "platform/Log.h"

namespace {

const QString Program = "QIR_Vorta";
const QString Club = "Verein";

InstallationSettings readInstallation(const IniFile& ini)
{
    const auto read = [&](const char* key, const QString& fallback = {}) {
        return ini.readString("Installation", key, fallback);
    };
    // Designated initialisers have to follow the order in which InstallationSettings declares its
    // fields.
    return {.databaseUser = read("DatenbankBenutzer", InstallationSettings().databaseUser),
            .databasePassword = read("DatenbankPasswort"),
            .updateHost = read("UpdateHost"),
            .supportEmail = read("SupportEmail"),
            .supportWeb = read("SupportWeb"),
            .herstellerID = read("HerstellerID"),
            .imprint = read("Impressum")};
}

} // namespace

ClubKey readIniFile()
{
    const IniFile ini(ProgramPaths::iniFile());
    const ClubKey club{ini.readString(Club, "Nummer", QString::number(defaultAssignmentsID(ProgramYear))),
                       ini.readInteger(Club, "Vereinstype", 1), ini.readInteger(Club, "Jahr", ProgramYear)};
    gIniVersion = ini.readString(Program, "Version", "0.0.0.0");
    gHitergrundBilder = ini.readBool(Program, "HitergrundBilder", true);
    gSpendquittungManuellHacken = ini.readBool(Program, "SpendquittungManuellHacken", false);
    // A file without this entry counts as being at the program's own schema version.
    gDateiVersion = ini.readInteger(Program, "DateiVersion", CurrentDateiVersion);
    gSettings = readInstallation(ini);

    Log::info(QString("Verein register Jahr: %1").arg(club.jahr));
    Log::info("Verein nummer: " + club.nummer);
    Log::info(QString("Verein type: %1").arg(club.vereinTypeID));
    Log::info("QIR_Vorta version: " + gIniVersion);
    return club;
}

void writeIniFile()
{
    IniFile ini(ProgramPaths::iniFile());
    ini.writeString(Program, "Installpfad", gProgrammPfad);
    // This does not look at gDateiVersion, so the schema has to be up to date by now; otherwise
    // the next readIniFile would report outstanding update steps as done.
    ini.writeInteger(Program, "DateiVersion", CurrentDateiVersion);
    ini.writeString(Program, "Version", GetProgramFileVersion());
    if (QIRVerein) {
        ini.writeInteger(Club, "Jahr", QIRVerein->RegisterJahr);
        ini.writeString(Club, "Nummer", QIRVerein->Nummer);
        ini.writeInteger(Club, "Vereinstype", QIRVerein->VereinType.ID);
        ini.writeString(Club, "Name", QIRVerein->Name);
        ini.writeString(Club, "VereinTypeName", QIRVerein->VereinType.Bezeichnung);
    }
    ini.writeBool(Program, "HitergrundBilder", gHitergrundBilder);
    ini.writeBool(Program, "SpendquittungManuellHacken", gSpendquittungManuellHacken);
    ini.save();
}

void writeSchemaVersion()
{
    IniFile ini(ProgramPaths::iniFile());
    // With 11 in the file and 12 in gDateiVersion, 12 is saved; with equal numbers the file is not
    // touched.
    if (ini.readInteger(Program, "DateiVersion", CurrentDateiVersion) != gDateiVersion) {
        ini.writeInteger(Program, "DateiVersion", gDateiVersion);
        ini.save();
    }
}
