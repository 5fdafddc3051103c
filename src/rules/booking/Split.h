// The split of a booking over the four spheres, and its tax. Every stored booking carries the values worked out here.
#pragma once

#include "domain/Sphere.h"

/// In percent.
using Shares = PerSphere<double>;

Shares sharesOf(const BuchungDTO& booking);
Shares sharesOf(const KontoDTO& account);
void setShares(BuchungDTO& booking, const Shares& shares);
/// 100 for this sphere, 0 for the others.
Shares wholly(const Sphere& sphere);
/// What is missing to 100; below 0 when the shares exceed it.
double undistributed(const Shares& shares);

/// Only income, expenses and assets are split; a transfer is not.
inline bool isSplit(const BuchungDTO& booking)
{
    return booking.GKontoNr >= Accounts::Nominal.first;
}

/// Works out the spheres' amounts, the tax and the values for the VAT pre-return from amount, shares, tax account and
/// rate. Rounding remainders go to the largest part, once the shares add up to 100.
void berechnen(BuchungDTO& booking);

/// Gives a stored booking new shares. Amount and tax are spread anew, remainders go to the largest share, and all else
/// stays.
void resplit(BuchungDTO& booking, const Shares& shares);

/// The year's write-downs by the percentages of the master data. The remainder goes to the largest.
PerSphere<double> splitDepreciation(double total, const StammdatenDTO& masterData);

/// What a booking puts into the VAT pre-return.
struct VatReturnValues {
    double bemessungsGrundlage = 0;
    double ustBetrag = 0;
    double vstBetrag = 0;
    /// Typed by the user, and no longer worked out.
    bool manuell = false;
    QString ustIdNr;
};

VatReturnValues vatReturnValuesOf(const BuchungDTO& booking);
/// Where the values are typed ones, tax and rate follow from the VAT; the rate stays where that would divide by zero.
void setVatReturnValues(BuchungDTO& booking, const VatReturnValues& values);

/// The net amount of the spheres whose VAT counts: the base that the return declares of a sale, and what the flat-rate
/// input VAT of §§ 23, 23a UStG is worked out from.
double taxableTurnover(const BuchungDTO& booking);

/// The amount without the tax it holds. Where the club owes the tax itself, on top of the price, the amount holds none.
double netAmount(const BuchungDTO& booking);

/// The amount without the tax that the return deducts: what a booking on the inventory account moves.
double netAssetAmount(const BuchungDTO& booking);
