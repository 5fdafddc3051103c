// The EÜR of bookings entered as the booking window enters them, held against the results of the spheres.

#include "EuerBooks.h"
#include "reports/euer/UD_EUERJournal.h"
#include "reports/statements/SphereResults.h"
#include "rules/booking/Entered.h"
#include "rules/booking/Posting.h"

namespace {

struct Setting {
    const char* name;
    int flatRate, vInEuer;
};

class EuerByWindow : public EuerBooks, public testing::WithParamInterface<Setting> {
protected:
    QString post(double amount, int counter, int taxAccount, const Shares& shares = {0, 0, 0, 100})
    {
        BuchungDTO booking = entered(amount, counter, taxAccount, rateOf(taxAccount), shares);
        booking.Datum = {2013, 5, 17};
        return storeEntered(booking);
    }
};

TEST_P(EuerByWindow, TheProfitIsTheResultOfTheSpheresThatItCountsForEveryTaxAccount)
{
    // 119,00 in or out, split V 40 / W 60, against the shared income account, the accounts of VAT paid and refunded
    // and the inventory: whatever the tax account, the EÜR's profit is the money that moved, and the results of its
    // spheres; of an asset bought, only what the spheres count too; and its journal lists what each line counts.
    const Setting& setting = GetParam();
    changeStammdaten([&](StammdatenDTO& data) {
        data.IsPauschal = setting.flatRate;
        data.IsEuerVZugeordnet = setting.vInEuer;
    });
    for (const int taxAccount : {0, 910, 912, 913, 917, 921, 925, 930, 935, 936, 939, 940, 944, 950}) {
        for (const int counter : {881, 675, 676, 678, Accounts::Inventory}) {
            for (const double amount : {119.0, -119.0}) {
                SCOPED_TRACE(QString("%1 against %2, %3").arg(taxAccount).arg(counter).arg(amount));
                const sql::Transaction undone(database());
                ASSERT_EQ(post(amount, counter, taxAccount, {0, 40, 0, 60}), "");
                const auto spheres = sphereResults(clubYear());
                const double counted = spheres.back().result() + (setting.vInEuer ? spheres[1].result() : 0);
                const double profit = euer.getEuerSumme("6007202");
                EXPECT_NEAR(profit, counted, 0.005);
                if (counter != Accounts::Inventory) {
                    EXPECT_NEAR(profit, setting.vInEuer ? amount : 0.6 * amount, 0.005);
                }
                // The journal lists under each line what the line counts, expenses with a minus.
                for (const auto kind : {NetReceipts, NetExpenses}) {
                    for (const auto& group : TfdEuerJournal(kind).groups)
                        EXPECT_NEAR(kind == NetReceipts ? group.netto() : -group.netto(), euer.getEuerSumme(group.line),
                                    0.005)
                            << group.line.Kennzahl.toStdString();
                }
            }
        }
    }
}

TEST_F(EuerByWindow, TheJournalShowsAsTaxOnlyWhatTheLinesStateApart)
{
    // In W alone. The tax that a booking on 940 or 950-954 keeps is its whole amount; input VAT that may not be
    // deducted, or that the flat rate leaves no room for, stays in the expense, as does the tax that the club owes
    // itself on a purchase.
    const struct {
        const char* name;
        int flatRate;
        double amount;
        int counter, taxAccount;
        double apart;
    } cases[] = {
        {"sale with VAT", 0, 119, 500, 910, 19},
        {"purchase with input VAT", 0, -119, 610, 930, -19},
        {"the same under the flat rate", 1, -119, 610, 930, 0},
        {"the customer owes the VAT", 0, 119, 500, 950, 0},
        {"special prepayment", 0, -500, 675, 940, 0},
        {"input VAT not deductible", 0, -119, 610, 939, 0},
        {"purchase within the EU", 0, -119, 550, 913, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const sql::Transaction undone(database());
        changeStammdaten([&](StammdatenDTO& data) { data.IsPauschal = c.flatRate; });
        ASSERT_EQ(post(c.amount, c.counter, c.taxAccount), "");
        int entries = 0;
        for (const auto kind : {NetReceipts, NetExpenses}) {
            for (const auto& group : TfdEuerJournal(kind).groups) {
                for (const auto& entry : group.entries) {
                    EXPECT_NEAR(entry.abzSteuer, c.apart, 0.005) << group.line.Kennzahl.toStdString();
                    ++entries;
                }
            }
        }
        EXPECT_GT(entries, 0);
    }
}

// § 19 UStG: a sale on a tax account of turnover wholly in a sphere not liable to VAT charges none, so the club stays
// one that states its receipts on the small-business line.
TEST_F(EuerByWindow, ASaleWhollyInASphereNotLiableChargesNoVat)
{
    ASSERT_EQ(post(119, 200, 910, {100, 0, 0, 0}), "");
    EXPECT_FALSE(BookingSums::hasOutputVat(clubID, clubYear().begin, clubYear().end));
    EXPECT_EQ(std::tuple(euer.getEuerSumme("6000101"), euer.getEuerSumme("6000401"), euer.getEuerSumme("6000601")),
              std::tuple(119, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Settings, EuerByWindow,
                         testing::Values(Setting{"WithoutFlatRate", 0, 1}, Setting{"UnderFlatRate", 1, 1},
                                         Setting{"WithVLeftOut", 0, 0}),
                         [](const testing::TestParamInfo<Setting>& info) { return std::string(info.param.name); });

} // namespace
