/*
 * Drives the booking window with keys and clicks, and checks both what it shows and what it
 * stores. Each test opens the journal through inJournal, whose callback works the window while
 * DoIt is running; a check placed after that call reads the database once the journal has closed.
 * A window or message is announced before the key or click that opens it, so expectWindow,
 * expectMessage and expectConfirmation stand above their trigger. Where several open in a row,
 * they are announced in that order. Amounts are typed and shown in German notation, and bookings()
 * leaves out the opening balance, so index 0 is the first booking a test makes.
 */
#include "BookingWindow.h"

#include "base/controls/FieldMarks.h"
#include "elster/VatReturn.h"
#include "platform/widgets/EntryField.h"
#include "rules/BO_BetriebWirtschaft.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace {

// Journal column with the signed amounts, such as "+50,00". gridColumn reads it, and selectRow
// finds the opening booking by it.
constexpr int AmountColumn = 4;

// The sale of 119,00 holds 19 % VAT: 119 / 1,19 = 100,00 net and 19,00 tax. No button is clicked
// on the way to the stored booking, so a change in the order of the fields or in what Enter does
// breaks this test first.
TEST_F(BookingWindow, AnIncomeWithVatTakesOnlyDigitsAndEnter)
{
    inJournal([&] {
        EXPECT_FALSE(control("btnLoeschen").isEnabled()) << "the only booking";
        // The booking starts with Enter alone; 12 becomes the receipt number, and 0103 is
        // completed to 01.03.2013.
        type("\n\n12\n0103\n119\n500\n");
        EXPECT_EQ(textOf("EditSKONTONR"), "910");
        // Announced before the remaining Enters are typed, because the last of them saves and
        // opens the confirmation.
        expectConfirmation([] {
            // Only opened from here, so not among the windows of the keyboard tests.
            EXPECT_THAT(sharedAccelerators(currentWindow()), IsEmpty());
            EXPECT_THAT(unreachableAccelerators(currentWindow()), IsEmpty());
            EXPECT_EQ(textOf("editNetto"), "+ 100,00");
            EXPECT_EQ(textOf("EditWSTEUER"), "19,00");
        });
        // The Enters before 4711 accept the proposed tax values, and those after it run through
        // the remaining fields into the save.
        type("\n\n\n4711\n\n\n\n\n");

        // After the save the window stands ready for the next booking: the cursor is in the
        // receipt number and the date is kept.
        EXPECT_EQ(focusedName(), "EditBELEGNR");
        EXPECT_EQ(textOf("EditDATUM"), "01.03.2013");
        EXPECT_EQ(textOf("sttGesamtsaldo"), "+ 1.119,00");
        click("btnVerwerfen");
        // Up moves from the new booking to the opening balance. The balance of that row is
        // 1.000,00, while the total stays 1.119,00.
        press(Qt::Key_Up);
        EXPECT_EQ(textOf("sttZeilesaldo"), "+ 1.000,00");
    });
    const BuchungDTO b = bookings().at(0);
    EXPECT_EQ(std::tuple(b.BelegNr, b.Datum, b.Bemerkung, b.WBetrag, b.WSteuer, b.BemessungsGrundlage, b.USTBetrag),
              std::tuple(12, QDate(2013, 3, 1), "4711", 119, 19, 100, 19));
    EXPECT_EQ(bookings().size(), 1);
}

// An expense shared between all four spheres, with part of it allocated to a cost centre. It is
// changed once and then copied, and neither step may disturb the shares or the allocation.
TEST_F(BookingWindow, AMixedExpenseIsSplitAllocatedAndCopied)
{
    BetriebWirtschaftBO& costs = BetriebWirtschaftBO::getInstance();
    costs.insertKostenstelle({.ID = 1, .Nummer = 3, .Bezeichnung = "Sommerfest", .VereinID = clubID});
    inJournal([&] {
        currentWindow().showNormal();
        currentWindow().resize(1024, 740);
        // The minus sign may also follow the amount: "1.190,10-" is an expense.
        begin("15.03.2013", "1.190,10-", "610");
        enter("EditIANTEIL", "25\n10\n");
        // Stores the typed shares with account 610 as well, which the check of its VAnteil reads
        // back at the end.
        click("sbtVerteilunghinterlegen");
        enter("mseKostenstelleNummer", "3\n");
        EXPECT_EQ(textOf("editAbrechnungBetrag"), "-1.190,10");
        // One cent more than the booking itself, so the save is refused. -714,06 is exactly 60 %
        // of -1.190,10, which leaves the 40,00 % named in the status bar.
        type("-1190,11\n");
        expectMessage("Der Betrag ist nicht möglich!");
        click("btnSpeichern");
        type("-714,06\n");
        screenshot("booking-entry");
        expectConfirmation([] {
            EXPECT_EQ(textOf("editBKontoBez"), "Sommerfest");
            screenshot("booking-confirmation");
        });
        click("btnSpeichern");
        EXPECT_EQ(textOf("stbPanel1"), "Betriebsw. Bereich noch zu verteilen: 40,00%");
        screenshot("booking-journal");

        click("btnAendern");
        // The Enters after the text pass through the cost centre fields without typing there.
        // Passing them must not replace the -714,06 by another proposal.
        enter("EditBEMERKUNG", "Strom\n\n\n\n\n\n\n");
        save();

        click("btnKopien");
        // These shares are typed into a copy that is then discarded. The second copy has to start
        // from the stored booking again, not from the 35 and 0 left behind here.
        enter("EditIANTEIL", "35\n0\n");
        click("btnVerwerfen");
        click("btnKopien");
        type("8\n\n\n\n");
        save();
    });
    const BuchungDTO b = bookings().at(0);
    EXPECT_EQ(b.Datum, QDate(2013, 3, 15));
    // 25, 10, 50 and 15 % of -1.190,10. The parts are rounded so that they still add up: 297,52 +
    // 119,01 + 595,05 + 178,52 = 1.190,10. Of the 190,02 tax only the part in Z and W is deducted:
    // 95,01 + 28,50 = 123,51.
    EXPECT_THAT((std::array{b.IBetrag, b.VBetrag, b.ZBetrag, b.WBetrag, b.SBetrag, b.VSTBetrag}),
                ElementsAre(-297.52, -119.01, -595.05, -178.52, -190.02, -123.51));
    EXPECT_EQ(costs.getGeteilteBetrag(clubID, b.ID), -714.06) << "passing the cost centre keeps the part";
    EXPECT_EQ(BuchungBO::getInstance().getKontoByNummer(clubID, 610)->VAnteil, 10);

    BuchungDTO copy = bookings().at(1);
    // exchange returns the copy's own number for the check and puts the original's in its place.
    // With the ID aligned too, one comparison covers all the other fields.
    EXPECT_EQ(std::exchange(copy.BelegNr, b.BelegNr), 8);
    copy.ID = b.ID;
    EXPECT_EQ(copy, b);
}

