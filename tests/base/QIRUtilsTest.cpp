#include "base/QIRUtils.h"
#include "base/ProgramPaths.h"
#include "support/ProgramFolder.h"

TEST(QIRUtils, SplitsOldRecords)
{
    EXPECT_THAT(SplitTripleBar("12|||Kasse|||0|||"), ElementsAre("12", "Kasse", "0"));
    EXPECT_THAT(SplitTripleBar("a||||||b|||"), ElementsAre("a", "", "b"));
    EXPECT_THAT(SplitTripleBar("a|||b"), ElementsAre("a"));
    EXPECT_THAT(SplitTripleBar("||||"), ElementsAre(""));
    EXPECT_THAT(SplitTripleBar("abc"), IsEmpty());
}

TEST(QIRUtils, ShapesTexts)
{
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

TEST(QIRUtils, PointsInTypedAmountsAreThousandsSeparators)
{
    EXPECT_EQ(ParseNumberNoThousands("1.234,56"), 1234.56);
    EXPECT_EQ(ParseNumberNoThousands("12.50"), 1250);
    EXPECT_EQ(ParseNumberNoThousands("1,2,3"), 0);
}

TEST(ProgramPaths, StayInTheDataFolderWhateverItsLetterCase)
{
    const ProgramFolder folder;
    QDir().rename(folder.path("data"), folder.path("Data"));
    EXPECT_EQ(ProgramPaths::dataFile("1_../..\\x.xqir"), folder.path("Data/1_.._.._x.xqir"));
}
