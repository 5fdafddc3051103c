/*
 * Draws a single title page at fixed positions: a double frame, the logo, a heading with the
 * period, the club's name, its details and a place to sign. GetDruckReport collects the data and
 * returns a document whose one page is a function; drawPage does the work when that function is
 * called.
 */
#include "reports/statements/UD_Titel.h"

#include "base/ProgramPaths.h"

namespace {

using print::mm;

// The text column runs from 30 mm to 185 mm; other horizontal positions are mostly given relative
// to Left.
constexpr double Left = mm(30), Width = mm(155);
constexpr QColor Ink{23, 55, 94};

void drawPage(print::Canvas& canvas, const VereinDTO& club, const Period& period, const QImage& logo)
{
    const QRectF border(mm(18), mm(14), mm(179), mm(269));
    canvas.frame(border, 1.6, Ink);
    canvas.frame(border.adjusted(4, 4, -4, -4), 0.5, Ink);
    if (!logo.isNull())
        canvas.picture({Left, mm(26), Width, mm(42)}, logo);

    // The band reaches from 76 mm to 104 mm. The title gets the part from 80 to 92 and the period
    // the part from 92 to 100, so the two meet without overlapping.
    const QRectF heading(Left, mm(76), Width, mm(28));
    canvas.fill(heading);
    canvas.text(heading.adjusted(0, mm(4), 0, -mm(12)), "Gewinnermittlung nach § 4 Abs. 3 EStG", {20, true, false, Ink},
                Qt::AlignHCenter);
    canvas.text(heading.adjusted(0, mm(16), 0, -mm(4)), period.text(), {13}, Qt::AlignHCenter);
    canvas.paragraph({Left, mm(118)}, Width, club.Name, {17, true}, Qt::AlignHCenter);

    const print::Font text{11};
    // Captions end 54 mm into the column and values begin at 58 mm, which leaves a gap of 4 mm.
    // Values are 91 mm wide and end 6 mm before the column does.
    const auto entry = [&](double y, const QString& caption, const QString& value) {
        canvas.text({Left + mm(12), y, mm(42), text.lineHeight()}, caption, {11, true});
        canvas.paragraph({Left + mm(58), y}, Width - mm(64), value, text);
    };
    const VorsitzendeDTO& chair = club.Vorsetzende;
    const AdresseDTO& home = chair.Adresse;
    entry(mm(146), chair.NameVorsatz,
          chair.Vorname + ' ' + chair.Name + '\r' + home.STRASSE + ' ' + home.HAUSENUMMER + home.HAUSENUMMER_ZUSATZ
              + '\r' + home.PLZ + ' ' + home.ORT);
    entry(mm(174), "Finanzamt:", club.Finanzamt.Bezeichnung);
    entry(mm(184), "Steuernummer:", club.Stammdaten.SteuerNummer);
    entry(mm(194), "Vereinsnummer:", club.Nummer);

    canvas.text({Left + mm(12), mm(218), Width - mm(12), text.lineHeight()},
                "Die vorliegende Gewinnermittlung nach § 4 Abs. 3 EStG wurde erstellt", text);
    entry(mm(227), "am", formatDate(club.Stammdaten.ErstelltAm));
    entry(mm(234), "von", club.Stammdaten.ErstelltVom);
    // The top edge serves as the line to sign on, with the caption below it.
    const QRectF signature(Left + mm(58), mm(262), mm(80), 18);
    canvas.line(signature.topLeft(), signature.topRight());
    canvas.text(signature, "Unterschrift", {9});
}

} // namespace

print::Document TfdTitel::GetDruckReport() const
{
    const QImage logo(ProgramPaths::clubLogo(QIRVerein->ID), "JPEG");
    // Copies club, period and logo into the function, so the page depends neither on this form nor
    // on a later change of the current club.
    return {.pages = {[club = *QIRVerein, period = period, logo](print::Canvas& canvas) {
                drawPage(canvas, club, period, logo);
            }}};
}