// One booking with five cost centre lines, of which the entry form edits the first. What the other
// lines take limits the amount that this first line may have.
TEST_F(BookingWindow, FurtherAllocationsAreListedAndLimitTheFirst)
{
    BetriebWirtschaftBO& costs = BetriebWirtschaftBO::getInstance();
    for (int centre = 1; centre <= 5; ++centre)
        costs.insertKostenstelle({.ID = centre, .Nummer = centre, .Bezeichnung = "Abteilung", .VereinID = clubID});
    const auto chooseCentre = [](const QString& number) {
        expectWindow("frmBKontoAuswaehlen", [=] {
            selectRow(0, number);
            click("btnOK");
        });
        click("sbtKostenstelle");
    };
    inJournal([&] {
        begin("0103", "-100", "550");
        chooseCentre("2");
        // With nothing allocated yet, choosing a centre proposes the whole amount of the booking.
        EXPECT_EQ(textOf("editAbrechnungBetrag"), "-100,00");
        enter("editAbrechnungBetrag", "-20");
        save();

        // The lines are inserted straight into the database while the allocation window is open,
        // so the journal has to read them again when it closes.
        expectWindow("frmAbrechnungAusBuchhaltung", [&] {
            // The next ID is asked for anew in each round, since the line inserted before has used
            // the last one.
            for (const int centre : {1, 3, 4, 5})
                costs.insertAbrechnung(
                    {costs.getNextAbrechnungID(clubID), centre, {}, bookings().at(0).ID, -10, clubID});
        });
        click("sbtAbrechnung");
        EXPECT_EQ(textOf("sttAkonto4") + textOf("sttABetrag4"), "4-10,00");
        // -20,00 and four times -10,00 make -60,00 of -100,00, so 40,00 % is left.
        EXPECT_THAT(textOf("stbPanel1"), HasText("40,00%"));

        click("btnAendern");
        enter("mseKostenstelleNummer", "1\n");
        // A newly typed centre is offered what the other lines leave: -100,00 less their -40,00 is
        // -60,00.
        EXPECT_EQ(textOf("editAbrechnungBetrag"), "-60,00");
        // The other four take -40,00, which still fits -70,00: they stay, and leave the first -30,00.
        enter("EditBETRAG", "-70\n");
        // -60,00 beside the other -40,00 makes -100,00, which is more than the new amount of
        // -70,00. The first line has to come down to -30,00 before the save goes through.
        expectMessage("Der Betrag ist nicht möglich!");
        click("btnSpeichern");
        enter("editAbrechnungBetrag", "-30");
        save();
    });
    std::vector<std::pair<int, double>> lines;
    for (const AbrechnungDTO& line : costs.getAbrechnungList(clubID))
        lines.emplace_back(line.KostenstelleNummer, line.Betrag);
    // Centre 1 appears twice: once as the first line, moved there from centre 2, and once as a
    // line inserted on its own. Lines of the same centre are not merged, and together the five
    // make -70,00.
    EXPECT_THAT(lines, ElementsAre(testing::Pair(1, -30), testing::Pair(1, -10), testing::Pair(3, -10),
                                   testing::Pair(4, -10), testing::Pair(5, -10)));
}

// When a booking with several cost centre lines is changed, the lines stay as long as they fit its
// amount, sign and counter account. Otherwise the save lists them and asks before it deletes them.
TEST_F(BookingWindow, CostCentreLinesStayWhileTheyFitTheAmountAndAreNamedBeforeTheyGo)
{
    BetriebWirtschaftBO& costs = BetriebWirtschaftBO::getInstance();
    for (const auto& [centre, name] : {std::pair{1, "Sommerfest"}, {2, "Jugend"}, {3, "Halle"}})
        costs.insertKostenstelle({.ID = centre, .Nummer = centre, .Bezeichnung = name, .VereinID = clubID});
    // The booking is made in a journal of its own, so that its ID is known for the lines and the
    // second journal opens with them already stored.
    inJournal([] {
        begin("0103", "-595", "550");
        save();
    });
    const int id = bookings().at(0).ID;
    for (const auto& [centre, amount] : {std::pair{1, -300.0}, {2, -200.0}, {3, -95.0}})
        costs.insertAbrechnung({costs.getNextAbrechnungID(clubID), centre, {}, id, amount, clubID});
    // Reads the lines from the database at each call, so the same check shows the state before and
    // after a save.
    const auto amounts = [&] {
        std::vector<double> all;
        for (const AbrechnungDTO& line : costs.getAbrechnungListByBuchungID(clubID, id))
            all.push_back(line.Betrag);
        return all;
    };
    // The list that the question shows before its reason: two-digit number, name and amount for
    // each line, with a carriage return after it and an empty line at the end.
    const QString named = "01 Sommerfest: -300,00\r02 Jugend: -200,00\r03 Halle: -95,00\r\r";

    inJournal([&] {
        // -300,00 - 200,00 - 95,00 = -595,00, which fits -600,00.
        click("btnAendern");
        enter("EditBETRAG", "-600\n");
        EXPECT_EQ(textOf("editAbrechnungBetrag"), "-300,00");
        save();
        EXPECT_THAT(amounts(), ElementsAre(-300, -200, -95));

        // Each row holds the field, the typed text, the reason in the question and an extra
        // notice, empty where none opens. The cases are an amount one cent too small for the
        // lines, an amount of the opposite sign and another counter account.
        const std::tuple<const char*, const char*, const char*, const char*> dropping[] = {
            {"EditBETRAG", "-594,99\n", "Zum Betrag -594,99 passen diese Anteile nicht mehr; sie werden gelöscht.", ""},
            {"EditBETRAG", "595\n", "Zum Betrag +595,00 passen diese Anteile nicht mehr; sie werden gelöscht.",
             "Die Buchung gilt als Erstattung"},
            {"EditGKONTONR", "610\n", "Sie gehören zum bisherigen Gegenkonto 550; sie werden gelöscht.", ""},
        };
        for (const auto& [field, typed, reason, notice] : dropping) {
            click("btnAendern");
            if (*notice)
                expectMessage(notice);
            enter(field, typed);
            // The form already empties its line when the field is left, before anything is saved;
            // only the answer to the question decides about the stored lines.
            EXPECT_EQ(textOf("mseKostenstelleNummer") + ' ' + textOf("editAbrechnungBetrag"), "00 0,00") << field;
            expectConfirmation();
            // The question follows the confirmation. No returns to the open entry, and discarding
            // then leaves booking and lines as they were, which the check after the loop proves
            // for all three rows.
            expectMessage(named + reason, mrNo);
            click("btnSpeichern");
            EXPECT_TRUE(isEditing());
            click("btnVerwerfen");
        }
        EXPECT_THAT(amounts(), ElementsAre(-300, -200, -95));

        // -205,00 - 200,00 - 95,00 = -500,00: the first line corrected with the amount, in either order.
        click("btnAendern");
        // Typed before the amount, -205,00 breaks the old total for a moment. It is judged only
        // against the new amount of -500,00, so it is kept.
        enter("editAbrechnungBetrag", "-205");
        enter("EditBETRAG", "-500\n");
        EXPECT_EQ(textOf("editAbrechnungBetrag"), "-205,00");
        save();
        EXPECT_THAT(amounts(), ElementsAre(-205, -200, -95));
        click("btnAendern");
        enter("EditBETRAG", "-490\n");
        // The other order: -500,00 in lines does not fit -490,00, so the form's line is emptied.
        // Typing centre 1 with -195,00 makes the total fit again, and the save asks nothing and
        // keeps the other two lines.
        EXPECT_EQ(textOf("mseKostenstelleNummer") + ' ' + textOf("editAbrechnungBetrag"), "00 0,00");
        enter("mseKostenstelleNummer", "1\n");
        enter("editAbrechnungBetrag", "-195");
        save();
        EXPECT_THAT(amounts(), ElementsAre(-195, -200, -95));

        click("btnAendern");
        enter("EditBETRAG", "-400\n");
        expectConfirmation();
        // Yes deletes all three lines and stores the booking with -400,00. The stored -490,00 does
        // not fit, and no line is cut down to make it fit.
        expectMessage("01 Sommerfest: -195,00\r02 Jugend: -200,00\r03 Halle: -95,00\r\rZum Betrag -400,00", mrYes);
        click("btnSpeichern");
    });
    EXPECT_THAT(amounts(), IsEmpty()) << "none is made again";
    EXPECT_EQ(bookings().at(0).Betrag, -400);
}

