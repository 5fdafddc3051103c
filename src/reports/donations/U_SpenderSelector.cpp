/*
 * Lets the user pick one donor of the current club, or all of them, for the collective receipt.
 * The choice travels in `chosen`: OK fills it from the current row, while the button for all
 * closes with the same result and leaves it empty.
 */
#include "reports/donations/U_SpenderSelector.h"

#include "rules/Donations.h"

int TfrmSpenderSelector::DoIt(std::optional<int>& pSpenderID)
{
    TfrmSpenderSelector form;
    const int result = form.ShowModal();
    // Empty after a cancel too, which looks just like the choice of all donors; the returned
    // result tells the two apart.
    pSpenderID = form.chosen;
    return result;
}

TfrmSpenderSelector::TfrmSpenderSelector()
    : TfrmCustomGridDialog(
        "frmSpenderSelector",
        {"Sammelspendenbescheinigung", "Sammelspendenbescheinigung",
         "können mehrere Spenden einer Person im Kalenderjahr zusammengefasst  und auf einer Spendenbescheinigung, mit "
         "dem amtlich vorgeschriebenen Formular, als ein Betrag bescheinigt werden.\rDie Einzelspenden im Kalenderjahr "
         "müssen in einer Liste mit\r\r Beleg, Datum, Betrag  aufgelistet sein.\r\rDiese Liste mit den einzelnen Spenden "
         "können im nächsten  Button ausgewählt  und ausgedruckt werden.\rWenn möglich sollte diese Liste auf die "
         "Rückseite der  amtlichen Spendenbescheinigung gedruckt werden. Die Liste kann jedoch auch als zweites Blatt "
         "der Spendenbescheinigung beigelegt werden."})
{
    cdsDaten.setQuery([] { return donorQuery(QIRVerein->ID); });
    fraGrid->setColumns("Spenderliste", {{"NAME_VORSATZ", "Vorsatz", 7},
                                         {"NAME", "Name"},
                                         {"VORNAME", "Vorname"},
                                         {"STRASSE", "Straße"},
                                         {"HAUSENUMMER", "Hause Nr.", 6},
                                         {"HAUSENUMMER_ZUSATZ", "Nr. Zusatz", 6},
                                         {"PLZ", "PLZ", 6},
                                         {"ORT", "Ort"}});
    fraGrid->btnSuchen->hide();
    // Calls done() directly, because btnOKClick() would put the current row into `chosen` and
    // restrict the print to that donor.
    addButtons({button(
        "btnAll", "A&lle", [this] { done(mrOk); }, "people")});
    // The title is one long word.
    setDigitWidth(panLeft, 42);
    resize(1000, 540);
}

void TfrmSpenderSelector::btnOKClick()
{
    // OK is enabled just while the list has rows, so there is a current ID to read.
    chosen = cdsDaten.integer("ID");
    done(mrOk);
}
