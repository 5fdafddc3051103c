/*
 * Checks rounding, comparison and German notation of amounts held as double. The central rule is
 * that the decimal value counts and not the binary noise around it, so a result that misses a tie
 * by a tiny error is still a tie. Most cases are tables of input and expected result.
 */
#include "platform/Decimal.h"
#include "platform/GermanFormat.h"
#include "support/Testing.h"

// 1.005 is stored slightly below its decimal value but counts as a tie: 100 to even, 101 away from
// zero. 0.12499999 is truly below the tie and gives 12 both ways.
TEST(Decimal, TiesAreDecidedOnTheDecimalValue)
{
    const struct {
        double value;
        std::int64_t toEven, awayFromZero;
    } cases[] = {
        {177.98 * 25 / 100, 4450, 4450},
        {0.125, 12, 13},
        {0.135, 14, 14},
        {1.005, 100, 101},
        {2.675, 268, 268},
        {-1.005, -100, -101},
        {1000.005 - 1000, 0, 1},
        {98765432.105, 9876543210, 9876543211},
        {0.12499999, 12, 12},
        {0.12500001, 13, 13},
    };
    for (const auto& [value, toEven, awayFromZero] : cases) {
        EXPECT_EQ(toScaled(value, 2, Tie::ToEven), toEven) << value;
        EXPECT_EQ(toScaled(value, 2, Tie::AwayFromZero), awayFromZero) << value;
    }
}

TEST(Decimal, SharesOfAmountsMatchIntegerArithmetic)
{
    // The step is 1 up to 96 cents and then grows to about one percent, which keeps the number of
    // rounds small.
    for (std::int64_t cents = 1; cents < 2'000'000'000; cents += cents / 97 + 1) {
        for (const std::int64_t share : {250, 1250, 1667, 2500, 3333, 5000, 7500}) {
            const auto [whole, rest] = std::div(cents * share, std::int64_t{10000});
            // Rounds half to even in integers. For 17798 cents and a share of 2500, that is 25
            // percent, whole is 4449 and rest 5000; 4449 is odd, so 4450 is expected.
            const std::int64_t exact = whole + (rest > 5000 || (rest == 5000 && whole % 2 == 1));
            ASSERT_EQ(toCents(fromScaled(cents, 2) * fromScaled(share, 2) / 100), exact) << cents << " x " << share;
        }
    }
}

TEST(Decimal, NoiseDecidesNoComparisonAndNoCut)
{
    EXPECT_TRUE(sameCents(16.67 + 16.67 + 66.66, 100));
    EXPECT_TRUE(isZeroCents(0.3 - 0.1 - 0.2));
    EXPECT_EQ(compareCents(99.99, 100), -1);
    // In binary the quotient lies just below 100, and a plain cut would give 99.
    EXPECT_EQ(truncateToWhole(7 / 0.07), 100);
    EXPECT_EQ(truncateToWhole(-1234.99), -1234);
    EXPECT_THROW(toCents(std::nan("")), Error);
    // In cents this is 1e19, beyond the range of a 64-bit integer.
    EXPECT_THROW(toCents(1e17), Error);
}

TEST(GermanFormat, WritesNumbers)
{
    EXPECT_EQ(formatAmount(-1234567.5), "-1.234.567,50");
    // An amount that rounds to zero loses its minus sign.
    EXPECT_EQ(formatAmount(-0.001), "0,00");
    EXPECT_EQ(formatAmount(999.995), "1.000,00");
    EXPECT_EQ(formatSignedAmount(1234.5), "+1.234,50");
    EXPECT_EQ(formatSignedAmount(-0.5), "-0,50");
    EXPECT_EQ(formatSignedAmount(0), "0");
    EXPECT_EQ(formatGeneral(0.1 + 0.2), "0,3");
    EXPECT_EQ(formatGeneral(-0.0), "0");
}

TEST(GermanFormat, ReadsOnlyWhatIsWhollyANumberOrADate)
{
    EXPECT_EQ(parseNumber(u" +1234,5 "), 1234.5);
    // Points between thousands are refused, so the output of formatAmount() cannot in general be
    // read back with parseNumber().
    for (const char16_t* text : {u"", u"1.234,5", u"1,2,3", u"abc", u"12a", u"nan", u"inf", u"+-1", u"1e999"})
        EXPECT_EQ(parseNumber(text), std::nullopt) << QString::fromUtf16(text);
    // One more than the largest 32-bit integer.
    EXPECT_EQ(parseInteger(u"2147483648"), std::nullopt);

    EXPECT_EQ(parseDate(u"31.12.2013 23:59:01"), QDate(2013, 12, 31));
    EXPECT_EQ(parseDate(u"1.2.13"), QDate(2013, 2, 1));
    // 2013 has no 29 February. 30.12.1899 is a real day but is read as no date.
    for (const char16_t* text : {u"", u"29.02.2013", u"30.12.1899", u"1.2"})
        EXPECT_TRUE(parseDate(text).isNull()) << QString::fromUtf16(text);
}