// A transfer between two cash accounts shows up in both journals with opposite signs. Changing or
// deleting it on one side has to carry over to the other.
TEST_F(BookingWindow, ATransferIsChangedAndDeletedFromEitherSide)
{
    openAccount(110, 50);
    const auto transfer = [](const QString& amount) {
        begin("0104", amount, "110");
        // After the counter account the cursor goes straight to the text, past the tax fields.
        EXPECT_EQ(focusedName(), "EditBEMERKUNG");
        save();
    };
    const auto changeTo = [](const QString& amount) {
        click("btnAendern");
        enter("EditBETRAG", amount);
        save();
    };
    const auto switchTo = [](const QString& account) { enter("mseFinanzkontoNr", account + '\n'); };
    inJournal([&] {
        transfer("-100");
        changeTo("-120");
        transfer("-7");
        switchTo("110");
        EXPECT_THAT(gridColumn(AmountColumn), ElementsAre("+50,00", "+120,00", "+7,00"));
        // Deletes the current booking, the last one with +7,00, so the change that follows meets
        // the transfer of 120,00. The balance is then 50,00 + 130,00 = 180,00.
        remove();
        changeTo("130");
        EXPECT_EQ(textOf("sttGesamtsaldo"), "+ 180,00");
        switchTo("100");
        EXPECT_THAT(gridColumn(AmountColumn), ElementsAre("+1.000,00", "-130,00"));
        remove();
        // Deleted from the side of account 100 this time. Afterwards neither account may keep its
        // half, so the list of bookings has to be empty.
        EXPECT_EQ(textOf("sttGesamtsaldo"), "+ 1.000,00");
    });
    EXPECT_THAT(bookings(), IsEmpty());
}

// The question names number, date, amount and text of the booking, with "-12,5" shown as -12,50 €.
// It is answered by key here instead of through remove(), and the booking has to survive.
TEST_F(BookingWindow, TheQuestionBeforeDeletingNamesTheBooking)
{
    inJournal([&] {
        begin("0104", "-12,5", "610");
        enter("EditBEMERKUNG", "Porto");
        save();
        // Escape says no, as the No button does.
        expectWindow("frmMessage", [] {
            screenshot("delete-question");
            EXPECT_THAT(textOf("lblMessage"), HasText("löschen ?\n\nBeleg Nr. 7 vom 01.04.2013 über -12,50 €\nPorto"));
            press(Qt::Key_Escape);
        });
        click("btnLoeschen");
    });
    EXPECT_EQ(bookings().size(), 1u);
}

// -0,30 is split into -0,10 and the rest. In binary floating point 0,3 - 0,1 is slightly less than
// 0,2, so the exact comparison with -0.2 at the end holds only if the rest is rounded to cents.
TEST_F(BookingWindow, ASplitAmountIsBookedToTheLastCent)
{
    inJournal([&] {
        click("btnNeu");
        // The amount is not confirmed with Enter, so the split has to take it from a field that
        // still has the cursor.
        type("31\n0205\n-0,3");
        click("sbtSplitten");
        type("\n-0,1\n550\n");
        EXPECT_EQ(textOf("editSplittenBetrag"), "-0,20");
        // While part of the amount is open, the entry cannot be finished with either button;
        // btnNeu books the part and goes on to the rest.
        EXPECT_FALSE(control("btnSpeichern").isEnabled() || control("btnOK").isEnabled());
        expectConfirmation();
        click("btnNeu");

        EXPECT_EQ(focusedName(), "EditDATUM");
        // The two Enters accept the date and the remaining amount; only the counter account is
        // typed. The receipt number 31 is carried over, as the stored rest shows.
        type("\n\n360\n");
        expectConfirmation();
        click("btnNeu");
        // Nothing is left to split, so saving is possible again and the amount is back at 0.
        EXPECT_TRUE(control("btnSpeichern").isEnabled());
        EXPECT_EQ(textOf("EditBETRAG"), "0");
    });
    const BuchungDTO rest = bookings().at(1);
    EXPECT_EQ(std::tuple(rest.BelegNr, rest.Betrag, rest.GKontoNr, rest.SKontoNR), std::tuple(31, -0.2, 360, 930));
}

