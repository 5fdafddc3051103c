#include "base/ProgramPaths.h"

#include "base/QIRVariable.h"
#include "platform/Files.h"

namespace ProgramPaths {

QString inProgramFolder(const QString& name)
{
    return pathIgnoringCase(gProgrammPfad, name);
}

QString dataFolder()
{
    return inProgramFolder("data");
}

QString dataFile(const QString& name)
{
    // Club numbers that differ only in letter case name different clubs, so the name is taken exactly.
    return dataFolder() + '/' + safeFileNamePart(name);
}

QString databaseFile()
{
    return pathIgnoringCase(dataFolder(), "VEREINSDATEN.FDB");
}

QString clubLogo(int pVereinID)
{
    return pathIgnoringCase(dataFolder(), QString("%1.jpg").arg(pVereinID));
}

QString iniFile()
{
    return inProgramFolder("Vorta2011.INI");
}

QString sqlFolder()
{
    return inProgramFolder("SQL");
}

QString logSettings()
{
    return pathIgnoringCase(inProgramFolder("log"), "log.properties");
}

QString helpFile()
{
    return pathIgnoringCase(inProgramFolder("Hilfe"), "Qir_Hilfe.htm");
}

} // namespace ProgramPaths
