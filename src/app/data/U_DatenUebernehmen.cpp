/*
 * Offers three ways to bring in the previous year: a backup file picked by the user, a backup
 * found by searching the usual folders, or the accounts alone from such a backup. Each way first
 * has the file checked against the club in work and then goes on to the overwrite question. The
 * full take-over is handed to takeOver, while the accounts are handled here.
 */
#include "app/data/U_DatenUebernehmen.h"

#include "app/data/PreviousYear.h"
#include "platform/widgets/FileDialogs.h"
#include "rules/BO_Verein.h"

#include <QDir>

namespace {

// May open dialogs when the folders hold no backup, and returns an empty name when the user gives
// up.
QString backupOfPreviousYear()
{
    return searchPreviousYear(*QIRVerein, previousYearFolders(*QIRVerein));
}

// The search may have found the file by itself, so the question names it.
const QString OverwriteQuestion = "Wollen Sie die bisher gebuchten Daten wirklich überschreiben?\r\r"
                                  "Achtung: Die bisher gebuchten Daten gehen für immer verloren!";

/// A file of another club or year is refused before the user is asked to give up the data of this one.
bool isOfPreviousYear(const QString& file)
{
    // No file means that the user gave up, which needs no message.
    if (file.isEmpty())
        return false;
    if (const QString refusal = VereinBO::getInstance().checkUebernameFile(QIRVerein->ID, file); !refusal.isEmpty()) {
        showMessage(refusal, mtError);
        return false;
    }
    return true;
}

void takeOverFile(const QString& file, Gauge& gauge)
{
    // The question is passed on instead of being asked here, because takeOver decides whether it
    // is needed.
    if (isOfPreviousYear(file))
        takeOver(QIRVerein->ID, file, TakeOverSuccess, gauge, OverwriteQuestion);
}

} // namespace

TfrmDatenUebernehmen::TfrmDatenUebernehmen()
    : TfrmCustomDialog(
        "frmDatenUebernehmen",
        {.caption = "Datenübernahme",
         .title = "Datenübernahme",
         .explanation = "1. aus Sicherung\rDie Daten aus der Sicherung des\rVorjahresprogrammes übernehmen.\r\r"
                        "2. aus dem Vereins - Vorta Vorjahr\rDie Daten aus dem Vorjahres-\rprogramm übernehmen.\r\r"
                        "Info: \rDer vom Programm vorgesehene alte Programmpfad wird vom neuen Programm vorgeschlagen. "
                        "Sollte das Programm den Sicherungspfad aus dem Vorjahr (z.B. ~/.local/share/vorta2011/"
                        "Vorta2011) nicht finden, muss der Installpfad des alten Jahres im Fenster "
                        "Dateiname eingetragen werden."})
{
    btnOK->setText("                      Daten aus &Sicherung                   ");
    btnOK->setGlyph(glyph("backup"));
    addMenu({btnOK,
             button(
                 "btnVereinsVorta", "             Daten aus &Vereins-Vorta Vorjahr            ",
                 [this] { btnVereinsVortaClick(); }, "copy"),
             button(
                 "btnKontoPlan", " Eigenem &Kontenplan aus Vereins-Vorta Vorjahr  ", [this] { btnKontoPlanClick(); },
                 "accounts")});
    addContent(gagDatenUebernehmen);
}

void TfrmDatenUebernehmen::btnOKClick()
{
    // A cancelled choice arrives as an empty name and ends silently in isOfPreviousYear.
    takeOverFile(chooseFileToOpen(FormCaption, "QIR Datei (*.xqir)", QDir::homePath()), *gagDatenUebernehmen);
}

void TfrmDatenUebernehmen::btnVereinsVortaClick()
{
    takeOverFile(backupOfPreviousYear(), *gagDatenUebernehmen);
}

void TfrmDatenUebernehmen::btnKontoPlanClick()
{
    // Kept in a variable because a second search could ask the user again; check, question and
    // import must all concern the same file.
    const QString file = backupOfPreviousYear();
    // The order matters: an empty or refused file ends here before the question is put.
    if (!isOfPreviousYear(file) || !askYesNo(namingFile(OverwriteQuestion, file)))
        return;
    const QString refusal = gagDatenUebernehmen->follow([&](const auto& progress) {
        return VereinBO::getInstance().uebernameKontenFromFile(QIRVerein->ID, file, progress);
    });
    // An empty refusal means success, as with the check before.
    refusal.isEmpty() ? showMessage(namingFile(TakeOverSuccess, file)) : showMessage(refusal, mtError);
}
