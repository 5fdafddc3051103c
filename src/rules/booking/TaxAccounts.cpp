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
    {{ -1,  -1}, Contained, {Locked,     0},  BySign,      Never,      None},
    {{  0,   0}, Contained, {Fixed,      0},  BySign,      IfFlatRate, None},
    {{909, 909}, Contained, {},               BySign,      IfFlatRate, VatRefund},
    {{910, 910}, Contained, {Fixed,     19},  BySign,      IfFlatRate, VatRefund},
    {{911, 911}, Contained, {Fixed,      7},  BySign,      IfFlatRate, VatRefund},
    {{912, 912}, Owed,      {Locked,     0},  BySign,      IfFlatRate, None},
    {{913, 913}, Owed,      {Fixed,     19},  OwedVatAndInput, Always, None,        931},
    {{914, 914}, Owed,      {Fixed,      7},  OwedVatAndInput, Always, None,        931},
    {{915, 915}, Owed,      {Proposed,   0},  OwedVatAndInput, Always, None,        931},
    {{916, 916}, Owed,      {Proposed,   0},  OwedVatOnly, Always,     None,        937},
    {{917, 917}, OnTop,     {Proposed, 100},  BySign,      IfFlatRate, VatRefund},
    {{918, 918}, OnTop,     {Locked,     0},  BaseOnly,    Always,     InputDoubt,  932},
    {{919, 921}, OnTop,     {Locked,     0},  BaseOnly,    Always,     InputDoubt,  937},
    {{922, 922}, Contained, {Locked,     0},  BaseOnly,    IfFlatRate, VatRefund},
    {{923, 923}, OnTop,     {Proposed,   0},  BaseOnly,    Always,     InputDoubt,  931},
    {{924, 924}, OnTop,     {Proposed,   0},  VatOnly,     Always,     InputDoubt,  931},
    {{925, 925}, Contained, {Locked,     0},  BaseOnly,    Never,      VatRefund},
    {{926, 926}, OnTop,     {},               BySign,      IfFlatRate, InputDoubt},
    {{930, 932}, Deducted,  {},               BySign,      IfFlatRate, InputRefund},
    {{933, 933}, OnTop,     {Proposed, 100},  InputOnly,   Always,     InputRefund},
    {{934, 934}, Contained, {},               BySign,      IfFlatRate, InputRefund},
    {{935, 935}, Deducted,  {},               FlatInput,   IfFlatRate, FlatNotice},
    {{936, 937}, Deducted,  {},               BySign,      IfFlatRate, InputRefund},
    {{938, 938}, Contained, {Proposed, 100},  BySign,      Always,     None,        0, 930},
    {{939, 939}, Deducted,  {},               BySign,      Never,      None},
    {{940, 940}, Whole,     {Fixed,    100},  BySign,      IfFlatRate, None},
    {{944, 948}, OnTop,     {Proposed,  19},  ReversedVat, Always,     InputDoubt,  936},
    {{950, 950}, Whole,     {Proposed, 100},  BaseOnly,    Always,     InputDoubt,  931},
    {{951, 952}, Whole,     {Proposed, 100},  BaseOnly,    Always,     InputDoubt,  936},
    {{953, 954}, Whole,     {Proposed, 100},  BaseOnly,    Always,     InputDoubt,  931},
};
// clang-format on
constexpr TaxAccount AnyOther{{}, Contained, {}, BySign, IfFlatRate, Invalid};

struct AccountsByRate {
    int standard, reduced, other;
};
/// Domestic turnover, and intra-community purchases.
constexpr AccountsByRate RateFamilies[] = {{910, 911, 909}, {913, 914, 915}};

} // namespace

const TaxAccount& taxAccount(int number)
{
    for (const TaxAccount& account : TaxAccounts) {
        if (account.numbers.contains(number))
            return account;
    }
    return AnyOther;
}

int taxAccountForRate(int number, double rate)
{
    for (const auto& [standard, reduced, other] : RateFamilies) {
        if (number == standard || number == reduced || number == other)
            return sameCents(rate, StandardRate) ? standard : sameCents(rate, ReducedRate) ? reduced : other;
    }
    return number;
}
