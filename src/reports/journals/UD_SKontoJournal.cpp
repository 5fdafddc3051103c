/*
 * Prints bookings grouped by their `GKontoNr`, with income and expenses in separate columns and a
 * sum row per account. The constructor loads `bookings` for one account or for the result
 * accounts, and fills `totals` in the second case alone; `layout` works from these members. On
 * request a box follows each booking line. Its texts are worked out by the `PrintedSplit`
 * constructor, so that `drawSplit` merely places them: `partOf` supplies the row of a sphere,
 * `baseOrLostTax` and `ofBusiness` the two amounts on the right.
 */
#include "reports/journals/UD_SKontoJournal.h"

#include "reports/Amounts.h"
#include "reports/journals/JournalBookings.h"
#include "rules/booking/TaxAccounts.h"

namespace {

using print::RowStyle;

/// A sale, or money paid back on one: its tax is VAT on turnover. Money back for an expense is none, and its tax is
/// input VAT given back.
bool isSale(const BuchungDTO& booking)
{
    return Accounts::isSale(Accounts::tradeOf(booking.SKontoNR, booking.GKontoNr, booking.Betrag));
}

PrintedSplit::Part partOf(const BuchungDTO& booking, const Sphere& sphere)
{
    const bool isIncome = isSale(booking);
    // Compares addresses, so `sphere` has to be a reference into `Spheres`; a copy of the first
    // sphere would not be recognised.
    const bool isIdeal = &sphere == &Spheres.front();
    const bool isUntaxed = isIdeal || !sphere.isDeductible(booking);
    const bool nothingDeductible = booking.SKontoNR == Accounts::NonDeductibleInputVat;

    PrintedSplit::Part part{formatAmount(booking.*sphere.share), withSignUnlessZero(booking.*sphere.amount),
                            withSign(booking.*sphere.tax)};
    // Tested before the star below: a sale has no input VAT to lose, so its untaxed part is marked
    // as turnover and its tax text stays blank, not zero.
    if (isIncome && (isUntaxed || booking.SKontoNR == Accounts::TaxFree)) {
        part.marker = "steuerfr. Umsätze";
        part.tax.clear();
    } else if ((isUntaxed || nothingDeductible) && (!isIncome || !sphere.deductibleFlag)) {
        // The star refers to the label "* nicht abzf." set in the constructor. An expense gets it
        // in an untaxed sphere, and in every sphere on the non-deductible account. A sale gets
        // here on that account alone, and then for a sphere without a `deductibleFlag`.
        part.marker = "*";
        part.taxInItalics = !isIdeal;
    }
    // A booking on these keeps its whole turnover in the tax fields, but none of it is tax.
    if (Accounts::WithoutOwnVat.contains(booking.SKontoNR)) {
        // Has to come last, as it overrides the marker and tax text that either branch above may
        // have set.
        part.marker.clear();
        part.tax = formatAmount(0);
    }
    return part;
}

/// A value added over the spheres whose tax counts, as the return adds it.
double ofBusiness(const BuchungDTO& booking, double BuchungDTO::*Sphere::*value)
{
    // `value` points to a member of `Sphere` that itself points to a field of the booking:
    // `sphere.*value` picks the field belonging to the sphere, `booking.*` then reads it.
    return sumOf(Spheres,
                 [&](const Sphere& sphere) { return sphere.isDeductible(booking) ? booking.*(sphere.*value) : 0; });
}

/// On a purchase under § 13b UStG, too, what is lost is the tax of the spheres that may not deduct it.
double baseOrLostTax(const BuchungDTO& booking)
{
    const double tax = ofBusiness(booking, &Sphere::tax);
    // Gross less tax of the spheres that count: 119.00 with 19.00 tax gives a base of 100.00.
    if (isSale(booking))
        return booking.SKontoNR == Accounts::TaxFree ? 0 : ofBusiness(booking, &Sphere::amount) - tax;
    if (booking.SKontoNR == Accounts::NonDeductibleInputVat)
        return booking.SBetrag;
    // What remains of the whole tax: of 19.00 with 11.40 in deductible spheres, 7.60 is lost.
    return sumOf(Spheres, [&](const Sphere& sphere) { return booking.*sphere.tax; }) - tax;
}

void drawSplit(print::Canvas& canvas, const QRectF& band, const PrintedSplit& split)
{
    const QRectF box = band.adjusted(96, 2, 0, -6);
    canvas.frame(box, 0.4, print::Grey);
    const auto put = [&](int line, double x, double width, const QString& text, Qt::AlignmentFlag align,
                         print::Font font = {7.5}) {
        canvas.text({box.left() + x, box.top() + 3 + line * 15, width, 14}, text, font, align);
    };
    const print::Font bold{7.5, true};
    put(0, 130, 76, "Betrag", Qt::AlignRight, bold);
    put(0, 210, 76, "USt./VSt.", Qt::AlignRight, bold);
    for (const Sphere& sphere : Spheres) {
        const PrintedSplit::Part& part = split.parts[sphere.index()];
        const int line = sphere.index() + 1;
        put(line, 4, 40, part.share, Qt::AlignRight);
        put(line, 48, 82, QString("% ") + sphere.letter + " - Bereich", Qt::AlignLeft);
        put(line, 130, 76, part.amount, Qt::AlignRight);
        put(line, 210, 76, part.tax, Qt::AlignRight, {7.5, false, part.taxInItalics});
        put(line, 292, 100, part.marker, Qt::AlignLeft);
    }
    put(0, 430, 176, split.taxName, Qt::AlignLeft, bold);
    put(1, 430, 90, split.leftLabel, Qt::AlignLeft);
    put(1, 520, 86, split.leftAmount, Qt::AlignRight);
    put(2, 430, 90, split.rightLabel, Qt::AlignLeft);
    put(2, 520, 86, split.rightAmount, Qt::AlignRight);
}

void layoutTotals(print::Listing& page, const AccountSplit& totals)
{
    page.heading("Summen insgesamt zugeteilt");
    page.table({{""},
                amountColumn("Einnahmen", {}, 110),
                amountColumn("Ausgaben", {}, 110),
                amountColumn("Umsatzsteuer", {}, 110),
                amountColumn("Vorsteuer", {}, 110)});
    // `SplitCaptions` and the arrays of `totals` share the index of `Spheres`, so their orders
    // have to match.
    for (std::size_t i = 0; i < Spheres.size(); ++i)
        page.row({SplitCaptions[i], withoutSign(totals.einnahme[i]), withoutSign(totals.ausgabe[i]),
                  withoutSign(totals.uSteuer[i]), withoutSign(totals.vSteuer[i])});
    page.row({"Einnahme", withoutSign(totalOf(totals.einnahme))}, RowStyle::Total);
    page.row({"Ausgabe", "", withoutSign(totalOf(totals.ausgabe))}, RowStyle::Total);
}

} // namespace

