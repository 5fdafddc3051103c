/*
 * Lists the years for which an older installation holds a backup of the club in work, and imports
 * the selected ones one after another. A backup file can also be chosen directly, without the
 * list. Both ways end in importFile, which runs the import, drives the status line and shows the
 * outcome. The list holds only year numbers, so it is valid only together with oldProgramFolder,
 * in which the files are looked up again.
 */
#include "app/data/U_DatenImportieren.h"

#include "app/data/PreviousYear.h"
#include "platform/Log.h"
#include "platform/widgets/FileDialogs.h"
#include "rules/BO_Verein.h"

#include <QDir>

namespace {

constexpr int LastYear = ProgramYear - 1;
constexpr int FirstYearInDefaultFolder = 2003;
constexpr int FirstYearInChosenFolder = 2004;

/// Empty when nothing is installed there.
QString usualOldProgram()
{
    // Goes by the year of the club in work, not by LastYear: for a club year 2009 the folder of
    // 2008 is tried.
    const QString folder = defaultProgramFolder(QIRVerein->RegisterJahr - 1);
    return QDir(folder).exists() ? folder : QString();
}

} // namespace

TfrmDatenImportieren::TfrmDatenImportieren()
    : TfrmCustomDialog("frmDatenImportieren",
                       {.caption = "Daten importieren",
                        .title = "Daten importiern",
                        .explanation =
                            "Damit Sie in der betriebswirtschaftlichen Abrechnung das aktuelle Jahr mit "
                            "früheren Jahren vergleichen können, haben Sie hier die Möglichkeit, alle Daten  "
                            "und Buchungen aus dem ausgewählten Jahr in das aktuelle Programm zu importieren."})
{
    // Several years can be selected and imported in one go.
    lbxJahre->setSelectionMode(QAbstractItemView::ExtendedSelection);
    addContent({group("grbJahre", "Jahre im alten Programm", row({lbxJahre})), 1});
    addContent(stbBottom);
    addButtons({button(
                    "btnSuchen", "&Altes Programm suchen", [this] { btnSuchenClick(); }, "search"),
                button(
                    "btnSicherung", " Daten aus &Sicherung", [this] { btnSicherungClick(); }, "backup")});
    btnOK->setText("Daten &importieren");
    // The search for the old program has the A.
    btnAbbrechen->setText("Abb&rechen");
}

void TfrmDatenImportieren::FormShow()
{
    // The list is filled on showing, and stays empty when the usual folder does not exist; the
    // user can then search for the program.
    TfrmCustomDialog::FormShow();
    if (const QString folder = usualOldProgram(); !folder.isEmpty())
        listYears(folder, FirstYearInDefaultFolder);
}

void TfrmDatenImportieren::listYears(const QString& programFolder, int firstYear)
{
    // Remembered because btnOKClick finds the files through it. The years are appended, so a
    // caller that lists another folder must clear the list first.
    oldProgramFolder = programFolder;
    // LastYear is included. With a ProgramYear of 2011 and a first year of 2004, the years 2004 to
    // 2010 are tried.
    for (int year = firstYear; year <= LastYear; ++year) {
        if (!findBackup(programFolder, *QIRVerein, year).isEmpty())
            lbxJahre->addItem(QString::number(year));
    }
}

void TfrmDatenImportieren::btnSuchenClick()
{
    const QString folder = chooseProgramFolder(usualOldProgram());
    if (folder.isEmpty())
        return;
    // Cleared only after a folder was chosen, so cancelling keeps the earlier list and its folder.
    lbxJahre->clear();
    // Only last year's edition is asked for, and its folder is named after its year.
    if (folder.contains(QString::number(LastYear)))
        listYears(folder, FirstYearInChosenFolder);
    // Covers both a folder without last year in its path and one that has no backup of this club.
    if (lbxJahre->count() == 0)
        return stbBottom->setText(QString("Dort liegt kein Programm %1 mit Daten dieses Vereins.").arg(LastYear));
    // Removes the message that an earlier, fruitless search may have left.
    stbBottom->showIdle();
    focus(lbxJahre);
}

void TfrmDatenImportieren::btnOKClick()
{
    if (lbxJahre->selectedItems().isEmpty())
        return showMessage("Wählen Sie bitte das Jahr aus!");
    try {
        // Going through the list instead of the selection imports the years in ascending order,
        // whatever order they were clicked in.
        for (int i = 0; i < lbxJahre->count(); ++i) {
            const QString year = lbxJahre->item(i)->text();
            const QString file = findBackup(oldProgramFolder, *QIRVerein, year.toInt());
            if (lbxJahre->item(i)->isSelected() && !file.isEmpty())
                importFile(year, file);
        }
    } catch (const Error& error) {
        // An Error ends the loop, so the later years are not tried. A refusal is different:
        // importFile shows it and the loop goes on.
        Log::error(errorText(error));
        showMessage("Beim Datenimport  ist ein Fehler aufgetreten. . \r"
                    "Bitte starten Sie das Programm neu und versuchen Sie es noch einmal. \r\rVielen Dank!");
    }
}

void TfrmDatenImportieren::btnSicherungClick()
{
    const QString file = chooseFileToOpen(FormCaption, BackupFilter + ";;" + OldBackupFilter, QDir::homePath());
    if (!file.isEmpty())
        importFile({}, file);
}

void TfrmDatenImportieren::importFile(const QString& year, const QString& file)
{
    // Runs on return and on an exception alike, and only after the closing message has been
    // dismissed.
    const QScopeGuard idle([this] { stbBottom->showIdle(); });
    stbBottom->setText(year + " wird importiert...");
    QStringList notices;
    const QString refusal = stbBottom->gauge->follow(
        [&](const auto& progress) { return VereinBO::getInstance().importFromFile(file, progress, &notices); });
    // Added before the outcome is known, but the notices are shown only when the refusal is empty.
    notices.prepend("Daten importieren wurde erfolgreich durchgeführt!");
    showMessage(refusal.isEmpty() ? namingFile(notices.join("\r\r"), file) : refusal);
}
