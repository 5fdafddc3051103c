/*
 * Describes by a constant table how each tax account behaves: how its tax is worked out, which
 * rate it takes, what it declares and when its values are shown. Split.cpp and Proposals.cpp look
 * accounts up through taxAccount() and act on the row instead of on the number, so changing a row
 * changes calculation and entry alike. A second, smaller table links accounts that differ only in
 * their rate.
 */
#include "rules/booking/TaxAccounts.h"

#include "platform/Decimal.h"

namespace {

using enum TaxAccount::Method;
using enum TaxAccount::Declares;
using enum TaxAccount::Shown;
using enum TaxAccount::Caution;
using enum TaxAccount::Rate::Kind;

// clang-format off
constexpr TaxAccount TaxAccounts[] = {
    // numbers   method     rate              declares     shown       caution      counter-booking
    {{ -1,  -1}, Contained, {Locked,     0},  ByTrade,     Never,      None},
    {{  0,   0}, Contained, {Fixed,      0},  ByTrade,     IfFlatRate, None},
    {{909, 909}, Contained, {},               ByTrade,     IfFlatRate, VatRefund},
    {{910, 910}, Contained, {Fixed,     19},  ByTrade,     IfFlatRate, VatRefund},
    {{911, 911}, Contained, {Fixed,      7},  ByTrade,     IfFlatRate, VatRefund},
    {{912, 912}, Owed,      {Locked,     0},  ByTrade,     IfFlatRate, None},
    {{913, 913}, Owed,      {Fixed,     19},  OwedVatAndInput, Always, None,        931},
    {{914, 914}, Owed,      {Fixed,      7},  OwedVatAndInput, Always, None,        931},
    {{915, 915}, Owed,      {Proposed,   0},  OwedVatAndInput, Always, None,        931},
    {{916, 916}, Owed,      {Proposed,   0},  OwedVatOnly, Always,     None,        937},
    {{917, 917}, OnTop,     {Proposed, 100},  ByTrade,     IfFlatRate, VatRefund},
    {{918, 918}, OnTop,     {Locked,     0},  BaseOnly,    Always,     VatRefund,   932},
    {{919, 921}, OnTop,     {Locked,     0},  BaseOnly,    Always,     VatRefund,   937},
    {{922, 922}, Contained, {Locked,     0},  BaseOnly,    IfFlatRate, VatRefund},
    {{923, 923}, OnTop,     {Proposed,   0},  BaseOnly,    Always,     VatRefund,   931},
    {{924, 924}, OnTop,     {Proposed,   0},  VatOnly,     Always,     VatRefund,   931},
    {{925, 925}, Contained, {Locked,     0},  BaseOnly,    Never,      VatRefund},
    {{926, 926}, OnTop,     {},               ByTrade,     IfFlatRate, VatRefund},
    {{930, 932}, Deducted,  {},               ByTrade,     IfFlatRate, InputRefund},
    {{933, 933}, OnTop,     {Proposed, 100},  InputOnly,   Always,     InputRefund},
    {{934, 934}, Contained, {},               ByTrade,     IfFlatRate, InputRefund},
    {{935, 935}, Deducted,  {},               FlatInput,   IfFlatRate, FlatNotice},
    {{936, 937}, Deducted,  {},               ByTrade,     IfFlatRate, InputRefund},
    {{938, 938}, Contained, {Proposed, 100},  ByTrade,     Always,     None,        0, 930},
    {{939, 939}, Deducted,  {},               ByTrade,     Never,      None},
    {{940, 940}, Whole,     {Fixed,    100},  ByTrade,     IfFlatRate, None},
    {{944, 948}, OnTop,     {Proposed,  19},  ReversedVat, Always,     InputDoubt,  936},
    {{950, 950}, Whole,     {Proposed, 100},  BaseOnly,    Always,     VatRefund,   931},
    {{951, 952}, Whole,     {Proposed, 100},  BaseOnly,    Always,     VatRefund,   936},
    {{953, 954}, Whole,     {Proposed, 100},  BaseOnly,    Always,     VatRefund,   931},
};
// clang-format on
constexpr TaxAccount AnyOther{{}, Contained, {}, ByTrade, IfFlatRate, Invalid};

// The families below are filled by position, so the order of these members matters: in the first,
// 910 is standard, 911 reduced and 909 takes every other rate.
struct AccountsByRate {
    int standard, reduced, other;
};
/// Domestic turnover, and intra-community purchases.
constexpr AccountsByRate RateFamilies[] = {{910, 911, 909}, {913, 914, 915}};

} // namespace

// The reference points to a constant that lives as long as the program, so callers may keep it.
// There is no failure to handle: an unknown number yields AnyOther, marked Invalid.
const TaxAccount& taxAccount(int number)
{
    if (!mayBeTaxAccount(number))
        return AnyOther;
    // Ranges include both ends, so 920 finds the row 919 to 921. The first match wins; a new row
    // must not overlap an earlier one.
    for (const TaxAccount& account : TaxAccounts) {
        if (account.numbers.contains(number))
            return account;
    }
    // Reached for gaps in the table such as 941. The booking is still worked out, with the tax
    // taken as contained in the amount.
    return AnyOther;
}

// Works from any member of a family to any other: the reduced rate turns 910 into 911, and the
// standard rate turns 915 into 913. An account outside the families, such as 930, comes back
// unchanged whatever the rate.
int taxAccountForRate(int number, double rate)
{
    for (const auto& [standard, reduced, other] : RateFamilies) {
        if (number == standard || number == reduced || number == other)
            return sameCents(rate, StandardRate) ? standard : sameCents(rate, ReducedRate) ? reduced : other;
    }
    return number;
}