PrintedSplit::PrintedSplit(const BuchungDTO& booking)
{
    for (const Sphere& sphere : Spheres)
        parts[sphere.index()] = partOf(booking, sphere);

    const bool isIncome = isSale(booking);
    const int account = booking.SKontoNR;
    taxName = isIncome ? "Umsatzsteuer" : "Vorsteuer";
    // On the account `NoTax` both labels stay empty, though the amounts are still filled in below.
    if (account != Accounts::NoTax) {
        leftLabel = isIncome && account != Accounts::NonDeductibleInputVat ? "BMG" : "* nicht abzf.";
        rightLabel = isIncome ? formatAmount(booking.SProzent) + " %" : "abzugsfähig";
    }
    // A booking on these keeps its whole turnover in the tax fields, but none of it is tax.
    if (Accounts::WithoutOwnVat.contains(account)) {
        // Leaves before the amounts are computed, since the tax fields would yield turnover here.
        // The left label stays.
        rightLabel.clear();
        leftAmount = rightAmount = formatAmount(0);
        return;
    }
    leftAmount = withSignUnlessZero(baseOrLostTax(booking));
    // The account that rules out tax depends on the direction: tax-free for a sale, non-deductible
    // for an expense. The right amount is then zero, whatever the spheres hold.
    const bool hasNoTax = account == (isIncome ? Accounts::TaxFree : Accounts::NonDeductibleInputVat);
    rightAmount = withSignUnlessZero(hasNoTax ? 0 : ofBusiness(booking, &Sphere::tax));
}

