/*
 * Walks through the windows in which bookings are allocated to cost centres, settled and planned,
 * and checks figures on screen, in the database and in the PDF reports. Each test prepares
 * bookings, allocations and plans, announces a script for the window and then opens it with DoIt,
 * which returns after the window has closed. Windows and messages that a click brings up are
 * announced before that click, so nested scripts stand above the action that starts them. Many
 * expected figures follow from amounts booked at the start of the test.
 */
#include "forms/YearControls.h"
#include "modules/costs/CostLists.h"
#include "modules/costs/U_Abrechnung.h"
#include "modules/costs/U_AbrechnungAusBuchhaltung.h"
#include "modules/costs/U_BKonten.h"
#include "modules/costs/U_Buchungliste.h"
#include "modules/costs/U_Planung.h"
#include "reports/costs/UD_Abrechnung.h"
#include "reports/costs/UD_AbrechnungVergleich.h"
#include "rules/BO_Buchung.h"
#include "rules/booking/Entered.h"
#include "rules/booking/Posting.h"
#include "support/CostsTest.h"
#include "support/Pdf.h"
#include "support/Ui.h"

#include <QTest>

namespace {

using testing::ElementsAre;

class CostWindows : public CostsTest {
protected:
    // Opens the settlement for one cost centre and runs the script in it. DoIt changes its
    // arguments, and here the changes end with the local variables; a test that needs them calls
    // DoIt itself.
    static void inSettlement(int centre, std::function<void()> drive)
    {
        expectWindow("frmAbrechnung", std::move(drive));
        int from = 0;
        TfrmAbrechnung::DoIt(from, centre);
    }

    static void inPlanning(int centre, std::function<void()> drive)
    {
        expectWindow("frmPlanung", std::move(drive));
        int from = 0;
        TfrmPlanung::DoIt(from, centre);
    }

