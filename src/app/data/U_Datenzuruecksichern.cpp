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
    const QString refusal = gagZuruecksichern->follow(
        [&](const auto& progress) { return VereinBO::getInstance().loadFromFile(QIRVerein->ID, file, progress); });
    if (!refusal.isEmpty())
        return showMessage(refusal);
    reloadClubInWork();
    showMessage("Daten zurückspeichern wurde erfolgreich durchgeführt!");
}
