// Where the program's files lie, all below the program folder. Folders and files that are there in another letter
// case, as in an installation copied from another system, are found too.
#pragma once

#include <QString>

#include <array>

namespace ProgramPaths {

/// The endings of the files of a club year in the data folder. Each stands here, as a club number must fit the
/// longest of them.
namespace ClubFile {
inline const QString Backup = "_sicherung.xqir";
inline const QString Euer = "_EUER.xml";
inline const QString VatReturn = "_UStVoranmeldung.xml";
inline const QString VatReturnAsEntered = "_UStVoranmeldung_original.xml";
inline const QString Extension = "_Dauerfristverlaengerung.xml";
inline const QString SpecialPrepayment = "_Sondervorauszahlung.xml";
inline const QString SpecialPrepaymentSent = "_Sondervorauszahlung_Elster.xml";
/// The ELSTER documents, which earlier versions saved under the earlier name too.
inline const std::array<QString, 6> Documents{Euer,      VatReturn,         VatReturnAsEntered,
                                              Extension, SpecialPrepayment, SpecialPrepaymentSent};
/// The logo of a deleted club year, until the year comes back.
inline const QString DeletedLogo = "_logo.jpg";
} // namespace ClubFile

/// A file or folder directly in the program folder.
QString inProgramFolder(const QString& name);

QString dataFolder();
/// A file in the data folder. The name may hold typed text: it cannot lead out of the folder.
QString dataFile(const QString& name);
QString databaseFile();
/// The name of a file of one club year in the data folder: year, type and number, then `suffix`. No two club years
/// share it: what a file name cannot hold stands encoded (club "1/2" gives "2013_1_1%2F2_…").
QString clubFileName(int jahr, int vereinTypeID, const QString& nummer, const QString& suffix);
/// The name that earlier versions gave that file, with "_" for what a file name cannot hold: clubs "1/2" and "1_2"
/// shared it, so a file under it is a club's only when it says so.
/// Whether the data folder can hold every file of that club year: the backup that each change of club writes, and
/// each ELSTER document.
bool clubFileNamesFit(int jahr, int vereinTypeID, const QString& nummer);
QString earlierClubFileName(int jahr, int vereinTypeID, const QString& nummer, const QString& suffix);
/// Whether the name of a file of this club number can be the earlier name of another number's: only where the number
/// holds "_" or something encoded ("1_2" the earlier one of "1/2", "1%2F2" the own one of "1/2").
bool nameMayBeAnotherClubsEarlierName(const QString& nummer);
/// Moves a file that lies under the earlier name of its club year to that year's own name, or where that is taken
/// beside it, so that writing or reading the file of the name it had loses nothing of that year. Returns where it went.
QString moveToOwnName(const QString& path, const QString& ownName);
QString clubLogo(int pVereinID);
/// Where the ELSTER documents of deleted club years wait, below the data folder.
QString deletedYearsFolder();

QString iniFile();
QString sqlFolder();
QString logSettings();
QString helpFile();

} // namespace ProgramPaths