// On 913 the tax comes on top of the amount: 19 % of 100,00 is 19,00. The balance falls by only
// 100,00, and the tax stands in a second booking on 931 that is marked as information.
TEST_F(BookingWindow, APurchaseOn913GetsItsCounterBookingAndTakesTypedValues)
{
    inJournal([&] {
        begin("0106", "-100", "550");
        type("913\n");
        EXPECT_EQ(textOf("editVSTBetrag"), "+19,00");
        save();
        EXPECT_EQ(textOf("sttGesamtsaldo"), "+ 900,00");
        const BuchungDTO info = bookings().at(1);
        EXPECT_EQ(std::tuple(info.SKontoNR, info.Betrag, info.WSteuer, info.IsInfo), std::tuple(931, -19, -19, 1));

        currentWindow().showNormal();
        currentWindow().resize(1024, 740);
        click("btnAendern");
        expectWindow("frmAuslaendischBuchung", [] {
            // Passing the fields with Enter leaves the values computed. Only typing 12 makes them
            // manual, which is stored as IsManuell 1.
            type("\n\n");
            EXPECT_FALSE(control<QCheckBox>("chbMauelle").isChecked());
            type("12\n");
            screenshot("booking-vat-values");
            click("btnOK");
        });
        click("btnAuslaendischBuchung");
        screenshot("booking-913");
        save();
    });
    // Still two bookings: the counter booking follows the typed value from -19 to -12 and is not
    // added a second time.
    EXPECT_EQ(std::tuple(bookings().size(), bookings().at(0).IsManuell, bookings().at(1).Betrag),
              std::tuple(2, 1, -12));
}

// The 12 typed for 913 must not stay hidden in a booking on 930. There the tax is computed from
// the amount again: -119,00 gives -100,00 net and -19,00 input VAT, with IsManuell back at 0.
TEST_F(BookingWindow, TypedVatValuesDoNotOutliveTheirTaxAccountUnseen)
{
    inJournal([&] {
        begin("0106", "-119", "550");
        type("913\n");
        expectWindow("frmAuslaendischBuchung", [] {
            enter("editVorst", "12");
            click("btnOK");
        });
        click("btnAuslaendischBuchung");
        enter("EditSKONTONR", "930\n");
        save();
    });
    const BuchungDTO b = bookings().at(0);
    EXPECT_EQ(std::tuple(b.IsManuell, b.BemessungsGrundlage, b.USTBetrag, b.VSTBetrag), std::tuple(0, -100, 0, -19));
}

// Text that a field cannot take is marked when the field is left, and OK refuses it, keeps the
// window open and returns to the field. Nothing is dropped or shortened on the quiet.
TEST_F(BookingWindow, TheVatValuesStayOpenWhileAFieldCannotTakeItsText)
{
    inJournal([&] {
        begin("0106", "-119", "550");
        type("913\n");
        expectWindow("frmAuslaendischBuchung", [] {
            enter("editVorst", "1e3\t");
            EXPECT_THAT(markOf(&control("editVorst")), HasText("\"1e3\" ist keine Zahl"));
            expectMessage("\"1e3\" ist keine Zahl");
            click("btnOK");
            EXPECT_EQ(focusedName(), "editVorst");
            type("12\t");
            // Pasted from a letter.
            QGuiApplication::clipboard()->setText("DE 123\r\n456");
            enter("editUstIdNr", {});
            press(Qt::Key_V, Qt::ControlModifier);
            // The pasted line break becomes a single space, since the field holds one line.
            EXPECT_EQ(textOf("editUstIdNr"), "DE 123 456");
            QGuiApplication::clipboard()->setText(QString(101, 'D'));
            press(Qt::Key_A, Qt::ControlModifier);
            press(Qt::Key_V, Qt::ControlModifier);
            // One character over the limit of 100. The text is kept whole and refused, where
            // cutting it would store a wrong number unnoticed.
            expectMessage("101 Zeichen lang: das Feld fasst höchstens 100 Zeichen");
            click("btnOK");
            EXPECT_EQ(focusedName(), "editUstIdNr");
            type("DE 123 456");
            click("btnOK");
        });
        click("btnAuslaendischBuchung");
        save();
    });
    EXPECT_EQ(std::tuple(bookings().at(1).Betrag, bookings().at(0).UstIdNr), std::tuple(-12, "DE 123 456"));
}

// The cost windows have to use the amount on the screen, even when it has just been typed, and
// need a stored booking before lines can be added to it.
TEST_F(BookingWindow, TheCostWindowsWorkOnTheBookingThatIsShown)
{
    BetriebWirtschaftBO& costs = BetriebWirtschaftBO::getInstance();
    costs.insertKostenstelle({.ID = 1, .Nummer = 3, .Bezeichnung = "Sommerfest", .VereinID = clubID});
    inJournal([&] {
        begin("0103", "-100", "550");
        EXPECT_FALSE(control("sbtAbrechnung").isEnabled()) << "not stored yet";
        save();

        // The amount is not left before the picker opens.
        click("btnAendern");
        enter("EditBETRAG", "-70");
        expectWindow("frmBKontoAuswaehlen", [] { click("btnOK"); });
        click("sbtKostenstelle");
        save();
        // The picker proposed -70,00 from the field that still had the cursor. Taking the stored
        // amount would have given -100,00.
        EXPECT_EQ(costs.getGeteilteBetrag(clubID, bookings().at(0).ID), -70);

        expectWindow("frmAbrechnungAusBuchhaltung", [] {
            EXPECT_EQ(textOf("editBetrag"), "-70,00") << "although nothing is left to allocate";
            click("btnOK");
        });
        click("sbtAbrechnung");
    });
}

// The sign tells the two directions apart: a purchase stores its input VAT as negative, so +19
// here gives input VAT back. No turnover tax arises, although 500 is an income account.
TEST_F(BookingWindow, MoneyBackOnAnAccountOfInputVatIsSaidAndStoredAsSuch)
{
    // Money in on the income account 500 booked on 930: money back on a purchase, as the return takes it (Kz 66).
    inJournal([&] {
        begin("0107", "119", "500");
        enter("EditSKONTONR", "930\n");
        expectMessage("Sie buchen eine Einnahme mit dem Vorsteuerkonto \"930\".\r\rDie Buchung gilt als Erstattung auf "
                      "einen Einkauf: sie mindert die Vorsteuer",
                      mrYes);
        expectConfirmation();
        click("btnSpeichern");
    });
    const BuchungDTO back = bookings().at(0);
    EXPECT_EQ(std::tuple(back.SKontoNR, back.BemessungsGrundlage, back.USTBetrag, back.VSTBetrag),
              std::tuple(930, 100, 0, 19));
}

