#include "reports/journals/UD_VKontoJournal.h"

#include "reports/Amounts.h"
#include "reports/journals/JournalBookings.h"
#include "reports/journals/JournalTitle.h"
#include "rules/booking/Proposals.h"

#include <ranges>

namespace {

/// Vorsteuerberichtigung § 15a UStG: the return declares it in a field of its own (Kz 64), after the other input VAT.
constexpr int InputVatAdjustment = 933, Prepayment = Accounts::SpecialPrepayment;

/// As positive amounts, so that a refund shows with a minus.
struct Sums {
    explicit Sums(auto&& bookings)
    {
        for (const BuchungDTO& booking : bookings) {
            brutto = roundToCents(brutto - booking.Betrag);
            abzugsfaehig = roundToCents(abzugsfaehig - ofTaxedSpheres(booking, &Sphere::tax));
            nichtAbzugsfaehig = roundToCents(nichtAbzugsfaehig - ofUntaxedSpheres(booking, &Sphere::tax));
        }
    }

    std::vector<print::Cell> line(const QString& caption) const
    {
        return {caption, formatAmount(brutto), formatAmount(abzugsfaehig), formatAmount(nichtAbzugsfaehig)};
    }

    double brutto = 0, abzugsfaehig = 0, nichtAbzugsfaehig = 0;
};

} // namespace

TfdVKontoJournal::TfdVKontoJournal(int aFKontoNr, ZeitType aZeitType, Period period)
    : TfrmCustomDruckHeadFootForm(journalTitle(aFKontoNr == 0
                                                   ? "Vorsteuerjournal Konten 930 bis 938 "
                                                   : "Vorsteuerjournal Vorsteuerkonto " + QString::number(aFKontoNr),
                                               aZeitType),
                                  period)
{
    const AccountRange wanted = aFKontoNr == 0 ? Accounts::InputVatAndPrepayment : AccountRange{aFKontoNr, aFKontoNr};
    // The deduction of the tax that the club owes on a purchase lies on the information booking that the purchase
    // generated, which the return counts with its account.
    bookings = journalBookings(period, &BuchungDTO::SKontoNR,
                               inputVatJournalSql("S_KONTO_NR") + " AND S_KONTO_NR BETWEEN ? AND ? AND S_PROZENT <> 0",
                               {wanted.first, wanted.last}, GeneratedBookings::Listed);
    // Purchases, and money back for one, which gives back part of the input VAT claimed on it, by the one rule that
    // the return follows. On the flat-rate account a sale and money paid back on one carry output VAT and the flat
    // rate itself, not input VAT.
    std::erase_if(bookings, [](const BuchungDTO& booking) { return !takesInputVat(booking); });
    if (aFKontoNr == 0)
        vorauszahlung = BuchungBO::BetragVonSKontoNr(QIRVerein->ID, Prepayment, period.begin, period.end);
}

void TfdVKontoJournal::layout(print::Listing& page) const
{
    page.table(withLeadingColumns({amountColumn("Brutto", "Ausgaben", 74),
                                   {"F/G Konto", 62, Qt::AlignHCenter},
                                   amountColumn("%", "Vorsteuer", 56),
                                   amountColumn("Euro", "abzugsfähig", 66),
                                   amountColumn("%", "abzugsfähig", 42),
                                   amountColumn("Euro", "nicht abzugsfähig", 62),
                                   amountColumn("%", "nicht abzugsfähig", 42)}));
    for (const auto account : groupsOf(bookings, &BuchungDTO::SKontoNR)) {
        const int number = account.front().SKontoNR;
        page.row({number, {chart.nameOf(number), 10}}, RowStyle::Group);
        for (const BuchungDTO& b : account)
            page.row({"", b.BelegNr, shortDate(b.Datum), chart.textOf(b.Bemerkung, b.GKontoNr), formatAmount(-b.Betrag),
                      accountPair(b), formatAmount(b.SProzent), formatAmount(-ofTaxedSpheres(b, &Sphere::tax)),
                      formatAmount(ofTaxedSpheres(b, &Sphere::share)), formatAmount(-ofUntaxedSpheres(b, &Sphere::tax)),
                      formatAmount(ofUntaxedSpheres(b, &Sphere::share))});
        const Sums sums(account);
        page.row({{"Summen Konto " + QString::number(number), 4},
                  formatAmount(sums.brutto),
                  {"", 2},
                  formatAmount(sums.abzugsfaehig),
                  "",
                  formatAmount(sums.nichtAbzugsfaehig)},
                 RowStyle::Total);
    }
    if (vorauszahlung)
        page.together([&] { layoutStatement(page); });
}

void TfdVKontoJournal::layoutStatement(print::Listing& page) const
{
    const auto onAccounts = [&](auto isWanted) {
        return bookings | std::views::filter([=](const BuchungDTO& b) { return isWanted(b.SKontoNR); });
    };
    // The sums hold what the return deducts; an account "ohne Kz" is shown below them, outside.
    const auto isDeducted = [](int number) { return number != Prepayment && Accounts::isDeductedByTheReturn(number); };
    const auto isOrdinary = [=](int number) { return isDeducted(number) && number != InputVatAdjustment; };

    page.heading("Abrechnung Vorsteuer");
    page.table({{"Zusammenstellung der Vorsteuerbeträge"},
                amountColumn("Bruttobetrag", {}, 110),
                amountColumn("abzugsfähig", {}, 110),
                amountColumn("nicht abzugsfähig", {}, 110)});
    const auto accounts = groupsOf(bookings, &BuchungDTO::SKontoNR);
    for (const auto account : accounts) {
        if (const int number = account.front().SKontoNR; isOrdinary(number))
            page.row(Sums(account).line(QString::number(number)));
    }
    page.row(Sums(onAccounts(isOrdinary)).line("Summe "), RowStyle::Subtotal);

    auto adjustments = onAccounts([](int number) { return number == InputVatAdjustment; });
    auto cells = Sums(adjustments).line(QString::number(InputVatAdjustment) + ' ' + chart.nameOf(InputVatAdjustment));
    if (adjustments.empty())
        cells.resize(1);
    page.row(cells);
    page.row(Sums(onAccounts(isDeducted)).line("Summe"), RowStyle::GrandTotal);
    bool kept = false;
    for (const auto account : accounts) {
        if (const int number = account.front().SKontoNR; number != Prepayment && !isDeducted(number)) {
            page.row(Sums(account).line(QString::number(number) + " ohne Kz"));
            kept = true;
        }
    }
    if (kept)
        page.paragraph("Beträge ohne Kz sind in der Summe nicht mitgerechnet, die Voranmeldung führt sie nicht!");

    page.space(10);
    page.row({"Konto 940 Vorauszahlung auf Dauerfristverlängerung:", withoutSign(*vorauszahlung)});
    page.paragraph(
        "Dieser Betrag ist in der Abrechnung oben nicht mitgerechnet, er steht im der Voranmeldung Dezember!");
}
