#include "reports/journals/JournalBookings.h"

#include "rules/booking/TaxAccounts.h"

namespace {

double ofSpheres(const BuchungDTO& booking, double BuchungDTO::*Sphere::*value, bool taxed)
{
    // The special prepayment is VAT paid to the tax office, credited whole however the booking is shared. What stands
    // on an account of input VAT that the return has no field for is deducted in no sphere.
    const bool whole = booking.SKontoNR == Accounts::SpecialPrepayment;
    const bool deducted = !Accounts::hasNoReturnField(booking.SKontoNR);
    return sumOf(Spheres, [&](const Sphere& sphere) {
        return (whole || (deducted && sphere.isDeductible(booking))) == taxed ? booking.*(sphere.*value) : 0;
    });
}

} // namespace

std::vector<BuchungDTO> journalBookings(Period period, int BuchungDTO::*account, const QString& condition,
                                        sql::Params values, GeneratedBookings generated)
{
    values.insert(values.end(), {period.begin, period.end});
    // An information booking that a booking generated carries its link; those of cost accounting carry none. One
    // of nothing, as a tax-free sale generates, has nothing to show.
    const QString information = generated == GeneratedBookings::Listed
                                    ? " AND (COALESCE(IS_INFO, 0) = 0 OR COALESCE(FBUCHUNG_ID, 0) > 0 AND BETRAG <> 0)"
                                    : " AND COALESCE(IS_INFO, 0) = 0";
    std::vector<BuchungDTO> bookings = DBXDAOFacotry->getBuchungDAO().list(
        QIRVerein->ID,
        '(' + condition
            + ") AND DATUM BETWEEN ? AND ? AND F_KONTO_NR + 0 > 99 AND G_KONTO_NR + 0 > 199 AND G_KONTO_NR <> 999"
            + information,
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

QString outputVatJournalSql(const QString& column)
{
    // Turnover, but for what is not taxable at all; purchases on which the club owes the tax; turnover without VAT of
    // its own.
    return QString("(%1 AND %2 <> %3 OR %4 OR %5)")
        .arg(Accounts::betweenSql(column, Accounts::TurnoverTax), column)
        .arg(Accounts::TaxFree)
        .arg(Accounts::betweenSql(column, Accounts::ReverseCharge),
             Accounts::betweenSql(column, Accounts::WithoutOwnVat));
}

QString inputVatJournalSql(const QString& column)
{
    // The input VAT that the return leaves out has a list of its own.
    return QString("(%1 AND %2 <> %3)")
        .arg(Accounts::betweenSql(column, Accounts::InputVatAndPrepayment), column)
        .arg(Accounts::NonDeductibleInputVat);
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
