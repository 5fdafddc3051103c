/*
 * Lays out the VAT pre-return as a two-page document from two constant tables of form lines. The
 * constructor computes the figures once, for the club in work and the given period. GetDruckReport
 * then sends each table through filled, which finds the figures by Kennzahl and turns each entry
 * into a printable line. The tables hold line numbers, Kennzahlen and wording, but no amounts. The
 * club is read from QIRVerein both when the figures are computed and when the head is printed, so
 * the same club has to be in work at both times.
 */
#include "reports/vat/UD_USteuerVoranmeldung.h"

#include "reports/vat/VatFormHead.h"

namespace {

// A heading gets no boxes, a row gets those of its VatRow, and a total shows a running total in
// the tax column alone.
enum Kind { Heading, Row, Total };

// The tables fill this by position and filled unpacks it in the same order, so a new or moved
// member has to be followed in both places.
struct Line {
    int number;
    Kind kind;
    /// A row's first Kennzahl; for a total, that of the last row which it includes.
    int kz;
    const char* wording;
};

// Headings carry this value. They never look up a row, and kennzahlText prints it as empty text.
constexpr int none = NoKennzahl;
/// The last row before the result, and the result.
constexpr int LastKz = 39;
constexpr int ResultKz = 83;
/// The one row that shows its tax even without a base.
constexpr int ForeignServicesKz = 46;

// clang-format off
constexpr Line FirstPage[] = {
    {17, Heading, none, "I. Anmeldung der Umsatzsteuer-Vorauszahlung"},
    {19, Heading, none, "Steuerfreie Umsätze"},
    {20, Row,     41,   "Innergemeinschaftliche Lieferungen (§ 4 Nr. 1 Buchst. b UStG) an Abnehmer mit USt-IdNr."},
    {21, Row,     44,   "Innergemeinschaftliche Lieferungen neuer Fahrzeuge an Abnehmer ohne USt-IdNr."},
    {22, Row,     49,   "Innergemeinschaftliche Lieferungen neuer Fahrzeuge außerhalb eines Unternehmens (§ 2a UStG)"},
    {23, Row,     43,   "Weitere steuerfreie Umsätze mit Vorsteuerabzug (z. B. Ausfuhrlieferungen)"},
    {24, Row,     48,   "Steuerfreie Umsätze ohne Vorsteuerabzug (§ 4 Nr. 8 bis 28 UStG)"},
    {25, Heading, none, "Steuerpflichtige Umsätze"},
    {26, Row,     81,   "zum Steuersatz von 19 %"},
    {27, Row,     86,   "zum Steuersatz von 7 %"},
    {28, Row,     35,   "zu anderen Steuersätzen"},
    {29, Row,     77,   "Lieferungen land- und forstwirtschaftlicher Betriebe (§ 24 UStG) an Abnehmer mit USt-IdNr."},
    {30, Row,     76,   "Umsätze, für die eine Steuer nach § 24 UStG zu entrichten ist"},
    {31, Heading, none, "Innergemeinschaftliche Erwerbe"},
    {32, Row,     91,   "Steuerfreie Erwerbe (§ 4b UStG)"},
    {33, Row,     89,   "Steuerpflichtige Erwerbe zum Steuersatz von 19 %"},
    {34, Row,     93,   "zum Steuersatz von 7 %"},
    {35, Row,     95,   "zu anderen Steuersätzen"},
    {36, Row,     94,   "neuer Fahrzeuge von Lieferern ohne USt-IdNr."},
    {37, Heading, none, "Ergänzende Angaben zu Umsätzen"},
    {38, Row,     42,   "Lieferungen des ersten Abnehmers bei innergemeinschaftlichen Dreiecksgeschäften"},
    {39, Row,     68,   "Umsätze, für die der Leistungsempfänger die Steuer schuldet (§ 13b Abs. 2 Nr. 10 UStG)"},
    {40, Row,     60,   "Übrige Umsätze, für die der Leistungsempfänger die Steuer schuldet (§ 13b UStG)"},
    {41, Row,     21,   "Nicht steuerbare sonstige Leistungen (§ 18b Satz 1 Nr. 2 UStG)"},
    {42, Row,     45,   "Übrige nicht steuerbare Umsätze (Leistungsort nicht im Inland)"},
    {43, Total,   45,   "Übertrag in Zeile 45"},
};

constexpr Line SecondPage[] = {
    {45, Total,   45,   "Übertrag aus Zeile 43"},
    {46, Heading, none, "Leistungsempfänger als Steuerschuldner (§ 13b UStG)"},
    {48, Row,     46,   "Sonstige Leistungen von Unternehmern aus dem übrigen Gemeinschaftsgebiet"},
    {49, Row,     52,   "Andere Leistungen eines im Ausland ansässigen Unternehmers"},
    {50, Row,     73,   "Lieferungen sicherungsübereigneter Gegenstände und Umsätze, die unter das GrEStG fallen"},
    {51, Row,     78,   "Lieferungen von Mobilfunkgeräten und integrierten Schaltkreisen"},
    {52, Row,     84,   "Andere Umsätze eines im Inland ansässigen Unternehmers"},
    {53, Row,     65,   "Steuer infolge Wechsels der Besteuerungsform; Nachsteuer auf versteuerte Anzahlungen"},
    {54, Total,   65,   "Umsatzsteuer"},
    {55, Heading, none, "Abziehbare Vorsteuerbeträge"},
    {56, Row,     66,   "Vorsteuerbeträge aus Rechnungen von anderen Unternehmern"},
    {57, Row,     61,   "Vorsteuerbeträge aus dem innergemeinschaftlichen Erwerb von Gegenständen"},
    {58, Row,     62,   "Einfuhrumsatzsteuer"},
    {59, Row,     67,   "Vorsteuerbeträge aus Leistungen im Sinne des § 13b UStG"},
    {60, Row,     63,   "Vorsteuerbeträge nach allgemeinen Durchschnittssätzen (§§ 23 und 23a UStG)"},
    {61, Row,     64,   "Berichtigung des Vorsteuerabzugs (§ 15a UStG)"},
    {62, Row,     59,   "Vorsteuerabzug für innergemeinschaftliche Lieferungen neuer Fahrzeuge (§ 15 Abs. 4a UStG)"},
    {63, Total,   59,   "Verbleibender Betrag"},
    {64, Heading, none, "Andere Steuerbeträge"},
    {65, Row,     69,   "In Rechnungen unrichtig oder unberechtigt ausgewiesene Steuerbeträge (§ 14c UStG)"},
    {66, Total,   69,   "Umsatzsteuer-Vorauszahlung / Überschuss"},
    {67, Row,     39,   "Anrechnung der Sondervorauszahlung für Dauerfristverlängerung (nur in der Voranmeldung für Dezember)"},
    {68, Total,   39,   "Verbleibende Umsatzsteuer-Vorauszahlung (Überschuss mit Minuszeichen)"},
};
// clang-format on

QString kennzahlText(int kz)
{
    // Empty text leaves a box without a number, as for the totals before the last one.
    return kz == NoKennzahl ? QString() : QString::number(kz);
}

// Returns two entries, the base first and the tax second, to match the two column titles. A
// missing entry means that the column has no box on this line, while a box with empty text is
// printed blank.
std::vector<std::optional<FormBox>> boxesOf(const VatRow& row)
{
    // The base that the document sends, so that paper and transmission never differ.
    const bool followsBase = row.baseKz != NoKennzahl && row.baseKz != ForeignServicesKz;
    // A row that follows its base shows its tax whenever it is declared, even if that is 0,00. A
    // row without a base, and Kennzahl 46, show it only if it is not zero to the cent.
    const bool showsTax = followsBase ? row.isDeclared() : !isZeroCents(row.tax);

    // Both entries start out missing. A tax-free row with a base Kennzahl, no tax Kennzahl and no
    // fixed rate keeps its second one missing.
    std::vector<std::optional<FormBox>> boxes(2);
    if (row.baseKz != NoKennzahl)
        boxes[0] = {kennzahlText(row.baseKz), row.isDeclared() ? formatAmount(row.wholeBase(), 0) : QString()};
    // A row at a fixed rate has a tax box even without a Kennzahl for the tax. The box then has an
    // amount but no number.
    if (row.taxKz != NoKennzahl || row.fixedRate > 0)
        boxes[1] = {kennzahlText(row.taxKz), showsTax ? formatAmount(row.tax) : QString()};
    return boxes;
}

// Keeps the order of the table, one form line for each entry. Rows and totals are looked up by
// Kennzahl, so each one used in the tables has to be known to VatReturn.
std::vector<FormLine> filled(std::span<const Line> table, const VatReturn& figures)
{
    std::vector<FormLine> lines;
    for (const auto& [number, kind, kz, wording] : table) {
        // The reference holds only until the next emplace_back, which may move the vector's
        // elements, so it is not kept beyond this pass.
        FormLine& line = lines.emplace_back(FormLine{QString::number(number), wording});
        if (kind == Heading) {
            line.style = FormLine::Heading;
        } else if (kind == Row) {
            line.boxes = boxesOf(figures.row(kz));
        } else {
            line.style = FormLine::Total;
            // The base column stays without a box.
            line.boxes = {std::nullopt, FormBox{kennzahlText(kz == LastKz ? ResultKz : none),
                                                formatAmount(figures.row(kz).runningTotal)}};
        }
    }
    return lines;
}

// Gives the boxes of the months and then those of the quarters, with an X in the one that matches
// both type and number. A yearly period matches neither type, so no box is marked.
std::vector<FormField> periodBoxes(const Zeitraum& period)
{
    std::vector<FormField> boxes;
    for (const ZeitType type : {ZeitType::Month, ZeitType::Quarter}) {
        const QStringList names = periodNames(type);
        // Period numbers start at 1 and list positions at 0, hence nr - 1 below: quarter 2 takes
        // the name at position 1.
        for (int nr = 1; nr <= names.size(); ++nr) {
            const bool isMonth = type == ZeitType::Month;
            // A month is labelled with the first three characters after the first space of its
            // name. A name without a space would give an empty label.
            boxes.push_back({isMonth ? names[nr - 1].section(' ', 1).left(3) : names[nr - 1],
                             period.type == type && period.nr == nr ? "X" : "", isMonth ? 1 : 1.5, Qt::AlignHCenter});
        }
    }
    return boxes;
}

} // namespace

