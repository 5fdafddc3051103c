#include "reports/journals/UD_NichtabzugsfaehigVorsteuer.h"

#include "domain/Sphere.h"
#include "reports/Amounts.h"
#include "reports/journals/JournalBookings.h"
#include "rules/booking/TaxAccounts.h"

namespace {

double lostShare(const BuchungDTO& booking)
{
    return booking.SKontoNR == Accounts::NonDeductibleInputVat ? 100 : ofUntaxedSpheres(booking, &Sphere::share);
}

} // namespace

TfdNichtabzugsfaehigVorsteuer::TfdNichtabzugsfaehigVorsteuer()
    : TfrmCustomDruckHeadFootForm("Nicht abzugsfähige Vorsteuer"),
      bookings(journalBookings(AllDates, &BuchungDTO::SKontoNR,
                               // Purchases and money back for one; a sale, or money paid back on one, has no input
                               // VAT to lose, in whatever sphere it lies.
                               QString("S_KONTO_NR = %1 OR COALESCE(S_KONTO_NR, 0) <> %2 AND NOT ")
                                       .arg(Accounts::NonDeductibleInputVat)
                                       .arg(Accounts::SpecialPrepayment)
                                   + Accounts::isSaleSql() + " AND " + hasUntaxedPart("<> 0")))
{
}

double TfdNichtabzugsfaehigVorsteuer::lostTax(const BuchungDTO& booking)
{
    if (booking.SKontoNR == Accounts::NonDeductibleInputVat)
        return booking.SBetrag;
    // The tax owed on a purchase within the EU is stored as positive, but adds to what is lost like any other; money
    // back for a purchase gives back part of it.
    return std::copysign(std::abs(ofUntaxedSpheres(booking, &Sphere::tax)), booking.Betrag);
}

void TfdNichtabzugsfaehigVorsteuer::layout(print::Listing& page) const
{
    const ChartOfClub chart;
    // Expenses as positive amounts, so that money back for one shows with a minus, in its line as in the sums.
    const auto sums = [&](const QString& caption, std::span<const BuchungDTO> rows, RowStyle style) {
        page.row({{caption, 4},
                  formatAmount(-sumOf(rows, &BuchungDTO::Betrag)),
                  {"", 2},
                  formatAmount(-sumOf(rows, lostTax))},
                 style);
    };
    page.table(withLeadingColumns({amountColumn("Ausgaben", {}, 84),
                                   {"F/G Konto", 66, Qt::AlignHCenter},
                                   amountColumn("%", "Vorsteuer", 60),
                                   amountColumn("Betrag", "nicht abzugsfähig"),
                                   amountColumn("%", "nicht abzugsfähig", 46)}));
    for (const auto account : groupsOf(bookings, &BuchungDTO::SKontoNR)) {
        const int number = account.front().SKontoNR;
        page.row({number, {chart.nameOf(number), 8}}, RowStyle::Group);
        for (const BuchungDTO& b : account)
            page.row({"", b.BelegNr, shortDate(b.Datum), chart.textOf(b.Bemerkung, b.GKontoNr), formatAmount(-b.Betrag),
                      accountPair(b), formatAmount(b.SProzent), formatAmount(-lostTax(b)), withoutSign(lostShare(b))});
        sums("Summen Konto " + QString::number(number), account, RowStyle::Total);
    }
    sums("Summen", bookings, RowStyle::GrandTotal);
}
