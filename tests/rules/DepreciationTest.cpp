#include "rules/Depreciation.h"

#include "rules/AssetEntry.h"

#include "support/Testing.h"

namespace {

InventarDTO asset(int nummer, double cost, QDate bought, int years, double rate, int kind = LinearDepreciation)
{
    return {.Nummer = nummer,
            .AFA = rate,
            .Jahre = years,
            .ABetrag = cost,
            .ADatum = bought,
            .AbschreibungArt = kind,
            .InventarAltID = -1};
}

/// `partsSold` make up part of the special amount, the rest is special depreciation.
InventarDTO inYear(
    InventarDTO item, int year, const std::function<void(InventarDTO&)>& change = [](InventarDTO&) {},
    const PartsSold& partsSold = {})
{
    item.BDatum = {year, 1, 1};
    if (item.ADatum.year() == year) {
        item.ZBetrag = item.ABetrag;
        item.ZDatum = item.ADatum;
    }
    change(item);
    calculateInventar(item, year, partsSold);
    return item;
}

const InventarDTO linear = asset(200, 1000, {2010, 3, 15}, 5, 20);
const InventarDTO declining = asset(300, 1000, {2010, 1, 1}, 10, 25, DecliningDepreciation);
const InventarDTO pool = asset(5000, 1000, {2012, 7, 15}, 5, 20);

TEST(Depreciation, YearValues)
{
    const auto soldInJune = [](InventarDTO& item) { item.Verkauft = 1, item.VDatum = {2011, 6, 10}; };
    const auto addedAfterTheSale = [&](InventarDTO& item) {
        soldInJune(item), item.ZBetrag = 60, item.ABetrag += 60, item.ZDatum = {2011, 10, 1};
    };
    const auto specialOf800 = [](InventarDTO& item) {
        item.SBetrag = 800, item.ABetrag -= 800, item.SDatum = {2011, 12, 31};
    };
    const auto specialOf100InApril = [](InventarDTO& item) {
        item.SBetrag = 100, item.ABetrag -= 100, item.SDatum = {2011, 4, 1};
    };
    const struct {
        InventarDTO item;
        double start, depreciation, end, disposal;
    } cases[] = {
        {inYear(linear, 2010), 0, 166.67, 833.33, 0},
        {inYear(linear, 2011), 833.33, 200, 633.33, 0},
        {inYear(linear, 2015), 33.33, 33.33, 0, 0},
        {inYear(linear, 2011, soldInJune), 833.33, 100, 0, 733.33},
        {inYear(linear, 2011, addedAfterTheSale), 833.33, 100, 0, 793.33},
        {inYear(linear, 2011, specialOf800), 833.33, 33.33, 0, 0},
        // A special depreciation comes on top of the 200,00; a part sold is written off no more from April on: 100,00
        // less 9 of the 47 months that were left, 19,15.
        {inYear(linear, 2011, specialOf100InApril), 833.33, 200, 533.33, 0},
        {inYear(linear, 2011, specialOf100InApril, {{100, {2011, 4, 1}}}), 833.33, 180.85, 552.48, 0},
        // Sold in two parts, each from its own day on: 50,00 less 9 of 47 months, 9,57, and 50,00 less 3 of 41, 3,66.
        {inYear(linear, 2011, specialOf100InApril, {{50, {2011, 4, 1}}, {50, {2011, 10, 1}}}), 833.33, 186.77, 546.56,
         0},
        {inYear(asset(130, 10000, {2012, 7, 1}, 50, 2), 2013), 9900, 200, 9700, 0},
        {inYear(declining, 2012), 562.5, 140.62, 421.88, 0},
        {inYear(declining, 2017), 133.48, 44.49, 88.99, 0},
        {inYear(asset(300, 1200, {2013, 1, 1}, 10, 0, DecliningDepreciation), 2013), 0, 120, 1080, 0},
        {inYear(asset(5013, 999, {2013, 12, 1}, 5, 20), 2013), 0, 199.8, 799.2, 0},
        // An older pool, entered straight into a later year, goes by a fifth a year whatever its month and life.
        {inYear(pool, 2013), 800, 200, 600, 0},
        {inYear(pool, 2016), 200, 200, 0, 0},
        {inYear(pool, 2017), 0, 0, 0, 0},
        {inYear(asset(5000, 1000, {2012, 1, 1}, 0, 0), 2013), 800, 200, 600, 0},
        {inYear(asset(120, 500, {2000, 1, 1}, 0, 0), 2013), 500, 0, 500, 0},
        // A low-value asset goes off whole in the year of its purchase, in a class at 100 % whatever its method; a
        // depreciation typed for it stands.
        {inYear(asset(4000, 350, {2013, 5, 10}, 1, 100, ManualDepreciation), 2013), 0, 350, 0, 0},
        {inYear(asset(4000, 350, {2013, 5, 10}, 1, 100, ManualDepreciation), 2013,
                [](InventarDTO& item) { item.Abschreibung = 100; }),
         0, 100, 250, 0},
        {inYear(asset(4000, 350, {2013, 5, 10}, 1, 100), 2013), 0, 350, 0, 0},
    };
    for (const auto& [item, start, depreciation, end, disposal] : cases)
        EXPECT_THAT((std::array{item.BBetrag, item.Abschreibung, item.EBetrag, item.VBetrag}),
                    ElementsAre(start, depreciation, end, disposal));
}

/// 1.200,00 from January 2011 over ten years, as the take-over carries it into `year`: cost, book value at the start
/// and the special depreciation of the years before.
InventarDTO takenOver(int year, double bookValue, std::optional<double> earlierSpecial)
{
    return {.Nummer = 400,
            .AFA = 10,
            .Jahre = 10,
            .ABetrag = 1200,
            .ADatum = {2011, 1, 1},
            .BBetrag = bookValue,
            .BDatum = {year, 1, 1},
            .SBetragVorjahre = earlierSpecial,
            .AbschreibungArt = LinearDepreciation,
            .InventarAltID = 1};
}

TEST(Depreciation, ASpecialDepreciationLeavesTheStraightLineFromTheCostForFiveYears)
{
    // 100,00 special in 2013: 120,00 a year from the cost through 2015, the fifth year; then the 500,00 left over the
    // five years left, 100,00.
    InventarDTO item = inYear(asset(400, 1200, {2011, 1, 1}, 10, 10), 2013, [](InventarDTO& item) {
        item.SBetrag = 100, item.ABetrag -= 100, item.SDatum = {2013, 5, 1};
    });
    std::vector<std::array<double, 4>> years{{item.ABetrag, item.BBetrag, item.Abschreibung, item.EBetrag}};
    for (int year = 2014; year <= 2016; ++year) {
        item = takenOver(year, item.EBetrag, 100);
        calculateInventar(item, year, {});
        years.push_back({item.ABetrag, item.BBetrag, item.Abschreibung, item.EBetrag});
    }
    EXPECT_THAT(years, ElementsAre(ElementsAre(1100, 960, 120, 740), ElementsAre(1200, 740, 120, 620),
                                   ElementsAre(1200, 620, 120, 500), ElementsAre(1200, 500, 100, 400)));
}

TEST(Depreciation, OnlyTheRecordedSpecialDepreciationLiftsTheBaseOfTheStraightLine)
{
    // 2013, taken over. 100,00 special in 2012 leaves 860,00, and so does a write-down of 100,00 for extraordinary
    // wear beside the 120,00, typed in 2012: after that the 860,00 are spread over the 96 months left, 107,50. Books of
    // an earlier version record neither, and the book value below the straight line (960,00) is taken for a special
    // depreciation. A special depreciation of 240,00 in 2013 is the fifth of the cost only beside none before.
    const QString fifth =
        "Die Sonderabschreibung nach § 7g EStG beträgt höchstens 20 % der Anschaffungskosten: 240,00 €, davon 100,00 € "
        "in den Vorjahren";
    const struct {
        const char* what;
        std::optional<double> earlier;
        double depreciation, end, judgedEarlier;
        QString notice;
    } cases[] = {
        {"special depreciation", 100, 120, 740, 100, fifth + "."},
        {"write-down", 0, 107.50, 752.50, 0, ""},
        {"unrecorded", std::nullopt, 120, 740, 100, fifth + " (aus dem Buchwert geschätzt)."},
    };
    for (const auto& one : cases) {
        InventarDTO item = takenOver(2013, 860, one.earlier);
        calculateInventar(item, 2013, {});
        EXPECT_EQ(std::tuple(item.Abschreibung, item.EBetrag, earlierSpecialDepreciation(item, 2013)),
                  std::tuple(one.depreciation, one.end, one.judgedEarlier))
            << one.what;
        EXPECT_EQ(recordsEarlierSpecialDepreciation(item), one.earlier.has_value()) << one.what;

        item.SBetrag = 240, item.ABetrag -= 240, item.SDatum = {2013, 5, 1};
        calculateInventar(item, 2013, {});
        EXPECT_EQ(specialAboveItsShare(item, 2013, {}), one.notice) << one.what;
    }
}

} // namespace
