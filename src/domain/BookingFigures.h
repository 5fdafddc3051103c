// What a stored booking is to the VAT and the EÜR, sphere by sphere: the VAT it charges, the input VAT it deducts and
// the input VAT it does not, its base and its turnover without VAT. The return, the VAT lists, the statements and the
// EÜR read a booking's tax from here, so that each says of it what the others say; where the return and the journals
// sum in SQL for speed, they build it from the same named ranges, and a test holds each such sum to these figures.
//
// What leads: of a sale whose VAT is charged here, these figures lead, and the base stored with the booking is what the
// booking window worked out when it was saved. The return works its base back from the VAT charged. The stored base
// and VAT lead only where the return declares the booking's own fields: the purchases on which the club owes the tax,
// and the sales and the flat-rate input VAT on the flat-rate account. The EÜR line that a booking lands on is the one
// to which the club's chart assigns its `euerAccount`.
#pragma once

#include "domain/Sphere.h"
#include "platform/Decimal.h"

#include <cmath>

/// Whether the booking's tax is VAT of the club's own that counts, where a sphere is liable to VAT: the output VAT of
/// a sale, the input VAT of a purchase, at a rate above 0, and where the flat rate leaves room for it. The EÜR states
/// such tax apart from the amount; any other tax stays in the amount.
inline bool countsVatOfItsOwn(const BuchungDTO& booking)
{
    const Accounts::Trade trade = Accounts::tradeOf(booking.SKontoNR, booking.GKontoNr, booking.Betrag);
    return booking.SProzent > 0 && Accounts::isVatOfItsOwn(booking.SKontoNR, trade) && !deductsNoInputVat(booking);
}

/// Whether the EÜR states the sphere's tax of the booking apart from its amount.
inline bool statesVatApart(const BuchungDTO& booking, const Sphere& sphere)
{
    return countsVatOfItsOwn(booking) && sphere.isLiable(booking);
}

/// One sphere's part of a booking. Amounts carry the booking's sign: money paid out and the input VAT deducted on it
/// are negative.
struct SphereFigures {
    /// The part of the amount, tax included.
    double amount = 0;
    /// Whether its tax is stated apart from the amount (`statesVatApart`).
    bool vatApart = false;
    /// The net of a sale whose VAT is charged.
    double base = 0;
    double vatCharged = 0;
    double inputVatDeducted = 0;
    /// The tax of a purchase that the return does not deduct: on 939, beside the flat rate, in a sphere not liable.
    double inputVatNotDeducted = 0;
    /// The part of a sale, or of money paid back on one, that carries no VAT of the club's own: tax-free, without
    /// VAT of its own, or in a sphere not liable.
    double untaxedTurnover = 0;
    /// The tax that the club owes itself on a purchase (§ 1a, § 13b UStG) and that the sphere may not deduct. No money
    /// moves for it with the price; it is paid to the tax office with the return, and of an asset it is part of the
    /// cost (§ 9b Abs. 1 EStG).
    double taxOwedNotDeducted = 0;
};

struct BookingFigures {
    Accounts::Trade trade = Accounts::Trade::Sale;
    PerSphere<SphereFigures> spheres{};

    /// The account by whose line of the EÜR the booking is counted: its counter account, but for the special
    /// prepayment, which is VAT paid to the tax office whatever its counter account. Which line that is, the club's
    /// chart says by its assignment of the account; the special prepayment lands on its own line.
    int euerAccount = 0;

    bool isSale() const { return Accounts::isSale(trade); }
    double total(double SphereFigures::*value) const
    {
        double sum = 0;
        for (const SphereFigures& sphere : spheres)
            sum += sphere.*value;
        return sum;
    }
};

/// The one rule for a booking's figures. The tax that the club owes itself on a purchase (§ 1a, § 13b UStG) is
/// neither charged nor deducted here: it is declared from the booking's own fields, and deducted by the generated
/// booking beside it. Neither is the flat-rate input VAT (§ 23a UStG) on the information booking beside a sale, which
/// the return declares from that booking's own fields. The special prepayment is VAT paid to the tax office, no input
/// VAT; the return for December credits it whole. Turnover on which the club owes no VAT of its own keeps its whole
/// amount in its tax fields, but none of it is tax.
inline BookingFigures figuresOf(const BuchungDTO& booking)
{
    BookingFigures figures{.trade = Accounts::tradeOf(booking.SKontoNR, booking.GKontoNr, booking.Betrag),
                           .euerAccount = booking.SKontoNR == Accounts::SpecialPrepayment ? Accounts::SpecialPrepayment
                                                                                          : booking.GKontoNr};
    const bool selfAssessed = Accounts::isSelfAssessed(booking.SKontoNR);
    const bool ownVat = countsVatOfItsOwn(booking);
    const bool carriesTax = !selfAssessed && !Accounts::isFlatRateInformation(booking.SKontoNR, booking.Betrag)
                            && booking.SKontoNR != Accounts::SpecialPrepayment
                            && !Accounts::WithoutOwnVat.contains(booking.SKontoNR);
    for (const Sphere& sphere : Spheres) {
        SphereFigures& part = figures.spheres[sphere.index()];
        part.amount = booking.*sphere.amount;
        part.vatApart = ownVat && sphere.isLiable(booking);
        const double tax = carriesTax ? booking.*sphere.tax : 0;
        if (figures.isSale()) {
            if (part.vatApart) {
                part.vatCharged = tax;
                part.base = roundToCents(part.amount - tax);
            } else {
                part.untaxedTurnover = part.amount;
            }
        } else {
            part.inputVatDeducted = part.vatApart ? tax : 0;
            part.inputVatNotDeducted = roundToCents(tax - part.inputVatDeducted);
        }
        if (selfAssessed && !sphere.isDeductible(booking))
            part.taxOwedNotDeducted = std::copysign(std::abs(booking.*sphere.tax), booking.Betrag);
    }
    return figures;
}