// The figures are computed from the parameter, which hides the member of the same name here, so
// the order of the members does not matter. As the members are const, later bookings do not reach
// this form; a new one has to be made.
TfdUSteuerVoranmeldung::TfdUSteuerVoranmeldung(bool aBerichtigt, const Zeitraum& zeitraum)
    : TfrmCustomDruckForm("Umsatzsteuervoranmeldung", zeitraum), fBerichtigt(aBerichtigt), zeitraum(zeitraum),
      figures(computeVatReturn(QIRVerein->ID, zeitraum))
{
}

print::Document TfdUSteuerVoranmeldung::GetDruckReport() const
{
    const QString title = QString("Umsatzsteuer-Voranmeldung %1").arg(QIRVerein->RegisterJahr);
    const QString subtitle = "Voranmeldungszeitraum " + period.text();
    const QStringList columns{"Bemessungsgrundlage\nvolle EUR", "Steuer\nEUR, Ct"};
    const VorsitzendeDTO& chair = QIRVerein->Vorsetzende;
    const FormField corrected{"Berichtigte Anmeldung (Kennzahl 10; falls ja: 1)", fBerichtigt ? "1" : ""};
    // The second page repeats the title, subtitle and tax number, so that the sheet can still be
    // assigned if the pages are separated. Address and period stand on the first page alone.
    return taxForm(
        {{title,
          subtitle,
          {{taxNumberBox(), corrected}, addressBoxes({chair.Vorname + ' ' + chair.Name}, '/'), periodBoxes(zeitraum)},
          columns,
          filled(FirstPage, figures)},
         {title, subtitle, {{taxNumberBox()}}, columns, filled(SecondPage, figures)}});
}
