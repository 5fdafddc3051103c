/*
 * Tests the asset window from both of its entrances: opened as a module, where assets are edited
 * freely, and opened for a single booking that buys, enlarges, partly sells or sells an asset. The
 * drive is registered first, DoIt then opens the window and runs it, and the stored asset is
 * compared afterwards. A booking enters the journal only when the window returns mrOk, and taking
 * one back has to correct the asset before the booking is deleted. Most amounts follow from an
 * asset of 1.200,00 written off over ten years, which is 120,00 a year or 10,00 a month.
 */
#include "InventoryTest.h"
#include "base/controls/FieldMarks.h"
#include "elster/XDBA_Einnahmenueberschussrechnung.h"
#include "modules/inventory/U_Inventar.h"
#include "platform/print/Viewer.h"
#include "reports/inventory/UD_Inventar.h"
#include "rules/BO_Buchung.h"
#include "rules/BO_Verein.h"
#include "support/Pdf.h"

namespace {

// Adds to the inventory fixture the ways into the asset window and the steps that the booking side
// does around it, so that a test can play a whole booking without the booking window.
class Inventar : public InventoryTest {
protected:
    // The drive has to close the window itself, or DoIt does not return.
    static void inModule(std::function<void()> drive)
    {
        expectWindow("frmInventar", std::move(drive));
        // Starts from another module, so that the check below proves that the window has set its
        // own.
        int kommvon = ModulCode::mcAbrechnung;
        TfrmInventar::DoIt(kommvon);
        EXPECT_EQ(kommvon, ModulCode::mcInventar);
    }

    /// Takes a new movement through the window and stores its booking, as the booking window does.
    BuchungDTO book(AssetMovement movement, double amount, QDate date, int assetID, std::function<void()> drive = ok)
    {
        BuchungDTO booking{.ID = journal.getNextBuchungID(QIRVerein->ID),
                           .Datum = date,
                           .GKontoNr = Accounts::Inventory,
                           .Bemerkung = "Trampolin",
                           .InventarZweck = movement,
                           .InventarBetrag = amount,
                           .InventarID = assetID,
                           .VereinID = QIRVerein->ID};
        expectWindow("frmInventar", std::move(drive));
        // The window gets the booking's own fields and writes the asset's ID and the amount as
        // stored into them. The booking is therefore inserted only afterwards, and not at all
        // after a cancel.
        if (TfrmInventar::DoIt(AssetBookingMode::Book, booking.InventarID, movement, booking.InventarBetrag, date,
                               booking.Bemerkung)
            == mrOk)
            journal.insertBuchung(booking);
        return booking;
    }

    // Buys the asset that many tests start from: 1.200,00 in class 400 on 15 March 2013. Money
    // paid out is passed as a negative amount, and NoLink asks for a new asset.
    BuchungDTO buy()
    {
        return book(AssetPurchase, -1200, {2013, 3, 15}, NoLink, [] {
            // During a booking the window is left by OK or Cancel; saving without closing is not
            // offered.
            EXPECT_FALSE(control("btnSpeichern").isEnabled());
            type("400\n");
            click("btnOK");
        });
    }

    // Passes the difference to the amount booked so far, not the new amount. The booking is taken
    // by value, so the caller's copy keeps its old amount, and the journal is not touched.
    void change(BuchungDTO booking, double difference, std::function<void()> drive = ok)
    {
        expectWindow("frmInventar", std::move(drive));
        EXPECT_EQ(TfrmInventar::DoIt(AssetBookingMode::Change, booking.InventarID, booking.InventarZweck, difference,
                                     booking.Datum, booking.Bemerkung),
                  mrOk);
    }

    // Undoes a movement in three steps: the asset gives the amount back, the booking is deleted,
    // and then the movement's date is set anew. The date comes last because it has to follow from
    // the bookings that are left. The amount must be all that the movement has added up to,
    // including later changes.
    void takeBack(const BuchungDTO& booking, double amount)
    {
        change(booking, -amount);
        journal.deleteBuchung(clubID, booking.ID);
        updateMovementDate(*QIRVerein, booking.InventarID, booking.InventarZweck);
    }

    // Static, so that lambdas without a captured this can call it. It may serve as a default
    // argument above its own declaration because default arguments are looked up in the complete
    // class.
    static void ok() { click("btnOK"); }

