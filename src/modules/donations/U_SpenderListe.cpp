/*
 * Lets the user pick a donor from the club's list. DoIt starts on the given donor and hands the
 * chosen one back through the same parameter; the button "Spender" opens the window for editing
 * donors in between, after which the list is read again.
 */
#include "modules/donations/U_SpenderListe.h"

#include "modules/donations/U_Spender.h"
#include "modules/donations/U_SpenderSuchen.h"
#include "rules/Donations.h"

int TfrmSpenderListe::DoIt(int& aSpenderId)
{
    TfrmSpenderListe form(aSpenderId);
    const int result = form.ShowModal();
    // btnOK is disabled while the list is empty, so a result of mcSpenden comes with a current
    // donor.
    aSpenderId = result == ModulCode::mcSpenden ? form.cdsDaten.integer("ID") : NoLink;
    return result;
}

TfrmSpenderListe::TfrmSpenderListe(int donorID)
    : TfrmCustomGridDialog("frmSpenderListe",
                           {"Namenliste aller Spender", " Namenliste aller Spender ", TfrmSpender::Explanation}),
      iSpenderId(donorID)
{
    cdsDaten.setQuery([] { return donorQuery(QIRVerein->ID); });
    fraGrid->setColumns("Spenderliste", {{"NAME", "Name"},
                                         {"VORNAME", "Vorname"},
                                         {"STRASSE", "Strasse"},
                                         {"HAUSENUMMER", "Hausnummer", 6},
                                         {"PLZ", "PLZ", 6},
                                         {"ORT", "Ort"}});
    fraGrid->btnSuchen->OnClick = [this] { TfrmSpenderSuchen::locateIn(cdsDaten); };
    addButtons({button(
        "btnSpender", "&Spender", [this] { btnSpenderClick(); }, "people")});
    resize(960, 700);
}

void TfrmSpenderListe::FormShow()
{
    TfrmCustomGridDialog::FormShow();
    cdsDaten.locate("ID", iSpenderId);
}

void TfrmSpenderListe::btnSpenderClick()
{
    // DoIt overwrites donorID with the donor last current in that window, or with NoLink if it was
    // not closed with OK.
    int donorID = cdsDaten.integer("ID");
    TfrmSpender::DoIt(donorID, TfrmSpender::Start::Browse);
    // Comes before locate, as a donor just added there is not in the old rows.
    cdsDaten.refresh();
    cdsDaten.locate("ID", donorID);
    focus(fraGrid->dbgDaten);
}
