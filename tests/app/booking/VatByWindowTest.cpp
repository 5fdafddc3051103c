// Bookings typed into the booking window as a treasurer types them, read back from what is stored, the pre-return and
// the VAT lists.
#include "BookingWindow.h"

#include "base/controls/QIRButton.h"
#include "elster/VatReturn.h"
#include "reports/journals/JournalBookings.h"
#include "reports/journals/UD_Kostenverteilung.h"
#include "reports/journals/UD_NichtabzugsfaehigVorsteuer.h"
#include "reports/journals/UD_SKontoJournal.h"
#include "reports/journals/UD_SteuerfreiUmsaetze.h"
#include "reports/journals/UD_UKontoJournal.h"
#include "reports/journals/UD_VKontoJournal.h"
#include "reports/vat/UD_USteuerVoranmeldung.h"
#include "support/Declared.h"
#include "support/Pdf.h"
#include "support/VatCases.h"

#include <QAbstractButton>
#include <QTest>

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr int AmountColumn = 4;

class VatByWindow : public BookingWindow {
protected:
    /// Types the booking: the counter account proposes, then the tax account and its rate are typed. Every message
    /// is answered with Ja, or else OK, and its text kept in `said`.
    void book(const QString& amount, int counter, int tax, const QString& rate, const QString& shares = {})
    {
        AnyWindow answer([this] {
            const QString name = currentWindow().objectName();
            if (name == "frmBuchungInfo")
                return ::type("\n");
            // Closed, it chooses none.
            if (name == "frmKontenauswaehlen") {
                said += name + '\n';
                return;
            }
            ASSERT_EQ(name, "frmMessage");
            said += textOf("lblMessage") + '\n';
            const auto buttons = currentWindow().findChildren<QAbstractButton*>();
            for (const int result : {mrYes, mrOk}) {
                for (QAbstractButton* button : buttons) {
                    if (dynamic_cast<TQIRButton&>(*button).ModalResult() == result)
                        return QTest::mouseClick(button, Qt::LeftButton);
                }
            }
        });
        inJournal([&] {
            begin(day, amount, QString::number(counter));
            if (!shares.isEmpty())
                enter("EditIANTEIL", shares);
            // Some counter accounts fix their tax account, as the tax office's 675 does the special prepayment.
            if (control("EditSKONTONR").isEnabled())
                enter("EditSKONTONR", QString::number(tax) + '\n');
            if (control("EditSPOZENT").isEnabled())
                enter("EditSPOZENT", rate + '\n');
            click("btnSpeichern");
            // What was just saved is what saving it again would make of it.
            EXPECT_FALSE(control("lblAlteWerte").isVisible()) << textOf("lblAlteWerte").toStdString();
        });
    }

    /// "Kz81=100,00 Kz63=7,00 Kz83=12,00": the rows that declare anything in March, and what is owed.
    QString declared() const { return ::declared(computeVatReturn(clubID, ComputeZeitraum(2013, ZeitType::Month, 3))); }

    /// The output-VAT journal's VAT; the input-VAT journal's deductible input VAT and what it lists as not
    /// deductible; the non-deductible list; the tax-free list.
    static std::array<double, 5> lists()
    {
        const Zeitraum year = ComputeZeitraum(2013, ZeitType::Year);
        const auto output = TfdUKontoJournal(0, ZeitType::Year, year).statement;
        double vat = output->unberechtigt + sumOf(output->innergemErwerb.steuer, std::identity());
        for (const auto& [number, amounts] : output->accounts)
            vat += sumOf(amounts.steuer, std::identity());
        const auto input = TfdVKontoJournal(0, ZeitType::Year, year).bookings;
        const double deducted = -sumOf(input, [](const BuchungDTO& b) { return ofTaxedSpheres(b, &Sphere::tax); });
        const double notDeducted = -sumOf(input, [](const BuchungDTO& b) { return ofUntaxedSpheres(b, &Sphere::tax); });
        const TfdNichtabzugsfaehigVorsteuer lost;
        const TfdSteuerfreiUmsaetze taxFree;
        return {roundToCents(vat), roundToCents(deducted), roundToCents(notDeducted),
                roundToCents(-sumOf(lost.bookings, TfdNichtabzugsfaehigVorsteuer::lostTax)),
                roundToCents(sumOf(taxFree.bookings, TfdSteuerfreiUmsaetze::taxFreeAmount))};
    }

