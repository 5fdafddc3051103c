// What each tax account means for a booking: how its tax is worked out, what goes into the VAT pre-return, which
// counter-booking it needs and how it is checked.
#pragma once

#include "domain/Accounts.h"

#include <optional>

namespace Accounts {

/// The tax account of a booking without tax, and of one whose counter account allows none.
constexpr int NoTax = 0;
constexpr int TaxExcluded = -1;
/// Intra-community supplies: tax-free only with the customer's VAT ID.
constexpr int IntraCommunitySupply = 918;
/// Supplies on which no VAT is due, so that none can be typed either.
constexpr AccountRange WithoutVat{918, 921};
/// Turnover that is tax-free under § 4 UStG, which the VAT pre-return declares (Kz 48).
constexpr int DeclaredTaxFree = 922;
/// What is not taxable at all, or whose VAT does not count.
constexpr int TaxFree = 925;

} // namespace Accounts

constexpr double StandardRate = 19;
constexpr double ReducedRate = 7;
/// The input VAT of § 23a UStG, in percent of the net turnover.
constexpr double FlatRate = 7;

struct TaxAccount {
    enum Method {
        Contained,
        /// Contained, except that a rate of 100 means that the whole amount is tax.
        Deducted,
        OnTop,
        /// On top and with the other sign: the club owes it on a purchase.
        Owed,
        Whole
    };
    /// What a booking puts into the VAT pre-return. On an intra-community acquisition (`OwedVatAndInput`,
    /// `OwedVatOnly`) and under § 13b UStG (`ReversedVat`) the club owes the whole tax, whatever share of it is not
    /// deductible; only the deduction follows the deductible spheres. `ByTrade`: the tax of a sale, or of money paid
    /// back on one, is VAT, that of a purchase, or of money back on one, input VAT (`Accounts::tradeOf`).
    enum Declares { ByTrade, VatOnly, OwedVatAndInput, OwedVatOnly, BaseOnly, InputOnly, FlatInput, ReversedVat };
    /// When the booking window shows those values.
    enum Shown { IfFlatRate, Always, Never };
    /// What the user is warned of: money paid back on a sale, a purchase whose input VAT may not be deductible, money
    /// back on a purchase, the flat-rate account, no tax account at all.
    enum Caution { None, VatRefund, InputDoubt, InputRefund, FlatNotice, Invalid };
    struct Rate {
        enum Kind { Free, Proposed, Locked, Fixed } kind = Free;
        double percent = 0;
    };

    AccountRange numbers;
    Method method;
    /// Set when the account is entered. The user may change a Proposed one; a Fixed one is set by every computation.
    Rate rate;
    Declares declares;
    Shown shown;
    Caution caution;
    /// The account of the information booking that carries the input VAT, for a new and a changed booking; 0 for none.
    int counterIfNew = 0;
    int counterIfChanged = counterIfNew;
};

/// What the tax account of a booking, and the VAT and input-VAT account of an account of the chart, may be: none (0),
/// none allowed (-1), or a tax account that a booking can carry. The booking window, the chart editor and the account
/// picker all go by it.
constexpr bool mayBeTaxAccount(int number)
{
    return number == Accounts::NoTax || number == Accounts::TaxExcluded || Accounts::isBookableTaxAccount(number);
}

/// A number that may be no tax account has `Invalid` as its caution.
const TaxAccount& taxAccount(int number);

/// Some turnover has an account for each rate. The one for `rate` beside account `number`; else `number` itself.
int taxAccountForRate(int number, double rate);