    BuchungBO& journal = BuchungBO::getInstance();
};

TEST_F(Inventar, AssetsAreEnteredOneAfterTheOtherByKeyboard)
{
    inModule([] {
        EXPECT_FALSE(control("btnAendern").isEnabled());
        click("btnNeu");
        type("400\nTrampolin\n");
        EXPECT_EQ(textOf("EditBEZEICHNUNG"), "Sportgeräte");
        enter("EditABETRAG", "1.200\n15.03.2013\n");
        // An acquisition within the club's year is also its addition of that year, so amount and
        // date are carried over.
        EXPECT_EQ(textOf("EditZBETRAG") + " " + textOf("EditZDATUM"), "1.200,00 15.03.2013");
        screenshot("inventar");
        // Starting the next asset stores the one just entered; both are in the grid below.
        click("btnNeu");
        type("400\nBarren\n");
        enter("EditABETRAG", "1200\n10.01.2011");
        // The date before this has no Return, so the shortcut also has to take the entry still
        // being typed.
        press(Qt::Key_S, Qt::AltModifier);
        EXPECT_THAT(gridColumn(1), ElementsAre("1", "2"));
        // The first asset was bought this year and starts at nothing. The second has two full
        // years behind it: 1.200,00 less 2 × 120,00 is 960,00.
        EXPECT_THAT(gridColumn(7), ElementsAre("0,00", "960,00"));
        // Bought in March, the first loses ten months, 100,00; the second loses a full 120,00.
        // Together that is the 220,00 of the report and of the year's result.
        EXPECT_THAT(gridColumn(8), ElementsAre("1.100,00", "840,00"));
        EXPECT_THAT(gridColumn(9), ElementsAre("1.200,00", ""));
        expectWindow("frmAuswertung", [] {
            EXPECT_THAT(pdfText(control<print::Viewer>("ppvPreview").document()), HasText("Summe insges. = 220,00"));
        });
        click("btnFunction2");
    });
    EXPECT_EQ(inventory.getJahresabschluss(clubID), 220);
}

// A pool loses a full fifth each year whatever the month of purchase. Bought in July 2012,
// 1.000,00 has lost 200,00 by the start of 2013 and loses another 200,00 in it.
TEST_F(Inventar, AnOlderPoolStartsAtWhatItsFifthsLeave)
{
    inModule([] {
        click("btnNeu");
        type("5012\nSammelposten\n");
        enter("EditABETRAG", "1000\n15.07.2012\n");
        EXPECT_EQ(textOf("EditBBETRAG") + " " + textOf("EditABSCHREIBUNG") + " " + textOf("EditEBETRAG"),
                  "800,00 200,00 600,00");
        click("btnOK");
    });
}

TEST_F(Inventar, ALowValueAssetIsWrittenOffInItsYearAndTheWindowSaysWhereAValueLeavesItsClass)
{
    inModule([] {
        click("btnNeu");
        type("4000\nTischtennisplatte\n");
        enter("EditABETRAG", "350\n10.05.2013\n");
        // Joins depreciation, end value and the hint on limits; a blank at the very end means that
        // there is no hint.
        const auto values = [] {
            return textOf("EditABSCHREIBUNG") + " " + textOf("EditEBETRAG") + " " + textOf("lblGrenzen");
        };
        EXPECT_EQ(values(), "350,00 0,00 ");
        enter("EditABSCHREIBUNG", "100\n");
        EXPECT_EQ(values(), "100,00 250,00 ");
        // The depreciation entered by hand stays at 100,00 when the cost changes, and only the end
        // value follows: 410,01 less 100,00. One cent above 410,00 brings up the hint.
        enter("EditABETRAG", "410,01\n");
        EXPECT_THAT(values(), testing::AllOf(HasText("100,00 310,01 "), HasText("410,00 € netto")));
        screenshot("inventar-limits");
        // The hint is no refusal: saving asks nothing, so no message is announced.
        click("btnSpeichern");

        // Both limits from each side: 150,00 is still too low and 150,01 fits, 1.000,00 fits and
        // 1.000,01 is too high.
        const struct {
            const char* amount;
            bool outside;
        } pool[] = {{"150", true}, {"150,01", false}, {"1000", false}, {"1000,01", true}};
        for (const auto& [amount, outside] : pool) {
            click("btnNeu");
            type("5013\nStühle\n");
            enter("EditABETRAG", QString(amount) + "\n10.05.2013\n");
            EXPECT_EQ(textOf("lblGrenzen").contains("150,01 € bis 1.000,00 €"), outside) << amount;
            // Discarding keeps the trial amounts out of the stored assets and starts the next
            // round with an empty one.
            click("btnVerwerfen");
        }
        click("btnOK");
    });
}

// Leaving a field can trigger a recalculation, so passing through unchanged fields must not alter
// anything. The life of 5 years differs from the 10 of the class, and would show if the class's
// values were filled in again.
TEST_F(Inventar, WalkingThroughAllFieldsChangesNothing)
{
    const int id = buy().InventarID;
    book(AssetAddition, -600, {2013, 9, 10}, id, [] {
        enter("EditJAHRE", "5\n");
        ok();
    });
    const InventarDTO before = stored(id);
    inModule([] {
        click("btnAendern");
        // Return moves on to the next field until the button for a new asset is reached. The upper
        // bound ends the loop if the focus gets stuck.
        for (int i = 0; i < 30 && focusedName() != "btnNeu"; ++i)
            type("\n");
        ok();
    });
    EXPECT_EQ(stored(id), before);
    EXPECT_EQ(before.Jahre, 5);
}

TEST_F(Inventar, WrongEntriesAreMarkedAndRefused)
{
    const InventarDTO asset = storeOlderAsset();
    // Each row is a field, a wrong entry and part of the message it must cause. The answer matters
    // where the message is a question: neither the No nor the Yes used in these rows lets the
    // entry through. 960,01 is one cent above the book value of 960,00.
    const struct {
        const char *field, *keys, *message;
        int answer = mrOk;
    } cases[] = {
        {"EditINVENTARNR", "99", "zwischen 100 und 9999", mrNo},
        {"EditINVENTARNR", "401", "existiert noch nicht"},
        {"EditJAHRE", "-1", "Nutzungsdauer", mrYes},
        {"EditABETRAG", "-5", "Anschaffungsbetrag darf kein Minusbetrag"},
        {"EditABETRAG", "1234567890123", "höchstens 999.999.999.999,99"},
        {"EditADATUM", "01.01.2014", "nicht höcher"},
        {"EditADATUM", "31.02.2012", "im Feld \"Anschaffung, Datum\" ist kein gültiges Datum"},
        {"EditZBETRAG", "-5000", "Zugangsbetrag darf kein Minusbetrag"},
        {"EditSBETRAG", "960,01", "nicht höher als der Buchwert"},
        {"EditSBETRAG", "5000", "nicht höher als der Buchwert"},
        {"EditVBETRAG", "-1", "Abgangsbetrag"},
        {"EditABSCHREIBUNG", "-1", "Abschreibung darf kein Minusbetrag"},
    };
    inModule([&] {
        for (const auto& wrong : cases) {
            SCOPED_TRACE(wrong.keys);
            click("btnAendern");
            enter(wrong.field, QString(wrong.keys) + "\n");
            // The mark appears as soon as the field is left, before anything is saved.
            EXPECT_TRUE(isMarkedAsError(&control(wrong.field)));
            expectMessage(wrong.message, wrong.answer);
            click("btnSpeichern");
            EXPECT_EQ(focusedName(), wrong.field);
            // Each case starts again from the stored asset, so that no earlier wrong entry can
            // cause the message.
            click("btnVerwerfen");
        }
    });
    EXPECT_EQ(stored(asset.ID), asset);
}

TEST_F(Inventar, ACorrectedSpecialDepreciationLeavesNoTraceOfTheWrongOne)
{
    const int id = storeOlderAsset().ID;
    inModule([] {
        click("btnAendern");
        enter("EditSBETRAG", "5000\n");
        enter("EditSBETRAG", "240\n01.01.2013\n");
        ok();
    });
    // The special depreciation comes on top of the year's 120,00.
    const InventarDTO asset = stored(id);
    // The special depreciation lowers the cost as well: 1.200,00 less 240,00 is 960,00, the same
    // figure as the start value only by coincidence. The end value is 960,00 less 120,00 and
    // 240,00. A remainder of the refused 5.000,00 would show in one of these.
    EXPECT_THAT((std::array{asset.ABetrag, asset.BBetrag, asset.Abschreibung, asset.EBetrag}),
                ElementsAre(960, 960, 120, 600));
}

// Each case is entered twice from the same original, once cleanly and once with a wrong entry that
// is corrected last. Both ways must store the same asset, or the wrong entry has left something
// behind.
TEST_F(Inventar, ARefusedEntryChangesNothingElseUntilItIsCorrected)
{
    const InventarDTO original = storeOlderAsset();
    // Collects the texts of the amount and date fields except the refused one, to show that a
    // refusal recalculates none of them.
    const auto othersThan = [](const QString& refused) {
        QStringList texts;
        for (const char* field : {"EditABETRAG", "EditADATUM", "EditZBETRAG", "EditZDATUM", "EditSBETRAG", "EditSDATUM",
                                  "EditVBETRAG", "EditVDATUM", "EditBBETRAG", "EditEBETRAG", "EditABSCHREIBUNG"}) {
            if (field != refused)
                texts << textOf(field);
        }
        return texts;
    };
    // Makes the entries in a freshly opened window, saves with the shortcut and returns the asset
    // as stored.
    const auto saved = [&](const std::function<void()>& entries) {
        inModule([&] {
            click("btnAendern");
            entries();
            press(Qt::Key_S, Qt::AltModifier);
        });
        return stored(original.ID);
    };

    // The next field is filled while the first is still wrong, to show that a recalculation from
    // elsewhere neither clears nor uses the refused entry.
    const struct {
        QString field, wrong, correct, next, nextKeys;
    } cases[] = {
        {"EditZDATUM", "31.02.2013", "01.05.2013", "EditZBETRAG", "50"},
        {"EditADATUM", "31.02.2012", "10.01.2012", "EditABETRAG", "1000"},
        {"EditABETRAG", "-5", "1.000", "EditJAHRE", "5"},
        {"EditSBETRAG", "5000", "240", "EditZBETRAG", "50"},
        {"EditZBETRAG", "-5000", "50", "EditSBETRAG", "100"},
    };
    for (const auto& slip : cases) {
        SCOPED_TRACE(slip.wrong);
        const InventarDTO withoutSlip = saved([&] {
            enter(slip.next, slip.nextKeys + "\n");
            enter(slip.field, slip.correct + "\n");
        });
        // The clean run has changed the stored asset; without this the second run would start from
        // other values.
        inventory.updateInventar(original);
        const InventarDTO corrected = saved([&] {
            const QStringList before = othersThan(slip.field);
            enter(slip.field, slip.wrong + "\n");
            // Read back from the field, since its text after Return need not be what was typed.
            const QString refused = textOf(slip.field);
            EXPECT_EQ(othersThan(slip.field), before);
            enter(slip.next, slip.nextKeys + "\n");
            EXPECT_EQ(textOf(slip.field), refused);
            EXPECT_TRUE(isMarkedAsError(&control(slip.field)));
            // For dates the mark has to give the same reason that dateRefusal works out for the
            // text and the field.
            if (slip.field.endsWith("DATUM")) {
                EXPECT_EQ(markOf(&control(slip.field)), dateRefusal(slip.wrong, control(slip.field)));
            }
            enter(slip.field, slip.correct + "\n");
        });
        inventory.updateInventar(original);
        EXPECT_EQ(corrected, withoutSlip);
    }

    // An entry that a later one makes right is taken then.
    const InventarDTO inTurn = saved([] {
        enter("EditZBETRAG", "10000\n");
        enter("EditSBETRAG", "2000\n");
    });
    inventory.updateInventar(original);
    EXPECT_EQ(saved([] {
                  enter("EditSBETRAG", "2000\n");
                  // The 2.000,00 entered before it exceed the book value of 960,00 and are refused
                  // at first. The addition raises what can be written off, so the mark goes and
                  // the amount counts without being entered again.
                  enter("EditZBETRAG", "10000\n");
                  EXPECT_FALSE(isMarkedAsError(&control("EditSBETRAG")));
              }),
              inTurn);
    // 1.200,00 + 10.000,00 - 2.000,00.
    EXPECT_EQ(inTurn.ABetrag, 9200);
}

TEST_F(Inventar, ACorrectedAdditionDateLeavesAnOlderAcquisitionAlone)
{
    const InventarDTO asset = storeOlderAsset();
    inModule([] {
        click("btnAendern");
        // The first date lies in an earlier year than the club's. It is a slip that is corrected
        // at once, and must not move the acquisition or its start value in the meantime.
        enter("EditZBETRAG", "100\n10.01.2011\n");
        enter("EditZDATUM", "10.01.2013\n");
        ok();
    });
    EXPECT_EQ(stored(asset.ID).ADatum, asset.ADatum);
    EXPECT_EQ(stored(asset.ID).BBetrag, 960);
}

TEST_F(Inventar, AManualDepreciationIsCutToTheBookValue)
{
    const int id = storeOlderAsset().ID;
    inModule([] {
        click("btnAendern");
        control("chbGeaendert").setFocus();
        type(" ");
        EXPECT_TRUE(control<QRadioButton>("rbtManuell").isChecked());
        // Without Return, so that the shortcut for OK has to take the amount and cut it. Of
        // 2.000,00 only the 960,00 still on the books can be written off, which leaves 0.
        enter("EditABSCHREIBUNG", "2000");
        press(Qt::Key_O, Qt::AltModifier);
    });
    EXPECT_EQ(stored(id).Abschreibung, 960);
    EXPECT_EQ(stored(id).EBetrag, 0);
}

TEST_F(Inventar, AnAdditionThatIsChangedAndDeletedLeavesTheAssetAsItWas)
{
    const int id = buy().InventarID;
    const InventarDTO bought = stored(id);
    EXPECT_EQ(bought.Beschreibung, "Trampolin");
    // Ten months from March to December at 10,00 each.
    EXPECT_EQ(bought.Abschreibung, 100);
    EXPECT_EQ(bought.EBetrag, 1100);

    const BuchungDTO addition = book(AssetAddition, -600, {2013, 9, 10}, id);
    // The -600,00 paid comes back as a positive value of the asset, and is booked like that.
    EXPECT_EQ(addition.InventarBetrag, 600);
    // Raises the addition from 600,00 to 700,00, so the cost is 1.200,00 + 700,00. The date of the
    // addition stays.
    change(addition, 100);
    EXPECT_EQ(stored(id).ABetrag, 1900);
    EXPECT_EQ(stored(id).ZDatum, QDate(2013, 9, 10));
    // 700,00 and not the 600,00 in the booking, because change has altered only the asset.
    takeBack(addition, 700);
    EXPECT_EQ(stored(id), bought);
}

TEST_F(Inventar, SpecialDisposalsAreTakenBackOneByOne)
{
    const InventarDTO untouched = storeOlderAsset();
    const BuchungDTO first = book(AssetSpecialDisposal, 100, {2013, 8, 1}, untouched.ID);
    const InventarDTO afterFirst = stored(untouched.ID);
    // The part sold is written off no more from August: 120,00 less 100,00 × 5 / 89 months left.
    EXPECT_EQ(std::tuple(afterFirst.SBetrag, afterFirst.Abschreibung), std::tuple(100, 114.38));
    // A second part, sold in April, is written off no more from April, the first still from August: less 50,00 × 9 /
    // 93 months left.
    const BuchungDTO second = book(AssetSpecialDisposal, 50, {2013, 4, 1}, untouched.ID);
    EXPECT_EQ(std::tuple(stored(untouched.ID).SBetrag, stored(untouched.ID).Abschreibung), std::tuple(150, 109.54));
    // The part entered last goes first. Comparing the whole asset also proves that the date and
    // the depreciation of the part still booked have come back.
    takeBack(second, 50);
    EXPECT_EQ(stored(untouched.ID), afterFirst);
    takeBack(first, 100);
    EXPECT_EQ(stored(untouched.ID), untouched);
}

TEST_F(Inventar, APartSoldShowsAsTheDisposalThatTheStatementsFile)
{
    const int id = storeOlderAsset().ID;
    // Gives the line about a part sold as one text, or a dash while it is hidden.
    const auto shown = [] {
        return control("lblTeilverkauf").isVisible()
                   ? QStringList{textOf("lblTeilverkaufText"), textOf("lblTeilverkauf"), textOf("lblTeilverkaufDatum")}
                         .join(' ')
                   : QString("-");
    };
    inModule([&] { EXPECT_EQ(shown(), "-"); });
    book(AssetSpecialDisposal, 100, {2013, 8, 1}, id, [&] {
        // The line is there before OK, as soon as the window has taken over the booking.
        EXPECT_EQ(shown(), "davon Teilverkauf 100,00 01.08.2013");
        ok();
    });
    inModule([&] {
        EXPECT_EQ(shown(), "davon Teilverkauf 100,00 01.08.2013");
        screenshot("inventar-teilverkauf");
    });
    // The asset keeps a part sold in SBetrag, together with special depreciation. The list as
    // filed moves it to the disposals, with its date, and leaves 0 there.
    const InventarDTO filed = inventory.getInventarListAsFiled(clubID).at(0);
    EXPECT_EQ(std::tuple(filed.VBetrag, filed.VDatum, filed.SBetrag), std::tuple(100, QDate(2013, 8, 1), 0));
}

TEST_F(Inventar, ASpecialDepreciationAboveAFifthOfTheCostIsQuestionedAndAPoolTakesNone)
{
    const int id = storeOlderAsset().ID;
    inModule([] {
        click("btnAendern");
        // Exactly a fifth of 1.200,00 is still allowed without a word; one cent more brings up the
        // hint.
        enter("EditSBETRAG", "240\n");
        EXPECT_EQ(textOf("lblGrenzen"), "");
        enter("EditSBETRAG", "240,01\n");
        EXPECT_EQ(textOf("lblGrenzen"),
                  "Die Sonderabschreibung nach § 7g EStG beträgt höchstens 20 % der Anschaffungskosten: 240,00 €.");
        screenshot("inventar-sonder-afa");
        // Return answers "Nein": nothing is stored, and the amount is to be corrected.
        expectWindow("frmMessage", [] {
            EXPECT_THAT(textOf("lblMessage"), HasText("Wollen Sie das Inventar trotzdem speichern?"));
            type("\n");
        });
        click("btnSpeichern");
        EXPECT_EQ(focusedName(), "EditSBETRAG");
        // With Yes the higher amount is stored, so this limit is a question and not a refusal.
        expectMessage("240,00 €", mrYes);
        click("btnSpeichern");

        click("btnNeu");
        type("5013\nStühle\n");
        enter("EditABETRAG", "500\n10.05.2013\n");
        enter("EditSBETRAG", "100\n");
        // For a pool the entry is an error in itself, whatever its amount, and there is no answer
        // that would save it.
        EXPECT_TRUE(isMarkedAsError(&control("EditSBETRAG")));
        expectMessage("eine Sonderabschreibung ist nicht möglich (§ 6 Abs. 2a EStG)");
        click("btnSpeichern");
        EXPECT_EQ(focusedName(), "EditSBETRAG");
        click("btnVerwerfen");
    });
    EXPECT_EQ(stored(id).SBetrag, 240.01);
    // The pool was discarded, so only the first asset is left.
    EXPECT_EQ(inventory.getInventarList(clubID).size(), 1U);
}

TEST_F(Inventar, TheFifthOfTheCostCountsTheRecordedSpecialDepreciationOfEarlierYearsAndSaysWhereItIsJudged)
{
    // Taken over into 2013 at 860,00 after a write-down of 100,00 in 2012. Recorded, no special depreciation came
    // before, and 240,00 is the fifth of 1.200,00. Unrecorded, by a file of an earlier version, the 100,00 below the
    // straight line are judged to be one, and the window says so.
    InventarDTO asset = storeOlderAsset();
    asset.InventarAltID = 5;
    asset.BBetrag = 860;
    // A recorded zero and no record at all are different cases, which is why the value is
    // optional: zero is taken at its word, while an empty one makes the window estimate from the
    // book value.
    for (const std::optional<double> earlier : {std::optional(0.0), std::optional<double>()}) {
        SCOPED_TRACE(earlier.has_value());
        asset.SBetragVorjahre = earlier;
        inventory.updateInventar(asset);
        inModule([&] {
            click("btnAendern");
            enter("EditSBETRAG", "240\n");
            if (earlier) {
                EXPECT_EQ(textOf("lblGrenzen"), "");
            } else {
                // The 240,00 entered and the 100,00 estimated make 340,00, more than the fifth.
                EXPECT_EQ(textOf("lblGrenzen"),
                          "Die Sonderabschreibung nach § 7g EStG beträgt höchstens 20 % der Anschaffungskosten: "
                          "240,00 €, davon 100,00 € in den Vorjahren (aus dem Buchwert geschätzt).");
                screenshot("inventar-sonder-afa-geschaetzt");
            }
            click("btnVerwerfen");
        });
    }
}

TEST_F(Inventar, TheAcquisitionFollowsTheDateOfItsBooking)
{
    BuchungDTO purchase = buy();
    purchase.Datum = {2013, 7, 1};
    journal.updateBuchung(purchase);
    // Called after the journal is updated, since the new date is taken from the booking. From July
    // six months are left, 60,00 instead of 100,00.
    updateMovementDate(*QIRVerein, purchase.InventarID, AssetPurchase);
    EXPECT_EQ(stored(purchase.InventarID).ADatum, purchase.Datum);
    EXPECT_EQ(stored(purchase.InventarID).Abschreibung, 60);
}

TEST_F(Inventar, ASaleTakesTheBookValueOutAndCanBeWithdrawnOrTakenBack)
{
    const int id = buy().InventarID;
    const InventarDTO bought = stored(id);
    // Clears the tick for sold before OK, which makes the window ask. After No the asset stays as
    // bought; after Yes the sale goes through.
    const auto untick = [](int answer) {
        control("chbVerkauft").setFocus();
        type(" ");
        expectMessage("noch nicht verkauft", answer);
        ok();
    };
    book(AssetSale, 900, {2013, 10, 20}, id, [&] { untick(mrNo); });
    EXPECT_EQ(stored(id), bought);

    const BuchungDTO sale = book(AssetSale, 900, {2013, 10, 20}, id, [&] { untick(mrYes); });
    // Eight months from March to October are written off, 80,00, and the remaining 1.120,00 leave
    // the books. The 900,00 received play no part in it: the booking carries the book value.
    EXPECT_THAT((std::array{stored(id).Abschreibung, stored(id).VBetrag, stored(id).EBetrag, sale.InventarBetrag}),
                ElementsAre(80, 1120, 0, 1120));

    const InventarDTO sold = stored(id);
    // A further payment for an asset already sold. Taking it back must not reopen the asset while
    // the first sale is still booked, although the message is the same.
    const BuchungDTO instalment = book(AssetSale, 100, {2013, 12, 1}, id);
    expectMessage("Der Verkauf wurde rückgängig gemacht!");
    takeBack(instalment, 100);
    EXPECT_EQ(stored(id), sold);

    expectMessage("Der Verkauf wurde rückgängig gemacht!");
    // The value taken out is given back, not the 900,00 received.
    takeBack(sale, 1120);
    EXPECT_EQ(stored(id), bought);
}

TEST_F(Inventar, CancellingAMovementStoresNothing)
{
    book(AssetPurchase, -1200, {2013, 3, 15}, NoLink, [] {
        type("400\n");
        click("btnAbbrechen");
    });
    EXPECT_THAT(inventory.getInventarList(clubID), IsEmpty());
}

TEST_F(Inventar, AnAdditionThatWouldTakeTheAssetBeyondTheLimitOfAmountsIsRefusedAndStoresNothing)
{
    // Each amount fits an amount field; the value of the asset with both does not.
    const int id = book(AssetPurchase, -800'000'000'000, {2013, 3, 15}, NoLink, [] {
                       type("400\n");
                       ok();
                   }).InventarID;
    const InventarDTO bought = stored(id);
    EXPECT_EQ(bought.ABetrag, 800'000'000'000);
    book(AssetAddition, -800'000'000'000, {2013, 9, 10}, id, [] {
        // The sum of both is refused where it would be stored, with the message of the amount fields.
        expectMessage("Der Betrag 1.600.000.000.000,00 hat zu viele Stellen: erlaubt sind höchstens "
                      "999.999.999.999,99.");
        ok();
        // The refusal leaves the window open, and it can only be left by cancelling. DoIt then
        // does not return mrOk, so the addition is not booked either.
        click("btnAbbrechen");
    });
    EXPECT_EQ(stored(id), bought);
    EXPECT_THAT(journal.getBuchungListeByInventarID(clubID, id), testing::SizeIs(1));
}

