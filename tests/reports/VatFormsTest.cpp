// The printed VAT forms, read back from their PDF, and the way to them.

#include "elster/XDBA_USTVoranmeldung.h"
#include "elster/bindings/XDB_Elster.h"
#include "forms/Navigator.h"
#include "reports/vat/UD_Sondervorauszahlung.h"
#include "reports/vat/UD_USteuerVoranmeldung.h"
#include "reports/vat/VatEntries.h"
#include "support/ClubTest.h"
#include "support/FilingClub.h"
#include "support/Pdf.h"
#include "support/Ui.h"
#include "support/VatBookings.h"

namespace {

using VatForms = ClubTest;

// Gives the text of the printed return for one month of 2013. Tests that book into different
// months can therefore read their returns apart from each other.
QString printedReturn(int month, const QString& name = {})
{
    return pdfText(TfdUSteuerVoranmeldung(true, ComputeZeitraum(2013, ZeitType::Month, month)).GetDruckReport(), name);
}

// The line break after each expected end makes the match strict: a further digit or another column
// behind the value fails, which a plain search for the text would let through.
void expectLineEnds(const QString& text, const QStringList& ends)
{
    for (const QString& end : ends)
        EXPECT_THAT(text, HasText(end + '\n'));
}

TEST_F(VatForms, ThePreReturnCutsItsBasesToWholeEurosAndCarriesItsTotals)
{
    bookMarch();
    const QString text = printedReturn(3, "vat-return");
    // The taxes 190,00, 7,00 and 95,00 add up to 292,00. The input taxes 38,00 and 95,00 come off,
    // which leaves 159,00 to pay.
    expectLineEnds(text, {" 48 1.234", " 81 1.000 190,00", " 86 100 7,00", " 89 500 95,00", " 35 36", "Zeile 45 292,00",
                          "Zeile 43 292,00", "Umsatzsteuer 292,00", " 66 38,00", " 61 95,00", "Betrag 159,00",
                          " 83 159,00", "198/113/10010 1"});
    EXPECT_EQ(text.count("Kein amtlicher Vordruck"), 2);
}

TEST_F(VatForms, EachBaseIsPrintedAsTheDocumentSendsIt)
{
    makeReadyToFile(*QIRVerein);
    struct Case {
        VatBooking booking;
        int kz;
        const char *printed, *sent;
    };
    // Whole euros, the cents cut off towards zero; the taxes keep theirs. At a fixed rate the base is worked back from
    // the tax: 190,10 / 19 % is 1000,53, 7,06 / 7 % is 100,86.
    const Case cases[] = {
        {{922, 1234.99}, 48, "1.234", "1234"},
        {{922, 1234.5}, 48, "1.234", "1234"},
        {{922, -1234.99}, 48, "-1.234", "-1234"},
        {{910, 1190.63, 19, 190.1}, 81, "1.000 190,10", "1000"},
        {{911, 107.92, 7, 7.06}, 86, "100 7,06", "100"},
        {{912, -500.5}, 91, "500", "500"},
        {{913, -99.5, 19, 18.91, -99.5, 18.91}, 89, "99 18,91", "99"},
        // No whole euro is left of 0,53, but its tax is owed: the row stays, or the paper's sums would not add up.
        {{910, 0.63, 19, 0.1}, 81, "0 0,10", "0"},
    };
    // Each case books into a month of its own, January to August, so that no return adds up the
    // amounts of two cases.
    int month = 0;
    for (const auto& [booking, kz, printed, sent] : cases) {
        const Zeitraum period = ComputeZeitraum(2013, ZeitType::Month, ++month);
        bookVat(period.begin, {booking});
        EXPECT_THAT(printedReturn(month), HasText(QString(" %1 %2\n").arg(kz).arg(printed))) << kz;
        const QByteArray document = USTVoranmeldungXDBA::newUStVoranmeldung(period, false, Testmerker::Real);
        EXPECT_THAT(QString(document), HasText(QString("<Kz%1>%2</Kz%1>").arg(kz).arg(sent))) << kz;
    }
}

TEST_F(VatForms, ThePreReturnKeepsSmallAmountsAndTheirSigns)
{
    bookVat({2013, 4, 1},
            {{912, -500.4}, {930, -3.13, 19, -0.5}, {944, -0.6, 19, 0, -0.6, 0.11}, {940, -300, 100, -300}});
    // April owes 0,11 and deducts 0,50, which gives -0,39. The base of -0,60 is cut to 0, yet its
    // tax is printed. The -300,00 on 940 leaves row 39 empty here and appears only in the December
    // return.
    expectLineEnds(printedReturn(4), {" 91 500", " 46 0 47 0,11", " 66 0,50", " 39", " 83 -0,39"});
    expectLineEnds(printedReturn(12), {" 39 300,00", " 83 -300,00"});
}

TEST_F(VatForms, ThePrepaymentIsPrintedAsSavedAndTheExtensionWithoutIt)
{
    SondervorauszahlungXDBA{.kzX = 13580.16, .kz38 = 1234.56, .kz29 = true}.newSondervorauszahlung({}, false);
    // Here the amounts are rounded to whole euros and not cut: 1234,56 becomes 1235. Row 29 shows
    // the flag as 1, and rows 10 and 26 end without a value.
    expectLineEnds(pdfText(savedPrepayment()->GetDruckReport(), "vat-prepayment"),
                   {" 10", " 13580", " 38 1235", " 29 1", " 26", "198/113/10010"});
    expectLineEnds(pdfText(TfdDauerfristverlaengerung().GetDruckReport()), {" 0", " 38", " 29"});
}

TEST_F(VatForms, ThePeriodDialogLeadsToThePrintOrToElster)
{
    const Zeitraum third{ZeitType::Quarter, 3, {2013, 7, 1}, {2013, 9, 30}};
    // The steps for the dialog are set up before chooseVatReturn is called, since that call opens
    // the dialog and returns only with its answer.
    const auto answer = [](const char* button) {
        expectWindow("frmVormeldungZeitAuswaehlen", [=] {
            choose("listZeit", "3. Quartal");
            click("chkBerichtigt");
            screenshot("vat-period");
            click(button);
        });
    };
    answer("btnOK");
    const Report report = chooseVatReturn(ZeitType::Quarter);
    EXPECT_EQ(dynamic_cast<TfdUSteuerVoranmeldung&>(*report).zeitraum, third);

    std::optional<std::pair<Zeitraum, bool>> printed;
    navigator.showVatReturn = [&](const Zeitraum& period, bool berichtigt) { printed = {period, berichtigt}; };
    answer("btnElster");
    expectWindow("frmElsterUStVoranmeldung", [] { click("btnDrucken"); });
    // By way of ELSTER no report comes back. The print request goes through
    // navigator.showVatReturn instead, and it must carry the chosen quarter and the tick for a
    // corrected return.
    EXPECT_FALSE(chooseVatReturn(ZeitType::Quarter));
    EXPECT_EQ(printed, std::pair(third, true));
}

} // namespace
