/*
 * Builds one thank-you letter per donor, listing the money gifts of the club's register year with
 * their total, and paginates all letters into one document. The constructor loads the donors once
 * and cuts them down to the gifts that count, so GetDruckReport() just lays out what `donors`
 * holds. Year and club data both come from QIRVerein, which must therefore be set before the form
 * is constructed and still be set when the report is made.
 */
#include "reports/donations/UD_Sammelspendenbescheinigung.h"

#include "platform/print/Listing.h"
#include "rules/Donations.h"

namespace {

using print::mm;

constexpr QRectF TextArea{mm(25), mm(32), mm(160), mm(240)};
const print::Font Text{11};
// Depends on Text, so it must stay declared after it: constants of one file are initialised in the
// order they stand.
const double Gap = Text.lineHeight();

void addSignature(print::Listing& letter, const VereinDTO& club)
{
    letter.space(2 * Gap);
    letter.paragraph("Wir danken Ihnen für Ihre Unterstützung.");
    letter.space(Gap);
    letter.paragraph(joinFilled({club.VereinType.Bezeichnung, club.Name}), print::Font{Text.points, true});
    letter.paragraph(joinFilled({club.Vorsetzende.Adresse.ORT, formatDate(QDate::currentDate())}, ", "));
    letter.space(3 * Gap);
    // The callback captures nothing, so it stays valid after this function has returned.
    letter.add({Gap, [](print::Canvas& canvas, const QRectF& band) {
                    const QRectF line(band.left() + 3, band.top(), mm(80), band.height());
                    canvas.line(line.topLeft(), line.topRight());
                    canvas.text(line, "Unterschrift", {9});
                }});
}

void addLetter(print::Listing& letter, const Donor& donor, const VereinDTO& club)
{
    letter.paragraph(joinFilled({donor.title, donor.name}) + ", ");
    letter.space(Gap);
    letter.paragraph("für Ihre Spenden im abgelaufenen Kalenderjahr bedanken wir uns.\r"
                     "Sie haben unseren gemeinnützigen Bereich mit folgenden Spenden unterstützt.");
    letter.space(Gap);

    letter.paragraph(QString("Ihre Spenden im Kalenderjahr %1").arg(club.RegisterJahr), print::Font{Text.points, true});
    letter.space(4);
    // As the official attachment to a collective receipt lists them.
    letter.table({{"Beleg", 52},
                  {"Datum der\rZuwendung", 90, Qt::AlignRight},
                  {"Verzicht auf die Erstattung\rvon Aufwendungen (ja/nein)", 0, Qt::AlignHCenter},
                  {"Betrag", 110, Qt::AlignRight}});
    // Erstattung 0 marks a waiver, the same coding as in the single receipt; any other value
    // prints "nein".
    for (const Donor::Gift& gift : donor.gifts)
        letter.row({gift.belegNr, formatDate(gift.Datum), gift.Erstattung == 0 ? "ja" : "nein",
                    formatAmount(gift.Betrag) + " €"});
    letter.together([&] {
        // The caption spans the first three of the four columns, which puts the sum under
        // "Betrag".
        letter.row({{"Gesamtspende", 3}, formatAmount(sumOf(donor.gifts, &Donor::Gift::Betrag)) + " €"},
                   print::RowStyle::Total);
        addSignature(letter, club);
    });
}

/// A collective receipt confirms money and fees only, and only of its calendar year; a gift in kind has a receipt of
/// its own, and what its booking no longer shows as given is no gift. A donor who gave none of it gets no letter.
std::vector<Donor> ofCalendarYear(std::vector<Donor> donors, int year)
{
    // Gifts go first, because the donor test below asks whether any are left. For 2023, a donor
    // with one money gift of 2022 and one gift in kind of 2023 loses both and then drops out.
    for (Donor& donor : donors)
        std::erase_if(donor.gifts, [year](const Donor::Gift& gift) {
            // checkReceiptAmount() returns the text of a refusal, so a text that is not empty
            // removes the gift; the same check stops the single receipt.
            return gift.SpendArt != MoneyDonation || gift.Datum.year() != year || !checkReceiptAmount(gift).isEmpty();
        });
    std::erase_if(donors, [](const Donor& donor) { return donor.gifts.empty(); });
    return donors;
}

} // namespace

TfdSammelspendenbescheinigung::TfdSammelspendenbescheinigung(std::optional<int> pSpenderID)
    : TfrmCustomDruckForm("Sammelspendenbescheinigung"),
      donors(ofCalendarYear(donorsWithGifts(pSpenderID), QIRVerein->RegisterJahr))
{
}

print::Document TfdSammelspendenbescheinigung::GetDruckReport() const
{
    print::Listing letters(TextArea.width(), Text.points);
    for (const Donor& donor : donors) {
        // Comparing addresses finds the first donor, which works because the loop variable is a
        // reference. Breaking before each later letter leaves no blank page at either end.
        if (&donor != &donors.front())
            letters.pageBreak();
        addLetter(letters, donor, *QIRVerein);
    }
    // The loop has added nothing in this case; the sentence tells the user why there is no letter.
    if (donors.empty())
        letters.paragraph(QString("Im Kalenderjahr %1 sind keine Geldzuwendungen bestätigt, für die eine "
                                  "Sammelbestätigung erstellt werden kann.")
                              .arg(QIRVerein->RegisterJahr));
    // The listing is moved from here, so nothing may be added to it afterwards.
    return {.pages = std::move(letters).paginate(TextArea, TextArea, [](auto&&...) {})};
}
