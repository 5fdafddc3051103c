// What the numbers of the chart of accounts mean.
#pragma once

/// Account numbers from `first` to `last`, both included.
struct AccountRange {
    int first;
    int last;

    constexpr bool contains(int number) const { return first <= number && number <= last; }
};

namespace Accounts {

constexpr AccountRange CostCentres{1, 99};
/// Amounts that are entered by hand in cost accounting are information bookings between these two.
constexpr int ManualCounter = 81;
constexpr int ManualFinancial = 88;
/// Cash and banks.
constexpr AccountRange Financial{100, 199};
/// Income and expenses, as sums and lists select them.
constexpr AccountRange Nominal{200, 899};
/// The highest nominal account that can be created or booked.
constexpr int HighestBookable = 898;

/// The nominal accounts that belong wholly to one sphere.
constexpr AccountRange SphereI{200, 259};
constexpr AccountRange SphereV{260, 279};
constexpr AccountRange SphereZ{280, 499};
constexpr AccountRange SphereW{500, 599};
/// Expenses that are shared among the spheres.
constexpr AccountRange Allocatable{600, 899};
/// Bookings on these can have a donation receipt.
constexpr AccountRange Donations{210, 214};
/// Sachspenden: a receipt for them confirms a gift in kind.
constexpr int GiftsInKind = 211;
/// Aufwandsspenden: a member waives the reimbursement of expenses that he had a claim to.
constexpr int WaivedReimbursement = 212;

/// Where the chart keeps its expenses: the second part of each sphere's accounts, and the shared ones. An amount
/// coming in on one of them is a refund, not income. 881 is the one income account among the shared ones.
constexpr AccountRange Expenses[] = {{230, 259}, {270, 279}, {350, 499}, {550, 599}, {600, 880}, {882, 899}};
constexpr bool isExpense(int number)
{
    for (const AccountRange& range : Expenses) {
        if (range.contains(number))
            return true;
    }
    return false;
}

/// The income accounts among the nominal ones.
constexpr bool isIncome(int number)
{
    return Nominal.contains(number) && !isExpense(number);
}

constexpr AccountRange Tax{909, 954};
/// The tax accounts of turnover, with VAT or free of it. Among them stand the purchases within the EU (§ 1a UStG).
constexpr AccountRange TurnoverTax{909, 929};
/// Purchases on which the club owes the VAT itself: within the EU (§ 1a UStG) and under § 13b UStG. The price paid
/// holds no tax, and neither that tax nor its deduction moves any money.
constexpr AccountRange IntraCommunityAcquisition{912, 916};
constexpr AccountRange ReverseCharge{944, 948};
constexpr bool isSelfAssessed(int taxAccount)
{
    return IntraCommunityAcquisition.contains(taxAccount) || ReverseCharge.contains(taxAccount);
}
/// The turnover and input VAT of the flat rate of §§ 23, 23a UStG.
constexpr int FlatRateInputVat = 935;
constexpr int NonDeductibleInputVat = 939;
/// The accounts of input VAT that an expense account can propose.
constexpr AccountRange InputVat{930, NonDeductibleInputVat};
/// Minderung der Vorsteuer and Sonstige Vorsteuer, "ohne Kz": the return has no field for them and deducts none of
/// their tax. Where a changed booking on 938 gives its input VAT to 930, the booking generated there deducts it.
constexpr int InputVatReduction = 934;
constexpr int OtherInputVat = 938;
constexpr bool hasNoReturnField(int taxAccount)
{
    return taxAccount == InputVatReduction || taxAccount == OtherInputVat;
}
/// Sondervorauszahlung (§ 18 Abs. 6 UStG, § 47 UStDV): VAT paid ahead to the tax office, which the return for December
/// credits. It is no turnover, whatever its counter account.
constexpr int SpecialPrepayment = 940;
/// What the input-VAT journal lists.
constexpr AccountRange InputVatAndPrepayment{InputVat.first, SpecialPrepayment};
/// Whether the return deducts the tax on this account of input VAT under a field of its own, or credits it, as the
/// special prepayment. What stands on 939, or on an account "ohne Kz", is kept in the books only.
constexpr bool isDeductedByTheReturn(int taxAccount)
{
    return InputVatAndPrepayment.contains(taxAccount) && taxAccount != NonDeductibleInputVat
           && !hasNoReturnField(taxAccount);
}
/// Turnover on which the club owes no VAT of its own: the customer owes it, or it is not taxable here.
constexpr AccountRange WithoutOwnVat{950, 954};
/// Unberechtigt ausgewiesene Steuer (§ 14c UStG), the last tax account of turnover that a booking can carry.
constexpr int UndueVat = 926;

/// The tax accounts that a booking can carry, and so the ones that an account of the chart can propose and the
/// account picker lists: turnover, input VAT and the special prepayment, the tax owed under § 13b UStG, and turnover
/// without VAT of the club's own. The numbers between them (927 to 929, 941 to 943, 949) carry no booking.
constexpr AccountRange BookableTax[] = {
    {TurnoverTax.first, UndueVat}, InputVatAndPrepayment, ReverseCharge, WithoutOwnVat};
constexpr bool isBookableTaxAccount(int number)
{
    for (const AccountRange& range : BookableTax) {
        if (range.contains(number))
            return true;
    }
    return false;
}

/// The tax accounts of turnover: with output VAT, free of it, or without VAT of the club's own. A booking on one is
/// a sale, or by a negative amount money paid back on one, whatever its counter account, as the return declares it.
constexpr bool isTurnoverAccount(int taxAccount)
{
    return (TurnoverTax.contains(taxAccount) && !IntraCommunityAcquisition.contains(taxAccount))
           || WithoutOwnVat.contains(taxAccount);
}
/// The tax accounts of purchases: input VAT, but for the flat-rate account, the tax that the club owes itself, and the
/// special prepayment, which the return credits as it credits input VAT.
constexpr bool isPurchaseAccount(int taxAccount)
{
    return (InputVat.contains(taxAccount) && taxAccount != FlatRateInputVat) || isSelfAssessed(taxAccount)
           || taxAccount == SpecialPrepayment;
}

/// The information booking beside a sale under the flat rate, of no amount, which carries the flat-rate input VAT.
constexpr bool isFlatRateInformation(int taxAccount, double amount)
{
    return taxAccount == FlatRateInputVat && amount == 0;
}

/// What a booking is to the VAT: a sale, money paid back on one, which lowers the turnover (§ 17 UStG), a purchase,
/// or money back on one, which lowers the input VAT deducted on it (§ 17 Abs. 1 Satz 2 UStG).
enum class Trade { Sale, SalePaidBack, Purchase, PurchaseRefunded };
/// The one rule for it, which the booking window, the return, the VAT lists and the EÜR follow. A tax account of
/// turnover or of purchases says it, as the return declares the booking. Where the booking has none yet, or the
/// flat-rate account, which carries sales and purchases alike, the counter account and the sign say it: money paid
/// out on an income account is money paid back on a sale, money that comes in on an expense is money back on a
/// purchase; elsewhere, as for an asset, money in is a sale and money out a purchase. The information booking on the
/// flat-rate account, of no amount, carries the flat-rate input VAT of a sale.
constexpr Trade tradeOf(int taxAccount, int counterAccount, double amount)
{
    if (isTurnoverAccount(taxAccount))
        return amount < 0 ? Trade::SalePaidBack : Trade::Sale;
    if (isPurchaseAccount(taxAccount))
        return amount > 0 ? Trade::PurchaseRefunded : Trade::Purchase;
    if (isFlatRateInformation(taxAccount, amount))
        return Trade::Sale;
    if (isExpense(counterAccount))
        return amount > 0 ? Trade::PurchaseRefunded : Trade::Purchase;
    if (isIncome(counterAccount))
        return amount < 0 ? Trade::SalePaidBack : Trade::Sale;
    return amount < 0 ? Trade::Purchase : Trade::Sale;
}
/// A sale, or money paid back on one: turnover, and under the flat rate the base of its input VAT.
constexpr bool isSale(Trade trade)
{
    return trade == Trade::Sale || trade == Trade::SalePaidBack;
}

/// Input VAT that the flat rate of §§ 23, 23a UStG leaves no room for: the tax of a purchase on an account of input
/// VAT or on the flat-rate account, and the deduction of the tax that the club owes on a purchase. A sale on the
/// flat-rate account, money paid back on one, and the information booking of either, carry the flat-rate input VAT
/// itself.
constexpr bool isInputVatBesideTheFlatRate(int taxAccount, int counterAccount, double amount)
{
    if (taxAccount == FlatRateInputVat)
        return !isSale(tradeOf(taxAccount, counterAccount, amount));
    return InputVat.contains(taxAccount) || isSelfAssessed(taxAccount);
}
/// Purchases and sales of assets.
constexpr int Inventory = 990;
constexpr int OpeningBalance = 999;

/// Whether a booking's tax is VAT of the club's own, which the EÜR states apart from the amount: the output VAT of a
/// sale, the input VAT of a purchase. Not so the tax that the club owes itself on a purchase, for which no money moves;
/// the input VAT that may not be deducted, which is part of the expense (§ 9b EStG), and so that on an account "ohne
/// Kz", which the return does not deduct (§ 15 UStG asks it to be claimed there); the special prepayment, which is
/// VAT paid to the tax office (§ 18 Abs. 6 UStG, § 47 UStDV); nor turnover on which the club owes no VAT of its own.
/// On the flat-rate account only a sale carries such VAT; a purchase there deducts none.
constexpr bool isVatOfItsOwn(int taxAccount, Trade trade)
{
    if (taxAccount == FlatRateInputVat)
        return isSale(trade);
    if (isSelfAssessed(taxAccount))
        return false;
    return TurnoverTax.contains(taxAccount) || (InputVat.contains(taxAccount) && isDeductedByTheReturn(taxAccount));
}

} // namespace Accounts
