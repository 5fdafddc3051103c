/*
 * Checks the text helpers and the file path builder against fixed inputs and expected texts. Most
 * tests run through a table of pairs, so a new case is one more row.
 */
#include "base/QIRUtils.h"
#include "base/ProgramPaths.h"
#include "support/ProgramFolder.h"

TEST(QIRUtils, SplitsOldRecords)
{
    EXPECT_THAT(SplitTripleBar("12|||Kasse|||0|||"), ElementsAre("12", "Kasse", "0"));
    EXPECT_THAT(SplitTripleBar("a||||||b|||"), ElementsAre("a", "", "b"));
    // Three bars end a field rather than separate two, so the unended "b" is dropped.
    EXPECT_THAT(SplitTripleBar("a|||b"), ElementsAre("a"));
    // The first three bars end an empty field; the fourth is an unended rest and is dropped like
    // "b" above.
    EXPECT_THAT(SplitTripleBar("||||"), ElementsAre(""));
    EXPECT_THAT(SplitTripleBar("abc"), IsEmpty());
}

TEST(QIRUtils, ShapesTexts)
{
    // The ties fix the rounding: -2.5 becomes -3, while the cents of 0.125 go down to 12 and those
    // of 0.375 up to 38. A carry out of the cents leaves "00", as for 99.999, and -0.49 must not
    // become "-0".
    const std::pair<QString, QString> cases[] = {
        {MoveSignToFront("12,50-"), "-12,50"},
        {MoveSignToFront("12,50+"), "+12,50"},
        {MoveSignToFront("-"), "-"},
        {PadRightBlanks("Verein", 8), "Verein  "},
        {PadRightBlanks("Sportverein", 5), "Sport"},
        {PadRightZeros("12", 5), "12000"},
        {PadRightZeros("12", -1), ""},
        {FormatWholeAmount(1234.4), "1234"},
        {FormatWholeAmount(-2.5), "-3"},
        {FormatWholeAmount(-0.49), "0"},
        {FormatCentsPart(-0.07), "07"},
        {FormatCentsPart(0.125), "12"},
        {FormatCentsPart(0.375), "38"},
        {FormatCentsPart(99.999), "00"},
        {FormatElsterAmount(1234.5), "1234.50"},
        {FormatElsterAmount(0.005), "0.01"},
        {FormatElsterAmount(-3), "-3.00"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(QIRUtils, WritesAmountsInGermanWords)
{
    // The rows cover each change of form: "ein Euro" but "eine Million", the shortened "sechzehn"
    // and "siebzehn", and groups of zero, which are left out, as the thousands are in 1'000'001.
    const std::pair<double, QString> cases[] = {
        {0, "null Euro"},
        {0.01, "null Euro ein Cent"},
        {1, "ein Euro"},
        {1.5, "ein Euro fünfzig Cent"},
        {16, "sechzehn Euro"},
        {17.71, "siebzehn Euro einundsiebzig Cent"},
        {21, "einundzwanzig Euro"},
        {30.3, "dreißig Euro dreißig Cent"},
        {99.99, "neunundneunzig Euro neunundneunzig Cent"},
        {100, "einhundert Euro"},
        {101, "einhundertein Euro"},
        {111, "einhundertelf Euro"},
        {250, "zweihundertfünfzig Euro"},
        {1000, "eintausend Euro"},
        {1001, "eintausendein Euro"},
        {1234.56, "eintausendzweihundertvierunddreißig Euro sechsundfünfzig Cent"},
        {17000, "siebzehntausend Euro"},
        {21'101, "einundzwanzigtausendeinhundertein Euro"},
        {999'999.99, "neunhundertneunundneunzigtausendneunhundertneunundneunzig Euro neunundneunzig Cent"},
        {1'000'000, "eine Million Euro"},
        {1'000'001, "eine Million ein Euro"},
        {2'300'000, "zwei Millionen dreihunderttausend Euro"},
        {1'001'000'000, "eine Milliarde eine Million Euro"},
        {21'000'000'000, "einundzwanzig Milliarden Euro"},
        {3e12, "drei Billionen Euro"},
        {-60.07, "minus sechzig Euro sieben Cent"},
    };
    for (const auto& [amount, words] : cases)
        EXPECT_EQ(AmountInWords(amount), words) << amount;
}

TEST(ProgramPaths, StayInTheDataFolderWhateverItsLetterCase)
{
    const ProgramFolder folder;
    // On a file system that tells letter case apart, a path built with "data" would now miss the
    // folder.
    QDir().rename(folder.path("data"), folder.path("Data"));
    // Both kinds of slash become underscores, so the dots between them cannot lead out of the
    // folder.
    EXPECT_EQ(ProgramPaths::dataFile("1_../..\\x.xqir"), folder.path("Data/1_.._.._x.xqir"));
}
