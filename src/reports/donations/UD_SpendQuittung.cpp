/*
 * Draws a donation receipt as one page, for money or for a gift in kind, after checking that it
 * may be printed. The constructor loads the receipt, throws at the first check that fails and
 * composes the donor's line; GetDruckReport() then returns a page callback that carries its own
 * copies of the data. That callback creates a Sheet, whose draw() runs the sections in the order
 * they stand on the paper. The sections share the cursor `y`, each starting where the one before
 * stopped, so moving or dropping a call shifts everything below it. confirmPrinting() loads the
 * receipt for itself and needs no form.
 */
#include "reports/donations/UD_SpendQuittung.h"

#include "base/ProgramPaths.h"
#include "base/controls/MessageDialog.h"
#include "reports/donations/DonorGifts.h"
#include "rules/BO_Spend.h"
#include "rules/Donations.h"

#include <QRegularExpression>

namespace {

using print::mm;

constexpr double Left = mm(22), Top = mm(14), Width = mm(172);
constexpr double LogoWidth = mm(42);
constexpr double Padding = 5, TickSize = 10, Indent = 20, Gap = 9;
const print::Font Text{8.5}, Strong{8.5, true}, Small{7}, Entry{10};

const QString Purposes = "(Angabe des begünstigten Zwecks / der begünstigten Zwecke)";

/// Draws one receipt from the top of the page down.
class Sheet {
public:
    // Canvas and receipt are kept by reference and must outlive the sheet. Any kind other than
    // MoneyDonation gets the wording for a gift in kind.
    Sheet(print::Canvas& canvas, const SpendQuittungDTO& receipt, bool manualTicks)
        : canvas(canvas), receipt(receipt), manualTicks(manualTicks), isMoney(receipt.SpendArt == MoneyDonation)
    {
    }

    void draw(const AdresseDTO& issuerAddress, const QImage& logo, const QString& donor)
    {
        issuer(issuerAddress, logo);
        title();
        boxes({{"Name und Anschrift des Zuwendenden:", donor, Width}});
        amount();
        isMoney ? waiver() : giftInKind();
        exemptionNotice();
        statutes();
        confirmation();
        signature();
        liability();
    }

private:
    struct Box {
        QString caption;
        QString content;
        double width;
    };

    // With manual ticks every condition turns false: the boxes stay empty, and blanks filled on
    // the strength of a tick become lines to write on.
    bool ticks(bool condition) const { return condition && !manualTicks; }

    /// The value, or a line to write on.
    static QString blank(bool filled, const QString& value, int length = 16)
    {
        // An empty value gives the line even where `filled` is true, so a missing entry shows as a
        // gap to complete; `length` counts the underscores.
        return filled && !value.isEmpty() ? value : QString(length, '_');
    }

    /// `right` keeps the text off a frame on that side.
    void text(const QString& content, const print::Font& font = Text, double indent = 0, double right = 0)
    {
        // canvas.paragraph() returns the height it used, which moves the cursor below the text.
        // Both insets narrow the paragraph: an indent of 20 and a right inset of 5 leave Width -
        // 25.
        y += canvas.paragraph({Left + indent, y}, Width - indent - right, content, font);
    }

    void purpose(bool filled, double right = 0)
    {
        y += 2;
        text(blank(filled, receipt.Bemerkung, 70), filled ? Strong : Text, Indent, right);
        y += 2;
    }

    void tickAt(double x, bool ticked)
    {
        // Centres the box on one line of text: at a line height of 12, the box of 10 would start 1
        // below `y`. The cursor stays put, so that the text can follow beside the box.
        canvas.tickBox({x, y + (Text.lineHeight() - TickSize) / 2, TickSize, TickSize}, ticked);
    }

    void statement(bool ticked, const QString& sentence)
    {
        // The box has to be drawn before the sentence, since text() moves the cursor past it.
        y += Gap;
        tickAt(Left, ticked);
        text(sentence, Text, Indent);
    }

    /// Framed fields side by side, as high as the fullest.
    void boxes(const std::vector<Box>& fields, double leastHeight = mm(12))
    {
        // Content of more than 200 characters is set in the small font; exactly 200 still gets the
        // larger one.
        constexpr int LongText = 200;
        y += Gap;
        double height = leastHeight;
        double x = Left;
        // Two passes are needed: the first draws the texts and finds the greatest height, and just
        // then can the second draw all frames equally high.
        for (const Box& field : fields) {
            const double inner = field.width - 2 * Padding;
            const double contentTop = Padding + canvas.paragraph({x + Padding, y + 3}, inner, field.caption, Small);
            const double contentHeight = canvas.paragraph({x + Padding, y + contentTop + 2}, inner, field.content,
                                                          field.content.size() > LongText ? Small : Entry);
            // Heights count from `y`. A caption 9 high puts contentTop at 5 + 9 = 14; content 12
            // high then asks for 14 + 12 + 5 + 2 = 33, unless leastHeight or another field asks
            // for more.
            height = std::max(height, contentTop + contentHeight + Padding + 2);
            x += field.width;
        }
        x = Left;
        // std::exchange hands over the current left edge and steps `x` on to the next field.
        for (const Box& field : fields)
            canvas.frame({std::exchange(x, x + field.width), y, field.width, height});
        y += height;
    }