// With the flat rate, a sale brings input VAT of 7 % of its net amount, kept in an information
// booking on 935. Purchases deduct nothing.
TEST_F(BookingWindow, TheFlatRateClaimsInputVatOnIncomeOnly)
{
    changeStammdaten([](StammdatenDTO& data) { data.IsPauschal = 1; });
    inJournal([&] {
        begin("0107", "107", "280");
        expectConfirmation([] { EXPECT_EQ(textOf("EditVStBetrag"), "+7,00"); });
        click("btnSpeichern");
        const BuchungDTO flat = bookings().at(1);
        // 107,00 holds 7 %, so the net amount is 100,00 and the flat rate 7,00. The booking on 935
        // carries it only as tax; its own amount is 0 and leaves the balance alone.
        EXPECT_EQ(std::tuple(flat.SKontoNR, flat.Betrag, flat.ZBetrag, flat.WSteuer, flat.USTBetrag, flat.Bemerkung),
                  std::tuple(935, 0, 0, -7, 0, "abzugsfähige pauschale Vorsteuer 7% von 100 € BMG"));

        // Money paid back on that sale, with its VAT, gives back the flat-rate input VAT of its net amount.
        click("btnAendern");
        enter("EditBETRAG", "-107\n");
        enter("EditSKONTONR", "911\n");
        expectMessage("Änderungen in der Umsatz- Vorsteuerberechnung", mrYes);
        expectConfirmation([] { EXPECT_EQ(textOf("EditVStBetrag"), "-7,00"); });
        click("btnSpeichern");
        const BuchungDTO givenBack = bookings().at(1);
        // The same booking is turned round with the sale: both signs flip and the text names -100
        // €. No second booking on 935 appears.
        EXPECT_EQ(std::tuple(givenBack.SKontoNR, givenBack.WSteuer, givenBack.VSTBetrag, givenBack.Bemerkung),
                  std::tuple(935, 7, -7, "abzugsfähige pauschale Vorsteuer 7% von -100 € BMG"));

        // An account of input VAT typed by hand deducts nothing beside the flat rate.
        begin("0107", "-119", "550");
        type("930\n19\n");
        EXPECT_EQ(std::tuple(textOf("lblWSteuer"), textOf("dbtWSteuer")),
                  std::tuple("nicht abzugsfähige USt / VSt", "-19,00"));
        screenshot("booking-flat-rate-expense");
        expectConfirmation([] { EXPECT_EQ(textOf("lblIVst"), "Enthaltene Vorsteuer ist nicht abzugsfähig!"); });
        click("btnSpeichern");

        // Money back for an expense took no input VAT, so the notice names none to take back.
        expectMessage("Die Buchung gilt als Erstattung: sie mindert die Ausgabe. Ohne Umsatzsteuerkonto ist sie kein "
                      "Umsatz und ergibt keine pauschale Vorsteuer.");
        // The notice opens as soon as the counter account is typed, so it is announced before
        // begin().
        begin("0107", "119", "550");
        EXPECT_EQ(textOf("EditSKONTONR") + ' ' + textOf("EditSPOZENT"), "0 0,00");
        // A tax account of turnover makes it a sale all the same, with its flat-rate input VAT, as the return has it.
        enter("EditSKONTONR", "910\n");
        expectConfirmation([] { EXPECT_EQ(textOf("EditVStBetrag"), "+7,00"); });
        click("btnSpeichern");
    });
    // Five bookings: the paid-back sale and its 935, the expense without one, then the last sale
    // and its 935. The last net amount is 100,00 from 119,00 at 19 %, so its flat rate is again
    // 7,00.
    EXPECT_EQ(std::tuple(bookings().size(), bookings().at(0).SKontoNR), std::tuple(5, 911));
    EXPECT_EQ(std::tuple(bookings().at(2).SKontoNR, bookings().at(2).VSTBetrag), std::tuple(930, 0));
    EXPECT_EQ(std::tuple(bookings().at(3).SKontoNR, bookings().at(3).USTBetrag, bookings().at(3).VSTBetrag,
                         bookings().at(4).SKontoNR, bookings().at(4).VSTBetrag),
              std::tuple(910, 19, 7, 935, 7));
}

// Money in on an expense account is a refund: it keeps the input VAT account of the expense and
// lowers the deduction. The notice opens when the booking becomes a refund, and not again while it
// stays one.
TEST_F(BookingWindow, MoneyBackForAnExpenseLowersTheInputVatAndIsNamedOnce)
{
    const QString notice = "Sie buchen eine Einnahme auf das Ausgabenkonto \"360\".";
    inJournal([&] {
        const auto tax = [] { return textOf("EditSKONTONR") + ' ' + textOf("EditSPOZENT"); };
        expectWindow("frmMessage", [&] {
            screenshot("booking-refund");
            EXPECT_THAT(textOf("lblMessage"), HasText(notice));
            press(Qt::Key_Return);
        });
        begin("0103", "50", "360");
        EXPECT_EQ(tax(), "930 19,00");
        // Still money back, and no question about correcting the input VAT when it is saved.
        enter("EditBETRAG", "60\n");
        expectConfirmation([] {
            screenshot("booking-refund-confirmation");
            EXPECT_EQ(textOf("EditZSTEUER"), "9,58");
        });
        click("btnSpeichern");

        click("btnNeu");
        type("7\n0103\n-40\n360\n");
        EXPECT_EQ(tax(), "930 19,00");
        // The expense of -40,00 gave no notice. Turning the amount positive makes it a refund, so
        // the notice comes now, when the amount field is left.
        expectMessage(notice);
        enter("EditBETRAG", "40\n");
        EXPECT_EQ(tax(), "930 19,00");
        save();

        // A refund of VAT from the tax office carries no input VAT to take back, and is not named.
        begin("0103", "80", "678");
        EXPECT_EQ(tax(), "0 0,00");
        click("btnVerwerfen");
    });
    // 60,00 and 40,00 in Z, whose tax counts: 9,58 and 6,39 of input VAT are given back, and nothing is a sale.
    const VatReturn figures = computeVatReturn(clubID, ComputeZeitraum(2013, ZeitType::Month, 3));
    EXPECT_EQ(std::tuple(figures.row(81).base, figures.row(66).tax, figures.total()), std::tuple(0, -15.97, 15.97));
}

