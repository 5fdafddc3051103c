#include "Entered.h"

#include "platform/GermanFormat.h"
#include "rules/booking/Generated.h"

namespace {

using Four = PerSphere<double>;

Four amounts(const BuchungDTO& b)
{
    return {b.IBetrag, b.VBetrag, b.ZBetrag, b.WBetrag};
}

Four taxes(const BuchungDTO& b)
{
    return {b.ISteuer, b.VSteuer, b.ZSteuer, b.WSteuer};
}

TEST(Split, RoundsHalvesToEvenAndGivesTheRemainderToTheLargestPart)
{
    EXPECT_EQ(amounts(entered(100, 600, 0, 0, {33.33, 33.33, 33.34, 0})), (Four{33.33, 33.33, 33.34, 0}));
    EXPECT_EQ(amounts(entered(0.5, 600, 0, 0, {25, 25, 25, 25})), (Four{0.14, 0.12, 0.12, 0.12}));
    EXPECT_EQ(amounts(entered(-177.98, 600, 0, 0, {25, 25, 25, 25})), (Four{-44.48, -44.5, -44.5, -44.5}));
    EXPECT_EQ(taxes(entered(-10, 600, 930, 19, {20, 30, 30, 20})), (Four{-0.32, -0.48, -0.48, -0.32}));
    EXPECT_EQ(taxes(entered(-1, 600, 930, 7, {20, 30, 30, 20})), (Four{-0.01, -0.03, -0.02, -0.01}));
    // Shares that are not complete leave a visible gap.
    EXPECT_EQ(amounts(entered(100, 600, 0, 0, {50, 30, 19.99, 0})), (Four{50, 30, 19.99, 0}));
}

TEST(Split, TaxAndReturnValuesOfEveryTaxAccount)
{
    struct Case {
        std::vector<int> accounts;
        double amount, typedRate;
        double rate, tax, base, vat, input;
    };
    // clang-format off
    const Case cases[] = {
        // Half of each booking is in I, whose tax does not count. On an acquisition and under § 13b the club owes
        // the whole tax and deducts half of it.
        {{0},                          119,   19,    0,    0,   119,    0,     0},
        {{910},                        119,    7,   19,   19,    50,  9.5,     0},
        {{911},                        107,   19,    7,    7,    50,  3.5,     0},
        // The tax of a sale, or of money paid back on one, is VAT; that of a purchase, or money back on one, input VAT,
        // as the tax account says; without one, as the expense account 610 says. The base of a sale is that of the
        // spheres whose tax counts, as the return declares it.
        {{909, 927},                   116,   16,   16,   16,    50,    8,     0},
        {{-1, 930, 938},               116,   16,   16,   16,   100,    0,     8},
        {{909},                       -116,   16,   16,  -16,   -50,   -8,     0},
        {{930, 934, 938, 939},        -116,   16,   16,  -16,  -100,    0,    -8},
        {{930, 931, 932, 936, 937, 939}, -50, 100, 100,  -50,     0,    0,   -25},
        {{934, 938},                   -50,  100,  100,  -25,   -25,    0, -12.5},
        {{912},                       -100,   10,   10,   10,  -110,    0,     5},
        {{913},                       -100,    0,   19,   19,  -100,   19,   9.5},
        {{914},                       -100,    0,    7,    7,  -100,    7,   3.5},
        {{915},                       -100,   10,   10,   10,  -100,   10,     5},
        {{916},                       -100,   10,   10,   10,  -100,   10,     0},
        {{917, 926},                   100,   10,   10,   10,    45,    5,     0},
        {{918, 919, 920, 921, 923},    100,   10,   10,   10,   100,    0,     0},
        {{922, 925},                   110,   10,   10,   10,   110,    0,     0},
        {{924},                        100,   10,   10,   10,   100,    5,     0},
        {{933},                       -100,   10,   10,  -10,     0,    0,    -5},
        // On 610 a booking on the flat-rate account is a purchase, or money back on one: it declares nothing.
        {{935},                        119,   19,   19,   19,     0,    0,     0},
        {{935},                       -119,   19,   19,  -19,     0,    0,     0},
        {{940},                        -80,    0,  100,  -80,     0,    0,   -40},
        {{944, 945, 946, 947, 948},   -100,   19,   19,  -19,  -100,   19,   9.5},
        {{950, 951, 952, 953, 954},    -80,   19,   19,  -80,   -80,    0,     0},
        {{909},                        100, -100, -100,    0,    50,    0,     0},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (const int account : c.accounts) {
            const BuchungDTO b = entered(c.amount, 610, account, c.typedRate, {50, 0, 0, 50});
            EXPECT_THAT((std::array{b.SProzent, b.SBetrag, b.BemessungsGrundlage, b.USTBetrag, b.VSTBetrag}),
                        ElementsAre(c.rate, c.tax, c.base, c.vat, c.input))
                << account;
            EXPECT_EQ(taxes(b), (Four{c.tax / 2, 0, 0, c.tax / 2})) << account;
            // The information booking claims what is deductible: Kz 61 for 913 to 915, Kz 67 for 944 to 948.
            if (const auto generated = generatedBooking(b, true); generated && Accounts::Tax.contains(account)) {
                EXPECT_EQ(generated->WSteuer, -c.input) << account;
            }
        }
    }
}

TEST(Split, FlatRateInputVatIsSevenPercentOfTheTaxableTurnoverOnly)
{
    struct Case {
        double amount;
        int counter, taxAccount;
        Shares shares;
        double input;
    };
    // W and Z are taxable, I and V are not.
    const Case cases[] = {
        {107, 500, 911, {0, 0, 0, 100}, 7},
        {107, 881, 911, {50, 0, 0, 50}, 3.5},
        {214, 881, 911, {25, 25, 25, 25}, 7},
        {119, 990, 910, {30, 5, 50, 15}, 4.55},
        // A sale on 935 makes turnover only where it is liable to VAT, as one on 910 does.
        {119, 881, 935, {50, 0, 0, 50}, 3.5},
        {238, 881, 935, {25, 25, 25, 25}, 7},
        // Money paid back on a sale takes back its share of the flat-rate input VAT.
        {-119, 500, 910, {0, 0, 0, 100}, -7},
        {-107, 881, 911, {50, 0, 0, 50}, -3.5},
        {-119, 500, 935, {0, 0, 0, 100}, -7},
        // Rent free of VAT and a donation are no part of the flat rate's base.
        {1000, 505, 922, {0, 0, 0, 100}, 0},
        {500, 210, 925, {100, 0, 0, 0}, 0},
        // Money back for an expense is no turnover, whatever the tax account.
        {50, 360, 0, {0, 0, 100, 0}, 0},
        {119, 610, 935, {0, 0, 0, 100}, 0},
        // No other input VAT is deducted, not even that of a purchase on which the club owes the tax.
        {-119, 610, 930, {0, 0, 0, 100}, 0},
        {-100, 610, 913, {0, 0, 0, 100}, 0},
        {-100, 610, 915, {0, 0, 50, 50}, 0},
        {-100, 610, 944, {0, 0, 0, 100}, 0},
        {-100, 610, 933, {0, 0, 0, 100}, 0},
    };
    for (const auto& [amount, counter, account, shares, input] : cases) {
        BuchungDTO b = entered(amount, counter, account, 19, shares);
        b.IsPauschal = 1;
        berechnen(b);
        EXPECT_EQ(b.VSTBetrag, input) << counter << " " << account;
        const std::optional<BuchungDTO> flat = generatedBooking(b, true);
        EXPECT_EQ(flat.has_value(), input != 0) << counter << " " << account;
        if (flat) {
            EXPECT_EQ(flat->Bemerkung,
                      "abzugsfähige pauschale Vorsteuer 7% von " + formatAmount(input / 0.07, 0) + " € BMG")
                << counter << " " << account;
        }
    }
}

TEST(Split, AnAssetCostsItsPriceWithoutTheTaxThatIsInIt)
{
    for (const auto& [price, account] : {std::pair{-1190, 930}, {-1000, 913}, {-1000, 944}})
        EXPECT_EQ(netAssetAmount(entered(price, 990, account, 19, {0, 0, 0, 100})), -1000) << account;
    // Under the flat rate none of it is deducted, so the asset costs what was paid.
    BuchungDTO flatRate = entered(-1190, 990, 930, 19, {0, 0, 0, 100});
    flatRate.IsPauschal = 1;
    EXPECT_EQ(netAssetAmount(flatRate), -1190);
    // Input VAT that may not be deducted is part of what the asset cost (§ 9b EStG).
    EXPECT_EQ(netAssetAmount(entered(-1190, 990, Accounts::NonDeductibleInputVat, 19, {0, 0, 0, 100})), -1190);
    // So is what stands on an account of input VAT that the return has no field for, and so deducts nothing.
    for (const int account : {934, 938})
        EXPECT_EQ(netAssetAmount(entered(-1190, 990, account, 19, {0, 0, 0, 100})), -1190) << account;
}

TEST(Split, TaxOwedOnAPurchaseThatMayNotBeDeductedBelongsToTheCost)
{
    // Under the flat rate in W, and in I, which is not liable to VAT; in Z the tax is deducted. Money paid back lowers
    // the cost by as much.
    const struct {
        int account;
        double price;
        Shares shares;
        int flatRate;
        double cost, held;
    } cases[] = {
        {913, -1000, {0, 0, 0, 100}, 1, -1190, -190}, {913, -1000, {100, 0, 0, 0}, 0, -1190, -190},
        {944, -1000, {0, 0, 0, 100}, 1, -1190, -190}, {944, -1000, {100, 0, 0, 0}, 0, -1190, -190},
        {913, -1000, {0, 0, 100, 0}, 0, -1000, 0},    {913, -1000, {50, 0, 50, 0}, 0, -1095, -95},
        {913, 1000, {100, 0, 0, 0}, 0, 1190, 190},    {930, -476, {100, 0, 0, 0}, 0, -476, -76},
    };
    for (const auto& one : cases) {
        BuchungDTO booking = entered(one.price, 990, one.account, 19, one.shares);
        booking.IsPauschal = one.flatRate;
        EXPECT_EQ(netAssetAmount(booking), one.cost) << one.account << " " << one.price;
        EXPECT_EQ(inputVatInAsset(booking), one.held) << one.account << " " << one.price;
    }
}

TEST(Split, CounterBookingOfEveryTaxAccount)
{
    const std::map<int, std::vector<int>> accountsByCounter{{931, {913, 914, 915, 923, 924, 950, 953, 954}},
                                                            {932, {918}},
                                                            {936, {944, 945, 946, 947, 948, 951, 952}},
                                                            {937, {916, 919, 920, 921}}};
    const auto counterOf = [](int account, bool isNew) {
        return generatedBooking(entered(-100, 550, account), isNew).value_or(BuchungDTO{}).SKontoNR;
    };
    for (int account = 900; account < 960; ++account) {
        int expected = 0;
        for (const auto& [counter, accounts] : accountsByCounter)
            expected = std::ranges::count(accounts, account) ? counter : expected;
        EXPECT_EQ(counterOf(account, true), expected) << account;
        EXPECT_EQ(counterOf(account, false), account == 938 ? 930 : expected) << account;
    }
}

TEST(Split, TheCounterBookingOfAChangedBookingOfOtherInputVatDeductsWhatAPurchaseClaims)
{
    // On 930 a deduction is a negative tax: the return deducts 16,00 for the purchase and takes it back for the money
    // back on it.
    for (const auto& [amount, deduction] : {std::pair{-116.0, -16.0}, {116.0, 16.0}}) {
        const std::optional<BuchungDTO> counter = generatedBooking(entered(amount, 610, 938, 16), false);
        ASSERT_TRUE(counter);
        EXPECT_EQ(std::tuple(counter->SKontoNR, counter->Betrag, counter->WSteuer),
                  std::tuple(930, deduction, deduction))
            << amount;
    }
}

TEST(Split, TypedReturnValuesStayAndSetTheRate)
{
    struct Case {
        BuchungDTO booking;
        double vat, rate, tax;
    };
    const Case cases[] = {
        {entered(119, 500, 909, 16), 19, 19, 19},
        {entered(119, 500, 0), 19, 0, 0},
        // The VAT owed on a purchase is its whole tax, however little of it is deductible.
        {entered(-200, 610, 915, 0, {50, 0, 0, 50}), 10, 5, 10},
        {entered(-100, 240, 915, 10, {100, 0, 0, 0}), 19, 19, 19},
        {entered(-100, 550, 944, 19), 19, 19, -19},
        // Nothing to divide by: no deductible share, no amount, no net amount.
        {entered(-110, 240, 930, 10, {100, 0, 0, 0}), 19, 10, -10},
        {entered(0, 550, 915, 10), 19, 10, 0},
        {entered(116, 500, 909, 16), 116, 16, 16},
    };
    for (auto [booking, vat, rate, tax] : cases) {
        setVatReturnValues(booking, {1, vat, 3, true, "ATU1"});
        EXPECT_THAT((std::array{booking.SProzent, booking.SBetrag, booking.BemessungsGrundlage, booking.USTBetrag,
                                booking.VSTBetrag}),
                    ElementsAre(rate, tax, 1, vat, 3))
            << booking.SKontoNR;
    }

    BuchungDTO booking = entered(119, 500, 910);
    setVatReturnValues(booking, {1, 2, 3, false, {}});
    EXPECT_EQ(booking, entered(119, 500, 910));
}

TEST(Split, ResplitGivesRemaindersToTheLargestShare)
{
    BuchungDTO booking = entered(10, 610, 910);
    resplit(booking, {33.33, 33.33, 33.34, 0});
    EXPECT_EQ(amounts(booking), (Four{3.33, 3.33, 3.34, 0}));
    EXPECT_EQ(taxes(booking), (Four{0.53, 0.53, 0.54, 0}));

    booking = entered(0.05, 610);
    resplit(booking, {10, 40, 40, 10});
    EXPECT_EQ(amounts(booking), (Four{0, 0.03, 0.02, 0}));
}

} // namespace
