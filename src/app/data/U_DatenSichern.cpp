/*
 * Shows the club years in a grid and saves the one in the current row to a file of the user's
 * choice. The grid and the OK button share the dataset cdsJahr, so its current row alone decides
 * what is backed up, and it need not be the club in work.
 */
#include "app/data/U_DatenSichern.h"

#include "app/club/ClubYears.h"
#include "app/data/PreviousYear.h"
#include "platform/Files.h"
#include "platform/widgets/FileDialogs.h"
#include "rules/BO_Verein.h"

#include <QDir>

TfrmDatenSichern::TfrmDatenSichern()
    : TfrmCustomDialog("frmDatenSichern",
                       {.caption = "Daten sichern",
                        .title = "Daten sichern",
                        .explanation =
                            "Von Ihrem Datenbestand müssen\rlaufend Sicherheitskopien\rangefertigt werden.\r\r"
                            "Bestimmen Sie im Auswahlfenster,\rwelches Jahr Sie sichern wollen.\r"
                            "Anschließend klicken Sie bitte auf\r \"Ausgewähltes Jahr sichern\",\r"
                            "um die Sicherung zu starten."})
{
    cdsJahr.setQuery(clubYearsQuery);
    auto* dbgJahr = named<DataGrid>("dbgJahr", cdsJahr);
    dbgJahr->setColumns(clubYearColumns("Jahr"));
    addContent({dbgJahr, 1});
    addContent(stbBottom);
    btnOK->setText("Ausgewähltes Jahr &sichern");
    btnOK->setGlyph(glyph("backup"));
    resize(820, 380);
}

void TfrmDatenSichern::FormShow()
{
    TfrmCustomDialog::FormShow();
    cdsJahr.open();
    // Needs the open dataset. It puts the cursor on the club in work, so that this year is saved
    // unless the user picks another.
    cdsJahr.locate("ID", QIRVerein->ID);
}

void TfrmDatenSichern::btnOKClick()
{
    // For a name that safeFileNamePart leaves as it is, such as Musterverein, and the year 2011,
    // the proposal is Musterverein_2011_sicher.xqir in the home folder.
    const QString name = safeFileNamePart(cdsJahr.text("NAME")) + '_' + cdsJahr.text("REGISTER_JAHR") + "_sicher.xqir";
    const QString file =
        chooseFileToSave("Daten sichern", "QIR Vorta 2011 Datei (*.xqir)", QDir::home().filePath(name), ".xqir");
    if (file.isEmpty())
        return;
    if (QFile::exists(file)
        && !askYesNo("Die Sicherungsdatei existiert bereits!\rWollen Sie diese Sicherungsdatei überschreiben?",
                     mtWarning))
        return;

    // Also resets the status line when saving throws; the two success messages are then skipped.
    const QScopeGuard idle([this] { stbBottom->showIdle(); });
    stbBottom->setText("Vereinsdaten wird gesichert...");
    stbBottom->gauge->follow(
        [&](const auto& progress) { VereinBO::getInstance().savetoFile(cdsJahr.integer("ID"), file, progress); });
    // Stays visible while the message box is open, until the guard resets the line.
    stbBottom->setText("Vereinsdaten wird erfolgreich gesichert.");
    showMessage(namingFile("Datensichern wird erfolgreich durchgeführt", file), mtConfirmation);
}