// The counter account proposes its tax account for the amount behind the amount field. Where that was no amount, an
// expense typed afterwards takes the input VAT account, and a sale paid back keeps the sale's own.
TEST_F(BookingWindow, AnAmountTypedAfterTheCounterAccountGetsTheTaxAccountOfItsKind)
{
    // The counter account is typed while the amount field holds no amount, either empty or a text
    // like "1e3". The tax account is therefore settled only when the corrected amount is entered.
    const struct {
        const char *first, *corrected, *counter, *tax;
        /// A sale paid back changes the VAT return, which the save asks about.
        bool asks = false;
    } cases[] = {
        {"1e3", "-50", "360", "930 19,00"},
        {"", "-50", "360", "930 19,00"},
        {"1e3", "-119", "500", "910 19,00", true},
    };
    inJournal([&] {
        for (const auto& late : cases) {
            SCOPED_TRACE(QString("%1 %2 on %3").arg(late.first, late.corrected, late.counter).toStdString());
            begin("0103", late.first, late.counter);
            enter("EditBETRAG", QString(late.corrected) + '\n');
            EXPECT_EQ(textOf("EditSKONTONR") + ' ' + textOf("EditSPOZENT"), late.tax);
            // This question opens before the confirmation, so it is announced ahead of save().
            if (late.asks)
                expectMessage("Wollen Sie diese Buchung speichern?", mrYes);
            save();
        }
    });
    const std::vector<BuchungDTO> saved = bookings();
    ASSERT_EQ(saved.size(), std::size(cases));
    // The expected tax text starts with the account number: section takes "930" out of "930
    // 19,00".
    for (std::size_t i = 0; i < saved.size(); ++i)
        EXPECT_EQ(std::tuple(saved[i].Betrag, QString::number(saved[i].SKontoNR)),
                  std::tuple(QString(cases[i].corrected).toDouble(), QString(cases[i].tax).section(' ', 0, 0)));
}

// The confirmation marks a sphere only if it has a share of the booking and its tax does not
// count. Transfers, fully deductible purchases and flat-rate bookings show no mark.
TEST_F(BookingWindow, TheConfirmationFlagsOnlySpheresWithAShareWhoseTaxDoesNotCount)
{
    openAccount(110);
    // Gathers what the confirmation shows into one string: the letters of the marked spheres, then
    // each note after a space. A mark that does not apply is absent from the window, so looking it
    // up with findChild tells whether it is shown.
    const auto flagsAndNote = [] {
        QString shown;
        for (const char* sphere : {"I", "V", "Z", "W"}) {
            if (currentWindow().findChild<QLabel*>(QString("img%1Steuer").arg(sphere)))
                shown += sphere;
        }
        for (const char* note : {"lblIUst", "lblIVst"}) {
            if (const auto* label = currentWindow().findChild<QLabel*>(note))
                shown += ' ' + label->text();
        }
        return shown;
    };
    const struct {
        const char* counter;
        const char* amount;
        /// Typed from the share of I on.
        QString shares;
        bool isFlatRate;
        QString shown;
    } cases[] = {
        {"110", "200-", "", false, ""},
        {"550", "119-", "", false, ""},
        {"231", "119-", "", false, "I Enthaltene Vorsteuer ist nicht abzugsfähig!"},
        {"610", "1190-", "25\n10\n", false, "IV Enthaltene Vorsteuer ist nicht abzugsfähig!"},
        {"200", "50", "", false, "I Steuerfreier Umsatz ohne Vorsteuerabzug!"},
        {"265", "107", "", false, "V Steuerfreier Umsatz ohne Vorsteuerabzug!"},
        {"231", "119-", "", true, ""},
        {"280", "107", "", true, ""},
    };
    inJournal([&] {
        for (const auto& [counter, amount, shares, isFlatRate, shown] : cases) {
            SCOPED_TRACE(testing::Message() << counter << (isFlatRate ? " flat rate" : ""));
            // The flat rate is switched while the journal is open, so each booking has to take the
            // current setting of the club.
            changeStammdaten([&](StammdatenDTO& data) { data.IsPauschal = isFlatRate ? 1 : 0; });
            begin("0103", amount, counter);
            if (!shares.isEmpty())
                enter("EditIANTEIL", shares);
            expectConfirmation([&] {
                EXPECT_EQ(flagsAndNote(), shown);
                screenshot(QString("booking-confirmation-%1").arg(counter));
            });
            click("btnSpeichern");
        }
    });
    // Eight cases make ten bookings: the transfer to 110 adds its other side, and the flat-rate
    // sale on 280 adds its booking on 935.
    EXPECT_EQ(bookings().size(), std::size(cases) + 2) << "with the other side of the transfer and the flat rate";
}

// On 930 the tax is inside the amount: 100 / 1,19 = 84,03 net. On 913 and 944 it is owed on top,
// so the whole 100,00 is net.
TEST_F(BookingWindow, TheConfirmationShowsTheNetAmountWithoutTheTaxThatTheClubOwesOnTop)
{
    const struct {
        const char* taxAccount;
        const char* net;
        bool asksAboutTheDeduction;
    } cases[] = {{"930", "-84,03", false}, {"913", "-100,00", false}, {"944", "-100,00", true}};
    inJournal([&] {
        for (const auto& [taxAccount, net, asksAboutTheDeduction] : cases) {
            SCOPED_TRACE(taxAccount);
            begin("0106", "-100", "550");
            type(QString(taxAccount) + '\n');
            if (asksAboutTheDeduction)
                expectMessage("Bitte prüfen Sie hier den Vorsteuerabzug", mrYes);
            expectConfirmation([&] { EXPECT_EQ(textOf("editNetto"), net); });
            click("btnSpeichern");
        }
    });
}

// Choosing a tax account sets its rate, and typing a rate leads to the account that belongs to it.
// Each step starts from the result of the one before, so their order matters.
TEST_F(BookingWindow, TaxAccountAndRateFollowEachOther)
{
    inJournal([&] {
        const auto tax = [] { return textOf("EditSKONTONR") + ' ' + textOf("EditSPOZENT"); };
        begin("0107", "107", "265");
        EXPECT_EQ(tax(), "925 0,00");
        click("chbVSteuer");
        EXPECT_EQ(tax(), "910 19,00");
        enter("EditSPOZENT", "16\n");
        EXPECT_EQ(tax(), "909 16,00");
        enter("EditBETRAG", "50\n");
        // The amount is smaller but still a sale, so the account and rate chosen by hand stay.
        // Only a change of sign, further down, proposes them anew.
        EXPECT_EQ(tax(), "909 16,00");

        expectWindow("frmKontenauswaehlen", [] {
            selectRow(0, "925");
            click("btnOK");
        });
        click("sbtSKonto");
        EXPECT_EQ(tax(), "925 0,00");
        enter("EditSKONTONR", "911\n");
        // 911 brings its 7 % along, and Enter moves on to the rate.
        EXPECT_EQ(tax() + focusedName(), "911 7,00EditSPOZENT");
        // Rent paid back lowers the turnover on the rent's own account of VAT.
        enter("EditBETRAG", "-50\n");
        EXPECT_EQ(tax(), "910 19,00");
        // A rate of its own leads to 909, and a point before one digit is its decimal comma.
        enter("EditSPOZENT", "7.5\n");
        EXPECT_EQ(tax(), "909 7,50");
    });
}

