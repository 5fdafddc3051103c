#include "elster/VatReturn.h"
#include "reports/inventory/UD_Inventar.h"
#include "reports/journals/JournalBookings.h"
#include "reports/journals/UD_FKontoJournal.h"
#include "reports/journals/UD_Kostenverteilung.h"
#include "reports/journals/UD_NichtabzugsfaehigVorsteuer.h"
#include "reports/journals/UD_SKontoJournal.h"
#include "reports/journals/UD_SteuerfreiUmsaetze.h"
#include "reports/journals/UD_UKontoJournal.h"
#include "reports/journals/UD_VKontoJournal.h"
#include "reports/journals/U_KontenZeitAuswahlen.h"
#include "reports/statements/UD_GVRrechnung.h"
#include "reports/statements/UD_GewinnErmittlung.h"
#include "reports/statements/UD_Jahresabschluss.h"
#include "reports/statements/UD_Kostenzusammenstellung.h"
#include "reports/statements/UD_Vermoegensaufstellung.h"
#include "rules/ChartRules.h"
#include "rules/booking/Entered.h"
#include "rules/booking/Posting.h"
#include "rules/booking/Proposals.h"
#include "rules/booking/Split.h"
#include "rules/booking/TaxAccounts.h"
#include "support/ClubTest.h"
#include "support/Declared.h"
#include "support/Pdf.h"
#include "support/Ui.h"
#include "support/VatCases.h"

#include <valarray>

namespace {

using testing::AllOf;
using testing::Not;

class ReportsOnTheSample : public SampleClubTest {};

TEST_F(ReportsOnTheSample, AgreeOnEachSphere)
{
    const TfdJahresabschluss annual;
    const TfdGewinnErmittlung taxed;
    const TfdKostenzusammenstellung compilation;
    const AccountSplit journal = TfdSKontoJournal(-1, false).totals.value();
    const AccountSplit distribution = totalOf(TfdKostenverteilung().accounts);
    const TfdInventar inventory;
    for (std::size_t i = 0; i < Spheres.size(); ++i) {
        SCOPED_TRACE(Spheres[i].name);
        const SphereResult& expected = annual.spheres[i];
        EXPECT_THAT((std::array{taxed.spheres[i].EINNAHME, compilation.spheres[i].income(), journal.einnahme[i],
                                distribution.einnahme[i]}),
                    testing::Each(expected.EINNAHME));
        EXPECT_THAT((std::array{taxed.spheres[i].AUSGABE, compilation.spheres[i].expenses(), journal.ausgabe[i],
                                distribution.ausgabe[i]}),
                    testing::Each(expected.AUSGABE));
        EXPECT_THAT((std::array{taxed.spheres[i].ABSCHREIBUNG, inventory.bySphere[i]}),
                    testing::Each(expected.ABSCHREIBUNG));
    }
}

TEST_F(ReportsOnTheSample, MonthsAddUpToTheYear)
{
    const auto totals = [](ZeitType kind, int number) {
        const Period period = ComputeZeitraum(2012, kind, number);
        const auto accounts = TfdGVRrechnung(kind, period).accounts;
        const auto vat = TfdUKontoJournal(0, kind, period).statement.value().accounts;
        return std::valarray<std::int64_t>{
            toCents(sumOf(accounts, &TfdGVRrechnung::Account::einnahme)),
            toCents(sumOf(accounts, &TfdGVRrechnung::Account::ausgabe)),
            toCents(sumOf(vat, [](const auto& account) { return sumOf(account.second.steuer, std::identity()); })),
            toCents(sumOf(TfdVKontoJournal(0, kind, period).bookings, &BuchungDTO::SBetrag)),
            toCents(sumOf(TfdFKontoJournal(0, kind, period).accounts, &TfdFKontoJournal::Account::saldo))};
    };
    const auto year = totals(ZeitType::Year, 1);
    std::valarray<std::int64_t> months(year.size());
    for (int month = 1; month <= 12; ++month)
        months += totals(ZeitType::Month, month);
    for (std::size_t i = 0; i < year.size(); ++i)
        EXPECT_EQ(months[i], year[i]) << i;

    const auto spheres = TfdJahresabschluss().spheres;
    EXPECT_EQ(year[0], toCents(sumOf(spheres, &SphereResult::EINNAHME)));
    EXPECT_EQ(year[1], toCents(sumOf(spheres, &SphereResult::AUSGABE)));
}

TEST_F(ReportsOnTheSample, TheCashBookLeadsFromTheOpeningToTheClosingAssets)
{
    const TfdVermoegensaufstellung assets;
    ASSERT_GE(assets.accounts.size(), 3);
    for (const auto& account : assets.accounts) {
        const auto journal = TfdFKontoJournal(account.nummer, ZeitType::Year, clubYear()).accounts.at(0);
        EXPECT_EQ(journal.vortrag, account.beginn) << account.nummer;
        EXPECT_EQ(journal.saldo(), account.ende) << account.nummer;
    }
}

TEST_F(ReportsOnTheSample, TheCostDistributionKeepsAnAccountOnOnePage)
{
    const QStringList pages = pdfPages(TfdKostenverteilung().GetDruckReport());
    ASSERT_GT(pages.size(), 1);
    for (const QString& page : pages)
        EXPECT_EQ(page.count("Zweckbetriebsbereich"), page.count("\nVorsteuer") + page.count("\n Vorsteuer")) << page;
}

class Journals : public ClubTest {
protected:
    /// Shares are I, V, Z, W; the tax of Z counts.
    void book(double amount, int counter, int taxAccount, double rate, const Shares& shares, int isInfo = 0)
    {
        BuchungDTO booking{.ID = ++count,
                           .BelegNr = count,
                           .Datum = {2013, 3, count},
                           .Betrag = amount,
                           .GKontoNr = counter,
                           .FKontoNr = 100,
                           .SKontoNR = taxAccount,
                           .SProzent = rate,
                           .ISIAbzugfaehig = deductibleInI,
                           .ISZAbzugfaehig = 1,
                           .VereinID = clubID,
                           .IsInfo = isInfo,
                           .IsPauschal = flatRate};
        for (const Sphere& sphere : Spheres)
            booking.*sphere.share = shares[sphere.index()];
        berechnen(booking);
        BuchungBO::getInstance().insertBuchung(booking);
    }
    static QString printed(const TfrmCustomDruckForm& report) { return pdfText(report.GetDruckReport()); }

