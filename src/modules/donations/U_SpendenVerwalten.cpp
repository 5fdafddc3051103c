/*
 * Shows the donations menu and returns the choice as a number. Each entry closes the dialog with
 * its own ModulCode, which DoIt passes on; opening the chosen window is left to the caller.
 */
#include "modules/donations/U_SpendenVerwalten.h"

int TfrmSpendenVerwalten::DoIt()
{
    return TfrmSpendenVerwalten().ShowModal();
}

TfrmSpendenVerwalten::TfrmSpendenVerwalten()
    : TfrmCustomDialog("frmSpendenVerwalten",
                       {"Spenden Verwalten", "Spenden Verwalten",
                        "Von dieser Seite aus können Funktionen\rzur Spendenverwaltung aufgerufen werden.\r\r"
                        "Den Aufruf der Spenden /\rZuwendungsbescheinigungen finden Sie unter\r"
                        " Menü \"Ausdrucke\" bei Spenden."})
{
    // The code is copied into the click handler, which runs long after this helper has returned.
    const auto entry = [this](const char* name, const char* caption, const char* glyphName, int code) {
        return button(
            name, caption, [this, code] { done(code); }, glyphName);
    };
    // The inherited OK button serves as the first entry; btnOKClick gives it the code
    // mcSpenderAnlegen.
    btnOK->setText("Spender an&legen");
    btnOK->setGlyph(glyph("new"));

    using namespace ModulCode;
    addMenu({btnOK, entry("btnSpnderAuswaehlen", "Spender aus&wählen", "search", mcSpenderAuswaehlen),
             entry("btnSpenderAnzeigen", "Alle Spender an&zeigen", "people", mcSpenderAnzeigen),
             entry("btnGeldSpendenAnlegen", "&Geldspendenbescheinigung erstellen", "donation", mcGeldspende),
             entry("btnSachSpendenAnlegen", "&Sachspendenbescheinigung erstellen", "inventory", mcSachspende),
             entry("btnSpendenAnzeigen", "Alle Spen&den anzeigen", "journal", mcSpendenAnzeigen)});
}
