/*
 * Finds the backup of the year before a club's own and seeds the new year from it.
 * `searchAndTakeOver` joins the two halves: `searchPreviousYear` looks through the given folders
 * and then lets the user choose, and `takeOver` asks what has to be confirmed, imports the file
 * and reports. An empty file name means throughout that nothing was found or the user gave up, and
 * then nothing is imported.
 */
#include "app/data/PreviousYear.h"

#include "app/StatusLine.h"
#include "app/club/ClubYears.h"
#include "base/QIRVariable.h"
#include "base/controls/MessageDialog.h"
#include "platform/Files.h"
#include "platform/widgets/FileDialogs.h"
#include "rules/BO_Verein.h"

#include <QDir>
#include <QFileInfo>

const QString TakeOverSuccess = "Datenübernahme wurde erfolgreich durchgeführt";

// The year is part of the folder name: 2023 gives "C:/QIR_Software/VODOD2023/".
QString defaultProgramFolder(int year)
{
    return QString("C:/QIR_Software/VODOD%1/").arg(year);
}

QString chooseProgramFolder(const QString& start)
{
    // Our program file has no extension here, so the filter names it.
    const QString file =
        chooseFileToOpen("Altes Programm suchen", "QIR Vereins-Vorta (Vorta*);;Alle Dateien (*)", start);
    // An empty name is handed on as it is, so that a caller can tell a cancelled choice from a
    // folder.
    return file.isEmpty() ? file : QFileInfo(file).absolutePath();
}

// The year is passed separately because `club` carries the new year while the backup belongs to
// the old one; number and kind are the same for both.
QString findBackup(const QString& programFolder, const VereinDTO& club, int year)
{
    return VereinBO::findSicherung(pathIgnoringCase(programFolder, "Data"), {club.Nummer, club.VereinType.ID, year});
}

// The first folder with a match wins, so the order of the list is an order of preference.
QString findPreviousYear(const VereinDTO& club, const QStringList& programFolders)
{
    for (const QString& folder : programFolders) {
        if (const QString file = findBackup(folder, club, club.RegisterJahr - 1); !file.isEmpty())
            return file;
    }
    return {};
}

// Searches without a word first and turns to the user only if that fails. The loop then ends with
// a file or with a cancelled choice, which gives an empty string.
QString searchPreviousYear(const VereinDTO& club, const QStringList& programFolders)
{
    const int year = club.RegisterJahr - 1;
    if (const QString file = findPreviousYear(club, programFolders); !file.isEmpty())
        return file;
    // All three values go into one `arg` call, which replaces them in a single pass; a club name
    // that contains "%3" is therefore left alone. The year is made a string to fit that call.
    const QString notFound = QString("Für den %1 \"%2\" wurden keine Daten aus dem Jahr %3 gefunden.\r\r"
                                     "Wählen Sie die Sicherung des Jahres %3, oder den Ordner oder das Programm der "
                                     "Installation, in der sie liegt. Bitte wählen Sie den richtigen Programmpfad aus!")
                                 .arg(club.VereinType.Bezeichnung, club.Name, QString::number(year));
    const auto holdsBackup = [&](const QString& folder) { return !findBackup(folder, club, year).isEmpty(); };
    // Holds what the next round says first: initially that nothing was found, later the reason why
    // the last choice was turned down.
    std::pair<QString, MessageType> notice{notFound, mtInformation};
    for (;;) {
        showMessage(notice.first, notice.second);
        // The program of another platform has another name, so the filter names ours.
        const QString chosen = chooseFileOrFolderToOpen(
            "Vorjahr suchen", "Sicherung oder Programm des Vorjahres (*.xqir Vorta*)", QDir::homePath(), holdsBackup);
        if (chosen.isEmpty())
            return {};
        // A folder is only taken where the backup lies in it.
        if (QFileInfo(chosen).isDir())
            return findBackup(chosen, club, year);
        if (isXmlBackup(chosen)) {
            // A backup picked by hand may belong to another club or year, so it is checked against
            // the new one. An empty answer means it is accepted; otherwise the text opens the next
            // round as an error.
            const QString refusal = VereinBO::getInstance().checkUebernameFile(club.ID, chosen);
            if (refusal.isEmpty())
                return chosen;
            notice = {refusal, mtError};
        } else if (const QString file = findBackup(QFileInfo(chosen).absolutePath(), club, year); !file.isEmpty()) {
            // Any other file is taken for the program of the old installation, and its folder is
            // searched like the listed ones.
            return file;
        } else {
            notice = {notFound, mtInformation};
        }
    }
}

