/*
 * Lets the user choose a backup, checks it against the club in work, shows what would be lost and
 * gained, and only then replaces the data. A refusal may come from the check or from the loading
 * itself, and either ends the restore with its message. The club in work is reloaded only after a
 * successful load.
 */
#include "app/data/U_Datenzuruecksichern.h"

#include "app/club/ClubYears.h"
#include "app/data/PreviousYear.h"
#include "platform/widgets/FileDialogs.h"
#include "rules/BO_Verein.h"

#include <QDir>

TfrmDatenzuruecksichern::TfrmDatenzuruecksichern()
    : TfrmCustomDialog("frmDatenzuruecksichern",
                       {.caption = "Daten zurückspeichern",
                        .title = "Daten-zurückspeichern",
                        .explanation =
                            "Eine frühere Sicherung des geöffneten Jahres wird in das Programm zurückgeladen."
                            "\r\rAchtung: Was seit dieser Sicherung gebucht oder geändert wurde, geht dabei "
                            "verloren."})
{
    addContent(group("grbVerein", "Ersetzt werden die Daten von", row({bold(label(QIRVerein->listText()))})));
    addContent(stretch);
    addContent(gagZuruecksichern);
    btnOK->setText("Aktuelles Jahr &zurückspeichern");
    btnOK->setGlyph(glyph("discard"));
}

void TfrmDatenzuruecksichern::btnOKClick()
{
    const QString file = chooseFileToOpen(FormCaption, BackupFilter + ";;" + OldBackupFilter, QDir::homePath());
    if (file.isEmpty())
        return;
    // Runs before the question because it supplies the writing time and both booking counts that
    // the question shows.
    const RestoreCheck check = VereinBO::getInstance().checkRestoreFile(QIRVerein->ID, file);
    if (!check.refusal.isEmpty())
        return showMessage(check.refusal);
    // All values go into one call of arg, which fills the places in a single pass. With chained
    // calls, a club name or path containing something like %3 would itself be filled in.
    const QString question = QString("Die Daten von %1 werden durch die Sicherung ersetzt:\r%2\r"
                                     "geschrieben am %3 um %4 Uhr.\r\r"
                                     "Buchungen jetzt: %5\rBuchungen in der Sicherung: %6\r\r"
                                     "Wollen Sie die Daten wirklich zurückspeichern?")
                                 .arg(QIRVerein->Name, QDir::toNativeSeparators(file),
                                      check.written.toString("dd.MM.yyyy"), check.written.toString("hh:mm"),
                                      QString::number(check.bookingsNow), QString::number(check.bookingsInFile));
    // The last point at which the user can stop; nothing has been loaded so far.
    if (!askYesNo(question, mtWarning))
        return;
    QStringList notices;
    const QString refusal = gagZuruecksichern->follow([&](const auto& progress) {
        return VereinBO::getInstance().loadFromFile(QIRVerein->ID, file, progress, &notices);
    });
    if (!refusal.isEmpty())
        return showMessage(refusal);
    // The club in work was read before its data were replaced, so it has to be refreshed before
    // the user goes on working with it.
    reloadClubInWork();
    notices.prepend("Daten zurückspeichern wurde erfolgreich durchgeführt!");
    showMessage(namingFile(notices.join("\r\r"), file));
}