    // Picks a booking from the journal by its amount as the list shows it, sign and decimals
    // included, such as "+200,00". The settlement must be open with a line being edited, and the
    // amount has to be on offer.
    static void addFromJournal(const QString& amount)
    {
        expectWindow("frmBuchungliste", [=] {
            selectRow(2, amount);
            screenshot("costs-booking-picker");
            click("btnOK");
        });
        click("btnAusBuchhaltung");
    }
};

TEST_F(CostWindows, FromTheBookingsToNextYearsPlan)
{
    book(500, Income);
    book(-200, Expense);

    expectWindow("frmAbrechnungAusBuchhaltung", [] {
        type("\n\n");
        EXPECT_EQ(textOf("editBetrag"), "+500,00");
        click("btnNeu");
        // The 500 is fully allocated by now and has left the list, which leaves the expense.
        EXPECT_THAT(gridColumn(2, "dbgBuchung"), ElementsAre("-200,00"));
        // The share is typed and the amount follows: 60 % of -200 is -120. The next line then
        // proposes what is left, -80 or 40 %.
        type("\n60\n");
        EXPECT_EQ(textOf("editBetrag"), "-120,00");
        click("btnNeu");
        EXPECT_EQ(textOf("editBetrag"), "-80,00");
        EXPECT_EQ(textOf("MeditAnteil"), "40,00");

        expectWindow("frmBKontoAuswaehlen", [] {
            press(Qt::Key_Down);
            screenshot("costs-picker");
            type("\n\n");
        });
        press(Qt::Key_F4);
        EXPECT_EQ(textOf("dbtKostenstelle"), "Jahresausflug");
        screenshot("costs-allocation");
        // The first entry exceeds the remaining -80 by one cent, the second has the wrong sign for
        // an expense. Exactly 80- is accepted afterwards.
        for (const char* refused : {"80,01-", "20"}) {
            enter("editBetrag", refused);
            expectMessage("Der Betrag ist nicht möglich!");
            click("btnSpeichern");
        }
        enter("editBetrag", "80-");
        click("btnSpeichern");
        // With both bookings used up there is nothing left to allocate, so no new line can be
        // started.
        EXPECT_TRUE(gridColumn(2, "dbgBuchung").isEmpty());
        EXPECT_FALSE(control("btnNeu").isEnabled());
    });
    TfrmAbrechnungAusBuchhaltung::DoIt(1, NoLink);

    expectWindow("frmAbrechnung", [] {
        // 500 - 120: the other 80 of the expense went to the second cost centre.
        EXPECT_EQ(textOf("editGesamtSaldo"), "380,00");
        click("btnNeu");
        // Announced ahead of btnManuell, which opens this window. The script first gives an
        // account that does not exist, and the window stays open for the correction to 550.
        expectWindow("frmAbrechnungManuell", [] {
            type("\n20.12.2012\n30-\nAnzahlung Zelt\n100");
            expectMessage("\"100\" ist kein gültiges Konto.");
            click("btnOK");
            type("550\n");
            screenshot("costs-manual");
            type("\n");
        });
        click("btnManuell");
        click("btnSpeichern");
        // The manual amount of -30 counts in the settlement: 380 - 30.
        EXPECT_EQ(textOf("editGesamtSaldo"), "350,00");
        EXPECT_EQ(textOf("editBemerkung"), "Anzahlung Zelt");
        // A line's remark holds 50 characters, although its column holds more.
        click("btnAendern");
        enter("editBemerkung", QString(51, 'x'));
        expectMessage("51 Zeichen lang: das Feld fasst höchstens 50 Zeichen");
        click("btnSpeichern");
        click("btnVerwerfen");
        EXPECT_EQ(textOf("editBemerkung"), "Anzahlung Zelt");
        click("btnFunction1");
    });
    int from = 0;
    int centre = 1;
    EXPECT_EQ(TfrmAbrechnung::DoIt(from, centre), ModulCode::mcPlanung);
    EXPECT_EQ(from, ModulCode::mcAbrechnung);
    // The cash balance is still 500 - 200, so the manual -30 has not touched it.
    EXPECT_EQ(BuchungBO::getInstance().getGesamteSaldo(clubID, Cash), 300);
    EXPECT_EQ(BuchungBO::getInstance().getBuchungListByFKonto_GKonto(clubID, 88, Expense).at(0).SpendenQuittungID,
              NoLink);

    inPlanning(centre, [] {
        expectWindow("frmPlanungHinzufuegen", [] {
            press(Qt::Key_Down);
            click("sbtAddOne");
            screenshot("costs-plan-years");
            click("btnOK");
        });
        click("btnFunction2");
        choose("cmbPlanungJahr", "2014");
        // The plan is summed by account: the expense combines -120 from the booking and -30
        // entered by hand. Plan and settlement are equal, hence the deviation of 0,00.
        EXPECT_THAT(gridColumn(2), ElementsAre("+500,00", "-150,00"));
        EXPECT_EQ(textOf("editAbweichung"), "0,00");
        screenshot("costs-planning");
    });
}

TEST_F(CostWindows, CostCentresAreMadeAndDeletedFromTheEntryList)
{
    allocate(book(500, Income), 1, 500);
    plan(2, 2014, Expense, -10);

    expectWindow("frmBKonten", [] {
        // The second centre has a plan but no allocation, and a plan alone does not make it
        // occupied.
        EXPECT_THAT(gridColumn(2), ElementsAre("schon belegt", "nicht belegt"));
        screenshot("costs-entry");
        expectWindow("frmKostenstellen", [] {
            // The first centre holds an allocation and cannot be deleted. The second can, and its
            // plan goes with it, as the empty list at the end shows.
            expectMessage("ist nicht leer!");
            click("btnLoeschen");
            selectRow(0, "2");
            click("btnLoeschen");
            click("btnNeu");
            for (const auto& [number, reason] :
                 {std::pair{"0", "zwischen 1 und 99"}, {"100", "zwischen 1 und 99"}, {"1", "existiert bereits"}}) {
                enter("editKontoNr", number);
                expectMessage(reason);
                click("btnSpeichern");
            }
            type("99\nTurnier");
            click("btnSpeichern");
            click("btnAendern");
            EXPECT_EQ(focusedName(), "editKontoBez");
            type("Pfingstturnier");
            screenshot("costs-editor");
            click("btnOK");
        });
        // Opens the editor announced above and comes back after it has closed. By then the list
        // has been read again: centre 2 is gone and 99 carries its changed name.
        click("btnOK");
        EXPECT_THAT(gridColumn(1), ElementsAre("Gartenfest", "Pfingstturnier"));
        type("\n\n");
    });
    int centre = 0;
    EXPECT_EQ(TfrmBKonten::DoIt(centre), ModulCode::mcAbrechnung);
    EXPECT_EQ(centre, 99);
    EXPECT_TRUE(costs().getPlanungList(clubID).empty());
}

TEST_F(CostWindows, TheRemainderKeepsItsCentsAndFollowsADeletedLine)
{
    // A booking of zero has no meaningful percentage, yet its line must be listed, which the check
    // for "0,00" below covers.
    allocate(book(0, Income), 2, 0);
    const int booking = book(-3000, Expense);
    allocate(booking, 2, -2000);

    expectWindow("frmAbrechnungAusBuchhaltung", [] {
        click("btnNeu");
        type("7");
        expectMessage("Die Kostenstelle 7 existiert noch nicht! ");
        click("btnSpeichern");
        type("1\n\n\n");
        // The remainder is taken as -3000 + 2000. Calculated from the rounded share it would be
        // 33,33 % of 3000, that is 999,90, and ten cents would be lost.
        EXPECT_EQ(textOf("editBetrag"), "-1.000,00") << "and not 33,33 %";
        click("btnSpeichern");

        // Brings fully allocated bookings into the list, so that their lines can still be changed
        // or deleted.
        click("chkZuteilendBuchungen");
        EXPECT_THAT(gridColumn(4), ElementsAre("0,00"));
        enter("editSuchenGKontoNr", "550\n");
        EXPECT_FALSE(control("btnNeu").isEnabled());
        click("btnAendern");
        enter("editBetrag", "-2000,01");
        expectMessage("Der Betrag ist nicht möglich!");
        click("btnSpeichern");
        click("btnVerwerfen");
        expectMessage("Abrechnung löschen ?", mrYes);
        click("btnLoeschen");
        // 2000 of 3000. Deleting a line frees its part of the booking, so a new line is possible
        // again.
        EXPECT_EQ(textOf("editBuchungAnteil"), "66,67");
        EXPECT_TRUE(control("btnNeu").isEnabled());
    });
    // Opened for a booking and without a cost centre, the reverse of the call in the first test.
    TfrmAbrechnungAusBuchhaltung::DoIt(NoLink, booking);
}

TEST_F(CostWindows, TheSettlementChecksItsLinesAndComparesThemWithThePlan)
{
    allocate(book(200, Income), 2, 150);
    plan(1, 2013, Income, 100);
    plan(1, 2013, Expense, -40);

    inSettlement(1, [] {
        // The centre has plans but no settled line yet, so there is nothing to compare.
        EXPECT_EQ(textOf("editAbweichung"), "Vergleich nicht möglich");
        click("btnNeu");
        expectMessage("Bitte wählen Sie zuerst die Buchung aus!");
        click("btnSpeichern");
        addFromJournal("+200,00");
        // 150 of the 200 belong to centre 2, so 50 or 25 % is proposed here.
        EXPECT_EQ(textOf("MeditAnteil"), "25,00");
        // The comparison is made for the line's account: 50 settled against 100 planned income.
        // The planned expense of -40 stays out of it.
        EXPECT_EQ(textOf("editAbweichung"), "-50,00");
        screenshot("costs-settlement");
        // A share that is no number is marked as it is left, and refused on saving.
        enter("MeditAnteil", "1e3\t");
        EXPECT_EQ(textOf("MeditAnteil"), "1e3");
        expectMessage("\"1e3\" ist keine Zahl");
        click("btnSpeichern");
        EXPECT_EQ(focusedName(), "MeditAnteil");
        type("25\t");
        enter("editBetrag", "-0,01");
        expectMessage("Der Anteil muss zwischen 0% und 100,00% liegen");
        click("btnSpeichern");
        enter("editBetrag", "60");
        expectMessage("Der Betrag ist nicht möglich!");
        click("btnSpeichern");
        enter("editBetrag", "1234567890123");
        expectMessage("höchstens 999.999.999.999,99");
        click("btnSpeichern");
        // The cursor is back in the refused field, so selecting all there and typing replaces the
        // amount.
        press(Qt::Key_A, Qt::ControlModifier);
        type("30");
        click("btnSpeichern");
        EXPECT_EQ(textOf("editAbweichung"), "-70,00");
        // The booking's share covers all cost centres: 150 + 30 of 200.
        EXPECT_EQ(textOf("editBuchungAnteil"), "90,00");

        click("btnAendern");
        type("26");
        // The line may use its own part and whatever is open: 200 - 150 leaves 50, which is 25 %.
        expectMessage("Der Anteil muss zwischen 0% und 25,00% liegen");
        click("btnSpeichern");
        type("25\n");
        // The deviation follows the entry before it is saved, 50 - 100, and returns to 30 - 100
        // once the change is discarded.
        EXPECT_EQ(textOf("editAbweichung"), "-50,00");
        click("btnVerwerfen");
        EXPECT_EQ(textOf("editAbweichung"), "-70,00");

        enter("mseBkontoNr", "42\n");
        // A cost centre that does not exist is not accepted: the field goes back to the current
        // one.
        EXPECT_EQ(textOf("mseBkontoNr"), "1");
        enter("mseBkontoNr", "2\n");
        EXPECT_EQ(textOf("editGesamtSaldo"), "150,00");
        expectMessage("Buchung löschen?", mrYes);
        click("btnLoeschen");
        EXPECT_EQ(textOf("editGesamtSaldo"), "0,00");
        EXPECT_EQ(textOf("editBuchungBetrag"), "");
    });
}

TEST_F(CostWindows, AManualAmountGoesWithItsLine)
{
    const int journal = book(200, Income);
    // Reads the amounts afresh from the bookings on each call. Account 88 is what tells manual
    // amounts from the journal's in this test.
    const auto manualAmounts = [this] {
        std::vector<double> amounts;
        for (const BuchungDTO& booking : BuchungBO::getInstance().getBuchungList(clubID)) {
            if (booking.FKontoNr == 88)
                amounts.push_back(booking.Betrag);
        }
        return amounts;
    };
    const auto addManually = [](const QString& amount) {
        expectWindow("frmAbrechnungManuell", [=] { type("\n\n" + amount + "\n\n550\n\n"); });
        click("btnManuell");
    };

    inSettlement(1, [&] {
        click("btnNeu");
        addManually("30");
        EXPECT_EQ(textOf("editBetrag"), "+30,00");
        click("btnVerwerfen");
        // The manual booking is stored before its line is saved, so discarding the line has to
        // remove it again.
        EXPECT_THAT(manualAmounts(), IsEmpty());

        click("btnNeu");
        addManually("30");
        addManually("40");
        // A line has one booking at most. A second manual amount replaces the first, and choosing
        // a journal booking removes the manual one as well.
        EXPECT_THAT(manualAmounts(), ElementsAre(40));
        addFromJournal("+200,00");
        EXPECT_THAT(manualAmounts(), IsEmpty());
        addManually("50");
        click("btnSpeichern");
        // Allocated behind the open window's back, so that the settlement has a line with a
        // journal booking when it is opened again.
        allocate(journal, 1, 20);
        click("btnNeu");
        addManually("60");
        click("btnAbbrechen");
    });
    // The 60 went when the window was cancelled, while the 50 had been saved with its line.
    EXPECT_THAT(manualAmounts(), ElementsAre(50));

    inSettlement(1, [&] {
        EXPECT_THAT(gridColumn(4), ElementsAre("+20,00", "+50,00"));
        for (int line = 0; line < 2; ++line) {
            expectMessage("Buchung löschen?", mrYes);
            click("btnLoeschen");
        }
        EXPECT_THAT(gridColumn(4), IsEmpty());
    });
    EXPECT_THAT(manualAmounts(), IsEmpty());
    // Deleting a line removes a manual booking but leaves one from the journal in place, ready to
    // be allocated again.
    EXPECT_TRUE(BuchungBO::getInstance().getBuchung(clubID, journal).has_value());
}

TEST_F(CostWindows, ALineCountsAlikeInTheWindowsAndTheReportsAfterItsAccountLeftTheChart)
{
    allocate(book(-122.33, Expense), 1, -122.33);
    allocate(book(30, Income), 1, 30);
    // The lines are allocated first and the account is deleted afterwards. A query that depends on
    // the account's row would drop the 30 and show -122,33.
    database().execute("DELETE FROM KONTO WHERE VEREIN_ID = ? AND NUMMER = ?", {clubID, Income});

    // -122,33 + 30,00
    inSettlement(1, [] {
        EXPECT_EQ(textOf("editGesamtSaldo"), "-92,33");
        EXPECT_THAT(gridColumn(4), ElementsAre("-122,33", "+30,00"));
    });
    inPlanning(1, [] {
        EXPECT_EQ(textOf("editGesamtSaldo"), "-92,33");
        // Sorted by account here, whereas the settlement above lists the expense first.
        EXPECT_THAT(gridColumn(0, "dbgAbrechnung"), ElementsAre("500", "550"));
        EXPECT_THAT(gridColumn(2, "dbgAbrechnung"), ElementsAre("+30,00", "-122,33"));
    });
    EXPECT_THAT(pdfText(TfdAbrechnung(TfdAbrechnung::SortArt::Beleg, 1).GetDruckReport()),
                HasText("Überschuss -92,33"));
    EXPECT_THAT(pdfText(TfdAbrechnungVergleich(1).GetDruckReport()), HasText("Summen 01 Gartenfest -92,33"));
}

TEST_F(CostWindows, TheGeneratedBookingsAreNotOfferedAndAmountsEnteredByHandAre)
{
    // A purchase within the EU of 100,00, whose generated booking carries its 19,00 input VAT; a sale under the flat
    // rate, whose generated booking carries its flat-rate input VAT; a manual amount of 30,00, of which 10,00 is taken.
    const auto store = [](double amount, int counter, int taxAccount, int flatRate) {
        EXPECT_EQ(storeEntered(entered(amount, counter, taxAccount, 19), flatRate), "");
    };
    store(-100, Expense, 913, 0);
    store(119, Income, 910, 1);
    BuchungDTO manual = newManualBooking(*QIRVerein);
    manual.GKontoNr = Expense;
    manual.Betrag = 30;
    BuchungBO::getInstance().insertBuchung(manual);
    allocate(manual.ID, 2, 10);
    // Two entered bookings, a generated one for each, and the manual amount.
    ASSERT_EQ(BuchungBO::getInstance().getBuchungList(clubID).size(), 5);

    const auto offered = [](bool onlyOpen) {
        std::vector<double> amounts;
        for (const Row& row : database().query(allocatableBookings(onlyOpen, "B.ID")))
            amounts.push_back(row.number("BETRAG"));
        return amounts;
    };
    EXPECT_THAT(offered(false), ElementsAre(-100, 119, 30));
    // Nothing is fully allocated yet: the manual 30 still has 20 open, so the restriction to open
    // bookings changes nothing.
    EXPECT_THAT(offered(true), ElementsAre(-100, 119, 30));
    // Relies on the first stored booking having ID 1. It is then used up and missing from the
    // picker, where the partly used 30 still appears with its full amount.
    allocate(1, 1, -100);
    expectWindow("frmBuchungliste", [] {
        EXPECT_THAT(gridColumn(2), ElementsAre("+119,00", "+30,00"));
        click("btnAbbrechen");
    });
    int booking = NoLink;
    TfrmBuchungliste::DoIt(booking);
}

TEST_F(CostWindows, AnAccountPlannedOnTwoLinesIsComparedWithBothInTheWindowsAndTheReport)
{
    allocate(book(-980, Expense), 1, -980);
    plan(1, 2013, Expense, -600);
    plan(1, 2013, Expense, -200);

    // -980,00 settled against -800,00 planned.
    inSettlement(1, [] { EXPECT_EQ(textOf("editAbweichung"), "-180,00"); });
    inPlanning(1, [] {
        EXPECT_THAT(gridColumn(2), ElementsAre("-600,00", "-200,00"));
        EXPECT_EQ(textOf("editAbweichung"), "-180,00");
        selectRow(2, "-200,00");
        // The figure belongs to the account, not to the selected line, so moving to the other plan
        // line leaves it at -180,00.
        EXPECT_EQ(textOf("editAbweichung"), "-180,00");
        // While a line is edited, the figure is the one that saving it gives.
        click("btnAendern");
        enter("dbePlanungWert", "-300");
        // The other line's -600 and the typed -300 make -900, and -980 against that is -80.
        EXPECT_EQ(textOf("editAbweichung"), "-80,00");
        click("btnVerwerfen");
    });
    EXPECT_THAT(pdfText(TfdAbrechnungVergleich(1).GetDruckReport()), HasText("-980,00 -800,00 -180,00"));
}

TEST_F(CostWindows, PlanLinesAreEnteredAndComparedWithAnyYear)
{
    allocate(book(130, Income), 1, 130);

    inPlanning(1, [] {
        EXPECT_FALSE(control("btnAendern").isEnabled());
        // There is no line to change yet, and a double click into the empty list starts a new one.
        QTest::mouseDClick(control<QAbstractItemView>("dbgDaten").viewport(), Qt::LeftButton);
        type("990");
        expectMessage("\"990\" ist kein gültiges Konto.");
        click("btnSpeichern");
        type("500\n1234567890123\nLose");
        expectMessage("höchstens 999.999.999.999,99");
        click("btnSpeichern");
        press(Qt::Key_A, Qt::ControlModifier);
        type("100");
        click("btnSpeichern");
        // 130 settled against 100 planned.
        EXPECT_EQ(textOf("editAbweichung"), "30,00");

        control<YearBox>("cmbSaldoJahr").setFocus();
        control<YearBox>("cmbSaldoJahr").lineEdit()->selectAll();
        type("1999\n");
        EXPECT_EQ(textOf("editSaldo"), "Nicht zugeteilet");

        // The last entry of the year box is a command that opens this window. When it is
        // cancelled, the box must return to the year shown before.
        expectWindow("frmPlanungHinzufuegen", [] { click("btnAbbrechen"); });
        choose("cmbPlanungJahr", "Planung/Jahr hinzufügen");
        EXPECT_EQ(textOf("cmbPlanungJahr"), "2013");
        click("btnLoeschen");
    });
    EXPECT_TRUE(costs().getPlanungList(clubID).empty());
}

TEST_F(CostWindows, AnAcceleratorTakesTheTypedCostCentreAndYear)
{
    inPlanning(1, [] {
        // Presses Alt+N without leaving the field typed into before, so a centre or year not yet
        // taken over would put the line in the wrong plan.
        const auto addLine = [] {
            press(Qt::Key_N, Qt::AltModifier);
            type("500\n100");
            click("btnSpeichern");
        };
        enter("mseKostenstelleNummer", "2");
        addLine();
        control<YearBox>("cmbPlanungJahr").setFocus();
        control<YearBox>("cmbPlanungJahr").lineEdit()->selectAll();
        type("2015");
        addLine();
    });
    // The first line went to the current year 2013 and the second to the typed 2015, both under
    // centre 2.
    EXPECT_THAT(costs().getPlanungJahrList(clubID, 2), ElementsAre(2013, 2015));
}

TEST_F(CostWindows, APlanIsReadBeforeItsYearIsDroppedAndAMissingSourceChangesNothing)
{
    plan(1, 2013, Income, 100);
    plan(1, 2014, Expense, -40);

    inPlanning(1, [this] {
        expectWindow("frmPlanungHinzufuegen", [this] {
            click("sbtRemoveAllFromActive");
            control<YearList>("ListUebnehmenPlanungen").setCurrentRow(0);
            click("sbtRemoveOne");
            // The settlement is the chosen source at first, and 2013 has none. The refusal must
            // come before any plan is touched, which the unchanged list of years shows.
            expectMessage("Für das Jahr 2013 gibt es keine Abrechnung");
            click("btnOK");
            EXPECT_THAT(costs().getPlanungJahrList(clubID, 1), ElementsAre(2013, 2014));
            click("rbtPlanung");
            click("btnOK");
        });
        click("btnFunction2");
    });
    const std::vector<PlanungDTO> plans = costs().getPlanungList(clubID);
    // The 100 planned for 2013 is now the plan of 2014 and has replaced the former -40, while 2013
    // itself is dropped. Deleting 2013 before reading it would leave nothing to copy.
    ASSERT_EQ(plans.size(), 1);
    EXPECT_EQ(plans[0].Jahr, 2014);
    EXPECT_EQ(plans[0].PlanBetrag, 100);
}

} // namespace
