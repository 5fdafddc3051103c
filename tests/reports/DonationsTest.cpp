/*
 * Checks the donation receipts, the collective receipts and the donor list by the text of their
 * PDFs. Each test stores donors, gifts and sometimes bookings in a fresh club, builds the report
 * straight from the database and compares the text with all white space flattened. Several tests
 * rest on the link between a receipt and its booking, which decides what amount and date are
 * printed.
 */
#include "reports/centre/Catalogue.h"
#include "reports/donations/UD_Sammelspendenbescheinigung.h"
#include "reports/donations/UD_SpendQuittung.h"
#include "reports/donations/UD_Spendenliste.h"
#include "rules/BO_Buchung.h"
#include "support/ClubTest.h"
#include "support/Donors.h"
#include "support/Pdf.h"
#include "support/Ui.h"

namespace {

class DonationReports : public ClubTest {
protected:
    // Flattening line breaks and runs of blanks lets an expected text run across columns and
    // lines.
    static QString flatText(const TfrmCustomDruckForm& report, const QString& name = {})
    {
        return pdfText(report.GetDruckReport(), name).simplified();
    }

    /// 300,00 in money, booked as number 12, and 80,00 in kind.
    void storeTwoGifts() const
    {
        // The fixed ID 77 is what the receipt below refers to, and number 12 is what the lists
        // print in front of the date.
        BuchungBO::getInstance().insertBuchung(
            {.ID = 77, .BelegNr = 12, .Datum = {2013, 5, 15}, .Betrag = 300, .GKontoNr = 210, .VereinID = clubID});
        storeReceipt(adam, 300, [](SpendQuittungDTO& receipt) { receipt.BuchungID = 77; });
        // Has no BuchungID, so the lists show this gift without a number.
        storeReceipt(adam, 80, [](SpendQuittungDTO& receipt) { receipt.SpendArt = DonationInKind; });
    }

