/*
 * Lays out the asset register of one year as a table and decides which assets a row sums. The rows
 * are built anew on each call, since the captions and years of the pool rows depend on the year
 * asked for. A row then picks its assets through `covers`, either by ranges of account numbers or
 * by the year of a pool. The totals repeat the ranges of their items instead of referring to them,
 * so a range changed in an item must be changed in its total too.
 */
#include "elster/AssetRegister.h"

#include "rules/Depreciation.h"

bool AssetRow::covers(const InventarDTO& asset) const
{
    // A pool row leaves `classes` empty and is told apart by its year alone. The asset must lie in
    // the range of the pools as well, so that one of another class is not taken in by its year.
    if (poolYear != 0)
        return AssetNumbers::Pools.contains(asset.Nummer) && AssetNumbers::poolYearOf(asset) == poolYear;
    // A heading has no classes, and over an empty list this is false, so it covers no asset.
    return std::ranges::any_of(classes, [&](AccountRange range) { return range.contains(asset.Nummer); });
}

// One asset can be covered by several rows: number 945 counts under "Kraftfahrzeuge" and again in
// the total from 150 to 4999. The row "Andere" leaves out 920 to 929 and 940 to 949, which have
// rows of their own, so that the three items fill the total's range without counting an asset
// twice.
std::vector<AssetRow> assetRegister(int year)
{
    using enum AssetRow::Kind;
    // For 2024, `pools(0)` gives "Sammelposten 2024" and `pools(4)` "Sammelposten 2020". The age
    // must match the year at the end of the same row.
    const auto pools = [year](int age) { return QString("Sammelposten %1").arg(year - age); };
    // clang-format off
    return {
        //                                                           cost     start    added    special  AfA      gone     end
        {Heading, "Grundstuecke und grundstueck"},
        {Item,    " Grund und Boden",               {{120, 127}},   {6007013, 6007015, 6007017, 0,       0,       6007021, 6007023}},
        {Item,    "Gebäude",                        {{130, 139}},   {6007033, 6007035, 6007037, 0,       6007039, 6007041, 6007043}},
        {Item,    "Andere Grundstücksrechte",       {{105, 109}},   {6007053, 6007055, 6007057, 0,       6007059, 6007061, 6007063}},
        {Total,   "Summe",  {{105, 109}, {120, 127}, {130, 139}},   {0,       0,       0,       0,       6007071, 0,       0}},
        {Heading, "Haeusliches Arbeitszimmer"},
        {Item,    "Anteil Grund und Boden",         {{128, 129}},   {6007113, 6007115, 6007117, 0,       0,       6007121, 6007123}},
        {Item,    "Gebäudeteil",                    {{140, 149}},   {6007133, 6007135, 6007137, 0,       6007139, 6007141, 6007143}},
        {Hidden,  "",                   {{128, 129}, {140, 149}},   {0,       0,       0,       0,       6007151, 0,       0}},
        {Group,   "Immaterielle Wirtschaftsgueter", {{100, 104}},   {6007224, 6007225, 6007226, 0,       6007227, 6007228, 6007229}},
        {Heading, "Bewegliche Wirtschafttsgueter (ohne GWG)"},
        {Item,    "Kraftfahrzeuge",                 {{940, 949}},   {6007313, 6007315, 6007317, 6007319, 6007321, 6007323, 6007325}},
        {Item,    "Bueroausstattung",               {{920, 929}},   {6007333, 6007335, 6007337, 6007339, 6007341, 6007343, 6007345}},
        {Item,    "Andere", {{150, 919}, {930, 939}, {950, 4999}},  {6007353, 6007355, 6007357, 6007359, 6007361, 6007363, 6007365}},
        {Total,   "Summe",                          {{150, 4999}},  {0,       0,       0,       6007371, 6007372, 0,       0}},
        {Heading, "Sammelposten"},
        {Item,    pools(0),                         {},             {0,       0,       6007393, 0,       6007394, 0,       6007395}, year - 0},
        {Item,    pools(1),                         {},             {6017391, 6017392, 0,       0,       6017393, 0,       6017394}, year - 1},
        {Item,    pools(2),                         {},             {6017395, 6017396, 0,       0,       6017397, 0,       6017398}, year - 2},
        {Item,    pools(3),                         {},             {6017400, 6017401, 0,       0,       6017402, 0,       6017403}, year - 3},
        {Item,    pools(4),                         {},             {6017404, 6017405, 0,       0,       6017406, 0,       0}, year - 4},
        {Total,   "Summe",                          {AssetNumbers::Pools}, {0, 0,      0,       0,       6017399, 0,       0}},
        {Heading, "Finanzanlagen"},
        {Item,    "Anteile an Unternahmen etc",     {{110, 115}},   {6007413, 6007415, 6007417, 0,       0,       6007421, 6007423}},
        {Item,    "Andere",                         {{116, 119}},   {6007433, 6007435, 6007437, 0,       0,       6007441, 6007443}},
        {Group,   "Umlaufvermoegen",                {{110, 119}},   {6007513, 0,       6007515, 0,       0,       6007517, 6007519}},
    };
    // clang-format on
}
