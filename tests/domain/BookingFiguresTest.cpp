#include "domain/BookingFigures.h"

#include <gmock/gmock.h>

namespace {

/// Base, VAT charged, input VAT deducted, input VAT not deducted, turnover without VAT.
using Figures = std::array<double, 5>;

Figures figuresIn(const BookingFigures& figures, const Sphere& sphere)
{
    const SphereFigures& part = figures.spheres[sphere.index()];
    return {part.base, part.vatCharged, part.inputVatDeducted, part.inputVatNotDeducted, part.untaxedTurnover};
}

TEST(BookingFigures, EachSphereOfAStoredBookingTakesWhatTheReturnMakesOfIt)
{
    struct Case {
        const char* name;
        int taxAccount, counter;
        double amount, rate;
        int flatRate;
        /// The parts of sphere I, which is not liable to VAT, and of W: amount and tax, as stored.
        std::array<double, 2> inI, inW;
        Figures expectedI, expectedW;
    };
    // By hand: 119,00 at 19 % hold 100,00 and 19,00; half of each lies in a sphere of a shared booking.
    // clang-format off
    const Case cases[] = {
        {"sale",                          910, 500,  119,  19, 0, {0, 0},        {119, 19},       {},                   {100, 19, 0, 0, 0}},
        {"sale in a sphere not liable",   910, 200,  119,  19, 0, {119, 19},     {0, 0},          {0, 0, 0, 0, 119},    {}},
        {"sale under the flat rate",      910, 610,  119,  19, 1, {0, 0},        {119, 19},       {},                   {100, 19, 0, 0, 0}},
        {"sale paid back, free of VAT",   921, 500, -119,   0, 0, {0, 0},        {-119, 0},       {},                   {0, 0, 0, 0, -119}},
        {"turnover without VAT, shared",  950, 610,  119, 100, 0, {59.5, 59.5},  {59.5, 59.5},    {0, 0, 0, 0, 59.5},   {0, 0, 0, 0, 59.5}},
        {"purchase",                      930, 550, -119,  19, 0, {0, 0},        {-119, -19},     {},                   {0, 0, -19, 0, 0}},
        {"money back on a purchase",      930, 500,  119,  19, 0, {0, 0},        {119, 19},       {},                   {0, 0, 19, 0, 0}},
        {"purchase, shared",              930, 610, -119,  19, 0, {-59.5, -9.5}, {-59.5, -9.5},   {0, 0, 0, -9.5, 0},   {0, 0, -9.5, 0, 0}},
        {"purchase beside the flat rate", 930, 550, -119,  19, 1, {0, 0},        {-119, -19},     {},                   {0, 0, 0, -19, 0}},
        {"input VAT not deductible",      939, 550, -119,  19, 0, {0, 0},        {-119, -19},     {},                   {0, 0, 0, -19, 0}},
        // Owed and deducted at once by the generated booking; the prepayment is no input VAT.
        {"purchase within the EU",        913, 610, -119,  19, 0, {0, 0},        {-119, 22.61},   {},                   {}},
        {"special prepayment",            940, 675, -500, 100, 0, {0, 0},        {-500, -500},    {},                   {}},
    };
    // clang-format on
    const Sphere &I = Spheres.front(), &W = Spheres.back();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuchungDTO booking{.Betrag = c.amount,
                           .GKontoNr = c.counter,
                           .SKontoNR = c.taxAccount,
                           .SProzent = c.rate,
                           .IsPauschal = c.flatRate};
        booking.*I.amount = c.inI[0];
        booking.*I.tax = c.inI[1];
        booking.*W.amount = c.inW[0];
        booking.*W.tax = c.inW[1];
        const BookingFigures figures = figuresOf(booking);
        EXPECT_EQ(figuresIn(figures, I), c.expectedI);
        EXPECT_EQ(figuresIn(figures, W), c.expectedW);
    }
}

} // namespace