    const int adam = storeDonor("Ida", "Adam");
};

TEST_F(DonationReports, AReceiptFillsTheBlanksOfTheTickedStatementOnly)
{
    // Fragments that each occur in one statement of the form only, so finding one tells which
    // blanks were filled.
    const QString notice = "des Finanzamtes Grünwiesen-Süd St", statutes = "vom Finanzamt Grünwiesen-Süd StNr",
                  period = "2008 bis 2010";
    // Manual ticks leave the office blank in both statements, for the club to fill in by hand. The
    // period is missing in one case alone: money, by statutes, without manual ticks.
    const struct {
        DonationKind kind;
        bool byStatutes, manualTicks;
        QStringList printed;
    } cases[] = {
        {MoneyDonation, false, false, {notice, period}},
        {MoneyDonation, true, false, {statutes}},
        {MoneyDonation, true, true, {period}},
        {DonationInKind, false, false, {notice, period}},
        {DonationInKind, true, false, {statutes, period}},
        {DonationInKind, false, true, {period}},
    };
    // The office is named once, whether or not its name begins with the word that the sentence has already.
    for (const QString office : {"Grünwiesen-Süd", "Finanzamt Grünwiesen-Süd"})
        for (const auto& one : cases) {
            // The pointer difference is the index of the row, so a failure names its case.
            SCOPED_TRACE(QString("%1 %2").arg(&one - cases).arg(office).toStdString());
            const SpendQuittungDTO stored = storeReceipt(adam, 1250, [&](SpendQuittungDTO& receipt) {
                receipt.SpendArt = one.kind;
                // Exactly one of the two statements is ticked.
                receipt.Foerderung1 = !one.byStatutes;
                receipt.Foerderung2 = one.byStatutes;
                receipt.Finanzamt = office;
            });
            const QString text = flatText(TfdSpendQuittung(stored.ID, one.manualTicks));
            // Tests presence and absence alike: a blank not listed for the case must stay empty.
            for (const QString& blank : {notice, statutes, period})
                EXPECT_EQ(text.contains(blank), one.printed.contains(blank)) << blank;
            // Would match if an office stored with the word "Finanzamt" were put behind the same
            // word of the sentence.
            EXPECT_FALSE(text.contains(QRegularExpression("Finanzamt(es)? Finanzamt")));
            EXPECT_THAT(text, HasText(one.kind == MoneyDonation ? "über Geldzuwendungen" : "über Sachzuwendungen"));
            EXPECT_THAT(text, HasText("Ida Adam, Lindenweg 7, 99990 Grünwiesen "));
            EXPECT_THAT(text, HasText("1.250,00 € eintausendzweihundertfünfzig Euro 15.05.2013"));
        }
}

TEST_F(DonationReports, TheWholePurposeStandsInEachPlaceOfTheReceipt)
{
    changeStammdaten([](StammdatenDTO& data) { data.Vereinszweck = WholePurpose; });
    // The form for money names the purpose in two places, the one for gifts in kind in three.
    for (const auto& [kind, places, name] :
         {std::tuple{MoneyDonation, 2, "receipt-money"}, {DonationInKind, 3, "receipt-in-kind"}}) {
        const SpendQuittungDTO stored = storeReceipt(adam, 50, [kind](SpendQuittungDTO& receipt) {
            receipt.SpendArt = kind;
            receipt.SachBezeichnung = "Tornetz, 2 Jahre alt, neuwertig";
            receipt.Entnahme2 = 1;
        });
        // A purpose cut short in one place would lower the count.
        EXPECT_EQ(flatText(TfdSpendQuittung(stored.ID, false), name).count(WholePurpose), places) << name;
    }
}

TEST_F(DonationReports, TheFullestReceiptFitsItsPage)
{
    const SpendQuittungDTO stored = storeReceipt(adam, 80, [](SpendQuittungDTO& receipt) {
        receipt.SpendArt = DonationInKind;
        // Ten characters fifty times, so 500 for the amount in words; the names have 100 and the
        // description 60.
        receipt.Buchstaben = QString("achtzigWE ").repeated(50);
        receipt.VereinName = receipt.Vorsitzende = receipt.Finanzamt = QString("Mustermann").repeated(10);
        receipt.SachBezeichnung = QString("Tornetz, WM ").repeated(5);
        receipt.Bemerkung = WholePurpose;
        receipt.Entnahme2 = 1;
    });
    // This passage of the form must still come out when the fields before it are full.
    EXPECT_THAT(flatText(TfdSpendQuittung(stored.ID, false), "fullest-receipt"), HasText("(§ 63 Abs. 5 AO)."));
}

TEST_F(DonationReports, AnUnknownReceiptIsReported)
{
    // Building the report is enough to fail, so nothing has to be printed.
    EXPECT_THAT(failureOf([] { TfdSpendQuittung(4711, false); }), HasText("nicht gefunden"));
}

TEST_F(DonationReports, ACollectiveReceiptHoldsTheMoneyOfItsYearAndDonorsOfTheSameNameGetOneEach)
{
    storeTwoGifts();
    // Without a booking. Its Erstattung of 0 prints as "ja", while the other gifts show "nein".
    storeReceipt(adam, 25, [](SpendQuittungDTO& receipt) {
        receipt.Datum = {2013, 11, 3};
        receipt.Erstattung = 0;
    });
    storeReceipt(adam, 40, [](SpendQuittungDTO& receipt) { receipt.Datum = {2012, 12, 30}; });
    // A second donor record with the same name: receipts are grouped by donor, not by name, so it
    // gets a page of its own.
    storeReceipt(storeDonor("Ida", "Adam"), 10);
    // A donor who gave nothing of it gets no letter.
    storeDonor("Otto", "Ohnegabe");
    const QStringList pages = pdfPages(TfdSammelspendenbescheinigung({}).GetDruckReport(), "collective-receipt");
    // The first page adds 300,00 + 25,00 = 325,00. The gift without a booking number stands first
    // although its date is later.
    ASSERT_EQ(pages.size(), 2);
    // Neither the gift in kind of 80,00 nor the gift of the year before.
    EXPECT_THAT(pages[0].simplified(),
                HasText("von Aufwendungen (ja/nein) Betrag "
                        "03.11.2013 ja 25,00 € 12 15.05.2013 nein 300,00 € Gesamtspende 325,00 €"));
    EXPECT_THAT(pages[1].simplified(), HasText("Ida Adam, "));
    EXPECT_THAT(pages[1].simplified(), HasText("nein 10,00 € Gesamtspende 10,00 €"));
}

TEST_F(DonationReports, AReceiptAndTheCollectiveReceiptPrintWhatItsBookingShows)
{
    // As an older program stored them: changed in the donations menu, or left behind by a booking paid back.
    const struct {
        // The amount of the booking, which differs from the 500,00 on the stored receipt in both
        // cases.
        double booked;
        QString single, collective;
    } cases[] = {
        {250, "250,00 € zweihundertfünfzig Euro 15.05.2013", "12 15.05.2013 nein 250,00 € Gesamtspende 250,00 €"},
        {-250, "Der Betrag einer Zuwendungsbestätigung muss größer als 0 sein.",
         "Im Kalenderjahr 2013 sind keine Geldzuwendungen bestätigt"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.booked);
        BuchungBO::getInstance().insertBuchung({.ID = 77,
                                                .BelegNr = 12,
                                                .Datum = {2013, 5, 15},
                                                .Betrag = one.booked,
                                                .GKontoNr = 210,
                                                .VereinID = clubID});
        // Amount, date and words all contradict the booking, so the expected texts can only come
        // from the booking: 250,00 of 15 May, spelt out anew.
        const SpendQuittungDTO stored = storeReceipt(adam, 500, [](SpendQuittungDTO& receipt) {
            receipt.BuchungID = 77;
            receipt.Datum = {2013, 7, 1};
            receipt.Buchstaben = "fünfhundert Euro";
        });
        // An amount paid back makes the single receipt fail while it is built, whereas the
        // collective one prints that there is nothing to confirm.
        if (one.booked > 0)
            EXPECT_THAT(flatText(TfdSpendQuittung(stored.ID, false), "receipt-as-booked"), HasText(one.single));
        else
            EXPECT_EQ(failureOf([&] { TfdSpendQuittung(stored.ID, false); }), one.single);
        EXPECT_THAT(flatText(TfdSammelspendenbescheinigung(adam)), HasText(one.collective));
        // Both are removed again, because the next case stores its booking under the same ID 77.
        SpendBO::getInstance().deleteSpendQuittung(clubID, stored.ID);
        BuchungBO::getInstance().deleteBuchung(clubID, 77);
    }
}

TEST_F(DonationReports, ADonorWhoseAddressRecordIsLostKeepsHisGiftsInTheLists)
{
    const int lost = storeDonor("Nina", "Ohneadresse");
    // Deletes the address alone; the donor and the name remain, so the address after the comma
    // prints empty.
    VereinBO::getInstance().deleteAdresse(clubID, SpendBO::getInstance().getSpender(clubID, lost)->AdresseID);
    storeReceipt(lost, 35);
    const QStringList pages = pdfPages(TfdSammelspendenbescheinigung({}).GetDruckReport());
    ASSERT_EQ(pages.size(), 1);
    EXPECT_THAT(pages[0].simplified(), HasText("Nina Ohneadresse, "));
    EXPECT_THAT(pages[0].simplified(), HasText("15.05.2013 nein 35,00 € Gesamtspende 35,00 €"));
    // The donor list must keep the gift as well, and the amount in words with it.
    EXPECT_THAT(flatText(TfdSpendenliste()), HasText("Nina Ohneadresse 15.05.2013 Geldzuwendung Förderung des Sports "
                                                     "35,00 fünfunddreißig Euro"));
}

TEST_F(DonationReports, TheDonorListKeepsAnAddressThatLacksAPart)
{
    storeTwoGifts();
    // A donor of the same name without gifts. Unlike the collective receipt, the list names such a
    // donor too, at the end with no gift below.
    storeDonor("Ida", "Adam", "Ulmenweg");
    // Both gifts have the same date, and the one without a booking number comes first.
    EXPECT_THAT(flatText(TfdSpendenliste()), HasText("Ida Adam, Lindenweg 7, 99990 Grünwiesen "
                                                     "15.05.2013 Sachzuwendung Förderung des Sports 80,00 achtzig Euro "
                                                     "12 15.05.2013 Geldzuwendung Förderung des Sports 300,00 "
                                                     "dreihundert Euro "
                                                     "Ida Adam, Ulmenweg 7, 99990 Grünwiesen"));
}

TEST_F(DonationReports, TheMenuPrintsWhatWasChosenInItsDialogs)
{
    storeTwoGifts();
    storeReceipt(storeDonor("Zoe", "Zander"), 55);
    // Menu entry and the dialog that it opens.
    for (const auto& [entry, dialog] :
         {std::pair{"Spendenquittung", "frmSpendenliste"}, {"Sammelspendenbescheinigung", "frmSpenderSelector"}}) {
        expectWindow(dialog, [] {
            screenshot(currentWindow().objectName());
            // The last row is Zander, who sorts behind Adam.
            doubleClickRow(gridColumn(0).size() - 1);
        });
        // Calling make opens the dialog, so its handler has to be registered by then.
        const QString text = flatText(*FindReportMenuItem(entry, "Spenden")->make());
        EXPECT_THAT(text, HasText("55,00 €"));
        // Adam has gifts as well, so the absence of the name shows that the choice reached the
        // report.
        EXPECT_THAT(text, Not(HasText("Adam")));
    }
}

} // namespace
