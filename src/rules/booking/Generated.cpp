#include "rules/booking/Generated.h"

#include "platform/Decimal.h"
#include "platform/GermanFormat.h"
#include "rules/booking/Proposals.h"
#include "rules/booking/Split.h"
#include "rules/booking/TaxAccounts.h"

namespace {

/// The length of the column.
constexpr int RemarkLength = 50;

/// The booking's deductible input VAT on a tax account of its own, wholly in W, where tax always counts. A deduction is
/// a negative tax there, as that of a purchase is.
BuchungDTO inputVatBooking(const BuchungDTO& booking, int account, double rate, double amount, double tax,
                           const QString& remark)
{
    BuchungDTO info = booking;
    info.Betrag = amount;
    info.SKontoNR = account;
    info.SProzent = rate;
    info.SBetrag = tax;
    resplit(info, wholly(Spheres.back()));
    info.FBuchungID = booking.ID;
    info.IsInfo = 1;
    info.Bemerkung = remark.left(RemarkLength);
    return info;
}

} // namespace

std::optional<BuchungDTO> generatedBooking(const BuchungDTO& booking, bool isNew)
{
    if (Accounts::Financial.contains(booking.GKontoNr))
        return mirrored(booking, booking);

    const TaxAccount& account = taxAccount(booking.SKontoNR);
    if (const int counter = isNew ? account.counterIfNew : account.counterIfChanged) {
        // Under the flat rate no input VAT is deducted beside the flat rate itself, so there is none to carry.
        if (deductsNoInputVat(booking))
            return {};
        // A tax account that goes by trade keeps the input VAT of a purchase as a negative amount, and money back on
        // one as a positive one; the others keep what the club deducts as a positive amount.
        const double deduction = account.declares == TaxAccount::ByTrade ? booking.VSTBetrag : -booking.VSTBetrag;
        return inputVatBooking(booking, counter, 100, deduction, deduction,
                               "manuell erzeugt zu BMG " + formatGeneral(booking.BemessungsGrundlage) + " €");
    }
    // Turnover free of VAT or outside it, such as rent under § 4 Nr. 12 UStG or a donation, is no part of the base of
    // the flat rate, so it carries no flat-rate input VAT.
    if (!isFlatRateIncome(booking) || isZeroCents(booking.VSTBetrag))
        return {};

    BuchungDTO flat = inputVatBooking(booking, Accounts::FlatRateInputVat, FlatRate, 0, -booking.VSTBetrag,
                                      "abzugsfähige pauschale Vorsteuer 7% von "
                                          + formatAmount(taxableTurnover(booking), 0) + " € BMG");
    flat.USTBetrag = 0;
    // The pre-return adds up the input VAT of all bookings on that account, and must not claim it twice.
    if (booking.SKontoNR == Accounts::FlatRateInputVat)
        flat.VSTBetrag = 0;
    return flat;
}

BuchungDTO mirrored(const BuchungDTO& transfer, BuchungDTO otherSide)
{
    otherSide.Betrag = -transfer.Betrag;
    otherSide.Datum = transfer.Datum;
    otherSide.FKontoNr = transfer.GKontoNr;
    otherSide.GKontoNr = transfer.FKontoNr;
    otherSide.FBuchungID = transfer.ID;
    return otherSide;
}
