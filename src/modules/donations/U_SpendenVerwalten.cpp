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
    const auto entry = [this](const char* name, const char* caption, const char* glyphName, int code) {
        return button(
            name, caption, [this, code] { done(code); }, glyphName);
    };
    btnOK->setText("Spender anlegen");
    btnOK->setGlyph(glyph("new"));
    panBottom->layout()->removeWidget(btnOK);

    using namespace ModulCode;
    addContent(group("grbSpender", "Spender",
                     column({btnOK, entry("btnSpnderAuswaehlen", "Spender auswählen", "search", mcSpenderAuswaehlen),
                             entry("btnSpenderAnzeigen", "Alle Spender anzeigen", "people", mcSpenderAnzeigen)})));
    addContent(
        group("grbSpenden", "Spenden",
              column({entry("btnGeldSpendenAnlegen", "Geldspendenbescheinigung erstellen", "donation", mcGeldspende),
                      entry("btnSachSpendenAnlegen", "Sachspendenbescheinigung erstellen", "inventory", mcSachspende),
                      entry("btnSpendenAnzeigen", "Alle Spenden anzeigen", "journal", mcSpendenAnzeigen)})));
    addContent(stretch);
    moUpDn = true;
    resize(640, 400);
}
