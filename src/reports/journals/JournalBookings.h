// What the journals that list whole bookings have in common.
#pragma once

#include "reports/ChartOfClub.h"
#include "reports/U_CustomDruckHeadFootForm.h"

/// For a list of the whole club year, in which a booking with a stray date must not go missing.
inline const Period AllDates{QDate(1, 1, 1), QDate(9999, 12, 31)};

/// Whether a journal lists the information bookings that carry a booking's deductible input VAT.
enum class GeneratedBookings { LeftOut, Listed };

/// The bookings of the period that meet the condition, ordered by `account`, voucher and date. Opening balances,
/// transfers, those of cost accounting and, unless asked for, information bookings are left out.
std::vector<BuchungDTO> journalBookings(Period period, int BuchungDTO::*account, const QString& condition = "1 = 1",
                                        sql::Params values = {},
                                        GeneratedBookings generated = GeneratedBookings::LeftOut);

/// A condition on the number in `column`: a tax account that the output-VAT journal lists, or the input-VAT journal.
QString outputVatJournalSql(const QString& column);
QString inputVatJournalSql(const QString& column);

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
