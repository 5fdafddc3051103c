// Where the program's files lie, all below the program folder. Folders and files that are there in another letter
// case, as in an installation copied from another system, are found too.
#pragma once

#include <QString>

namespace ProgramPaths {

/// A file or folder directly in the program folder.
QString inProgramFolder(const QString& name);

QString dataFolder();
/// A file in the data folder. The name may hold typed text: it cannot lead out of the folder.
QString dataFile(const QString& name);
QString databaseFile();
QString clubLogo(int pVereinID);

QString iniFile();
QString sqlFolder();
QString logSettings();
QString helpFile();

} // namespace ProgramPaths