    QString said;
    /// The day that `book` types.
    QString day = "0103";
};

TEST_F(VatByWindow, TheWindowShowsTheBaseOfASharedSaleThatTheReturnDeclares)
{
    // By hand: +1.190,00 at 19 % hold 1.000,00 and 190,00. Half lies in I, whose VAT does not count, so the return
    // declares 500,00 and 95,00; under the flat rate 7 % of 500,00 beside it.
    for (const int flatRate : {0, 1}) {
        SCOPED_TRACE(flatRate);
        database().execute("DELETE FROM BUCHUNG WHERE G_KONTO_NR <> " + QString::number(Accounts::OpeningBalance));
        changeStammdaten([&](StammdatenDTO& data) { data.IsPauschal = flatRate; });
        inJournal([&] {
            begin("0103", "1190", "881");
            enter("EditIANTEIL", "50\n0\n0\n50\n");
            enter("EditSKONTONR", "910\n");
            EXPECT_EQ(control("grbAuslaendischBuchung").isVisible(), flatRate == 1);
            if (flatRate == 1) {
                EXPECT_EQ(textOf("EditBemessungsGrundlage") + ' ' + textOf("editUSTBetrag"), "+500,00 +95,00");
            }
            expectConfirmation([&] {
                EXPECT_EQ(textOf("editNetto") + " / " + textOf("editBemessungsgrundlage"), "+ 1.000,00 / + 500,00");
                screenshot(QString("booking-confirmation-shared-sale-%1").arg(flatRate));
            });
            click("btnSpeichern");
        });
        const BuchungDTO b = bookings().front();
        EXPECT_EQ((std::array{b.BemessungsGrundlage, b.USTBetrag, b.VSTBetrag}),
                  (std::array{500.0, 95.0, flatRate == 1 ? 35.0 : 0.0}));
        EXPECT_EQ(declared(), flatRate == 1 ? "Kz81=500,00 Kz63=35,00 Kz83=60,00" : "Kz81=500,00 Kz83=95,00");
    }
    // Wholly in W, base and net are one, and the confirmation shows the net alone.
    changeStammdaten([&](StammdatenDTO& data) { data.IsPauschal = 0; });
    inJournal([&] {
        begin("0103", "119", "500");
        expectConfirmation([] {
            EXPECT_EQ(textOf("editNetto"), "+ 100,00");
            EXPECT_EQ(currentWindow().findChild<QWidget*>("editBemessungsgrundlage"), nullptr);
        });
        click("btnSpeichern");
    });
}

