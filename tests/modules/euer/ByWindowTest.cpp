// The EÜR of bookings entered as the booking window enters them, held against the results of the spheres.

#include "EuerBooks.h"
#include "reports/statements/SphereResults.h"
#include "rules/booking/Entered.h"
#include "rules/booking/Posting.h"

namespace {

class EuerByWindow : public EuerBooks {
protected:
    QString post(double amount, int counter, int taxAccount, const Shares& shares = {0, 0, 0, 100})
    {
        BuchungDTO booking = entered(amount, counter, taxAccount, rateOf(taxAccount), shares);
        booking.FKontoNr = 100;
        booking.Datum = {2013, 5, 17};
        booking.IsPauschal = QIRVerein->Stammdaten.IsPauschal;
        berechnen(booking);
        booking.ID = BuchungBO::getInstance().getNextBuchungID(clubID);
        booking.VereinID = clubID;
        return storeBooking({booking});
    }
};

TEST_F(EuerByWindow, TheProfitIsTheResultOfTheSpheresThatItCountsForEveryTaxAccount)
{
    // 119,00 in or out, split V 40 / W 60, against the shared income account, the accounts of VAT paid and refunded
    // and the inventory: whatever the tax account, the EÜR's profit is the money that moved, and the results of its
    // spheres; of an asset bought, only what the spheres count too. Under the flat rate, and with V left out.
    const int taxAccounts[] = {0, 910, 911, 912, 913, 917, 921, 925, 930, 935, 936, 939, 940, 944, 950};
    const struct {
        const char* name;
        int flatRate, vInEuer;
    } settings[] = {{"", 0, 1}, {"flat rate", 1, 1}, {"V left out", 0, 0}};
    for (const auto& setting : settings) {
        changeStammdaten([&](StammdatenDTO& data) {
            data.IsPauschal = setting.flatRate;
            data.IsEuerVZugeordnet = setting.vInEuer;
        });
        for (const int taxAccount : taxAccounts) {
            for (const int counter : {881, 675, 676, 677, 678, Accounts::Inventory}) {
                for (const double amount : {119.0, -119.0}) {
                    SCOPED_TRACE(
                        QString("%1: %2 against %3, %4").arg(setting.name).arg(taxAccount).arg(counter).arg(amount));
                    const sql::Transaction undone(database());
                    ASSERT_EQ(post(amount, counter, taxAccount, {0, 40, 0, 60}), "");
                    const auto spheres = sphereResults(clubYear());
                    const double counted = spheres.back().result() + (setting.vInEuer ? spheres[1].result() : 0);
                    const double profit = euer.getEuerSumme("6007202");
                    EXPECT_NEAR(profit, counted, 0.005);
                    if (counter != Accounts::Inventory)
                        EXPECT_NEAR(profit, setting.vInEuer ? amount : 0.6 * amount, 0.005);
                }
            }
        }
    }
}

} // namespace
