// What the journals that list whole bookings have in common.
#pragma once

#include "reports/ChartOfClub.h"
#include "reports/U_CustomDruckHeadFootForm.h"

/// For a list of the whole club year, in which a booking with a stray date must not go missing.
inline const Period AllDates{QDate(1, 1, 1), QDate(9999, 12, 31)};

/// The bookings of the period that meet the condition, ordered by `account`, voucher and date. Opening balances,
/// transfers, information bookings and those of cost accounting are left out.
std::vector<BuchungDTO> journalBookings(Period period, int BuchungDTO::*account, const QString& condition = "1 = 1",
                                        sql::Params values = {});

/// A condition: the amount of a sphere whose tax does not count meets the comparison, such as "< 0".
QString hasUntaxedPart(const QString& comparison);

/// A value of a booking, such as &Sphere::tax, added over the spheres whose tax counts, or over the others.
double ofTaxedSpheres(const BuchungDTO& booking, double BuchungDTO::*Sphere::*value);
double ofUntaxedSpheres(const BuchungDTO& booking, double BuchungDTO::*Sphere::*value);

/// Puts the columns of account, voucher, date and text before the others.
std::vector<print::Column> withLeadingColumns(std::vector<print::Column> columns);

/// "110 / 560"
inline QString accountPair(const BuchungDTO& booking)
{
    return QString("%1 / %2").arg(booking.FKontoNr).arg(booking.GKontoNr);
}
