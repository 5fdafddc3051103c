// The receipt window by keyboard alone.

#include "modules/donations/U_Spend.h"
#include "support/ClubTest.h"
#include "support/Donors.h"
#include "support/Ui.h"

namespace {

class ReceiptKeys : public ClubTest {
protected:
    const int adam = storeDonor("Ida", "Adam");
    BuchungDTO booking = giftBooking();
};

TEST_F(ReceiptKeys, TabReachesTheWaiverPastTheChosenStatement)
{
    int id = NoLink;
    expectWindow("frmSpend", [] {
        expectWindow("frmSpenderListe", [] {
            selectRow(0, "Adam");
            click("btnOK");
        });
        click("btnSpender");
        // The chosen statement of the exemption, a radio button of another group below the same parent, comes first.
        control("editBuchstaben").setFocus();
        QStringList reached;
        for (int step = 0; step < 40 && !reached.contains("rbtJa") && !reached.contains("rbtNein"); ++step) {
            type("\t");
            reached << focusedName();
        }
        EXPECT_TRUE(reached.contains("rbtFoerderung1")) << reached.join(' ').toStdString();
        EXPECT_TRUE(reached.contains("rbtJa") || reached.contains("rbtNein")) << reached.join(' ').toStdString();
        screenshot("receipt-waiver");
        // The arrows move to the other answer and choose it.
        const QString other = focusedName() == "rbtJa" ? "rbtNein" : "rbtJa";
        press(focusedName() == "rbtJa" ? Qt::Key_Right : Qt::Key_Left);
        EXPECT_EQ(focusedName(), other);
        EXPECT_TRUE(control<QRadioButton>(other).isChecked());
        click("btnAbbrechen");
    });
    TfrmSpend::DoID(id, booking);
}

} // namespace