    void issuer(const AdresseDTO& address, const QImage& logo)
    {
        // Serves both as the logo's height and as the least height of the box, so the two match
        // while the address is short.
        constexpr double Height = mm(25);
        // Must come before boxes(), which moves the cursor. The added Gap is the one boxes() puts
        // above its frames, so logo and frame start at the same height.
        if (!logo.isNull())
            canvas.picture({Left + Width - LogoWidth, y + Gap, LogoWidth, Height}, logo);
        // The inner joins build the street and town lines, the outer one stacks them, so a blank
        // part leaves no empty line. Without a logo the box takes the full width.
        boxes({{"Aussteller (Bezeichnung und Anschrift der steuerbegünstigten Einrichtung)",
                joinFilled({receipt.VereinName, receipt.Vorsitzende,
                            joinFilled({address.STRASSE, address.HAUSENUMMER, address.HAUSENUMMER_ZUSATZ}),
                            joinFilled({address.PLZ, address.ORT})},
                           "\r"),
                logo.isNull() ? Width : Width - LogoWidth - Gap}},
              Height);
    }

    void title()
    {
        y += 2 * Gap;
        text(isMoney ? "Bestätigung über Geldzuwendungen / Mitgliedsbeitrag" : "Bestätigung über Sachzuwendungen",
             {13, true});
        y += 2;
        text(QString(isMoney ? "im" : "Im")
             + " Sinne des § 10b des Einkommensteuergesetzes an eine der in § 5 Abs. 1 Nr. 9 des "
               "Körperschaftsteuergesetzes bezeichneten Körperschaften, Personenvereinigungen oder Vermögensmassen");
    }

    void amount()
    {
        // The two outer fields are fixed and the amount in words gets the rest: 172 - 48 - 30 = 94
        // mm.
        constexpr double Figures = mm(48), Day = mm(30);
        // The figure is printed without its sign, so a negative Betrag of -50 appears as 50.
        boxes({{isMoney ? "Betrag der Zuwendung - in Ziffern -" : "Wert der Zuwendung - in Ziffern -",
                formatAmount(std::abs(receipt.Betrag)) + " €", Figures},
               {"- in Buchstaben -", wordsOf(receipt), Width - Figures - Day},
               {"Tag der Zuwendung", formatDate(receipt.Datum), Day}});
    }

    void waiver()
    {
        y += 2 * Gap;
        // Erstattung 0 ticks "Ja", 1 ticks "Nein", and another value leaves both empty. Neither
        // box nor caption moves the cursor, so the sentence drawn afterwards lands on the same
        // line.
        for (const auto& [x, caption, value] : {std::tuple{mm(112), "Ja", 0}, {mm(130), "Nein", 1}}) {
            tickAt(Left + x, ticks(receipt.Erstattung == value));
            canvas.text({Left + x + TickSize + Padding, y, mm(12), Text.lineHeight()}, caption, Text);
        }
        text("Es handelt sich um den Verzicht auf Erstattung von Aufwendungen");
        y += Gap;
    }

    void giftInKind()
    {
        boxes({{"Genaue Bezeichnung der Sachzuwendung mit Alter, Zustand, Kaufpreis usw.", receipt.SachBezeichnung,
                Width}});
        // Each of the four statements follows its own field, and just the value 1 ticks it. An
        // unticked statement is still printed, since the wording of the form has to be complete.
        statement(
            ticks(receipt.Entnahme1 == 1),
            "Die Sachzuwendung stammt nach den Angaben des Zuwendenden aus dem Betriebsvermögen. Die Zuwendung "
            "wurde nach dem Wert der Entnahme (ggt. mit dem niedrigeren gemeinen Wert) und nach der Umsatzsteuer, "
            "die auf die Entnahme entfällt,  bewertet.");
        statement(ticks(receipt.Entnahme2 == 1),
                  "Die Sachzuwendung stammt nach den Angaben des Zuwendenden aus dem Privatvermögen. ");
        statement(ticks(receipt.Entnahme3 == 1),
                  "Der Zuwendende hat trotz Aufforderung keine Angaben zur Herkunft der Sachzuwendung gemacht.  ");
        statement(ticks(receipt.Entnahme4 == 1),
                  "Geeignete Unterlagen, die zur Wertermittlung gedient haben, z.B. Rechnung, Gutachten, liegen vor.");
    }

