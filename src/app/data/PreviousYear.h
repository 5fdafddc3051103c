// Finding the automatic backups of a club's earlier years, which lie in the data folder of the installation that kept
// those years, and taking the previous year over.
#pragma once

#include "domain/DTO_Verein.h"

class Gauge;

/// For the file dialogs.
inline const QString BackupFilter = "QIR Vorta Datei 2011 (*.xqir)";
inline const QString OldBackupFilter = "QIR Datei (*.qir)";

/// Where the Windows edition of that year installs itself.
QString defaultProgramFolder(int year);
/// Lets the user point at the program file of another installation. Returns its folder; empty when cancelled.
QString chooseProgramFolder(const QString& start = {});

/// The club's automatic backup of that year in an installation; empty when there is none.
QString findBackup(const QString& programFolder, const VereinDTO& club, int year);
/// The previous year's backup in the first of these installations that holds one; empty when none does.
QString findPreviousYear(const VereinDTO& club, const QStringList& programFolders);
/// The previous year's backup in one of these installations, or else the one that the user chooses, directly or by the
/// folder of its installation or the program in it. A chosen backup of another club or year is refused, and the user
/// asked again. Empty when the user gives up.
QString searchPreviousYear(const VereinDTO& club, const QStringList& programFolders);

/// A message that says which file it is about.
QString namingFile(const QString& message, const QString& file);

/// Where the automatic backups of the club's previous year may lie: first where this program keeps its years, then
/// where the edition of that year for another platform kept them.
QStringList previousYearFolders(const VereinDTO& club);

extern const QString TakeOverSuccess;

/// Takes the backup over into the club, which need not be the one in work, and tells the user how it went. Where a
/// take-over seeded the year already, the user is asked only where the old year changed since, and told so where it did
/// not; else the `question`, if any, is asked first.
void takeOver(int pVereinID, const QString& file, const QString& success, Gauge& gauge, const QString& question = {});
void searchAndTakeOver(const VereinDTO& club, const QStringList& programFolders);
