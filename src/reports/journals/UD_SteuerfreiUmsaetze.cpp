#include "reports/journals/UD_SteuerfreiUmsaetze.h"

#include "reports/Amounts.h"
#include "reports/journals/JournalBookings.h"
#include "rules/booking/TaxAccounts.h"

TfdSteuerfreiUmsaetze::TfdSteuerfreiUmsaetze()
    : TfrmCustomDruckHeadFootForm("Steuerfreie Umsätze"),
      // Money paid back on a sale lowers the turnover of its spheres, the tax-free part as well as the taxed one.
      // Money back for an expense is no turnover, with input VAT or without, as under the flat rate.
      bookings(journalBookings(AllDates, &BuchungDTO::SKontoNR, Accounts::isSaleSql()))
{
    std::erase_if(bookings, [](const BuchungDTO& b) { return isZeroCents(taxFreeAmount(b)); });
}

namespace {

/// The share that the amount column counts, so that the two columns of a line agree.
double taxFreeShare(const BuchungDTO& booking)
{
    const BookingFigures figures = figuresOf(booking);
    return sumOf(Spheres, [&](const Sphere& sphere) {
        return figures.spheres[sphere.index()].vatApart ? 0 : booking.*sphere.share;
    });
}

} // namespace

/// What the EÜR counts among the receipts free of VAT: the turnover tax-free, without VAT of the club's own, and the
/// parts in spheres not liable to VAT.
double TfdSteuerfreiUmsaetze::taxFreeAmount(const BuchungDTO& booking)
{
    return roundToCents(figuresOf(booking).total(&SphereFigures::untaxedTurnover));
}

void TfdSteuerfreiUmsaetze::layout(print::Listing& page) const
{
    const ChartOfClub chart;
    page.table(withLeadingColumns({amountColumn("Einnahmen", {}, 84),
                                   {"F/G Konto", 66, Qt::AlignHCenter},
                                   amountColumn("Anteil %", "steuerfrei", 60),
                                   amountColumn("Konto", "Umsatzsteuer", 46),
                                   amountColumn("%", "Umsatzsteuer", 46)}));
    for (const auto account : groupsOf(bookings, &BuchungDTO::SKontoNR)) {
        const int number = account.front().SKontoNR;
        page.row({number, {chart.nameOf(number), 8}}, RowStyle::Group);
        for (const BuchungDTO& b : account)
            page.row({"", b.BelegNr, shortDate(b.Datum), chart.textOf(b.Bemerkung, b.GKontoNr),
                      formatAmount(taxFreeAmount(b)), accountPair(b), formatAmount(taxFreeShare(b)), number,
                      formatAmount(b.SProzent)});
        page.row({{QString("Summen %1  %2").arg(number).arg(chart.nameOf(number)), 4},
                  formatAmount(sumOf(account, taxFreeAmount))},
                 RowStyle::Total);
    }
    page.row({{"Summe", 4}, formatAmount(sumOf(bookings, taxFreeAmount))}, RowStyle::GrandTotal);
}