    /// Fills in tax office, tax number and the date of its notice. The sentences say "Finanzamt" themselves, and the
    /// offices' own names mostly begin with it.
    QString withNotice(bool filled, const QString& sentence) const
    {
        // Compiled once and shared by all receipts. "Finanzamt Stuttgart" becomes "Stuttgart"; a
        // name without blank space after the word is left as it is.
        static const QRegularExpression officeWord(R"(^\s*Finanzamt\s+)", QRegularExpression::CaseInsensitiveOption);
        // Works on a copy, because remove() changes the string in place.
        const QString office = QString(receipt.Finanzamt).remove(officeWord);
        // Passing all three values in one call replaces the placeholders in a single pass, so a
        // "%1" inside a value is not replaced in turn. The sentence must contain %1, %2 and %3;
        // unfilled they become lines of 26, 16 and 12 underscores.
        return sentence.arg(blank(filled, office, 26), blank(filled, receipt.Steuernummer),
                            blank(filled, formatDate(receipt.FreistellungErstelltAm), 12));
    }

    void exemptionNotice()
    {
        // One tick decides over the box, the purpose and the data of the notice, so an unticked
        // statement carries no details.
        const bool ticked = ticks(receipt.Foerderung1 == 1);
        statement(ticked, "Wir sind wegen Förderung " + Purposes);
        purpose(ticked);
        const QString notice = withNotice(
            ticked, isMoney ? "nach dem Freistellungsbescheid bzw. nach der Anlage zum Körperschaftsteuerbescheid des "
                              "Finanzamtes %1 Steuernummer: %2 vom %3"
                            : "nach dem letzten uns zugegangenen Freistellungsbescheid bzw. nach der Anlage zum "
                              "Körperschaftsteuerbescheid des Finanzamtes %1 StNr %2 vom %3");
        // The period follows a rule of its own: it is left open on a money receipt that ticks the
        // statement on the statutes, and filled in otherwise if there is a value.
        text(
            notice + " für den letzten Veranlagungszeitraum "
                + blank(!isMoney || !ticks(receipt.Foerderung2 == 1), receipt.FreistellungGueltigtFor)
                + " nach § 5 Abs. 1 Nr. 9 des Körperschaftsteuergesetzes von der Körperschaftsteuer und nach § 3 Nr. 6 "
                  "des Gewerbesteuergesetzes von der Gewerbesteuer befreit. ",
            Text, Indent);
    }

    void statutes()
    {
        const bool ticked = ticks(receipt.Foerderung2 == 1);
        statement(ticked,
                  withNotice(ticked, "Die Einhaltung der satzungsmäßigen Voraussetzungen nach den §§ 51,59,60 und "
                                     "61 AO wurde vom Finanzamt %1 StNr %2 mit Bescheid vom %3 nach § 60a AO "
                                     "gesondert festgestellt."));
        text("Wir fördern nach unserer Satzung " + Purposes, Text, Indent);
        // A gift in kind names its purpose here even without the tick; a money receipt does so
        // just with it.
        purpose(ticked || !isMoney);
    }

    void confirmation()
    {
        y += Gap;
        // Remembered because the frame can be drawn only when the texts inside have shown how high
        // it must be. They take Padding on both sides to stay clear of it.
        const double top = y;
        y += Padding;
        text("Es wird bestätigt, dass die Zuwendung nur zur Förderung (Angabe des begünstigten "
                 + QString(isMoney ? "Zwecks" : "Zweckes") + " / der begünstigen Zwecke)",
             Text, Padding, Padding);
        // This purpose hangs on no tick and is therefore filled in with manual ticks as well; an
        // empty Bemerkung still gives a line.
        purpose(true, Padding);
        text("verwendet wird.", Text, Padding);
        y += Padding;
        canvas.frame({Left, top, Width, y - top});
        if (!isMoney)
            return;
        y += Gap;
        text(
            "Nur für steuerbegünstigte Einrichtungen, bei denen die Mitgliedsbeiträge steuerlich nicht abziehbar sind:",
            Strong);
        statement(ticks(receipt.Foerderung3 == 1),
                  "Es wird bestätigt, dass es sich nicht um einen Mitgliedsbeitrag handelt, dessen Abzug nach § 10b "
                  "Absatz 1 des Einkommensteuergesetzes ausgeschlossen ist.");
    }

    void signature()
    {
        // Leaves room above the line for writing place, date and signature by hand.
        y += mm(isMoney ? 24 : 15);
        canvas.line({Left, y}, {Left + Width, y});
        for (const auto& [x, caption] : {std::pair{0.0, "Ort"},
                                         {mm(48), "Datum"},
                                         {mm(84), "Unterschrift des Zuwendungsempfänger ( = Spendenempfänger)"}})
            canvas.text({Left + x, y + 2, Width - x, Small.lineHeight()}, caption, Small);
        // canvas.text() has not moved the cursor, so the row of captions is stepped over here.
        y += Small.lineHeight() + 2 * Gap;
    }

