/*
 * Prints the gain or loss of the untaxed sphere and of the taxed ones as two separate blocks. The
 * constructor takes the shared sphere results and corrects the first one; layout then prints each
 * block with its sums, and both results once more below the table.
 */
#include "reports/statements/UD_GewinnErmittlung.h"

#include "reports/AccountSplit.h"
#include "reports/Amounts.h"

// The base class is initialized before spheres, so period is already set when sphereResults reads
// it.
TfdGewinnErmittlung::TfdGewinnErmittlung()
    : TfrmCustomDruckHeadFootForm("Gewinnermittlung nach § 4 Abs. 3 EStG"), spheres(sphereResults(period))
{
    points = 9;
    // Here the ideal sphere deducts no input VAT, whatever its bookings say.
    spheres.front().AUSGABE = roundToCents(spheres.front().AUSGABE - inventoryPurchases(period).inputVat.front());
}

void TfdGewinnErmittlung::layout(print::Listing& page) const
{
    // Cuts the results to match members, which must therefore be neighbours in Spheres. For the
    // taxed block the first index is 1, so the cut skips the first sphere. Returns the block's net
    // result for the lines below the table.
    const auto block = [&](const QString& caption, std::span<const Sphere> members) {
        const auto results = std::span(spheres).subspan(members.front().index(), members.size());
        page.row({{caption, 6}}, RowStyle::Group);
        for (const Sphere& sphere : members)
            resultRow(page, QString("Konten %1 - %2").arg(sphere.accounts.first).arg(sphere.accounts.last),
                      {&spheres[sphere.index()], 1});
        resultRow(page, caption + " Summen", results, RowStyle::Total);
        return sumOf(results, &SphereResult::result);
    };
    const auto resultLine = [&](const QString& where, double result) {
        page.row({{(result > 0 ? "Gewinn im " : "Verlust im ") + where + " Bereich:", 5}, withoutSign(result)},
                 RowStyle::GrandTotal);
    };

    layoutHead(page, "Kalenderjahr " + QString::number(period.begin.year()));
    beginResultTable(page, "Bereiche");
    const double untaxed = block("Nicht steuerpflichtig", std::span(Spheres).first(1));
    const double taxed = block("steuerpflichtig", std::span(Spheres).subspan(1));
    page.space(12);
    resultLine("nicht steuerpflichtigen", untaxed);
    resultLine("steuerpflichtigen", taxed);
    layoutSignatures(page, "des");
}