TEST_F(VatByWindow, ABookingStoredByAnOlderRuleSaysSoUntilItIsSavedAgain)
{
    struct Case {
        /// As an older version stored it, and its amount in the journal.
        BuchungDTO stored;
        const char* shown;
        const char* said;
        /// Base, VAT, input VAT once it is saved again.
        std::array<double, 3> saved;
        const char* asked;
    };
    const BuchungDTO row{.ID = 1,
                         .BelegNr = 1,
                         .Datum = {2013, 3, 1},
                         .FKontoNr = 100,
                         .FBuchungID = NoLink,
                         .InventarID = NoLink,
                         .SpendenQuittungID = NoLink,
                         .VereinID = clubID};
    const auto with = [&](auto change) {
        BuchungDTO b = row;
        change(b);
        return b;
    };
    const Case cases[] = {
        // Money back for a purchase on 930, which an older version took by its sign for a sale: 19,00 of VAT.
        {with([](BuchungDTO& b) {
             b.Betrag = b.WBetrag = 119, b.GKontoNr = 500, b.SKontoNR = 930, b.SProzent = 19, b.SBetrag = 19;
             b.WAnteil = 100, b.WSteuer = 19, b.BemessungsGrundlage = 100, b.USTBetrag = 19;
         }),
         "+119,00",
         "USt Betrag 19,00 statt 0,00; abzugsfähige Vorsteuer 0,00 statt 19,00",
         {100, 0, 19},
         "Berichtigung des Vorsteuerabzuges"},
        // A sale half in I, whose VAT does not count, with the whole net as its base.
        {with([](BuchungDTO& b) {
             b.Betrag = 1190, b.GKontoNr = 881, b.SKontoNR = 910, b.SProzent = 19, b.SBetrag = 190;
             b.IAnteil = b.WAnteil = 50, b.IBetrag = b.WBetrag = 595, b.ISteuer = b.WSteuer = 95;
             b.BemessungsGrundlage = 1000, b.USTBetrag = 95;
         }),
         "+1.190,00",
         "Umsatzsteuerbemessungsgrundlage 1.000,00 statt 500,00",
         {500, 95, 0},
         nullptr},
        // A purchase within the EU whose deduction of 19 % of 119,00 found no booking of its own on 931.
        {with([](BuchungDTO& b) {
             b.Betrag = b.WBetrag = -119, b.GKontoNr = 610, b.SKontoNR = 913, b.SProzent = 19, b.SBetrag = 22.61;
             b.WAnteil = 100, b.WSteuer = 22.61, b.BemessungsGrundlage = -119, b.USTBetrag = b.VSTBetrag = 22.61;
         }),
         "-119,00",
         "Informationsbuchung keine statt -22,61 auf 931",
         {-119, 22.61, 22.61},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        database().execute("DELETE FROM BUCHUNG WHERE G_KONTO_NR <> " + QString::number(Accounts::OpeningBalance));
        BuchungDTO stored = c.stored;
        stored.ID = BuchungBO::getInstance().getNextBuchungID(clubID);
        BuchungBO::getInstance().insertBuchung(stored);
        inJournal([&] {
            selectRow(AmountColumn, c.shown);
            EXPECT_TRUE(control("lblAlteWerte").isVisible());
            EXPECT_THAT(textOf("lblAlteWerte"), AllOf(HasText(c.said), HasText("mit \"Ändern\" und \"Speichern\""),
                                                      HasText("\"Verteilung ändern\" (Kostenverteilung ändern)")));
            screenshot(QString("booking-older-figures-%1").arg(stored.SKontoNR));
            // The opening balance shows none.
            selectRow(AmountColumn, "+1.000,00");
            EXPECT_FALSE(control("lblAlteWerte").isVisible());
            selectRow(AmountColumn, c.shown);
            click("btnAendern");
            if (c.asked)
                expectMessage(c.asked, mrYes);
            save();
            EXPECT_FALSE(control("lblAlteWerte").isVisible());
        });
        const std::vector<BuchungDTO> saved = bookings();
        const BuchungDTO& b = saved.front();
        EXPECT_EQ((std::array{b.BemessungsGrundlage, b.USTBetrag, b.VSTBetrag}), c.saved);
        EXPECT_EQ(saved.size(), b.SKontoNR == 913 ? 2u : 1u) << "with the deduction on 931";
    }
}

TEST_F(VatByWindow, WhatIsTypedIsStoredDeclaredAndListedAsTheReturnMakesIt)
{
    for (const VatCase& c : VatCases) {
        if (c.generated < 0)
            continue;
        SCOPED_TRACE(QString("%1 against %2 on %3, flat rate %4, %5 % in I")
                         .arg(c.amount)
                         .arg(c.counter)
                         .arg(c.taxAccount)
                         .arg(c.flatRate)
                         .arg(c.inI)
                         .toStdString());
        database().execute("DELETE FROM BUCHUNG WHERE G_KONTO_NR <> " + QString::number(Accounts::OpeningBalance));
        changeStammdaten([&](StammdatenDTO& data) { data.IsPauschal = c.flatRate; });
        said.clear();
        // A shared account takes its shares from I on.
        const QString shares =
            Accounts::Allocatable.contains(c.counter) ? QString("%1\n0\n0\n%2\n").arg(c.inI).arg(100 - c.inI) : "";
        book(formatAmount(c.amount), c.counter, c.taxAccount, formatAmount(c.rate), shares);
        const std::vector<BuchungDTO> stored = bookings();
        ASSERT_FALSE(stored.empty()) << said.toStdString();
        const BuchungDTO& b = stored.front();
        EXPECT_EQ(std::tuple(b.GKontoNr, b.SKontoNR), std::tuple(c.counter, c.taxAccount));
        EXPECT_EQ((std::array{b.BemessungsGrundlage, b.USTBetrag, b.VSTBetrag}), c.stored);
        EXPECT_EQ(stored.size() > 1 ? stored.at(1).SKontoNR : 0, c.generated);
        EXPECT_EQ(declared(), QString(c.declared));
        EXPECT_EQ(lists(), c.lists);
        EXPECT_EQ(euerVat(), c.euer);
        EXPECT_EQ((std::array{roundToCents(-totalOf(TfdSKontoJournal(0, true).totals->vSteuer)),
                              roundToCents(-totalOf(totalOf(TfdKostenverteilung().accounts).vSteuer))}),
                  c.deducted);
        if (c.unsaid) {
            EXPECT_THAT(said.toStdString(), Not(HasSubstr(c.unsaid)));
        }
    }
}

// § 17 Abs. 1 Satz 2 UStG: money back on a purchase corrects the input VAT deducted on it, and the journal with it.
TEST_F(VatByWindow, MoneyBackOnAPurchaseLowersTheDeductionInTheReturnAndTheJournal)
{
    book("-1190", 550, 930, "19");
    said.clear();
    book("119", 500, 930, "19");
    EXPECT_THAT(said.toStdString(), HasSubstr("gilt als Erstattung auf einen Einkauf"));
    EXPECT_EQ(declared(), "Kz66=171,00 Kz83=-171,00");
    EXPECT_EQ(lists()[1], 171);
}

// The flat-rate account beside the flat rate would claim input VAT that the club has no right to: it is refused.
TEST_F(VatByWindow, TheFlatRateAccountIsRefusedBesideTheFlatRate)
{
    book("119", 500, 935, "19");
    EXPECT_THAT(said.toStdString(), HasSubstr("935 darf nur bei Pauschalierung"));
    EXPECT_THAT(bookings(), testing::IsEmpty());
}

// What stands on an account "ohne Kz" the return does not deduct, so the journal lists it as not deductible and its
// sums leave it out: they equal Kz 66 once a changed booking on 938 has given its input VAT to 930.
TEST_F(VatByWindow, TheInputVatJournalSumsWhatTheReturnDeducts)
{
    book("-119", 550, 934, "19");
    book("-238", 550, 938, "19");
    EXPECT_EQ(declared(), "Kz83=0,00");
    const auto journal = [] {
        return pdfText(TfdVKontoJournal(0, ZeitType::Year, ComputeZeitraum(2013, ZeitType::Year)).GetDruckReport(),
                       "input-vat-journal-without-kennzahl");
    };
    EXPECT_THAT(journal(), AllOf(HasText("Summe 0,00 0,00 0,00"), HasText("934 ohne Kz 119,00 0,00 19,00"),
                                 HasText("938 ohne Kz 238,00 0,00 38,00"),
                                 HasText("Beträge ohne Kz sind in der Summe nicht mitgerechnet")));

    AnyWindow answer([] { ::type("\n"); });
    inJournal([] {
        click("btnAendern");
        enter("EditBEMERKUNG", "Getränke\n");
        click("btnSpeichern");
    });
    EXPECT_EQ(bookings().back().SKontoNR, 930);
    EXPECT_EQ(declared(), "Kz66=38,00 Kz83=-38,00");
    EXPECT_THAT(journal(),
                AllOf(HasText("930 38,00 38,00 0,00\nSumme 38,00 38,00 0,00"),
                      HasText("\nSumme 38,00 38,00 0,00\n934 ohne Kz"), HasText("938 ohne Kz 238,00 0,00 38,00")));
}

// A booking changed after saving is worked out anew by the same rule: its figures, its generated booking, the return
// and the lists follow what it has become.
TEST_F(VatByWindow, AChangedBookingIsWhatItsNewValuesMakeIt)
{
    struct Step {
        /// Typed into the stored booking, field by field.
        std::vector<std::pair<const char*, const char*>> typed;
        /// Base, VAT, input VAT; the tax account; the bookings generated on 935.
        std::array<double, 3> stored;
        int tax;
        int flatRateBookings;
        const char* declared;
        std::array<double, 5> lists;
        /// Whether the window cautions that the input VAT deducted is corrected.
        bool corrects = false;
    };
    // By hand: 119,00 at 19 % hold 100,00 and 19,00, and the flat rate is 7 % of 100,00. 107,00 at 7 % hold 7,00.
    // clang-format off
    const std::pair<int, std::vector<Step>> runs[] = {
        {1, {
            {{},                                {-100, -19, -7}, 910, 1, "Kz81=-100,00 Kz63=-7,00 Kz83=-12,00", {-19, 0, 0, 0, 0}},
            {{{"EditBETRAG", "119"}},            { 100,  19,  7}, 910, 1, "Kz81=100,00 Kz63=7,00 Kz83=12,00",    { 19, 0, 0, 0, 0}},
            // Money out on an account of input VAT is a purchase, beside the flat rate of no deduction.
            {{{"EditBETRAG", "-119"}, {"EditSKONTONR", "930"}}, {-100, 0, 0}, 930, 0, "Kz83=0,00",              {  0, 0, 19, 19, 0}},
            // The expense proposes no tax account under the flat rate.
            {{{"EditGKONTONR", "550"}},          {-119,   0,  0},   0, 0, "Kz83=0,00",                           {  0, 0, 0, 0, 0}},
            {{{"EditGKONTONR", "501"}, {"EditBETRAG", "-107"}}, {-100, -7, -7}, 911, 1, "Kz86=-100,00 Kz63=-7,00 Kz83=0,00", {-7, 0, 0, 0, 0}},
        }},
        {0, {
            {{},                                {-100, -19,  0}, 910, 0, "Kz81=-100,00 Kz83=-19,00",            {-19, 0, 0, 0, 0}},
            {{{"EditSKONTONR", "930"}},          {-100,   0, -19}, 930, 0, "Kz66=19,00 Kz83=-19,00",             {  0, 19, 0, 0, 0}},
            // A new sign has the counter account propose its tax account again.
            {{{"EditBETRAG", "119"}},            { 100,  19,   0}, 910, 0, "Kz81=100,00 Kz83=19,00",             { 19, 0, 0, 0, 0}},
            {{{"EditBETRAG", "119"}, {"EditSKONTONR", "930"}}, {100, 0, 19}, 930, 0, "Kz66=-19,00 Kz83=19,00", {  0, -19, 0, 0, 0}, true},
            {{{"EditGKONTONR", "550"}},          { 100,   0,  19}, 930, 0, "Kz66=-19,00 Kz83=19,00",             {  0, -19, 0, 0, 0}},
        }},
    };
    // clang-format on
    for (const auto& [flatRate, steps] : runs) {
        database().execute("DELETE FROM BUCHUNG WHERE G_KONTO_NR <> " + QString::number(Accounts::OpeningBalance));
        changeStammdaten([&](StammdatenDTO& data) { data.IsPauschal = flatRate; });
        // Money paid back on a sale: the counter account proposes the sale's own tax account.
        book("-119", 500, 910, "19");
        for (const Step& step : steps) {
            SCOPED_TRACE(testing::Message() << "flat rate " << flatRate << ", step " << &step - steps.data());
            said.clear();
            if (!step.typed.empty()) {
                AnyWindow answer([this] {
                    if (currentWindow().objectName() == "frmBuchungInfo")
                        return ::type("\n");
                    said += textOf("lblMessage") + '\n';
                    for (QAbstractButton* button : currentWindow().findChildren<QAbstractButton*>()) {
                        if (dynamic_cast<TQIRButton&>(*button).ModalResult() == mrYes)
                            return QTest::mouseClick(button, Qt::LeftButton);
                    }
                });
                inJournal([&] {
                    click("btnAendern");
                    for (const auto& [field, keys] : step.typed)
                        enter(field, QString(keys) + '\n');
                    click("btnSpeichern");
                    EXPECT_FALSE(control("lblAlteWerte").isVisible()) << textOf("lblAlteWerte").toStdString();
                });
            }
            const std::vector<BuchungDTO> stored = bookings();
            ASSERT_FALSE(stored.empty());
            const BuchungDTO& b = stored.front();
            EXPECT_EQ((std::array{b.BemessungsGrundlage, b.USTBetrag, b.VSTBetrag}), step.stored);
            EXPECT_EQ(b.SKontoNR, step.tax);
            EXPECT_EQ(std::ranges::count(stored, Accounts::FlatRateInputVat, &BuchungDTO::SKontoNR),
                      step.flatRateBookings);
            EXPECT_EQ(declared(), QString(step.declared));
            EXPECT_EQ(lists(), step.lists);
            EXPECT_EQ(said.contains("zu Ihren Ungunsten"), step.corrects) << said.toStdString();
        }
    }
}

// "Kostenverteilung ändern" works the booking out again with its new shares, by the same rule: the half in the
// sphere not liable to VAT owes no VAT and takes no input VAT.
TEST_F(VatByWindow, NewSharesWorkTheBookingOutAgain)
{
    struct Case {
        int flatRate;
        const char* amount;
        int tax;
        std::array<double, 3> stored;
        int flatRateBookings;
        const char* declared;
        std::array<double, 5> lists;
    };
    // By hand: 119,00 at 19 % hold 100,00 and 19,00, half of it in W, which the return declares: base 50,00, VAT 9,50.
    const Case cases[] = {
        {1, "119", 910, {50, 9.5, 3.5}, 1, "Kz81=50,00 Kz63=3,50 Kz83=6,00", {9.5, 0, 0, 0, 59.5}},
        {0, "-119", 930, {-100, 0, -9.5}, 0, "Kz66=9,50 Kz83=-9,50", {0, 9.5, 9.5, 9.5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " on " << c.tax);
        database().execute("DELETE FROM BUCHUNG WHERE G_KONTO_NR <> " + QString::number(Accounts::OpeningBalance));
        changeStammdaten([&](StammdatenDTO& data) { data.IsPauschal = c.flatRate; });
        book(c.amount, 610, c.tax, "19", "0\n0\n0\n100\n");
        AnyWindow answer([] { ::type("\n"); });
        inJournal([&] {
            expectWindow("frmKostenverteilen", [] {
                selectRow(0, "610");
                click("btnAendern");
                type("50\n0\n0\n50\n");
                click("btnSpeichern");
                click("btnOK");
            });
            click("btnFunction3");
            // The journal shows the booking as the new shares made it.
            selectRow(AmountColumn, "+1.000,00");
            const QString amount(c.amount);
            selectRow(AmountColumn, (amount.startsWith('-') ? amount : '+' + amount) + ",00");
            EXPECT_FALSE(control("lblAlteWerte").isVisible()) << textOf("lblAlteWerte").toStdString();
        });
        const std::vector<BuchungDTO> stored = bookings();
        ASSERT_FALSE(stored.empty());
        const BuchungDTO& b = stored.front();
        EXPECT_EQ(std::tuple(b.IAnteil, b.WAnteil), std::tuple(50, 50));
        EXPECT_EQ((std::array{b.BemessungsGrundlage, b.USTBetrag, b.VSTBetrag}), c.stored);
        EXPECT_EQ(std::ranges::count(stored, Accounts::FlatRateInputVat, &BuchungDTO::SKontoNR), c.flatRateBookings);
        EXPECT_EQ(declared(), QString(c.declared));
        EXPECT_EQ(lists(), c.lists);
    }
}

// A sphere that the club keeps free of VAT proposes the tax-free account for its income, and what its share of a
// shared booking holds is neither VAT nor deductible input VAT.
TEST_F(VatByWindow, ASphereSwitchedOffOwesNoVatAndDeductsNone)
{
    changeStammdaten([](StammdatenDTO& data) { data.IsZAbzugfaehig = 0; });
    inJournal([] {
        begin("0103", "107", "280");
        EXPECT_EQ(textOf("EditSKONTONR") + ' ' + textOf("EditSPOZENT"), "925 0,00");
        save();
    });
    EXPECT_EQ(declared(), "Kz83=0,00");
    EXPECT_EQ(lists(), (std::array<double, 5>{0, 0, 0, 0, 107}));

    // Half of a purchase in Z: 9,50 of its 19,00 are deducted, 9,50 are lost.
    book("-119", 610, 930, "19", "0\n0\n50\n50\n");
    EXPECT_EQ(declared(), "Kz66=9,50 Kz83=-9,50");
    EXPECT_EQ(lists(), (std::array<double, 5>{0, 9.5, 9.5, 9.5, 107}));
}

// § 15 UStG: the ledger and the cost distribution take as input VAT what the return deducts, sphere by sphere.
TEST_F(VatByWindow, TheLedgerAndTheCostDistributionTakeAsInputVatWhatTheReturnDeducts)
{
    struct Case {
        int flatRate;
        int counter, tax;
        const char* shares;
        double deducted;
    };
    // By hand: 119,00 at 19 % hold 19,00 of input VAT. None is deducted on 939 (§ 15 Abs. 1a UStG) nor beside the
    // flat rate (§ 23a Abs. 1 UStG); of the half in I, which is not liable to VAT, none either.
    const Case cases[] = {
        {0, 550, 939, "", 0},
        {1, 550, 930, "", 0},
        {0, 610, 930, "50\n0\n0\n50\n", 9.5},
        {0, 550, 930, "", 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tax << " against " << c.counter << ", flat rate " << c.flatRate);
        database().execute("DELETE FROM BUCHUNG WHERE G_KONTO_NR <> " + QString::number(Accounts::OpeningBalance));
        changeStammdaten([&](StammdatenDTO& data) { data.IsPauschal = c.flatRate; });
        book("-119", c.counter, c.tax, "19", c.shares);
        ASSERT_EQ(bookings().front().SKontoNR, c.tax) << said.toStdString();
        const AccountSplit ledger = *TfdSKontoJournal(0, true).totals;
        const AccountSplit costs = TfdKostenverteilung().accounts.at(c.counter);
        const auto deductedInW = [](const AccountSplit& split) { return -split.vSteuer.back(); };
        EXPECT_EQ(
            std::tuple(-totalOf(ledger.vSteuer), deductedInW(ledger), -totalOf(costs.vSteuer), deductedInW(costs)),
            std::tuple(c.deducted, c.deducted, c.deducted, c.deducted));
        EXPECT_EQ(computeVatReturn(clubID, ComputeZeitraum(2013, ZeitType::Month, 3)).row(66).tax, c.deducted);
        // As printed, W's part in the ledger's totals and the cost distribution's input VAT of the spheres.
        const QString shot = QString("%1-%2-%3").arg(c.tax).arg(c.counter).arg(c.flatRate);
        const double spentInW = *c.shares ? 59.5 : 119;
        EXPECT_THAT(pdfText(TfdSKontoJournal(0, true).GetDruckReport(), "ledger-" + shot),
                    HasText(QString("wirtschaftlicher Bereich 0,00 %1 0,00 %2")
                                .arg(formatAmount(spentInW), formatAmount(c.deducted))));
        EXPECT_THAT(pdfText(TfdKostenverteilung().GetDruckReport(), "cost-distribution-" + shot),
                    HasText("Vorsteuer 0,00 0,00 0,00 " + formatAmount(c.deducted)));
    }
}

// A delivery in a triangular trade is declared whole (Kz 42), and so the tax-free list counts it, however shared.
TEST_F(VatByWindow, TheTaxFreeListCountsTurnoverWithoutVatOfItsOwnWhole)
{
    for (const char* shares : {"0\n0\n0\n100\n", "50\n0\n0\n50\n"}) {
        SCOPED_TRACE(shares);
        database().execute("DELETE FROM BUCHUNG WHERE G_KONTO_NR <> " + QString::number(Accounts::OpeningBalance));
        book("119", 610, 950, "100", shares);
        EXPECT_EQ(declared(), "Kz42=119,00 Kz83=0,00");
        EXPECT_EQ(lists()[4], 119);
        EXPECT_THAT(pdfText(TfdSteuerfreiUmsaetze().GetDruckReport(), QString("tax-free-950-") + shares[0]),
                    AllOf(HasText("119,00 100 / 610 100,00 950"), HasText("Summe 119,00")));
    }
}

// § 48 Abs. 4 UStDV: the special prepayment that the tax office fixed is credited whole in the return for December,
// with or without the flat rate, which replaces input VAT only, and however its booking is shared.
TEST_F(VatByWindow, TheSpecialPrepaymentIsCreditedWholeInDecember)
{
    struct Case {
        const char* name;
        int flatRate, zLiable;
        const char* shares;
    };
    const Case cases[] = {
        {"without the flat rate", 0, 1, ""},
        {"under the flat rate", 1, 1, ""},
        {"half in Z, which is not liable", 0, 0, "0\n0\n50\n50\n"},
    };
    day = "1502";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database().execute("DELETE FROM BUCHUNG WHERE G_KONTO_NR <> " + QString::number(Accounts::OpeningBalance));
        changeStammdaten([&](StammdatenDTO& data) {
            data.IsPauschal = c.flatRate;
            data.IsZAbzugfaehig = c.zLiable;
        });
        // 675 proposes 940 itself and locks it.
        book("-500", 675, 0, "100", c.shares);
        const std::vector<BuchungDTO> stored = bookings();
        ASSERT_EQ(stored.size(), 1u) << said.toStdString();
        EXPECT_EQ(std::tuple(stored.front().SKontoNR, stored.front().Datum), std::tuple(940, QDate(2013, 2, 15)));
        EXPECT_EQ(::declared(computeVatReturn(clubID, ComputeZeitraum(2013, ZeitType::Month, 12))),
                  "Kz39=500,00 Kz83=-500,00");
        EXPECT_EQ(::declared(computeVatReturn(clubID, ComputeZeitraum(2013, ZeitType::Month, 2))), "Kz83=0,00");
        const QString printed =
            pdfText(TfdUSteuerVoranmeldung(true, ComputeZeitraum(2013, ZeitType::Month, 12)).GetDruckReport(),
                    QString("vat-return-december-prepayment-%1-%2").arg(c.flatRate).arg(c.zLiable));
        EXPECT_THAT(printed.simplified().toStdString(), AllOf(HasSubstr("39 500,00"), HasSubstr("83 -500,00")));
        const TfdVKontoJournal february(0, ZeitType::Month, ComputeZeitraum(2013, ZeitType::Month, 2));
        pdfText(february.GetDruckReport(),
                QString("input-vat-journal-prepayment-%1-%2").arg(c.flatRate).arg(c.zLiable));
        ASSERT_EQ(february.bookings.size(), 1u);
        const BuchungDTO& listed = february.bookings.front();
        EXPECT_EQ(std::tuple(listed.SKontoNR, listed.Betrag, ofTaxedSpheres(listed, &Sphere::tax),
                             ofUntaxedSpheres(listed, &Sphere::tax), february.vorauszahlung),
                  std::tuple(940, -500, -500, 0, std::optional<double>(-500)));
    }
}

} // namespace
