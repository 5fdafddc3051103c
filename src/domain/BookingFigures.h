// What a stored booking is to the VAT and the EÜR, sphere by sphere: the VAT it charges, the input VAT it deducts and
// the input VAT it does not, its base and its turnover without VAT. The return, the VAT lists, the statements and the
// EÜR read a booking's tax from here, so that each says of it what the others say.
#pragma once

#include "domain/Sphere.h"
#include "platform/Decimal.h"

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
};

struct BookingFigures {
    Accounts::Trade trade = Accounts::Trade::Sale;
    PerSphere<SphereFigures> spheres{};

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
/// booking beside it. The special prepayment is VAT paid to the tax office, no input VAT; the return for December
/// credits it whole. Turnover on which the club owes no VAT of its own keeps its whole amount in its tax fields, but
/// none of it is tax.
inline BookingFigures figuresOf(const BuchungDTO& booking)
{
    BookingFigures figures{.trade = Accounts::tradeOf(booking.SKontoNR, booking.GKontoNr, booking.Betrag)};
    const bool ownVat = countsVatOfItsOwn(booking);
    const bool carriesTax = !Accounts::isSelfAssessed(booking.SKontoNR)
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
    }
    return figures;
}
