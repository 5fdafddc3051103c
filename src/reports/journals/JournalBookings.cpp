#include "reports/journals/JournalBookings.h"

namespace {

double ofSpheres(const BuchungDTO& booking, double BuchungDTO::*Sphere::*value, bool taxed)
{
    return sumOf(Spheres, [&](const Sphere& sphere) {
        return sphere.isDeductible(booking) == taxed ? booking.*(sphere.*value) : 0;
    });
}

} // namespace

std::vector<BuchungDTO> journalBookings(Period period, int BuchungDTO::*account, const QString& condition,
                                        sql::Params values)
{
    values.insert(values.end(), {period.begin, period.end});
    std::vector<BuchungDTO> bookings = DBXDAOFacotry->getBuchungDAO().list(
        QIRVerein->ID,
        '(' + condition
            + ") AND DATUM BETWEEN ? AND ? AND F_KONTO_NR + 0 > 99 AND G_KONTO_NR + 0 > 199 AND G_KONTO_NR <> 999"
              " AND COALESCE(IS_INFO, 0) = 0",
        values);
    std::ranges::sort(bookings, {},
                      [=](const BuchungDTO& b) { return std::tie(b.*account, b.BelegNr, b.Datum, b.ID); });
    return bookings;
}

double ofTaxedSpheres(const BuchungDTO& booking, double BuchungDTO::*Sphere::*value)
{
    return ofSpheres(booking, value, true);
}

double ofUntaxedSpheres(const BuchungDTO& booking, double BuchungDTO::*Sphere::*value)
{
    return ofSpheres(booking, value, false);
}

QString hasUntaxedPart(const QString& comparison)
{
    QStringList cases;
    for (const Sphere& sphere : Spheres)
        cases << sphere.column("BETRAG ") + comparison + " AND " + sphere.deductibleSql() + " = 0";
    return '(' + cases.join(" OR ") + ')';
}

std::vector<print::Column> withLeadingColumns(std::vector<print::Column> columns)
{
    columns.insert(columns.begin(),
                   {{"Konto", 38}, {"Beleg", 42, Qt::AlignRight}, {"Datum", 58, Qt::AlignHCenter}, {"Buchungstext"}});
    return columns;
}
