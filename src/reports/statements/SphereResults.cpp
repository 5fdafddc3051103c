/*
 * Works out income, expenses and depreciation for each sphere and supplies the building blocks
 * with which the statements print them. sphereResults gathers the figures; the gain or loss is
 * derived from them on demand. A statement lays out the head, opens the table, adds its rows and
 * ends with the signatures. beginResultTable has to come before resultRow, whose six cells match
 * the columns it sets up.
 */
#include "reports/statements/SphereResults.h"

#include "base/ProgramPaths.h"
#include "reports/AccountSplit.h"
#include "reports/Amounts.h"
#include "rules/BO_Buchung.h"
#include "rules/BO_Inventar.h"
#include "rules/booking/Split.h"

namespace {

// Lines of text are 36 apart. The text box of line n starts at 40 + 36n and is 18 high, so the
// rule of the same line, at 58 + 36n, runs along its bottom edge.
void drawSignatures(print::Canvas& canvas, const QRectF& box, const QString& ofClub, const QString& clubName)
{
    const print::Font font{9.5};
    const auto text = [&](int line, double x, const QString& words, const print::Font& face) {
        canvas.text({box.left() + x, box.top() + 40 + line * 36, box.width() - x, 18}, words, face);
    };
    const auto blank = [&](int line, double from, double to) {
        const double y = box.top() + 58 + line * 36;
        canvas.line({box.left() + from, y}, {box.left() + to, y}, 0.5);
    };
    const double right = box.width();
    text(0, 0, "Die vorstehende Gewinnermittlung enthält alle Beträge und Werte", font);
    text(1, 0, ofClub, font);
    text(1, 204, clubName, {9.5, true});
    text(2, 0, "Die Gewinnermittlung wurde von", font);
    text(3, 0, "erstellt und von", font);
    for (const int line : {1, 2, 3})
        blank(line, 200, right);
    blank(4, 200, 440);
    text(4, 452, "am", font);
    blank(4, 482, right - 70);
    text(4, right - 58, "geprüft!", font);
    blank(6, 0, 170);
    blank(6, 200, right);
    const double below = box.top() + 60 + 6 * 36;
    canvas.text({box.left(), below, 170, 14}, "Datum");
    canvas.text({box.left() + 200, below, 170, 14}, "Unterschrift");
}

} // namespace

// Needs two passes: inventoryExpenses takes the expenses of all spheres at once, so AUSGABE stays
// 0 until the first loop has collected them.
PerSphere<SphereResult> sphereResults(Period period)
{
    const int club = QIRVerein.value().ID;
    const PerSphere<double> depreciation =
        splitDepreciation(InventarBO::getInstance().getJahresabschluss(club), QIRVerein->Stammdaten);

    PerSphere<double> ausgabe;
    PerSphere<SphereResult> results;
    for (const Sphere& sphere : Spheres) {
        const auto sum = [&](auto of) {
            return of(club, sphere.number, period.begin, period.end, BuchungBO::AllAccounts);
        };
        results[sphere.index()] = {.EINNAHME = sum(BuchungBO::BereichEinnahme),
                                   .ABSCHREIBUNG = depreciation[sphere.index()]};
        ausgabe[sphere.index()] = sum(BuchungBO::BereichAusgabe);
    }
    const PerSphere<double> spent = inventoryExpenses(ausgabe, inventoryPurchases(period));
    for (const Sphere& sphere : Spheres)
        results[sphere.index()].AUSGABE = spent[sphere.index()];
    return results;
}

std::map<int, QString> accountGroupNames()
{
    std::map<int, QString> names;
    for (const Row& row : database().query("SELECT ID, BEZEICHNUNG FROM KONTO_GROUP"))
        names[row.integer("ID")] = row.text("BEZEICHNUNG");
    return names;
}

void layoutHead(print::Listing& page, const QString& subtitle)
{
    // A logo that cannot be loaded gives a null image, and the head then starts with the subtitle.
    // The drawing function keeps its own copy of the image, as it may run after this call has
    // ended.
    if (const QImage logo(ProgramPaths::clubLogo(QIRVerein->ID), "JPEG"); !logo.isNull())
        page.add({110, [logo](print::Canvas& canvas, const QRectF& box) {
                      canvas.picture(box.adjusted(0, 5, 0, -5), logo);
                  }});
    page.space(8);
    page.paragraph(subtitle, print::Font{11, true}, Qt::AlignHCenter);
    page.space(12);
}

void beginResultTable(print::Listing& page, const QString& firstTitle)
{
    std::vector<print::Column> columns{{firstTitle}};
    for (const char* title : {"Einnahmen", "Ausgaben", "Abschreibung", "Gewinn", "Verlust"})
        columns.push_back(amountColumn(title, {}, 100));
    page.table(columns);
}

void resultRow(print::Listing& page, const QString& caption, std::span<const SphereResult> spheres,
               print::RowStyle style)
{
    // Each column is summed by itself, so gains and losses are not set off against each other:
    // spheres with results of 500 and -200 show a gain of 500 and a loss of 200, not a gain of
    // 300.
    const auto sum = [&](auto amount) { return withoutSign(sumOf(spheres, amount)); };
    page.row({caption, sum(&SphereResult::EINNAHME), sum(&SphereResult::AUSGABE), sum(&SphereResult::ABSCHREIBUNG),
              sum(&SphereResult::GEWINN), sum(&SphereResult::VERLUST)},
             style);
}

void layoutSignatures(print::Listing& page, const QString& ofClub)
{
    page.add({300, [ofClub, name = QIRVerein->Name](print::Canvas& canvas, const QRectF& box) {
                  drawSignatures(canvas, box.adjusted(3, 0, -3, 0), ofClub, name);
              }});
}