TEST_F(Inventar, AnAssetIsDeletedWithItsBookingsOnlyAfterSayingHowMany)
{
    const BuchungDTO bought = buy();
    const int id = bought.InventarID;
    const BuchungDTO addition = book(AssetAddition, -600, {2013, 9, 10}, id);
    // The input VAT of an acquisition within the EU, on an information booking that the journal does not show.
    BuchungDTO inputVat = bought;
    // The copy needs an ID of its own; FBuchungID ties it to the purchase.
    inputVat.ID = journal.getNextBuchungID(clubID);
    inputVat.SKontoNR = 931;
    inputVat.FBuchungID = bought.ID;
    inputVat.IsInfo = 1;
    journal.insertBuchung(inputVat);
    const InventarDTO asset = stored(id);
    inModule([] {
        // Three bookings belong to the asset, but the information booking is left out of the
        // number because the user cannot find it in the journal. No keeps the asset and all three.
        expectMessage(
            "Wollen Sie das Inventar 400 mit den eingebenen Daten löschen?\r\rDabei werden auch 2 Buchungen in "
            "Kasse und Bank gelöscht",
            mrNo);
        click("btnLoeschen");
        EXPECT_THAT(gridColumn(0), ElementsAre("400"));
    });
    EXPECT_EQ(stored(id), asset);
    EXPECT_THAT(journal.getBuchungListeByInventarID(clubID, id), testing::SizeIs(3));

    // Removes only the booking, so that one visible booking is left and the message has to use the
    // singular.
    journal.deleteBuchung(clubID, addition.ID);
    inModule([] {
        expectMessage("Dabei wird auch 1 Buchung in Kasse oder Bank gelöscht", mrYes);
        click("btnLoeschen");
        EXPECT_THAT(gridColumn(0), IsEmpty());
    });
    // The information booking is gone too, although the message did not count it.
    EXPECT_THAT(journal.getBuchungListeByInventarID(clubID, id), IsEmpty());
}

