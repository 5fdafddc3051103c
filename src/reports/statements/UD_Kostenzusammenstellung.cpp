/*
 * Sets the amounts booked directly on each sphere's accounts beside the share it gets from the
 * accounts ab 600. The constructor fills spheres in two passes, and layout prints a group of three
 * lines for each sphere and a grand total. Sums are not stored but derived by income and expenses.
 */
#include "reports/statements/UD_Kostenzusammenstellung.h"

#include "reports/AccountSplit.h"
#include "reports/Amounts.h"
#include "reports/statements/SphereResults.h"
#include "rules/BO_Buchung.h"

TfdKostenzusammenstellung::TfdKostenzusammenstellung()
    : TfrmCustomDruckHeadFootForm("Zusammenstellung Einnahmen und Ausgaben")
{
    points = 9;
    PerSphere<double> ausgabe;
    for (const Sphere& sphere : Spheres) {
        const auto sum = [&](auto of, int account = BuchungBO::AllAccounts) {
            return of(QIRVerein->ID, sphere.number, period.begin, period.end, account);
        };
        // Three values for four fields: ZUTEILENAUSGABE starts at 0 and is filled by the second
        // loop.
        spheres[sphere.index()] = {sum(BuchungBO::BereichKontoEinnahme), sum(BuchungBO::BereichKontoAusgabe),
                                   sum(BuchungBO::BereichZuteilenEinnahme)};
        // Kept aside because inventoryExpenses needs the shared expenses of all spheres together
        // before it can give the amount of any one. The directly booked AUSGABE does not pass
        // through it.
        ausgabe[sphere.index()] = sum(BuchungBO::BereichZuteilenAusgabe);
    }
    const PerSphere<double> spent = inventoryExpenses(ausgabe, inventoryPurchases(period));
    for (const Sphere& sphere : Spheres)
        spheres[sphere.index()].ZUTEILENAUSGABE = spent[sphere.index()];
}

void TfdKostenzusammenstellung::layout(print::Listing& page) const
{
    // Expects expenses as stored, that is negative, and prints them without their sign; income is
    // formatted as it is.
    const auto line = [&](const QString& caption, double income, double expenses, RowStyle style = RowStyle::Detail) {
        page.row({caption, formatAmount(income), withoutSign(expenses)}, style);
    };
    page.paragraph(QString(" -  Kalenderjahr %1  -").arg(period.begin.year()), print::Font{11, true}, Qt::AlignHCenter);
    page.space(8);
    page.table({{"Umsätze"}, amountColumn("Einnahmen", {}, 120), amountColumn("Ausgaben", {}, 120)});
    auto names = accountGroupNames();
    for (const Sphere& sphere : Spheres) {
        const Amounts& amounts = spheres[sphere.index()];
        page.row({{names[sphere.number], 3}}, RowStyle::Group);
        line(QString("Gebucht auf den  Konten %1 bis %2").arg(sphere.accounts.first).arg(sphere.accounts.last),
             amounts.EINNAHME, amounts.AUSGABE);
        line("Zugeteilte Beträge der Konten ab 600", amounts.ZUTEILENEINNAHME, amounts.ZUTEILENAUSGABE);
        line("Summe " + names[sphere.number], amounts.income(), amounts.expenses(), RowStyle::Total);
        page.space(12);
    }
    // Adds up the sums already rounded to cents for each sphere, so the total agrees with the sum
    // lines above it.
    line("Summe", sumOf(spheres, &Amounts::income), sumOf(spheres, &Amounts::expenses), RowStyle::GrandTotal);
}