// Three places accept a tax account: the field in the booking, its picker and the chart editor.
// All are held against one list, so an account added to only one of them fails here.
TEST_F(BookingWindow, TheTaxAccountFieldThePickerAndTheChartEditorTakeTheSameTaxAccounts)
{
    // By hand: the tax accounts that the chart holds and a booking can carry. 929 stands in the chart too, but carries
    // no booking; 927, 941 and 949 are no accounts at all.
    QStringList taken;
    for (const auto& [first, last] : {std::pair{909, 926}, {930, 940}, {944, 948}, {950, 954}}) {
        for (int number = first; number <= last; ++number)
            taken << QString::number(number);
    }
    const QStringList refused{"929", "927", "941", "949"};
    // Looks only for the two wordings that refuse the number itself. Another mark on the field,
    // such as one about the kind of booking, does not count as a refusal.
    const auto refusedAsTaxAccount = [](const char* field) {
        const QString mark = markOf(&control(field));
        return mark.contains("kein gültiges") || mark.contains("existiert noch nicht");
    };

    inJournal([&] {
        // The picker offers the same list whichever kind of tax the booking has: VAT for a sale, input VAT for a
        // purchase.
        for (const auto& [amount, counter] : {std::pair{"119", "500"}, {"-119", "610"}}) {
            SCOPED_TRACE(amount);
            begin("0103", amount, counter);
            expectWindow("frmKontenauswaehlen", [&] {
                // Compares the whole column, so the order counts as well as the numbers.
                EXPECT_EQ(gridColumn(0), taken);
                screenshot("tax-account-picker");
                click("btnAbbrechen");
            });
            click("sbtSKonto");
            click("btnVerwerfen");
        }
        begin("0103", "-119", "610");
        // Tab leaves the field and brings up the mark. Nothing is saved, and the entry is
        // discarded after the last number.
        for (const QString& number : taken + refused) {
            enter("EditSKONTONR", number + '\t');
            EXPECT_EQ(refusedAsTaxAccount("EditSKONTONR"), refused.contains(number)) << number.toStdString();
        }
        click("btnVerwerfen");

        expectWindow("frmKontenplan", [&] {
            selectRow(0, "610");
            click("btnAendern");
            for (const QString& number : taken + refused) {
                for (const char* field : {"editUSteuerNr", "editVStNr"}) {
                    enter(field, number + '\t');
                    // The editor has to judge each number the same way in both of its tax account
                    // fields.
                    EXPECT_EQ(isMarkedAsError(&control(field)), refused.contains(number))
                        << field << ' ' << number.toStdString();
                }
            }
            click("btnVerwerfen");
        });
        click("btnFunction2");
    });
}

// 909 is meant for rates other than 7 and 19 %. The picker can still bring the two together, so
// the save has to catch it.
TEST_F(BookingWindow, TheAccountForOtherRatesIsNotStoredAtSevenOrNineteenPercent)
{
    inJournal([&] {
        // The rate typed first, then the account for other rates chosen from the picker: 909 keeps the 7 %. (Leaving
        // the rate field would have led to 911.)
        begin("0103", "107", "500");
        enter("EditSPOZENT", "7\n");
        expectWindow("frmKontenauswaehlen", [] {
            selectRow(0, "909");
            click("btnOK");
        });
        click("sbtSKonto");
        EXPECT_EQ(textOf("EditSKONTONR") + ' ' + textOf("EditSPOZENT"), "909 7,00");
        // Neither answer stores the booking. The loop saves the same entry twice to show that, and
        // the cursor then stands in the rate.
        for (const int answer : {mrNo, mrYes}) {
            expectMessage("Ein Steuersatz von 7 % gehört auf das Konto 911, das Konto 909 ist für andere Steuersätze.",
                          answer);
            click("btnSpeichern");
            EXPECT_THAT(bookings(), IsEmpty());
        }
        EXPECT_EQ(focusedName(), "EditSPOZENT");
        type("5\n");
        save();
        const BuchungDTO stored = bookings().back();
        // 5 % is accepted on 909: 107 × 5 / 105 = 5,10 of tax.
        EXPECT_EQ(std::tuple(stored.SKontoNR, stored.SProzent, stored.SBetrag), std::tuple(909, 5.0, 5.1));
    });
}

