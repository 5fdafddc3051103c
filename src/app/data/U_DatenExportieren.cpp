/*
 * Asks for a target file, has VereinBO write the bookings of the club in work into it, and reports
 * the file with its character set. The choice of file and the overwrite question both come before
 * any writing, so giving up at either leaves an existing file as it was.
 */
#include "app/data/U_DatenExportieren.h"

#include "app/data/PreviousYear.h"
#include "platform/widgets/FileDialogs.h"
#include "rules/BO_Verein.h"

#include <QDir>

TfrmDatenExportieren::TfrmDatenExportieren()
    : TfrmCustomDialog(
        "frmDatenExportieren",
        {.caption = "Daten exportieren",
         .title = "Daten Exporieren",
         .explanation = "CSV Datei zur Außenprüfung des Finanzamtes!\r\rAuch Vereine sind nach § 147 AO Abs.6\r"
                        "verpflichtet, die Buchhaltungsdaten\rdem Finanzamt als \"Datei\" zur Verfügung\rzu stellen.\r"
                        "Die hier erzeugte CSV Datei erfüllt\rdiese Anforderungen.\rBitte übergeben Sie zu Beginn der\r"
                        "Außenprüfung die hier erzeugte Datei\rdem Außenprüfer."})
{
    setDigitWidth(panLeft, 44);
    addContent(group("grbVerein", "Exportiert werden die Buchungen von", row({bold(label(QIRVerein->listText()))})));
    addContent(stretch);
    btnOK->setText("&Exportieren als Steuerprüfung CSV Datei");
    btnOK->setGlyph(glyph("journal"));
}

void TfrmDatenExportieren::btnOKClick()
{
    // An empty name means that the user cancelled.
    const QString file = chooseFileToSave(FormCaption, "CSV Datei (*.csv)", QDir::homePath(), ".csv");
    if (file.isEmpty())
        return;
    // The question is asked only where the file exists; a new name goes straight to the export.
    if (QFile::exists(file)
        && !askYesNo("Die CSV-Datei existiert bereits!\rWollen Sie diese CSV-Datei überschreiben?", mtWarning))
        return;
    // The auditor's program asks for it when it reads the file.
    const QString characterSet = VereinBO::getInstance().exportToFile(QIRVerein->ID, file);
    // An exception from the export leaves the handler before this point, so success is reported
    // only after exportToFile has returned.
    showMessage(namingFile("Datensichern wird erfolgreich durchgeführt", file) + "\rZeichensatz: " + characterSet,
                mtConfirmation);
}