    static constexpr Shares W{0, 0, 0, 100}, Mixed{30, 10, 40, 20};
    int count = 0;
    int flatRate = 0;
    int deductibleInI = 0;
};

TEST_F(Journals, OutputVatIsSortedByRate)
{
    book(119, 500, 910, 19, W);
    book(107, 280, 911, 7, {0, 0, 100, 0});
    book(116, 500, 909, 16, W);
    book(1190, 881, 910, 19, Mixed);
    book(500, 500, 953, 19, W);
    book(238, 500, 910, 19, W, 1);
    EXPECT_THAT(printed(TfdUKontoJournal(0, ZeitType::Year, clubYear())),
                AllOf(HasText("Summe Umsätze 19 % Konto 910 833,00 133,00"),
                      HasText("Summe Umsatzsteuer andere % 116,00 100,00 16,00"),
                      HasText("Gesamtsumme Umsatzsteuer 1.056,00 900,00 156,00"), HasText("Nr.2 USTG 500,00")));
    EXPECT_THAT(printed(TfdUKontoJournal(911, ZeitType::Year, clubYear())),
                AllOf(HasText("107,00 0,00 7,00 0,00"), Not(HasText("Gesamtsumme"))));
    // Turnover on 953 carries no VAT: W has 19 + 16 + 38.
    EXPECT_EQ(TfdSKontoJournal(-1, false).totals->uSteuer.back(), 73);
    const PrintedSplit untaxed(TfdSKontoJournal(500, true).bookings.back());
    EXPECT_EQ(untaxed.parts.back().tax + ' ' + untaxed.rightAmount, "0,00 0,00");
}

TEST_F(Journals, OutputVatOnAPurchaseCountsItsBaseAndTheWholeTaxOwed)
{
    // Of the mixed shares the tax of Z and W counts; the club owes all of it all the same.
    book(119, 500, 910, 19, W);
    book(-100, 610, 913, 19, Mixed);
    book(-200, 610, 944, 19, Mixed);
    const QString journal = printed(TfdUKontoJournal(0, ZeitType::Year, clubYear()));
    EXPECT_THAT(journal, AllOf(HasText("Summe Umsätze 19 % Konto 913 119,00 19,00"),
                               HasText("Summe Umsätze 7 % und andere 0,00 238,00 0,00 38,00"),
                               HasText("Summe Umsatzsteuer 19% 238,00 200,00 38,00"),
                               HasText("Summe Umsatzsteuer andere % 238,00 200,00 38,00"),
                               HasText("Gesamtsumme Umsatzsteuer 476,00 400,00 76,00"), Not(HasText("-100,00")),
                               Not(HasText("-200,00"))));
    // Tax-free turnover is declared whole, also from V, whose VAT does not count.
    book(500, 262, 922, 0, {0, 100, 0, 0});
    EXPECT_EQ(computeVatReturn(clubID, ComputeZeitraum(2013, ZeitType::Month, 3)).row(48).base, 500);
    EXPECT_THAT(printed(TfdUKontoJournal(0, ZeitType::Year, clubYear())),
                AllOf(HasText("Summe Umsätze 7 % und andere 0,00 500,00 0,00 0,00"),
                      HasText("Summe Umsatzsteuer andere % 738,00 700,00 38,00")));

    // In the ledger the tax of I and V is lost, that of Z and W deducted.
    const auto bookings = TfdSKontoJournal(610, true).bookings;
    for (const auto& [at, lost, deducted] : {std::tuple{0, "+7,60", "+11,40"}, {1, "-15,20", "-22,80"}}) {
        const PrintedSplit split(bookings.at(at));
        EXPECT_EQ(split.leftAmount + ' ' + split.rightAmount, QString(lost) + ' ' + deducted) << at;
    }
}

TEST_F(Journals, ASaleOnTheFlatRateAccountShowsItsVatByRate)
{
    book(119, 500, 935, 19, W);
    book(107, 500, 935, 7, W);
    book(-119, 610, 935, 19, W);
    EXPECT_THAT(printed(TfdUKontoJournal(0, ZeitType::Year, clubYear())),
                AllOf(HasText("Summe Umsätze 19 % Konto 935 119,00 19,00"),
                      HasText("Summe Umsätze 7 % und andere 107,00 0,00 7,00 0,00"),
                      HasText("Gesamtsumme Umsatzsteuer 226,00 200,00 26,00"), Not(HasText("-119,00"))));
}

TEST_F(Journals, InputVatIsDeductibleOnlyInTaxedSpheres)
{
    book(-1190, 610, 930, 19, Mixed);
    book(-119, 240, 939, 19, {100, 0, 0, 0});
    book(-300, 675, 940, 100, W);
    book(-100, 610, 913, 19, Mixed);
    database().execute("UPDATE BUCHUNG SET IS_I_ABZUGFAEHIG = NULL, IS_V_ABZUGFAEHIG = NULL");
    EXPECT_THAT(printed(TfdVKontoJournal(0, ZeitType::Year, clubYear())),
                AllOf(HasText("19,00 114,00 60,00 76,00 40,00"), HasText("Summe 1.190,00 114,00 76,00"),
                      HasText("Summen Konto 940 300,00 300,00 0,00"), HasText("Dauerfristverlängerung: 300,00")));
    EXPECT_THAT(
        printed(TfdVKontoJournal(940, ZeitType::Year, clubYear())),
        AllOf(HasText("300,00 100 / 675 100,00 300,00 100,00"), HasText("Summen Konto 940 300,00 300,00 0,00")));

    EXPECT_THAT(printed(TfdNichtabzugsfaehigVorsteuer()), HasText("Summen 1.409,00 102,60"));

    const PrintedSplit split(TfdSKontoJournal(610, true).bookings.at(0));
    EXPECT_EQ(split.leftAmount + ' ' + split.rightAmount, "-76,00 -114,00");
    EXPECT_EQ(split.parts[1].marker + split.parts[2].marker, "*");
}

TEST_F(Journals, TheStatementNamesTheAdjustmentOfInputVatAsTheChartDoes)
{
    // 50,00 of input VAT deducted afterwards under § 15a UStG, wholly in W: Kz 64.
    book(-50, 610, 933, 100, W);
    EXPECT_EQ(computeVatReturn(clubID, ComputeZeitraum(2013, ZeitType::Month, 3)).row(64).tax, 50);
    EXPECT_THAT(
        pdfText(TfdVKontoJournal(0, ZeitType::Year, clubYear()).GetDruckReport(), "input-vat-statement"),
        AllOf(HasText("933 Vorsteuerberichtigung § 15a UStG (Kz 64) 50,00 50,00 0,00"), Not(HasText("innergem"))));
}

TEST_F(Journals, TheInputVatOfTheIdealSphereIsDeductedWhereTheBookingCountsIt)
{
    deductibleInI = 1;
    book(-1190, 610, 930, 19, {100, 0, 0, 0});
    const VatReturn figures = computeVatReturn(clubID, ComputeZeitraum(2013, ZeitType::Month, 3));
    EXPECT_EQ(figures.row(66).tax, 190);
    const PrintedSplit split(TfdSKontoJournal(610, true).bookings.at(0));
    EXPECT_EQ(split.leftAmount + ' ' + split.rightAmount, "0,00 -190,00");
    EXPECT_THAT(printed(TfdVKontoJournal(0, ZeitType::Year, clubYear())), HasText("Summe 1.190,00 190,00 0,00"));
}

TEST_F(Journals, UnderTheFlatRateNoInputVatIsDeducted)
{
    flatRate = 1;
    // Input VAT of 57,00 + 19,00 + 76,00 + 38,00, 9,50 of it given back, and 19,00 owed on a purchase within the EU.
    book(-1190, 610, 930, 19, Mixed);
    book(59.5, 360, 930, 19, {0, 0, 100, 0});
    book(-100, 610, 913, 19, W);
    const VatReturn figures = computeVatReturn(clubID, ComputeZeitraum(2013, ZeitType::Month, 3));
    EXPECT_EQ(std::tuple(figures.row(66).tax, figures.row(61).tax, figures.row(89).tax), std::tuple(0, 0, 19));
    EXPECT_THAT(printed(TfdVKontoJournal(0, ZeitType::Year, clubYear())),
                AllOf(HasText("-59,50 100 / 360 19,00 0,00 0,00 -9,50 100,00"), HasText("Summe 1.130,50 0,00 180,50")));
    EXPECT_THAT(printed(TfdNichtabzugsfaehigVorsteuer()), HasText("Summen 1.230,50 199,50"));
    const PrintedSplit split(TfdSKontoJournal(610, true).bookings.at(0));
    EXPECT_EQ(split.leftAmount + ' ' + split.rightAmount, "-190,00 0,00");
}

TEST_F(Journals, MoneyBackForAnExpenseLowersTheInputVatAndIsNoTurnover)
{
    book(-119, 360, 930, 19, {0, 0, 100, 0});
    book(59.5, 360, 930, 19, {0, 0, 100, 0});
    book(23.8, 240, 930, 19, {100, 0, 0, 0});
    book(80, 500, 925, 0, W);
    // As the return counts it: 19,00 claimed, 9,50 of it given back.
    EXPECT_EQ(computeVatReturn(clubID, ComputeZeitraum(2013, ZeitType::Month, 3)).row(66).tax, 9.5);
    // Money back shows with a minus in every column that its sum subtracts it from: 23,80 × 19 / 119 = 3,80 lost.
    EXPECT_THAT(printed(TfdVKontoJournal(0, ZeitType::Year, clubYear())),
                AllOf(HasText("-59,50 100 / 360 19,00 -9,50"), HasText("-23,80 100 / 240 19,00 0,00 0,00 -3,80 100,00"),
                      HasText("Summe 35,70 9,50 -3,80")));
    EXPECT_THAT(printed(TfdSteuerfreiUmsaetze()), HasText("Summe 80,00"));
    // The ledger shows the money back as input VAT given back, not as a sale.
    const PrintedSplit back(TfdSKontoJournal(360, true).bookings.at(1));
    EXPECT_EQ(std::tuple(back.taxName, back.leftLabel, back.leftAmount, back.rightAmount, back.parts[2].marker),
              std::tuple(QString("Vorsteuer"), QString("* nicht abzf."), QString("0,00"), QString("+9,50"), QString()));
    // 80,00 - 30,00; and 119,00 - 59,50 with 19,00 - 9,50 lost.
    book(-30, 500, 925, 0, W);
    book(-119, 240, 939, 19, {100, 0, 0, 0});
    book(59.5, 240, 939, 19, {100, 0, 0, 0});
    EXPECT_THAT(printed(TfdSteuerfreiUmsaetze()), AllOf(HasText("-30,00 100 / 500"), HasText("Summe 50,00")));
    EXPECT_THAT(printed(TfdNichtabzugsfaehigVorsteuer()),
                AllOf(HasText("-59,50 100 / 240 19,00 -9,50 100,00"), HasText("-23,80 100 / 240 19,00 -3,80 100,00"),
                      HasText("Summen 35,70 5,70")));
}

TEST_F(Journals, ASaleOnTheFlatRateAccountAndMoneyPaidBackOnItCarryNoInputVat)
{
    // Half in I, whose VAT does not count. Beside them 19,00 of input VAT, lost under the flat rate.
    for (const auto& [flat, inputVat, lost] : {std::tuple{0, "Summe 119,00 19,00 0,00", "Summen 0,00 0,00"},
                                               {1, "Summe 119,00 0,00 19,00", "Summen 119,00 19,00"}}) {
        SCOPED_TRACE(flat);
        flatRate = flat;
        database().execute("DELETE FROM BUCHUNG");
        book(214, 881, 935, 7, {50, 0, 0, 50});
        book(-107, 881, 935, 7, {50, 0, 0, 50});
        book(-119, 560, 930, 19, W);
        EXPECT_THAT(printed(TfdVKontoJournal(0, ZeitType::Year, clubYear())),
                    AllOf(HasText(inputVat), Not(HasText("/ 881"))));
        EXPECT_THAT(printed(TfdNichtabzugsfaehigVorsteuer()), AllOf(HasText(lost), Not(HasText("/ 881"))));
    }
}

TEST_F(Journals, TheLedgerShowsASalePaidBackAsLessTurnover)
{
    book(-119, 500, 910, 19, W);
    const PrintedSplit split(TfdSKontoJournal(500, true).bookings.at(0));
    EXPECT_EQ(std::tuple(split.taxName, split.leftLabel, split.leftAmount, split.rightAmount),
              std::tuple(QString("Umsatzsteuer"), QString("BMG"), QString("-100,00"), QString("-19,00")));
    // Booked with output VAT on an expense account, money coming in is a sale, as the return declares it.
    book(119, 610, 910, 19, W);
    const PrintedSplit sold(TfdSKontoJournal(610, true).bookings.at(0));
    EXPECT_EQ(std::tuple(sold.taxName, sold.leftAmount, sold.rightAmount),
              std::tuple(QString("Umsatzsteuer"), QString("+100,00"), QString("+19,00")));
    EXPECT_EQ(computeVatReturn(clubID, ComputeZeitraum(2013, ZeitType::Month, 3)).row(81).base, 0);
}

TEST_F(Journals, TaxFreeTurnoverCountsTheUntaxedParts)
{
    book(80, 500, 925, 0, W);
    book(1190, 881, 910, 19, Mixed);
    book(119, 500, 910, 19, W);
    book(50, 200, 925, 0, {100, 0, 0, 0}, 1);
    EXPECT_THAT(printed(TfdSteuerfreiUmsaetze()), HasText("Summe 556,00"));
}

TEST_F(Journals, TaxFreeTurnoverCountsTheUntaxedPartsOfMoneyPaidBackOnASale)
{
    // Half in I, whose VAT does not count: 107,00 - 53,50 of 935 and 595,00 - 59,50 of 910. A purchase and money back
    // on it are no turnover.
    const Shares halfInI{50, 0, 0, 50};
    for (const int flat : {0, 1}) {
        SCOPED_TRACE(flat);
        flatRate = flat;
        database().execute("DELETE FROM BUCHUNG");
        book(214, 881, 935, 7, halfInI);
        book(-107, 881, 935, 7, halfInI);
        book(1190, 881, 910, 19, halfInI);
        book(-119, 881, 910, 19, halfInI);
        book(-119, 560, 930, 19, halfInI);
        book(59.5, 560, 930, 19, halfInI);
        EXPECT_THAT(printed(TfdSteuerfreiUmsaetze()),
                    AllOf(HasText("-53,50 100 / 881 50,00 935"), HasText("-59,50 100 / 881 50,00 910"),
                          Not(HasText("/ 560")), HasText("Summe 589,00")));
    }
}

TEST_F(Journals, MoneyBackForAnExpenseWithoutInputVatIsNoTaxFreeTurnover)
{
    // 59,50 back for a purchase in I, whose VAT does not count: under the flat rate it carries no input VAT, and an
    // expense of no VAT carries none either. Only the 80,00 on 925 are turnover.
    for (const auto& [flat, taxAccount] : {std::pair{1, 0}, {0, 0}, {0, 930}}) {
        SCOPED_TRACE(testing::Message() << flat << ' ' << taxAccount);
        flatRate = flat;
        database().execute("DELETE FROM BUCHUNG");
        book(80, 500, 925, 0, W);
        book(-119, 240, taxAccount, taxAccount == 0 ? 0 : 19, {100, 0, 0, 0});
        book(59.5, 240, taxAccount, taxAccount == 0 ? 0 : 19, {100, 0, 0, 0});
        EXPECT_THAT(printed(TfdSteuerfreiUmsaetze()), AllOf(HasText("Summe 80,00"), Not(HasText("/ 240"))));
    }
}

TEST_F(Journals, TurnoverWithoutVatIsSummedAsTheReturnDeclaresIt)
{
    // 500,00 on 953 and 100,00 of it paid back: 400,00, in Kz 21 and in the journal's sum alike.
    book(500, 500, 953, 0, W);
    book(-100, 500, 953, 0, W);
    EXPECT_EQ(computeVatReturn(clubID, ComputeZeitraum(2013, ZeitType::Month, 3)).row(21).base, 400);
    EXPECT_THAT(printed(TfdUKontoJournal(0, ZeitType::Year, clubYear())), HasText("Nr.2 USTG 400,00"));
}

TEST_F(Journals, TheSplitByAccountCountsTaxByTradeNotBySign)
{
    // 119,00 sold in W and 59,50 paid back: 9,50 of VAT and no input VAT. 119,00 spent in Z and 59,50 back: 9,50 of
    // input VAT and no VAT. Under the flat rate the VAT is the same, and no input VAT is deducted beside it.
    for (const int flat : {0, 1}) {
        SCOPED_TRACE(flat);
        flatRate = flat;
        database().execute("DELETE FROM BUCHUNG");
        book(119, 500, 910, 19, W);
        book(-59.5, 500, 910, 19, W);
        book(-119, 360, 930, 19, {0, 0, 100, 0});
        book(59.5, 360, 930, 19, {0, 0, 100, 0});
        const auto accounts = TfdKostenverteilung().accounts;
        const AccountSplit &sales = accounts.at(500), &purchases = accounts.at(360);
        EXPECT_EQ(std::tuple(sales.uSteuer[3], sales.vSteuer[3], purchases.uSteuer[2], purchases.vSteuer[2]),
                  std::tuple(9.5, 0, 0, flat ? 0 : -9.5));
    }
}

TEST_F(Journals, TaxFreeTurnoverListsAllOf922AsTheReturnDeclaresIt)
{
    book(1000, 262, 922, 0, W);
    book(200, 262, 922, 0, Mixed);
    book(500, 500, 925, 0, W);
    // Rent paid back lowers the turnover, in the return and in the list alike.
    book(-100, 262, 922, 0, Mixed);
    EXPECT_EQ(computeVatReturn(clubID, ComputeZeitraum(2013, ZeitType::Month, 3)).row(48).base, 1100);
    // Each line's share is the one its amount counts: all of it.
    EXPECT_THAT(printed(TfdSteuerfreiUmsaetze()),
                AllOf(HasText("1.000,00 100 / 262 100,00 922"), HasText("200,00 100 / 262 100,00 922"),
                      HasText("-100,00 100 / 262 100,00 922"), HasText("Summen 922"), HasText("Summe 1.600,00")));
}

TEST_F(Journals, ALossIsCalledALoss)
{
    EXPECT_THAT(printed(TfdJahresabschluss()), HasText("Gewinn insgesamt: +0,00"));
    book(-12.5, 350, 0, 0, {0, 0, 100, 0});
    EXPECT_THAT(printed(TfdJahresabschluss()), HasText("Verlust insgesamt: -12,50"));
    EXPECT_THAT(printed(TfdGewinnErmittlung()), HasText("Verlust im steuerpflichtigen Bereich: 12,50"));
    EXPECT_THAT(printed(TfdGVRrechnung(ZeitType::Year, clubYear())),
                AllOf(HasText("- jährlich -"), HasText("mehr Ausgaben: -12,50")));
}

TEST_F(Journals, TheCashBookCarriesTheEarlierMonthsForward)
{
    book(40, 200, 0, 0, W);
    book(-100, 350, 0, 0, W);
    book(7, 200, 0, 0, W, 1);
    book(-5, 350, 0, 0, W);
    database().execute("UPDATE BUCHUNG SET DATUM = '2013-04-01' WHERE ID = 4");
    EXPECT_THAT(printed(TfdFKontoJournal(100, ZeitType::Month, ComputeZeitraum(2013, ZeitType::Month, 4))),
                AllOf(HasText("Vortrag -60,00"), HasText("Summe Konto 100 Kasse 0,00 5,00"), HasText("Saldo -5,00")));
}

TEST_F(Journals, TheChoiceListsTheBookedTaxAccountsOfItsKind)
{
    for (const int taxAccount : {910, 925, 930, 939, 953})
        book(100, 500, taxAccount, 19, W);
    using Choice = TfrmKontenZeitAuswahlen;
    const auto answer = [](Choice::KontoType accounts, ZeitType kind, std::function<void()> drive) {
        int kontoNr = 0, zeitNr = 0;
        expectWindow("frmKontenZeitAuswahlen", std::move(drive));
        Choice::DoIt(accounts, kind, kontoNr, zeitNr);
        return std::pair(kontoNr, zeitNr);
    };
    const auto oneAccount = [] {
        EXPECT_THAT(gridColumn(0), ElementsAre("910", "939", "953"));
        choose("cmbZeit", "03 März");
        screenshot("journal-choice");
        doubleClickRow(2);
    };
    const auto all = [] {
        EXPECT_THAT(gridColumn(0), ElementsAre("930"));
        click("btnAlle");
    };
    EXPECT_EQ(answer(Choice::KontoType::Vat, ZeitType::Month, oneAccount), std::pair(953, 3));
    EXPECT_EQ(answer(Choice::KontoType::InputVat, ZeitType::Year, all), std::pair(0, 0));
}

TEST_F(Journals, TheFinancialChoiceAndTheStatementOfAssetsKeepEveryAccountThatTheYearBooked)
{
    using Choice = TfrmKontenZeitAuswahlen;
    const auto choice = [](std::function<void()> drive) {
        int kontoNr = 0, zeitNr = 0;
        expectWindow("frmKontenZeitAuswahlen", std::move(drive));
        Choice::DoIt(Choice::KontoType::Financial, ZeitType::Quarter, kontoNr, zeitNr);
        return kontoNr;
    };
    // No financial account has been opened, and OK on the empty list means all.
    EXPECT_EQ(choice([] { click("btnOK"); }), 0);

    BuchungBO& journal = BuchungBO::getInstance();
    const auto move = [&](int financial, double amount, int counter, int isInfo = 0) {
        journal.insertBuchung({.ID = journal.getNextBuchungID(clubID),
                               .BelegNr = 1,
                               .Datum = {2013, 5, 2},
                               .Betrag = amount,
                               .GKontoNr = counter,
                               .FKontoNr = financial,
                               .VereinID = clubID,
                               .IsInfo = isInfo});
    };
    // 120 opened with 19.884,09, moved to 110 and closed; 130 opened and closed unbooked; 140 carries only an
    // information booking; 125 is a row named "frei" that money was booked on.
    openAccount(110, 8'761.27);
    openAccount(120, 19'884.09);
    move(120, -19'884.09, 110);
    move(110, 19'884.09, 120);
    ASSERT_TRUE(closeFinancialAccount(clubID, 120));
    openAccount(130);
    database().execute("DELETE FROM BUCHUNG WHERE F_KONTO_NR = 130");
    ASSERT_TRUE(closeFinancialAccount(clubID, 130));
    move(140, 50, 200, 1);
    database().execute("UPDATE KONTO SET BEZEICHNUNG = 'frei' WHERE VEREIN_ID = ? AND NUMMER = 125", {clubID});
    move(125, 12.5, 200);

    EXPECT_EQ(choice([] {
                  EXPECT_THAT(gridColumn(0), ElementsAre("110", "120", "125"));
                  selectRow(0, "120");
                  click("btnOK");
              }),
              120);
    const TfdFKontoJournal closed(120, ZeitType::Year, clubYear());
    ASSERT_EQ(closed.accounts.size(), 1);
    EXPECT_EQ(std::pair(closed.accounts[0].vortrag, closed.accounts[0].saldo()), std::pair(19'884.09, 0.0));

    // The money moved from 120 to 110 is no gain: 28.645,36 at the end as at the beginning; 125 holds what came in.
    std::vector<std::tuple<int, double, double>> assets;
    for (const auto& account : TfdVermoegensaufstellung().accounts)
        assets.emplace_back(account.nummer, account.beginn, account.ende);
    EXPECT_THAT(assets, ElementsAre(std::tuple(110, 8'761.27, 28'645.36), std::tuple(120, 19'884.09, 0.0),
                                    std::tuple(125, 0.0, 12.5)));
}

} // namespace

TEST_F(Journals, ASaleOnTheFlatRateAccountShowsOnlyItsTaxablePartAsOneOn910)
{
    // Half in I, which makes no turnover: 59,50 with 9,50 VAT of 119,00, on either account.
    flatRate = 1;
    book(119, 500, 935, 19, {50, 0, 0, 50});
    book(119, 500, 910, 19, {50, 0, 0, 50});
    EXPECT_THAT(printed(TfdUKontoJournal(0, ZeitType::Year, clubYear())),
                AllOf(HasText("910 0,00 59,50 0,00 0,00 9,50 0,00"), HasText("935 0,00 59,50 0,00 0,00 9,50 0,00")));
}

TEST_F(Journals, MoneyPaidBackOnASaleOnTheFlatRateAccountShowsAsOneOn910AndMoneyBackOnAnExpenseNot)
{
    // 119,00 sold and 59,50 of it paid back: 59,50 with 9,50 VAT on either account; money back for 610 is no sale.
    flatRate = 1;
    for (const int account : {910, 935}) {
        book(119, 500, account, 19, W);
        book(-59.5, 500, account, 19, W);
    }
    book(119, 610, 935, 19, W);
    EXPECT_THAT(printed(TfdUKontoJournal(0, ZeitType::Year, clubYear())),
                AllOf(HasText("910 0,00 59,50 0,00 0,00 9,50 0,00"), HasText("935 0,00 59,50 0,00 0,00 9,50 0,00")));
}

/// Bookings entered as the booking window enters them: worked out, and stored with the booking they generate.
class VatFigures : public ClubTest {
protected:
    void enter(int taxAccount, int counter, double amount, double rate, int flatRate, const Shares& shares = W)
    {
        BuchungDTO booking = newBooking(*QIRVerein, 100);
        booking.ID = BuchungBO::getInstance().getNextBuchungID(clubID);
        booking.Datum = {2013, 3, 1};
        booking.GKontoNr = counter;
        booking.SKontoNR = taxAccount;
        booking.Betrag = amount;
        booking.SProzent = rate;
        booking.IsPauschal = flatRate;
        setShares(booking, shares);
        berechnen(booking);
        ASSERT_EQ(storeBooking({booking}), "");
    }

    /// The output VAT of the return: what is owed, and what is deducted from it.
    static double outputVat(const VatReturn& figures)
    {
        constexpr std::array Deductions{66, 61, 62, 67, 63, 64, 59, 39};
        double owed = figures.rows.back().runningTotal;
        for (const VatRow& row : figures.rows)
            owed += std::ranges::count(Deductions, row.taxKz) ? row.tax : 0;
        return roundToCents(owed);
    }

    /// The VAT of the output-VAT journal of the year.
    static double journalOutputVat()
    {
        const auto statement = TfdUKontoJournal(0, ZeitType::Year, ComputeZeitraum(2013, ZeitType::Year)).statement;
        double vat = statement->unberechtigt + sumOf(statement->innergemErwerb.steuer, std::identity());
        for (const auto& [number, amounts] : statement->accounts)
            vat += sumOf(amounts.steuer, std::identity());
        return roundToCents(vat);
    }

    /// The deductible input VAT of the input-VAT journal, as it prints it, of the accounts that the return deducts.
    static double journalInputVat(std::initializer_list<int> accounts)
    {
        const auto bookings = TfdVKontoJournal(0, ZeitType::Year, ComputeZeitraum(2013, ZeitType::Year)).bookings;
        return roundToCents(-sumOf(bookings, [&](const BuchungDTO& b) {
            return std::ranges::count(accounts, b.SKontoNR) ? ofTaxedSpheres(b, &Sphere::tax) : 0;
        }));
    }

    /// The input VAT deducted, as the ledger and the cost distribution show it.
    static std::array<double, 2> statementsDeducted()
    {
        return {roundToCents(-totalOf(TfdSKontoJournal(0, true).totals->vSteuer)),
                roundToCents(-totalOf(totalOf(TfdKostenverteilung().accounts).vSteuer))};
    }

    static constexpr Shares W{0, 0, 0, 100};
};

TEST_F(VatFigures, EveryFigureOfABookingFollowsWhatTheReturnMakesOfIt)
{
    const Zeitraum march = ComputeZeitraum(2013, ZeitType::Month, 3);
    for (const VatCase& c : VatCases) {
        SCOPED_TRACE(QString("%1 against %2, %3, flat rate %4, %5 % in I")
                         .arg(c.taxAccount)
                         .arg(c.counter)
                         .arg(c.amount)
                         .arg(c.flatRate)
                         .arg(c.inI)
                         .toStdString());
        database().execute("DELETE FROM BUCHUNG");
        enter(c.taxAccount, c.counter, c.amount, c.rate, c.flatRate, {c.inI, 0, 0, 100 - c.inI});
        const BuchungDTO b = BuchungBO::getInstance().getBuchungList(clubID).front();
        EXPECT_EQ((std::array{b.BemessungsGrundlage, b.USTBetrag, b.VSTBetrag}), c.stored);
        const VatReturn figures = computeVatReturn(clubID, march);
        EXPECT_EQ(declared(figures), QString(c.declared));
        const auto vatList = TfdVKontoJournal(0, ZeitType::Year, ComputeZeitraum(2013, ZeitType::Year));
        const double lost = roundToCents(
            -sumOf(vatList.bookings, [](const BuchungDTO& v) { return ofUntaxedSpheres(v, &Sphere::tax); }));
        const TfdNichtabzugsfaehigVorsteuer lostList;
        const TfdSteuerfreiUmsaetze taxFree;
        EXPECT_EQ((std::array{journalOutputVat(), journalInputVat({930, 931, 932, 933, 936, 937, 938, 940}), lost,
                              roundToCents(-sumOf(lostList.bookings, TfdNichtabzugsfaehigVorsteuer::lostTax)),
                              roundToCents(sumOf(taxFree.bookings, TfdSteuerfreiUmsaetze::taxFreeAmount))}),
                  c.lists);
        EXPECT_EQ(journalOutputVat(), outputVat(figures));
        EXPECT_EQ(statementsDeducted(), c.deducted);
        EXPECT_EQ(euerVat(), c.euer);
    }
}

TEST_F(VatFigures, VatOnTheAccountOfOtherRatesIsDeclaredAtWhateverRateItWasStored)
{
    // 107,00 on 909 at 7 %, as an older version or an import stored it: 7,00 of VAT, in the journal and the return.
    enter(909, 520, 107, 7, 0);
    EXPECT_EQ(journalOutputVat(), 7);
    EXPECT_EQ(declared(computeVatReturn(clubID, ComputeZeitraum(2013, ZeitType::Month, 3))),
              "Kz35=100,00 Kz36=7,00 Kz83=7,00");
}

TEST_F(VatFigures, OverAYearOfMixedBookingsTheJournalsAddUpToTheReturn)
{
    struct Entry {
        int taxAccount, counter;
        double amount, rate;
        int flatRate;
        Shares shares;
    };
    // Z and W are liable to VAT, I and V not.
    constexpr Shares Mixed{30, 10, 40, 20}, Half{50, 0, 0, 50};
    const Entry entries[] = {
        {930, 550, -1190, 19, 0, W},    {930, 500, 119, 19, 0, W},    {930, 610, -595, 19, 0, Mixed},
        {930, 610, 59.5, 19, 0, Mixed}, {931, 881, 119, 19, 0, Half}, {936, 990, 119, 19, 0, W},
        {913, 610, -119, 19, 0, Mixed}, {914, 610, -107, 7, 0, W},    {944, 610, -119, 19, 0, Half},
        {946, 550, -200, 19, 0, W},     {940, 675, -500, 100, 0, W},  {910, 500, 1190, 19, 0, W},
        {910, 610, 119, 19, 1, W},      {910, 550, -119, 19, 1, W},   {911, 881, 214, 7, 0, Half},
        {911, 881, -107, 7, 0, Half},   {909, 990, -116, 16, 1, W},   {935, 500, 119, 19, 1, Half},
        {935, 500, -119, 19, 1, W},     {935, 610, -119, 19, 1, W},   {930, 610, -119, 19, 1, W},
        {922, 505, 1000, 0, 0, W},      {921, 500, -119, 0, 0, W},    {939, 610, -119, 19, 0, W},
    };
    for (const auto& [taxAccount, counter, amount, rate, flatRate, shares] : entries)
        enter(taxAccount, counter, amount, rate, flatRate, shares);

    const VatReturn year = computeVatReturn(clubID, ComputeZeitraum(2013, ZeitType::Year));
    EXPECT_EQ(journalInputVat({930, 931, 936}), roundToCents(year.row(66).tax + year.row(61).tax + year.row(67).tax));
    EXPECT_EQ(journalOutputVat(), outputVat(year));
    // By hand: 190,00 - 19,00 + 57,00 - 5,70 (Z and W of 95,00 and of 9,50) on 930.
    EXPECT_EQ(year.row(66).tax, 222.3);
}

TEST_F(VatFigures, TheJournalsAgreeWithTheReturnForEveryTaxAccountAgainstEveryKindOfCounterAccount)
{
    // Income, a shared expense, the shared income account and an asset; money in and out; with and without the flat
    // rate. Whatever the booking, the input-VAT journal deducts what Kz 66, 61 and 67 deduct, the output-VAT journal
    // owes what the return owes, and a booking keeps VAT only as a sale and input VAT only as a purchase.
    const int counters[] = {500, 610, 881, 990};
    for (int number = Accounts::Tax.first; number <= Accounts::Tax.last; ++number) {
        const TaxAccount& account = taxAccount(number);
        if (account.caution == TaxAccount::Invalid)
            continue;
        // 909 holds the turnover at rates other than 19 and 7 %.
        const double free = number == 909 ? 16 : 19;
        const double rate = account.rate.kind == TaxAccount::Rate::Free ? free : account.rate.percent;
        for (const int counter : counters) {
            for (const double amount : {119.0, -119.0}) {
                for (const int flatRate : {0, 1}) {
                    // The window refuses the flat-rate account beside the flat rate.
                    if (number == Accounts::FlatRateInputVat && flatRate == 0)
                        continue;
                    SCOPED_TRACE(QString("%1 against %2, %3, flat rate %4")
                                     .arg(number)
                                     .arg(counter)
                                     .arg(amount)
                                     .arg(flatRate)
                                     .toStdString());
                    database().execute("DELETE FROM BUCHUNG");
                    enter(number, counter, amount, rate, flatRate);
                    const VatReturn figures = computeVatReturn(clubID, ComputeZeitraum(2013, ZeitType::Month, 3));
                    EXPECT_EQ(journalInputVat({930, 931, 936}),
                              roundToCents(figures.row(66).tax + figures.row(61).tax + figures.row(67).tax));
                    EXPECT_EQ(journalOutputVat(), outputVat(figures));
                    // The cost distribution takes as input VAT what the return deducts of it, and so nothing of 934
                    // and 938, which the return keeps "ohne Kz". Of an asset it takes only the input VAT paid with
                    // its price.
                    if (counter != Accounts::Inventory) {
                        double deducted = 0;
                        for (const int kz : {66, 61, 62, 67, 59, 64})
                            deducted += figures.row(kz).tax;
                        EXPECT_EQ(statementsDeducted()[1], roundToCents(deducted));
                    }
                    const BuchungDTO b = BuchungBO::getInstance().getBuchungList(clubID).front();
                    if (account.declares == TaxAccount::ByTrade) {
                        // By hand: of these, the accounts of turnover make sales, the others purchases.
                        const bool sale = std::ranges::count(std::array{909, 910, 911, 917, 926}, number) > 0;
                        EXPECT_TRUE(sale || isZeroCents(b.USTBetrag)) << b.USTBetrag;
                        EXPECT_TRUE(!sale || isZeroCents(b.VSTBetrag) || isFlatRateIncome(b)) << b.VSTBetrag;
                    }
                }
            }
        }
    }
}

TEST_F(VatFigures, EachSumThatTheReturnAndTheJournalsReadInSqlIsTheSumOfTheBookingsFigures)
{
    // The table of cases, and every tax account against income, a shared expense, the shared income account and an
    // asset, money in and out, with and without the flat rate, wholly in W and half in I, which is not liable. Money
    // out is twice money in, so that a fault on either side shows in the sums of the account.
    for (const VatCase& c : VatCases)
        enter(c.taxAccount, c.counter, c.amount, c.rate, c.flatRate, {c.inI, 0, 0, 100 - c.inI});
    for (int number = Accounts::Tax.first; number <= Accounts::Tax.last; ++number) {
        const TaxAccount& account = taxAccount(number);
        if (account.caution == TaxAccount::Invalid)
            continue;
        const double rate =
            account.rate.kind == TaxAccount::Rate::Free ? (number == 909 ? 16 : 19) : account.rate.percent;
        for (const int counter : {500, 610, 881, 990}) {
            for (const double amount : {119.0, -238.0}) {
                for (const int flatRate : {0, 1}) {
                    for (const Shares& shares : {W, Shares{50, 0, 0, 50}}) {
                        if (number != Accounts::FlatRateInputVat || flatRate == 1)
                            enter(number, counter, amount, rate, flatRate, shares);
                    }
                }
            }
        }
    }

    // What the piece makes of the stored bookings, generated ones included, added up by tax account.
    std::map<int, SphereFigures> byAccount;
    std::map<int, double> grossTaxed;
    double deducted = 0;
    for (const BuchungDTO& b : BuchungBO::getInstance().getBuchungList(clubID)) {
        for (const SphereFigures& part : figuresOf(b).spheres) {
            SphereFigures& sum = byAccount[b.SKontoNR];
            sum.vatCharged += part.vatCharged;
            sum.inputVatDeducted += part.inputVatDeducted;
            grossTaxed[b.SKontoNR] += part.vatCharged != 0 ? part.amount : 0;
            deducted += b.SKontoNR != Accounts::FlatRateInputVat ? part.inputVatDeducted : 0;
        }
    }
    const auto cents = [](double value) { return roundToCents(value); };
    const Zeitraum march = ComputeZeitraum(2013, ZeitType::Month, 3);
    const QDate from = march.begin, to = march.end;
    using S = BookingSums;
    for (const int number : {909, 910, 911, 917, 926}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(cents(S::SteuerPflichtigUmsatz(clubID, number, S::AllRates, from, to).steuer),
                  cents(byAccount[number].vatCharged));
        // The output-VAT journal's sums of the account, over the spheres and the rates.
        double gross = 0, vat = 0;
        for (const Sphere& sphere : Spheres) {
            for (const double percent : {19.0, 7.0, S::OtherRates}) {
                const auto sum = [&](bool tax) {
                    return S::BereichBruttoSteuerVonSKontoUndSPozent(clubID, sphere.number, number, percent, from, to,
                                                                     tax, false);
                };
                gross += sum(false);
                vat += sum(true);
            }
        }
        EXPECT_EQ(cents(vat), cents(byAccount[number].vatCharged));
        EXPECT_EQ(cents(gross), cents(grossTaxed[number]));
    }
    EXPECT_EQ(cents(S::FlatRateSales(clubID, S::AllRates, from, to).steuer),
              cents(byAccount[Accounts::FlatRateInputVat].vatCharged));
    for (const int number : {930, 931, 932, 936, 937}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(cents(S::AbzugsfaehigVorsteuerVonSKontoNr(clubID, number, from, to)),
                  cents(byAccount[number].inputVatDeducted));
    }
    EXPECT_EQ(cents(S::getVSTBetragVonSKontoNr(clubID, 933, S::AllRates, from, to)),
              cents(byAccount[933].inputVatDeducted));
    // The return deducts what the piece deducts, and on 934, 938 and 939 nothing; the flat rate and the special
    // prepayment it credits by rows of their own.
    const VatReturn figures = computeVatReturn(clubID, march);
    double returned = 0;
    for (const int kz : {66, 61, 62, 67, 59, 64})
        returned += figures.row(kz).tax;
    EXPECT_EQ(cents(returned), cents(-deducted));
    for (const int number : {934, 938, 939})
        EXPECT_EQ(byAccount[number].inputVatDeducted, 0) << number;
    EXPECT_NE(byAccount[930].inputVatDeducted, 0);
}

namespace {

/// Bookings stored as the booking window stores them, with their generated bookings, wholly in W.
class Statements : public ClubTest {
protected:
    void post(double amount, int counter, int taxAccount, double rate, int financial = 100, QDate date = {2013, 3, 1})
    {
        BuchungDTO booking = entered(amount, counter, taxAccount, rate);
        booking.FKontoNr = financial;
        booking.Datum = date;
        EXPECT_EQ(storeEntered(booking), "");
    }
};

TEST_F(Statements, TheInputVatOfAnInformationBookingOnTheInventoryIsNoExpense)
{
    // The tax of a purchase within the EU is owed and deducted at once, and the flat-rate input VAT of a sale only
    // lowers the tax owed: no money moved for either. What the spheres show is what came in and went out.
    const struct {
        const char* name;
        int flatRate;
        std::vector<std::tuple<double, int, int>> bookings;
        double income, expenses;
    } cases[] = {
        {"asset bought within the EU", 0, {{-1000, 990, 913}, {-500, 550, 913}}, 0, -500},
        {"asset sold under the flat rate", 1, {{1190, 990, 910}, {1190, 500, 910}}, 2380, 0},
        {"asset bought under reverse charge", 0, {{-1000, 990, 944}, {-500, 550, 944}}, 0, -500},
        // Input VAT paid with the price is money out, until the tax office pays it back.
        {"asset bought with input VAT", 0, {{-1190, 990, 930}, {-500, 550, 944}}, 0, -690},
        {"asset sold without the flat rate", 0, {{1190, 990, 910}, {1190, 500, 910}}, 2380, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        database().execute("DELETE FROM BUCHUNG");
        changeStammdaten([&](StammdatenDTO& data) { data.IsPauschal = c.flatRate; });
        for (const auto& [amount, counter, taxAccount] : c.bookings)
            post(amount, counter, taxAccount, 19);

        const SphereResult annual = TfdJahresabschluss().spheres.back();
        const SphereResult taxed = TfdGewinnErmittlung().spheres.back();
        const AccountSplit ledger = TfdSKontoJournal(-1, false).totals.value();
        const auto income = TfdGVRrechnung(ZeitType::Year, clubYear()).accounts;
        EXPECT_EQ(std::tuple(annual.EINNAHME, annual.AUSGABE, annual.result()),
                  std::tuple(c.income, c.expenses, c.income + c.expenses));
        EXPECT_EQ(std::tuple(taxed.EINNAHME, taxed.AUSGABE), std::tuple(c.income, c.expenses));
        EXPECT_EQ(std::tuple(ledger.einnahme.back(), ledger.ausgabe.back()), std::tuple(c.income, c.expenses));
        EXPECT_EQ(std::tuple(sumOf(income, &TfdGVRrechnung::Account::einnahme),
                             sumOf(income, &TfdGVRrechnung::Account::ausgabe)),
                  std::tuple(c.income, c.expenses));
        EXPECT_EQ(TfdKostenzusammenstellung().spheres.back().expenses(), c.expenses);
    }
}

TEST_F(Statements, TheStatementOfAssetsKeepsAnAccountClosedDuringTheYear)
{
    // 5.000,00 moved from 130 to 110 in June, and 130 closed: the club had 6.500,00 all year. Beside it 120 is
    // overdrawn by a payment of 400,00, and 140, opened in the year with no opening balance, takes 300,00 of dues
    // moved from 110: the club ends with 6.500,00 - 400,00.
    openAccount(110, 1500);
    openAccount(120, 100);
    openAccount(130, 5000);
    post(-5000, 110, 0, 0, 130, {2013, 6, 10});
    KontoDTO closed = BuchungBO::getInstance().getKontoByNummer(clubID, 130).value();
    closed.Status = StatusNichtEroeffnet;
    BuchungBO::getInstance().updateKonto(closed);
    post(-400, 550, 0, 0, 120, {2013, 7, 1});
    post(-300, 140, 0, 0, 110, {2013, 9, 1});

    const TfdVermoegensaufstellung assets;
    std::vector<std::tuple<int, double, double>> rows;
    for (const auto& account : assets.accounts)
        rows.emplace_back(account.nummer, account.beginn, account.ende);
    EXPECT_THAT(rows, ElementsAre(std::tuple(110, 1500, 6200), std::tuple(120, 100, -300), std::tuple(130, 5000, 0),
                                  std::tuple(140, 0, 300)));
    const QString text = pdfText(assets.GetDruckReport(), "statement-of-assets");
    EXPECT_THAT(text, AllOf(HasText("120 Rücklagenkonto +100,00 -300,00 -400,00"),
                            HasText("130 Festgeld +5.000,00 +0,00 -5.000,00"),
                            HasText("Summen Finanzkonten +6.600,00 +6.200,00 -400,00")));
}

} // namespace