    void liability()
    {
        text("Hinweis:", {Small.points, true});
        text("Wer vorsätzlich oder grob fahrlässig eine unrichtige Zuwendungsbestätigung erstellt oder wer veranlasst, "
             "dass Zuwendungen nicht zu den in der Zuwendungsbestätigung angegebenen steuerbegünstigten Zwecken "
             "verwendet werden, haftet für die entgangene Steuer (§ 10b Abs. 4 EStG, § 9 Abs. 3 KStG, § 9 Nr. 5 "
             "GewStG). ",
             Small);
        y += Padding;
        text("Diese Bestätigung wird nicht als Nachweis für die steuerliche Berücksichtigung der Zuwendung anerkannt, "
             "wenn das Datum des Freistellungsbescheides länger als 5 Jahre bzw.das Datum der Feststellung der "
             "Einhaltung der satzungsmäßigen Voraussetzungen nach § 60a Abs. 1 AO länger als 3 Jahre seit Ausstellung "
             "des Bescheides zurückliegt (§ 63 Abs. 5 AO).",
             Small);
    }

    print::Canvas& canvas;
    const SpendQuittungDTO& receipt;
    const bool manualTicks;
    const bool isMoney;
    // Top edge of whatever is drawn next. It is not reset, so each receipt needs a new Sheet.
    double y = Top;
};

/// What the receipt confirms is what its booking shows.
std::optional<SpendQuittungDTO> printedReceipt(int aSpendID)
{
    // The constructor and confirmPrinting() both load through here, so the question to the user
    // and the print rest on the same figures. Empty if the club has no such receipt.
    const std::optional<SpendQuittungDTO> stored = SpendBO::getInstance().getSpendQuittung(QIRVerein->ID, aSpendID);
    if (!stored)
        return {};
    return asBooked(*stored);
}

} // namespace

TfdSpendQuittung::TfdSpendQuittung(int aSpendID, bool aHacken)
    : TfrmCustomDruckForm("Spendenquittung"), fHacken(aHacken)
{
    const std::optional<SpendQuittungDTO> stored = printedReceipt(aSpendID);
    if (!stored)
        throw Error("Die Spendenquittung wurde nicht gefunden.");
    receipt = *stored;
    if (const QString refusal = checkReceiptAmount(receipt); !refusal.isEmpty())
        throw Error(refusal);
    if (const QString missing = checkDonorAddress(QIRVerein->ID, receipt.SpenderID); !missing.isEmpty())
        throw Error(missing);
    // With manual ticks the missing entries come out as lines for the pen, so they do not stop the
    // print.
    if (const QString missing = checkExemptionFields(receipt); !missing.isEmpty() && !fHacken)
        throw Error(missing);

    // Narrowed to the one donor, so a single next() is enough; it must succeed before a Donor is
    // built from the cursor.
    sql::Cursor row = database().query(donorQuery(QIRVerein->ID, receipt.SpenderID));
    if (!row.next())
        throw Error("Der Spender dieser Spendenquittung wurde nicht gefunden.");
    const Donor donor(row);
    // An incomplete phone number is passed as an empty string, which joinFilled() drops together
    // with its comma.
    zuwendenden = joinFilled({joinFilled({donor.title, donor.name}), donor.street, donor.town,
                              donor.hasFullPhone ? "Tel. " + donor.phone : QString()},
                             ", ");
}

bool confirmPrinting(int aSpendID, bool aHacken)
{
    // Ticked by hand, the receipt states no notice of ours.
    const std::optional<SpendQuittungDTO> receipt = printedReceipt(aSpendID);
    // A receipt that is not found raises no question here and yields true; the form's constructor
    // is what reports it, by throwing.
    const QString stale = receipt && !aHacken ? staleNoticeWarning(*receipt) : QString();
    return stale.isEmpty() || askYesNo(stale + "\r\rWollen Sie die Spendenquittung trotzdem drucken?", mtWarning);
}

print::Document TfdSpendQuittung::GetDruckReport() const
{
    // A logo file that is missing or unreadable gives a null image, for which the issuer's box
    // widens.
    const QImage logo(ProgramPaths::clubLogo(QIRVerein->ID), "JPEG");
    // `*this` and the address are captured by copy, so the page can still be drawn when the form
    // is gone or another club is current.
    return {.pages = {[*this, logo, address = QIRVerein->Vorsetzende.Adresse](print::Canvas& canvas) {
                Sheet(canvas, receipt, fHacken).draw(address, logo, zuwendenden);
            }}};
}
