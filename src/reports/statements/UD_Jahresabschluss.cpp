/*
 * Prints one row for each sphere under the name of its account group, then their sum and the
 * overall result. The figures are computed once, in the constructor, and layout merely formats
 * them.
 */
#include "reports/statements/UD_Jahresabschluss.h"

#include "reports/Amounts.h"

TfdJahresabschluss::TfdJahresabschluss()
    : TfrmCustomDruckHeadFootForm("Jahresabschluss für gemeinnützige Vereine"), spheres(sphereResults(period))
{
    points = 9;
}

void TfdJahresabschluss::layout(print::Listing& page) const
{
    layoutHead(page, "Gewinnermittlung in den Vereinsbereichen I - V -  Z - W\nKalenderjahr "
                         + QString::number(period.begin.year()));
    beginResultTable(page, "Bereich");
    auto names = accountGroupNames();
    for (const Sphere& sphere : Spheres)
        resultRow(page, names[sphere.number], {&spheres[sphere.index()], 1});
    resultRow(page, "Summe", spheres, RowStyle::Total);

    // Nets the spheres, unlike the sum row above: results of 500 and -200 give 300 here. A result
    // of 0 is captioned as a gain.
    const double result = sumOf(spheres, &SphereResult::result);
    page.space(12);
    page.row({{result < 0 ? "Verlust insgesamt:" : "Gewinn insgesamt:", 5}, withSign(result)}, RowStyle::GrandTotal);
    layoutSignatures(page, "des Vereines");
}
