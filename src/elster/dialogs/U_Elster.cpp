/*
 * Builds a menu whose buttons close the window with a module code, and that code is what ShowModal
 * hands to the caller through DoIt. The inherited OK button serves as the first entry and takes
 * its code from btnOKClick; the EÜR entry shows a notice before it closes.
 */
#include "elster/dialogs/U_Elster.h"

#include "elster/dialogs/ElsterTexts.h"
#include "forms/Navigator.h"

TfrmElster::TfrmElster()
    : TfrmCustomDialog("frmElster", {.caption = "Elster", .title = "Elster", .explanation = ElsterTexts::Procedure})
{
    // The parameters are copied into the click handler, because it runs long after this call has
    // returned.
    const auto entry = [this](const char* name, const QString& caption, int code, const char* glyphName) {
        return button(
            name, caption, [=, this] { done(code); }, glyphName);
    };
    const auto openEuer = [this] {
        navigator.showEuerNotice();
        done(ModulCode::mcEUER);
    };
    btnOK->setText("&USt Voranmeldung");
    btnOK->setGlyph(glyph("send"));

    addMenu({btnOK, button("btnEUER", "&EÜR -  Einnahmenüberschussrechnung", openEuer, "report"),
             entry("btnSondervorauszahlung", "Anmeldung der &Sondervorauszahlung", ModulCode::mcSondervorauszahlung,
                   "send"),
             entry("btnDauerfristverlaengerung", "Antrag auf &Dauerfristverlängerung",
                   ModulCode::mcDauerfristverlaengerung, "send"),
             entry("QIRButton1", "S&tammdaten", ModulCode::mcElsterStammdaten, "club")});
}
