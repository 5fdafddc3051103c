/*
 * Shows a menu dialog whose buttons close it with a module code, and then opens the dialog that
 * belongs to that code. The import choice sits on the inherited OK button, whose click handler
 * ends the menu with its code just as the other buttons do. The menu has returned and is destroyed
 * before the chosen dialog opens.
 */
#include "app/data/U_Daten.h"

#include "app/data/U_DatenExportieren.h"
#include "app/data/U_DatenImportieren.h"
#include "app/data/U_DatenSichern.h"
#include "app/data/U_DatenUebernehmen.h"
#include "app/data/U_Datenzuruecksichern.h"

using namespace ModulCode;

TfrmDaten::TfrmDaten()
    : TfrmCustomDialog("frmDaten", {.caption = "Daten verwalten", .title = "Daten sichern und zurückspeichern"})
{
    // The code is captured by value because the click comes long after this constructor has
    // returned and its parameter is gone.
    const auto choice = [this](const char* name, const QString& caption, const char* glyphName, int code) {
        return button(
            name, caption, [this, code] { done(code); }, glyphName);
    };
    btnOK->setText("  Daten &importieren  ");
    btnOK->setGlyph(glyph("folder"));
    btnAbbrechen->setText("        &Abbrechen       ");
    addMenu({choice("btnSichern", "     Daten &sichern     ", "backup", mcDatenSichern),
             choice("btnZuruecksichern", "Daten &zurücksichern", "discard", mcDatenZuruecksichern),
             choice("btnUebernehmen", " Daten &übernehmen", "copy", mcDatenUebernehmen), btnOK,
             choice("btnExport", "  Daten &exportieren", "journal", mcDatenExportieren)});

    lblInhalt->setText("Der im Programm gebuchte Datenbestand wird\nauf eine Diskette oder auf einen anderen\n"
                       "Datenträger gesichert.\n\nKlicken Sie auf den Button \"Daten sichern\",\n"
                       "um eine Sicherungskopie zu erstellen.");
    // The cast is unchecked, so the left panel must keep a vertical box layout.
    auto* texts = static_cast<QVBoxLayout*>(panLeft->layout());
    // Each insertion shifts what follows. With lblInhalt at 1, its title takes 1 and pushes it to
    // 2, so the second title goes to 3 (at + 2) and its text to 4 (at + 3).
    const int at = texts->indexOf(lblInhalt);
    texts->insertWidget(at, bold(label("Daten sichern", "lblTitelSichern")));
    texts->insertWidget(at + 2, bold(label("Daten zurückspeichern", "lblTitelZuruecksichern")));
    texts->insertWidget(at + 3,
                        label("Frühere Datensicherungen, die auf einem\randeren Datenträger gespeichert wurden,\r"
                              "werden in den Vereins-Vorta zurückgespeichert.\rAchtung:\r"
                              "Dabei wird der aktuelle Datenbestand gelöscht.\r\r"
                              "Klicken Sie auf den Button \"Daten\rzurückspeichern\", um eine Sicherungskopie in\r"
                              "das Programm zurück zu laden.",
                              "Label1"));
    setDigitWidth(panLeft, 46);
}

void runDataMenu()
{
    // Cancelling yields mrCancel, which matches no case, so nothing more is opened.
    switch (TfrmDaten::DoIt()) {
    case mcDatenSichern: TfrmDatenSichern::DoIt(); break;
    case mcDatenZuruecksichern: TfrmDatenzuruecksichern::DoIt(); break;
    case mcDatenUebernehmen: TfrmDatenUebernehmen::DoIt(); break;
    case mcDatenImportieren: TfrmDatenImportieren::DoIt(); break;
    case mcDatenExportieren: TfrmDatenExportieren::DoIt(); break;
    }
}