TfdSKontoJournal::TfdSKontoJournal(int aKontoNr, bool aMitZuteilung)
    : TfrmCustomDruckHeadFootForm(
        (aKontoNr > 0 ? "Journal Sachkonto " + QString::number(aKontoNr) : "Journal Sachkonten 200 bis 899")
        + (aMitZuteilung ? " mit Zuteilung" : " ohne Zuteilung")),
      fMitZuteilung(aMitZuteilung)
{
    // `totals` stays empty on this path, and `layout` then omits the closing table.
    if (aKontoNr > 0) {
        bookings = journalBookings(AllDates, &BuchungDTO::GKontoNr, "G_KONTO_NR = ?", {aKontoNr});
        return;
    }
    bookings = journalBookings(AllDates, &BuchungDTO::GKontoNr);
    // `has` is asked first, because `at` needs an existing entry; a booking on an account missing
    // from the chart is dropped.
    std::erase_if(bookings, [&](const BuchungDTO& booking) {
        return !chart.has(booking.GKontoNr) || !isResultAccount(chart.accounts.at(booking.GKontoNr));
    });
    // Taken from `splitByAccount`, not added up from `bookings`, and without information bookings.
    totals = totalOf(splitByAccount(InformationBookings::LeftOut));
}

void TfdSKontoJournal::layout(print::Listing& page) const
{
    page.table(withLeadingColumns({amountColumn("Einnahmen"),
                                   amountColumn("Ausgaben"),
                                   {"F/G Konto", 66, Qt::AlignHCenter},
                                   amountColumn("Konto", "USt./VSt.", 38),
                                   amountColumn("%", "USt./VSt.", 42),
                                   amountColumn("Betrag", "USt./VSt.", 68)}));
    for (const auto account : groupsOf(bookings, &BuchungDTO::GKontoNr)) {
        const int number = account.front().GKontoNr;
        page.row({number, {chart.nameOf(number), 9}}, RowStyle::Group);
        for (const BuchungDTO& b : account) {
            // The column shows the direction, so the sign is dropped. A booking of zero counts as
            // income.
            const QString amount = withoutSign(b.Betrag);
            page.row({"", b.BelegNr, shortDate(b.Datum), chart.textOf(b.Bemerkung, number),
                      b.Betrag >= 0 ? amount : QString(), b.Betrag < 0 ? amount : QString(), accountPair(b), b.SKontoNR,
                      withoutSign(b.SProzent), withSign(b.SBetrag)});
            // The lambda owns its `PrintedSplit`, so drawing does not depend on the loop variable.
            // `keepWithPrevious` ties the box to its booking line.
            if (fMitZuteilung)
                page.add({.height = 88,
                          .draw = [split = PrintedSplit(b)](print::Canvas& canvas,
                                                            const QRectF& box) { drawSplit(canvas, box, split); },
                          .keepWithPrevious = true});
        }
        // Expenses follow from the difference: bookings of 100 and -30 give income 100 and balance
        // 70, and 70 - 100 = -30 is printed as 30.
        const double income = sumOf(account, [](const BuchungDTO& b) { return std::max(b.Betrag, 0.0); });
        const double balance = sumOf(account, &BuchungDTO::Betrag);
        page.row({{QString("Summe %1  %2").arg(number).arg(chart.nameOf(number)), 4},
                  withoutSign(income),
                  withoutSign(balance - income),
                  "Saldo",
                  {withSignUnlessZero(balance), 3, Qt::AlignRight}},
                 RowStyle::Total);
    }
    if (totals)
        page.together([&] { layoutTotals(page, *totals); });
}