// One faulty value at a time is put into an otherwise valid booking. The save has to name the
// fault and place the cursor in the field concerned.
TEST_F(BookingWindow, RefusalsNameTheFaultAndLeadToItsField)
{
    struct Refusal {
        // The right value restores a valid booking, so the next row fails only for its own reason.
        // The message need only be part of the text shown.
        const char *field, *wrong, *right, *message;
        int answer;
        /// Marked as it is left, before any saving.
        bool marked = false;
    };
    const Refusal refusals[] = {
        {"EditBELEGNR", "-1", "1", "Belegnummer ist nicht gültig", mrOk},
        {"EditDATUM", "3102", "2802", "Die Eingabe \"3102\" im Feld \"Datum\" ist kein gültiges Datum.", mrOk},
        {"EditBETRAG", "1234567890123", "-10", "Der Betrag 1234567890123 hat zu viele Stellen", mrOk},
        {"EditBETRAG", "1.2.3", "-10", "Die Eingabe \"1.2.3\" ist keine Zahl.", mrOk, true},
        {"EditBELEGNR", "1234567890", "1", "Die Zahl 1234567890 hat zu viele Stellen", mrOk, true},
        {"EditBELEGNR", "-", "1", "Die Eingabe \"-\" ist keine ganze Zahl.", mrOk, true},
        {"editAbrechnungBetrag", "-1e1", "0", "Die Eingabe \"-1e1\" ist keine Zahl.", mrOk, true},
        {"editAbrechnungBetrag", "-1234567890123", "0", "Der Betrag -1234567890123 hat zu viele Stellen", mrOk, true},
        {"EditDATUM", "15.01.2012", "15.01.", "Das von Ihnen eingegebene Datum liegt nicht im aktuellen Jahr.", mrOk,
         true},
        {"EditGKONTONR", "", "610", "Feld Gegenkonto darf nicht leer sein", mrOk, true},
        {"EditGKONTONR", "1234", "610", "Das Konto \"1234\" existiert noch nicht.", mrNo},
        {"EditGKONTONR", "910", "610", "\"910\" ist kein gültiges Konto.", mrNo},
        {"EditGKONTONR", "110", "610", "\"110\" ist noch nicht eröffnet.", mrNo},
        {"EditGKONTONR", "100", "610", "das selbe Konto", mrOk},
        {"EditGKONTONR", "999", "610", "Das Konto 999 kann nicht manuell bebucht werden", mrNo},
        {"EditSKONTONR", "500", "930", "\"500\" ist kein gültiges VSt Konto!", mrNo},
        {"EditSKONTONR", "910", "930", "Wollen Sie diese Buchung speichern?", mrNo},
        {"EditSPOZENT", "-19", "19", "Der Steuersatz -19 % liegt nicht zwischen 0 und 100 %!", mrOk},
        {"EditSPOZENT", "119", "19", "Der Steuersatz 119 % liegt nicht zwischen 0 und 100 %!", mrOk},
        {"EditIANTEIL", "29,99", "30", "ergibt keine 100 Prozent!", mrOk},
        {"EditIANTEIL", "-10", "30", "darf nicht kleiner als 0", mrOk},
    };
    inJournal([&] {
        begin("0103", "-10", "610");
        for (const Refusal& refusal : refusals) {
            SCOPED_TRACE(refusal.message);
            enter(refusal.field, QString(refusal.wrong) + '\t');
            if (refusal.marked) {
                EXPECT_THAT(markOf(&control(refusal.field)), HasText(refusal.message));
            }
            expectMessage(refusal.message, refusal.answer);
            click("btnSpeichern");
            EXPECT_EQ(focusedName(), refusal.field);
            // Typed without choosing the field again, so the correction lands only where the
            // refusal left the cursor. The mark has to go once the value is valid.
            type(QString(refusal.right) + '\n');
            EXPECT_EQ(markOf(&control(refusal.field)), "");
        }
        // Going back from the confirmation stores nothing and keeps the entry open, so the save
        // that follows needs no further typing.
        expectWindow("frmBuchungInfo", [] { click("btnAendern"); });
        click("btnSpeichern");
        EXPECT_THAT(bookings(), IsEmpty());
        save();

        selectRow(AmountColumn, "+1.000,00");
        // The refusal comes after the question has been answered with yes, hence as the `after` of
        // remove().
        remove([] { expectMessage("Die Eröffnungsbuchung kann nicht gelöscht werden."); });
        click("btnAendern");
        // The opening balance can be changed though not deleted, and its amount takes the cursor
        // at once: 900,00 less the 10,00 just booked is 890,00.
        type("900");
        save();
        EXPECT_EQ(textOf("sttGesamtsaldo"), "+ 890,00");
    });
}

// A booking on 913 is stored in two parts. If the database refuses one of them, the other must not
// remain, and the typed entry has to stay open for another try.
TEST_F(BookingWindow, ADatabaseErrorLeavesNothingBehindAndKeepsTheEntries)
{
    // Refuses only the booking itself; its counter booking has IS_INFO 1 and would pass. The empty
    // list after the error thus shows that no counter booking is left on its own.
    refuse("INSERT", "BUCHUNG", "NEW.IS_INFO = 0");
    inJournal([&] {
        begin("0106", "-100", "550");
        type("913\n\n\nBälle");
        save([] { expectMessage("verweigert"); });
        EXPECT_THAT(bookings(), IsEmpty());
        EXPECT_TRUE(isEditing());

        stopRefusing("BUCHUNG");
        // Saved again without typing anything, so the text "Bälle" can only come from the entry
        // that survived the error.
        save();
    });
    EXPECT_EQ(std::tuple(bookings().size(), bookings().at(0).Bemerkung), std::tuple(2, "Bälle"));
}

// Several marked bookings take new shares together; without a marked group only the current one
// does. The middle one of three equal bookings is left out to show the difference.
TEST_F(BookingWindow, NewSharesGoToTheMarkedBookingsOrTheCurrentOne)
{
    const auto enterShares = [](const QString& keys) {
        click("btnAendern");
        type(keys);
    };
    inJournal([&] {
        for (int i = 0; i < 3; ++i) {
            begin("0103", "-119", "620");
            save();
        }
        expectWindow("frmKostenverteilen", [&] {
            selectRow(0, "620");
            auto& list = control<QTableView>("dbgBuchung");
            // Adds the third row to the first by Ctrl and click. Item views take mouse events on
            // their viewport, so the click goes there, at the centre of the cell.
            QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier,
                              list.visualRect(list.model()->index(2, 0)).center());
            enterShares("1234567890123\n40\n10\n0\n");
            expectMessage("höchstens 999.999.999.999,99");
            click("btnSpeichern");
            press(Qt::Key_A, Qt::ControlModifier);
            // Replaces the oversized first share. 60 + 40 + 10 + 0 is 110, so the save is refused.
            type("60\n");
            screenshot("cost-distribution");
            expectMessage("ergibt keine 100 Prozent!");
            click("btnSpeichern");
            // The button gives W what the other shares leave: 100 - 110 = -10, which is refused as
            // negative.
            click("sbtWAnteil");
            expectMessage("darf nicht kleiner als 0!");
            click("btnOK");
            enter("editWAnt", "0\n");
            // With W back at 0, V gets the rest: 100 - 60 - 10 = 30. The column shows it in both
            // marked rows, while the middle one keeps its 5,00.
            click("sbtVAnteil");
            click("btnSpeichern");
            EXPECT_THAT(gridColumn(6, "dbgBuchung"), ElementsAre("30,00", "5,00", "30,00"));

            // The marks are gone after the first save, so this reaches the current booking only,
            // the third. The last share is not confirmed with Enter; OK has to take it, save and
            // close.
            enterShares("100\n0\n0\n0");
            click("btnOK");
        });
        click("btnFunction3");
        EXPECT_EQ(textOf("dbtIBetrag"), "-119,00");
    });
    // The first keeps 60 %: 71,40 with 11,40 tax. The second still has its 50 %, and the third has
    // 100 % with the whole 19,00.
    EXPECT_EQ(std::tuple(bookings().at(0).ISteuer, bookings().at(1).IAnteil, bookings().at(2).ISteuer),
              std::tuple(-11.4, 50, -19));
    // The account takes over the last shares too, but the second booking keeps those it was made
    // with.
    EXPECT_EQ(BuchungBO::getInstance().getKontoByNummer(clubID, 620)->IAnteil, 100);
}

} // namespace