TEST_F(Inventar, TheChooserGivesTheClassWithItsRateAndLife)
{
    inModule([] {
        click("btnNeu");
        // The second time the asset has that class already, with another life.
        for (int i = 0; i < 2; ++i) {
            expectWindow("frmInventarplan", [] {
                selectRow(0, "130");
                ok();
            });
            click("sbtInventarNr");
            EXPECT_EQ(textOf("EditAFA") + " " + textOf("EditJAHRE"), "2,00 50");
            // A life of its own for the second round: choosing the same class again must bring
            // back its 50 years.
            enter("EditJAHRE", "40\n");
        }
    });
}

TEST(AssetDates, TheLeapDayIsProposedOnlyInALeapYear)
{
    // 2013 has no 29 February, so the last day of that month is taken.
    EXPECT_EQ(todayIn(2013, {2024, 2, 29}), QDate(2013, 2, 28));
    EXPECT_EQ(todayIn(2012, {2024, 2, 29}), QDate(2012, 2, 29));
}

} // namespace

// Follows one asset through six years and reads it in three places each year: the window, the
// printed list and the tax register. Every year after the first is a new club filled from the
// backup of the year before, so an error in the takeover would carry on into all later years.
TEST_F(Inventar, ASpecialDepreciationAndAPartSoldGoBesideTheStraightLineThroughEveryYearThatIsTakenOver)
{
    // 1.200,00 from January 2011 over ten years, each year taken over from the backup of the one before, 100,00
    // special in 2013. By hand: 120,00 a year from the cost through 2015, the fifth year, 120,00 + 100,00 in 2013;
    // then the 500,00 left over the 60 months left, 100,00.
    // A part sold for its book value of 100,00 on 1 July 2013 beside it leaves the cost from its day: of its value
    // 100,00 × 6 / 90 months left are no longer written off, 6,67, and 113,33 remain. From then on the straight line
    // goes from the 1.100,00 left of the cost, 120,00 less the part's 100,00 × 12 / 90, 106,67: 646,67 + 100,00
    // special over the 84 months left of 2014 and 540,00 + 100,00 over the 72 of 2015. Afterwards 433,33 over 60
    // months, 86,67.
    using Year = std::array<double, 5>; // start, depreciation, special, part sold, end
    // A window text holds start, depreciation, special amount and end, and a missing amount shows
    // as two blanks in a row. The window has no separate part sold: its 200,00 in 2013 are the
    // 100,00 special and the 100,00 sold, which the years list apart.
    const struct {
        const char* what;
        QString number;
        bool partSold;
        std::vector<QString> window;
        std::vector<Year> years;
    } cases[] = {
        {"special depreciation",
         "101-21-2",
         false,
         {"0,00 120,00  1.080,00", "1.080,00 120,00  960,00", "960,00 120,00 100,00 740,00", "740,00 120,00  620,00",
          "620,00 120,00  500,00", "500,00 100,00  400,00"},
         {{0, 120, 0, 0, 1080},
          {1080, 120, 0, 0, 960},
          {960, 120, 100, 0, 740},
          {740, 120, 0, 0, 620},
          {620, 120, 0, 0, 500},
          {500, 100, 0, 0, 400}}},
        {"special depreciation and part sold",
         "101-21-3",
         true,
         {"0,00 120,00  1.080,00", "1.080,00 120,00  960,00", "960,00 113,33 200,00 646,67", "646,67 106,67  540,00",
          "540,00 106,67  433,33", "433,33 86,67  346,66"},
         {{0, 120, 0, 0, 1080},
          {1080, 120, 0, 0, 960},
          {960, 113.33, 100, 100, 646.67},
          {646.67, 106.67, 0, 0, 540},
          {540, 106.67, 0, 0, 433.33},
          {433.33, 86.67, 0, 0, 346.66}}},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.what);
        // Each case has a club number of its own and starts in 2011, so the cases share neither
        // assets nor backups.
        QIRVerein = createClub(one.number, 2011);
        inventory.insertInventarKonto({.ID = inventory.getNextInventarKontoID(QIRVerein->ID),
                                       .InventarNr = 400,
                                       .Bezeichnung = "Sportgeräte",
                                       .AFA = 10,
                                       .Jahre = 10,
                                       .Art = LinearDepreciation,
                                       .InventarGroup = {7},
                                       .VereinID = QIRVerein->ID});
        inModule([] {
            click("btnNeu");
            type("400\nBarren\n");
            enter("EditABETRAG", "1200\n01.01.2011\n");
            click("btnOK");
        });
        std::vector<QString> window;
        std::vector<Year> listed, registered;
        for (int year = 2011; year <= 2016; ++year) {
            // The first year has no predecessor. From then on the club of the year before is
            // saved, and the new one is filled from that file.
            if (year > 2011) {
                const QString backup = folder.path(QString("%1-%2.xqir").arg(one.number).arg(year - 1));
                VereinBO::getInstance().savetoFile(QIRVerein->ID, backup);
                const int next = createClub(one.number, year).ID;
                // An empty text means success. The test stops on anything else, because the later
                // years would have nothing to build on.
                ASSERT_EQ(VereinBO::getInstance().uebernameFromFile(next, backup), "") << year;
                // Read again after the takeover, so that the window and the lists below work on
                // the new year.
                QIRVerein = VereinBO::getInstance().getVerein(next);
            }
            // Booked before the special depreciation is entered, so the field already holds 100,00
            // when the window opens.
            if (year == 2013 && one.partSold)
                book(AssetSpecialDisposal, 100, {2013, 7, 1}, inventory.getInventarList(QIRVerein->ID).at(0).ID);
            inModule([&] {
                if (year == 2013) {
                    click("btnAendern");
                    // The field takes the sum, so with a part sold the 100,00 special have to be
                    // entered as 200,00.
                    enter("EditSBETRAG", one.partSold ? "200\n" : "100\n");
                    click("btnSpeichern");
                }
                window.push_back(QStringList{textOf("EditBBETRAG"), textOf("EditABSCHREIBUNG"), textOf("EditSBETRAG"),
                                             textOf("EditEBETRAG")}
                                     .join(' '));
                click("btnOK");
            });
            // Built anew each year once the window is closed, so that it holds the values just
            // stored.
            const TfdInventar list;
            ASSERT_EQ(list.items.size(), 1U) << year;
            const TfdInventar::Item& item = list.items.front();
            listed.push_back({item.BBetrag, item.Abschreibung, item.SBetrag, item.VBetrag, item.EBetrag});
            // The register of the EÜR: "Andere" of the movable assets.
            auto& register_ = EinnahmenueberschussrechnungXDBA::getInstance();
            // The register is one shared instance and has to be filled again for each year before
            // it is read.
            register_.initAVEUER();
            // Read in the order of Year, so that the register can be compared with the same
            // figures as the list.
            registered.push_back({register_.get(6007355), register_.get(6007361), register_.get(6007359),
                                  register_.get(6007363), register_.get(6007365)});
        }
        EXPECT_EQ(window, one.window);
        // Doubles are compared exactly, so the values have to be rounded to the cent in every
        // year. 960,00 - 113,33 - 200,00 must give 646,67 and nothing near it.
        EXPECT_EQ(listed, one.years);
        EXPECT_EQ(registered, one.years);
    }
}