QString namingFile(const QString& message, const QString& file)
{
    return message + "\r\rDatei: " + QDir::toNativeSeparators(file);
}

// The folder of the running program comes before the default folder of the old year, so a backup
// there is preferred.
QStringList previousYearFolders(const VereinDTO& club)
{
    return {gProgrammPfad, defaultProgramFolder(club.RegisterJahr - 1)};
}

// The questions all come before the import, so each early return up to that point leaves the new
// year untouched.
void takeOver(int pVereinID, const QString& file, const QString& success, Gauge& gauge, const QString& question)
{
    // An older copy of a year that the program still holds would open the new year with what that year no longer
    // closes with. Asked first: that the copy is unchanged since the last take-over says nothing about the year.
    if (const QString differing = VereinBO::getInstance().closingBalancesBesideHeldYear(pVereinID, file);
        !differing.isEmpty()
        && !askYesNo(namingFile("Die Schlusssalden der Sicherung weichen von denen des Vorjahres ab, das dieses "
                                "Programm führt:\r"
                                    + differing
                                    + "\r\rWollen Sie die Salden der Sicherung trotzdem übernehmen?\r"
                                      "Mit \"Nein\" wird nichts übernommen.",
                                file),
                     mtConfirmation, mbNo))
        return;
    // A year that a take-over seeded already is asked about only where the old year changed since.
    if (const auto changes = VereinBO::getInstance().changesSinceTakeOver(pVereinID, file); !changes) {
        // `changes` has three states. No value means there is no earlier take-over to compare
        // with, and only then is `question` put, unless it is empty. An empty list ends the work
        // with a notice, and a filled one is shown to the user for consent.
        if (!question.isEmpty() && !askYesNo(namingFile(question, file)))
            return;
    } else if (changes->isEmpty()) {
        return showMessage(namingFile("Die Sicherung des Vorjahres hat sich seit der letzten Übernahme nicht geändert. "
                                      "Es ist nichts zu übernehmen.",
                                      file));
    } else if (!askYesNo(namingFile("Das Vorjahr hat sich seit der letzten Übernahme geändert:\r" + changes->join('\r')
                                        + "\r\rWollen Sie es erneut übernehmen? Was das neue Jahr seither selbst "
                                          "geändert hat, bleibt.",
                                    file))) {
        return;
    }
    TakeOverReport report;
    // `follow` hands back the text returned by the import: empty for success, otherwise the reason
    // it was refused. `report` is filled through the pointer and is used only after success.
    const QString refusal = gauge.follow([&](const Progress& progress) {
        return VereinBO::getInstance().uebernameFromFile(pVereinID, file, progress, &report);
    });
    if (!refusal.isEmpty())
        return showMessage(refusal, mtError);
    // If the import went into the club in work, what the program holds of it is out of date and is
    // loaded again before the messages appear.
    if (isClubInWork(pVereinID))
        reloadClubInWork();
    showMessage(TakeOverNotice);
    showMessage(namingFile(success + "\r\r" + report.text(), file));
}

void searchAndTakeOver(const VereinDTO& club, const QStringList& programFolders)
{
    // The take-over needs a gauge to report to, but this caller shows none, so a local one takes
    // the progress.
    Gauge unseen;
    if (const QString file = searchPreviousYear(club, programFolders); !file.isEmpty())
        takeOver(club.ID, file, "Datenübernahme wird erfolgreich durchgeführt", unseen);
}
