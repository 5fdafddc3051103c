// The receipt window by keyboard alone.

#include "modules/donations/U_Spend.h"
#include "support/ClubTest.h"
#include "support/Donors.h"
#include "support/Ui.h"

namespace {

class ReceiptKeys : public ClubTest {
protected:
    const int adam = storeDonor("Ida", "Adam");
    BuchungDTO booking{.ID = 77,
                       .BelegNr = 12,
                       .Datum = {2013, 5, 15},
                       .Betrag = 250,
                       .GKontoNr = 210,
                       .FKontoNr = 100,
                       .Bemerkung = "Jugendarbeit",
                       .VereinID = clubID};
};

TEST_F(ReceiptKeys, TabReachesTheWaiverWhetherOrNotOneIsChosen)
{
    int id = NoLink;
    expectWindow("frmSpend", [] {
        expectWindow("frmSpenderListe", [] {
            selectRow(0, "Adam");
            click("btnOK");
        });
        click("btnSpender");
        for (const bool chosen : {false, true}) {
            control("editBuchstaben").setFocus();
            QStringList reached;
            for (int step = 0; step < 40 && !reached.contains("rbtJa") && !reached.contains("rbtNein"); ++step) {
                type("\t");
                reached << focusedName();
            }
            EXPECT_TRUE(reached.contains("rbtJa") || reached.contains("rbtNein")) << reached.join(' ').toStdString();
            // Space chooses the button that has the focus, and the arrows move between the two.
            type(" ");
            EXPECT_TRUE(control<QRadioButton>(focusedName()).isChecked()) << chosen;
        }
        click("btnAbbrechen");
    });
    TfrmSpend::DoID(id, booking);
}

} // namespace
