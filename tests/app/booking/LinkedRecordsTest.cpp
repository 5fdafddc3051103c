// Bookings with an asset or a donation receipt, through the booking window and the windows it opens.
#include "BookingWindow.h"

#include "reports/donations/UD_Sammelspendenbescheinigung.h"
#include "reports/donations/UD_SpendQuittung.h"
#include "reports/inventory/UD_Inventar.h"
#include "rules/BO_BetriebWirtschaft.h"
#include "rules/BO_Inventar.h"
#include "support/Donors.h"
#include "support/Pdf.h"

namespace {

// The journal grid's column that tests use to pick a row. Its text carries a sign and two
// decimals, so 1428 paid out is found as "-1.428,00".
constexpr int AmountColumn = 4;

// Registers an answer rather than giving one: the window opens later, so this has to run before
// the click that opens it.
void expectOK(const QString& window)
{
    expectWindow(window, [] { click("btnOK"); });
}

void expectCancel(const QString& window)
{
    expectWindow(window, [] { click("btnAbbrechen"); });
}

// With mrYes the receipt window follows, so the caller must expect "frmSpend" next. With mrNo the
// booking is saved without a receipt.
void expectReceiptQuestion(int answer = mrYes)
{
    expectMessage("Wollen Sie eine Spendenquittung für die aktuelle Buchung erstellen?", answer);
}

// This is only the end of the message. The full text first names the receipt's and the booking's
// amounts, so expectations with this constant match a part of it.
const QString AmountQuestion = "Soll der Betrag der Spendenquittung auch für die Buchung gelten?";

/// Another amount than the booking's is taken into the booking.
void expectNewReceipt(const QString& amount = {})
{
    // The steps run when the window opens, after this function has returned, so `amount` is
    // captured by copy. An empty amount leaves the booking's own in place, and then no question
    // about it is expected.
    expectWindow("frmSpend", [=] {
        expectOK("frmSpenderListe");
        click("btnSpender");
        if (!amount.isEmpty()) {
            enter("editBetrag", amount);
            expectMessage(AmountQuestion, mrYes);
        }
        enter("editBuchstaben", "so viel");
        click("btnOK");
    });
}

// Leaves the booking in edit mode with the value entered. The caller still has to save or discard,
// and may enter further fields before that.
void changeField(const QString& field, const QString& keys)
{
    click("btnAendern");
    enter(field, keys + '\n');
}

// The amounts in these tests are gross. At 19 % the purchase of 1428 holds 1200 net and 228 tax,
// and the net is what the asset costs when the tax is deducted.
class AssetBookings : public BookingWindow {
protected:
    AssetBookings()
    {
        // Ten years make the figures round: 1200 over ten years is 120 a year, or 10 a month. The
        // expected write-offs below depend on this.
        InventarKontoDTO tenYears = inventory.getInventarKontoByInventarNummer(clubID, 220).value();
        tenYears.Jahre = 10;
        inventory.updateInventarKonto(tenYears);
    }

    /// Wholly in W, with 19 % tax.
    static void beginMovement(const QString& date, const QString& amount)
    {
        begin(date, amount, "990");
        click("sbtWAnteil");
    }

    // For a booking that changes an existing asset: `choice` is the button in the asset list that
    // names the kind of movement. Confirming that list with OK instead, as `buy` does, leads to a
    // new asset.
    static void expectMovement(const char* choice)
    {
        expectWindow("frmInventarliste", [=] { click(choice); });
        expectOK("frmInventar");
    }

    // Buys the asset that the other steps work on: 1200 net on 15 March, written off over account
    // 220's ten years.
    static void buy()
    {
        beginMovement("1503", "-1428");
        save([] {
            expectOK("frmInventarliste");
            expectWindow("frmInventar", [] {
                type("220\n");
                click("btnOK");
            });
        });
    }

    // Reads the stored state anew and returns it by value, so a result kept from before a step can
    // be compared with a later one. It looks at the first asset only, which is why loops must get
    // rid of theirs before the next round.
    InventarDTO asset() const { return inventory.getInventarList(clubID).at(0); }

    // Initialised before the constructor's body runs, so the body can already use it, although it
    // is declared last.
    InventarBO& inventory = InventarBO::getInstance();
};

// Takes one asset through purchase, enlargement, change, deletion and sale, comparing it with a
// copy taken right after the purchase. The order matters, as each step starts from the state the
// last one left.
TEST_F(AssetBookings, AMovementThatIsChangedAndDeletedLeavesTheAssetAsItWas)
{
    inJournal([&] {
        buy();
        const InventarDTO bought = asset();
        // March to December are ten months at 10 each, so 100 is written off and 1200 - 100 = 1100
        // remains. The booking carries the net cost with the sign of money paid out.
        EXPECT_EQ(std::tuple(bought.Abschreibung, bought.EBetrag, bookings().at(0).InventarBetrag),
                  std::tuple(100, 1100, -1200));

        beginMovement("1009", "-714");
        save([] { expectMovement("btnZGang"); });
        // A positive amount would turn the enlargement into a sale. The change is turned down and
        // the field returns to -714,00, still open for the next entry.
        changeField("EditBETRAG", "833");
        expectMessage("darf nicht zu einer Inventarverkaufsbuchung", mrYes);
        click("btnSpeichern");
        EXPECT_EQ(textOf("EditBETRAG"), "-714,00");
        enter("EditBETRAG", "-833\n");
        save([] { expectOK("frmInventar"); });
        // 833 holds 700 net, and ZBetrag is the cost after the enlargement: 1200 + 700 = 1900. A
        // result of 2500 would mean that the first 600 had been counted as well.
        EXPECT_EQ(std::tuple(asset().ZBetrag, asset().ZDatum, bookings().at(1).InventarBetrag),
                  std::tuple(1900, QDate(2013, 9, 10), -700));
        // Cancelling the asset window must stop the deletion of the booking too, so both bookings
        // are still there.
        remove([] { expectCancel("frmInventar"); });
        EXPECT_EQ(bookings().size(), 2);
        remove([] { expectOK("frmInventar"); });
        // Compares the whole record, so no trace of the enlargement may remain in its amount, date
        // or write-off.
        EXPECT_EQ(asset(), bought);

        beginMovement("2010", "595");
        save([] { expectMovement("btnVGang"); });
        // Sold in October, the asset is written off for eight months, 8 x 10 = 80, and 1200 - 80 =
        // 1120 is what leaves the books. The price of 500 net plays no part in either figure.
        EXPECT_EQ(std::tuple(asset().Abschreibung, asset().VBetrag), std::tuple(80, 1120));

        // Only the purchase is selected, yet the sale has to go with it. The opening balance of
        // 1.000,00 is the one row left, and the total agrees with it.
        selectRow(AmountColumn, "-1.428,00");
        remove();
        EXPECT_THAT(gridColumn(AmountColumn), ElementsAre("+1.000,00"));
        EXPECT_EQ(textOf("sttGesamtsaldo"), "+ 1.000,00");
    });
    EXPECT_THAT(inventory.getInventarList(clubID), IsEmpty());
}

// Changing just the text of a booking passes through the asset window again. The acquisition date
// typed there earlier must not fall back to the day of payment, which would also change the
// write-off.
TEST_F(AssetBookings, AnAcquisitionBeforeThePaymentSurvivesANewBookingText)
{
    inJournal([&] {
        // One delivery lies in the year of the payment and one in the year before, where the
        // write-off starts in an earlier year than the booking.
        for (const QString delivered : {"01.02.2013", "20.12.2012"}) {
            beginMovement("1503", "-1428");
            save([&] {
                expectOK("frmInventarliste");
                expectWindow("frmInventar", [=] {
                    type("220\n");
                    enter("EditADATUM", delivered + '\n');
                    click("btnOK");
                });
            });
            const InventarDTO bought = asset();
            changeField("EditBEMERKUNG", "Trampolin");
            save([] { expectOK("frmInventar"); });
            EXPECT_EQ(std::tuple(asset().ABetrag, asset().ADatum, asset().Abschreibung),
                      std::tuple(1200, bought.ADatum, bought.Abschreibung));
            // The asset goes with its booking, so the next round's `asset()` finds its own
            // purchase.
            remove();
        }
    });
}

// The asset and its booking must change together or not at all. The test breaks off a save in two
// places, once in the database and once in a later window, and then repeats each save to its end.
TEST_F(AssetBookings, ASaveThatFailsOrIsCancelledMovesNothing)
{
    inJournal([&] {
        buy();
        const InventarDTO bought = asset();

        // Makes the database turn down new rows in the booking table. By then the asset window has
        // been confirmed, so a change to the asset made ahead of the booking has to be undone.
        refuse("INSERT", "BUCHUNG");
        beginMovement("1009", "-714");
        save([] {
            expectMovement("btnZGang");
            expectMessage("verweigert");
        });
        EXPECT_EQ(asset(), bought);
        stopRefusing("BUCHUNG");
        // Nothing is typed again: the failed save has left the booking in the window, ready for
        // another try. 1200 and the 600 net in 714 then make 1800.
        save([] { expectMovement("btnZGang"); });
        const InventarDTO enlarged = asset();
        EXPECT_EQ(enlarged.ZBetrag, 1800);

        // A donation account and money coming in turn the enlargement into a gift, so the asset
        // must give up what the booking had added.
        changeField("EditGKONTONR", "210");
        enter("EditBETRAG", "714\n");
        // Needed twice, because a save that was cancelled asks everything again from the start.
        const auto expectTakingBack = [] {
            expectMessage("Gegenkontonummer einer Inventarbuchung", mrYes);
            expectOK("frmInventar");
        };
        // The asset window is confirmed here and only the receipt window after it is cancelled.
        // That still calls off the whole save, so the asset stays enlarged.
        save([&] {
            expectTakingBack();
            expectReceiptQuestion();
            expectCancel("frmSpend");
        });
        EXPECT_EQ(asset(), enlarged);
        save([&] {
            expectTakingBack();
            expectReceiptQuestion(mrNo);
        });
        EXPECT_EQ(asset(), bought);
        // The booking itself remains as a plain donation, and its link to the asset is cleared.
        EXPECT_EQ(bookings().at(1).InventarID, NoLink);
    });
}

// Two amounts are at work here: the net price decides which limits apply, while the gross price is
// stored as the cost because the tax is not deducted.
TEST_F(AssetBookings, AnAssetIsJudgedByItsCostWithoutInputVatAndKeepsWhatIsNotDeducted)
{
    // 476,00 with 19 % in I, which is not liable: 400,00 net, a low-value asset. 1.178,10 under the flat rate in W:
    // 990,00 net, within the pool. 595,00 in I is 500,00 net, above 410,00. Each costs what was paid.
    const struct {
        bool flatRate;
        const char *amount, *sphere, *number;
        double cost;
        // Whether the label on the limits should speak of the net price. Of the three cases only
        // the 500,00 net does so.
        bool warned;
    } cases[] = {
        {false, "-476", "sbtIAnteil", "4000", 476, false},
        {true, "-1178,10", "sbtWAnteil", "5013", 1178.10, false},
        {false, "-595", "sbtIAnteil", "4000", 595, true},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.amount);
        changeStammdaten([&](StammdatenDTO& data) { data.IsPauschal = one.flatRate; });
        inJournal([&] {
            begin("1505", one.amount, "990");
            click(one.sphere);
            // The flat rate proposes no tax account: the treasurer names the input VAT that the price holds.
            if (one.flatRate) {
                enter("EditSKONTONR", "930\n");
                enter("EditSPOZENT", "19\n");
                // Expected after the fields are filled, since the caution comes with the save and
                // ahead of the asset windows.
                expectMessage("Pauschalierung");
            }
            save([&] {
                expectOK("frmInventarliste");
                expectWindow("frmInventar", [&] {
                    type(QString(one.number) + "\n");
                    EXPECT_EQ(textOf("lblGrenzen").contains("netto"), one.warned) << textOf("lblGrenzen");
                    if (!one.warned)
                        screenshot(QString("inventar-netto-") + one.number);
                    click("btnOK");
                });
            });
        });
        EXPECT_EQ(asset().ABetrag, one.cost);
        // Removes the asset directly, without the booking window, so that `asset()` reads the next
        // case's record.
        inventory.deleteInventar(clubID, asset().ID);
    }
}

// The buyer owes this tax on top of the price: 19 % of 1.000,00 is 190,00. As it cannot be
// deducted, the asset costs more than the booking paid.
TEST_F(AssetBookings, TaxOwedOnAPurchaseThatIsNotDeductedIsPartOfTheCost)
{
    // 1.000,00 with 913: under the flat rate in W, and without it in I. The cost is 1.190,00, and from June over five
    // years 7/60 of it are written off, 138,83.
    for (const bool flatRate : {true, false}) {
        SCOPED_TRACE(flatRate);
        changeStammdaten([&](StammdatenDTO& data) { data.IsPauschal = flatRate; });
        inJournal([&] {
            begin("0106", "-1000", "990");
            click(flatRate ? "sbtWAnteil" : "sbtIAnteil");
            enter("EditSKONTONR", "913\n");
            if (flatRate)
                expectMessage("Pauschalierung");
            save([] {
                expectOK("frmInventarliste");
                expectWindow("frmInventar", [] {
                    type("152\nZaun\n");
                    // Checked before OK, so the window must already propose the figures: 1.190,00
                    // / 5 = 238,00 a year, of which seven months are 138,83.
                    EXPECT_EQ(textOf("EditABETRAG") + " " + textOf("EditABSCHREIBUNG"), "1.190,00 138,83");
                    click("btnOK");
                });
            });
        });
        // InventarBetrag exceeds the booking's own 1.000,00 because it includes the tax owed.
        EXPECT_EQ(std::tuple(asset().ABetrag, asset().Abschreibung, bookings().at(0).InventarBetrag),
                  std::tuple(1190, 138.83, -1190));
        // The printed list has to end with the same remainder: 1.190,00 - 138,83 = 1.051,17.
        EXPECT_THAT(pdfText(TfdInventar().GetDruckReport()).simplified(),
                    HasText("Zäune aus Holz - Zaun 1.190,00 lin 5 Jahre 0,00 1.190,00 0,00 138,83 0,00 1.051,17"));
        inventory.deleteInventar(clubID, asset().ID);
    }
}

class DonationBookings : public BookingWindow {
protected:
    std::vector<SpendQuittungDTO> receipts() const { return SpendBO::getInstance().getSpendQuittungListe(clubID); }

    // Adds up the receipts of the whole club, with or without a booking, so a receipt lost or left
    // over shows in the sum.
    double donated() const
    {
        double total = 0;
        for (const SpendQuittungDTO& receipt : receipts())
            total += receipt.Betrag;
        return total;
    }

    // Stored before each test body runs. The receipt steps confirm the donor list without picking
    // a row, so they rely on this donor being there.
    const int donor = storeDonor("Ida", "Adam");
};

// Follows one receipt from a cancelled and a refused save to its deletion. Booking and receipt
// must be stored, changed and removed together.
TEST_F(DonationBookings, TheReceiptComesAndGoesWithItsBooking)
{
    inJournal([&] {
        begin("1505", "250", "210");
        save([] {
            expectReceiptQuestion();
            expectCancel("frmSpend");
        });
        refuse("INSERT", "BUCHUNG");
        save([] {
            expectReceiptQuestion();
            expectNewReceipt();
            expectMessage("verweigert");
        });
        // The receipt was completed before the booking was refused, so it must be gone as well.
        // This also covers the cancelled attempt before it.
        EXPECT_TRUE(bookings().empty() && receipts().empty());

        stopRefusing("BUCHUNG");
        save([] {
            expectReceiptQuestion();
            expectNewReceipt();
        });
        // The link is kept on both sides: the booking names its receipt and the receipt names its
        // booking.
        EXPECT_EQ(std::tuple(bookings().at(0).SpendenQuittungID, bookings().at(0).ID),
                  std::tuple(receipts().at(0).ID, receipts().at(0).BuchungID));

        changeField("EditBETRAG", "300");
        save([] { expectMessage("Betrag in Buchstaben"); });
        // The purpose on the receipt is the exemption notice's, whatever the booking says.
        changeField("EditBEMERKUNG", "Spende Adam Juni Überweisung");
        save();
        EXPECT_EQ(std::tuple(receipts().at(0).Betrag, receipts().at(0).Bemerkung),
                  std::tuple(300.0, QString("Förderung des Sports")));
        // A second receipt for the same donor, made without a booking. It brings the sum to 300 +
        // 80 = 380 and must outlive the deletion below.
        storeReceipt(donor, 80, [](SpendQuittungDTO& receipt) { receipt.SpendArt = DonationInKind; });
        EXPECT_EQ(donated(), 380);
        // A donor who still has receipts cannot be deleted.
        EXPECT_FALSE(deleteDonor(clubID, donor));

        // Answering No keeps both booking and receipt. Yes removes both and leaves just the 80 of
        // the other receipt.
        remove([] { expectMessage("schon eine Spendenquittung erstellt", mrNo); });
        EXPECT_EQ(donated(), 380);
        remove([] { expectMessage("schon eine Spendenquittung erstellt", mrYes); });
        EXPECT_EQ(donated(), 80);
    });
    EXPECT_THAT(bookings(), IsEmpty());
}

TEST_F(DonationBookings, ReceiptsAtTheYearsEdgesCarryTheirBookingsDayOntoPaper)
{
    inJournal([&] {
        // The last and first days of the year and one between, each on another account: 210 prints
        // as a money gift, 211 as a gift in kind and 212 as a waiver of expenses.
        for (const auto& [date, amount, account] :
             {std::tuple{"3112", "30", "210"}, {"0101", "80", "211"}, {"0607", "40", "212"}}) {
            begin(date, amount, account);
            save([] {
                expectReceiptQuestion();
                expectNewReceipt();
            });
        }
        // The money gift moves to the first day of the year, and its receipt with it.
        selectRow(AmountColumn, "+30,00");
        changeField("EditDATUM", "0101");
        enter("EditBETRAG", "250\n");
        save([] { expectMessage("Betrag in Buchstaben"); });
    });
    const auto printed = [](const SpendQuittungDTO& receipt) {
        return pdfText(TfdSpendQuittung(receipt.ID, false).GetDruckReport()).simplified();
    };
    // Both changes made to the booking must reach the paper: the day, and the amount in figures
    // and in words.
    EXPECT_THAT(printed(receipts().at(0)), HasText("250,00 € zweihundertfünfzig Euro 01.01.2013"));
    EXPECT_THAT(printed(receipts().at(1)), HasText("Bestätigung über Sachzuwendungen"));
    EXPECT_THAT(printed(receipts().at(2)), HasText("Verzicht auf Erstattung von Aufwendungen Ja"));
    // The gift in kind has a receipt of its own; the waiver says so.
    EXPECT_THAT(pdfText(TfdSammelspendenbescheinigung(donor).GetDruckReport(), "collective-from-bookings").simplified(),
                HasText("7 01.01.2013 nein 250,00 € 7 06.07.2013 ja 40,00 € Gesamtspende 290,00 €"));
}

// The notice is dated 14 May 2008. A gift on 14 May 2013 is exactly five years later and passes
// without a message; one day more brings it up.
TEST_F(DonationBookings, ABookingThatMovesItsReceiptPastTheNoticesFiveYearsSaysSo)
{
    changeStammdaten([](StammdatenDTO& data) { data.FreistellungErstelltAm = {2008, 5, 14}; });
    inJournal([&] {
        begin("1405", "250", "210");
        save([] {
            expectReceiptQuestion();
            expectNewReceipt();
        });
        changeField("EditDATUM", "1505");
        save([] {
            expectMessage("Der Freistellungsbescheid vom 14.05.2008 liegt am Tag der Zuwendung, dem 15.05.2013, "
                          "länger als 5 Jahre zurück.");
        });
        // Said once: a later change on the old notice saves without it.
        changeField("EditBETRAG", "260");
        save([] { expectMessage("Betrag in Buchstaben"); });
    });
    EXPECT_EQ(std::pair(receipts().at(0).Datum, receipts().at(0).Betrag), std::pair(QDate(2013, 5, 15), 260.0));
}

// Answering No puts the booking's 150,00 back into the receipt, and Yes carries the 1.500,00 into
// the booking. Either way both end up with the same amount.
TEST_F(DonationBookings, AnotherAmountInTheReceiptIsTheBookingsOnlyWhenTheUserSaysSo)
{
    inJournal([&] {
        for (const int answer : {mrNo, mrYes}) {
            begin("1505", "150", "210");
            save([answer] {
                expectReceiptQuestion();
                expectWindow("frmSpend", [answer] {
                    expectOK("frmSpenderListe");
                    click("btnSpender");
                    enter("editBetrag", "1500");
                    expectMessage("Die Spendenquittung nennt den Betrag 1.500,00 €, die Buchung 150,00 €.\r\r"
                                      + AmountQuestion,
                                  answer);
                    click("btnOK");
                    // After No the window stays open with the amount reset, so a second OK is
                    // needed to close it.
                    if (answer == mrNo) {
                        EXPECT_EQ(textOf("editBetrag"), "150,00");
                        click("btnOK");
                    }
                });
            });
        }
    });
    EXPECT_EQ(std::pair(bookings().at(0).Betrag, receipts().at(0).Betrag), std::pair(150.0, 150.0));
    EXPECT_EQ(std::pair(bookings().at(1).Betrag, receipts().at(1).Betrag), std::pair(1500.0, 1500.0));
}

// A receipt confirms money received, so its booking may not turn negative. The general question
// about saving comes first and is answered with Yes, and the save is then stopped by the message
// that names the receipt.
TEST_F(DonationBookings, ABookingThatKeepsItsReceiptCannotBecomeMoneyPaidBack)
{
    inJournal([&] {
        begin("1505", "250", "210");
        save([] {
            expectReceiptQuestion();
            expectNewReceipt();
        });
        changeField("EditBETRAG", "-250");
        expectMessage("Wollen Sie diese Buchung speichern?", mrYes);
        expectMessage(
            QString("Zu dieser Buchung gehört die Spendenquittung Nr. %1 über 250,00 €.").arg(receipts().at(0).ID));
        click("btnSpeichern");
        // The refused save leaves the booking in edit mode. The change has to be discarded before
        // another booking is begun.
        EXPECT_TRUE(isEditing());
        click("btnVerwerfen");

        // Nor is a receipt offered for money paid back.
        begin("1605", "-250", "210");
        expectMessage("Wollen Sie diese Buchung speichern?", mrYes);
        save();
        EXPECT_FALSE(control("sbtSpend").isVisible());
    });
    EXPECT_EQ(std::pair(bookings().at(0).Betrag, receipts().at(0).Betrag), std::pair(250.0, 250.0));
    EXPECT_EQ(std::pair(bookings().at(1).Betrag, receipts().size()), std::pair(-250.0, std::size_t{1}));
}

TEST_F(DonationBookings, TheReceiptShowsTheBookingItIsMadeForWhichThenOffersItAsMade)
{
    // `booking` is the voucher number, date, amount and counter account joined by "|", as the
    // receipt window should show them.
    const auto expectReceiptOf = [](const QString& booking) {
        expectWindow("frmSpend", [=] {
            EXPECT_FALSE(control("panNichtGebucht").isVisible());
            EXPECT_EQ(QStringList({textOf("editBelegNr"), textOf("editBuchungDatum"), textOf("editBuchungBetrag"),
                                   textOf("editGKontoNr")})
                          .join('|'),
                      booking);
            EXPECT_FALSE(textOf("editGKonto").isEmpty());
            screenshot("spend-from-booking");
            expectOK("frmSpenderListe");
            click("btnSpender");
            click("btnOK");
        });
    };
    inJournal([&] {
        // Made while the booking is saved, before it is stored.
        begin("1505", "250", "210");
        save([&] {
            expectReceiptQuestion();
            expectReceiptOf("7|15.05.2013|250,00|210");
        });
        EXPECT_EQ(textOf("sbtSpend"), "Quittung\rändern");
        screenshot("booking-receipt-made");

        // Made later, for the stored booking.
        begin("1605", "80", "211");
        save([] { expectReceiptQuestion(mrNo); });
        EXPECT_EQ(textOf("sbtSpend"), "Quittung\rerstellen");
        // Here the button opens the window, not a save, so the expectation must be in place before
        // the click.
        expectReceiptOf("7|16.05.2013|80,00|211");
        click("sbtSpend");
        EXPECT_EQ(textOf("sbtSpend"), "Quittung\rändern");
    });
    EXPECT_EQ(receipts().size(), 2);
}

// Words typed by hand belong to the amount they were typed for. Once 101 becomes 202 they have to
// be replaced, or the receipt would print figures and words that disagree.
TEST_F(DonationBookings, WordsTypedForOneAmountGiveWayToThoseOfTheNext)
{
    inJournal([&] {
        begin("1505", "101", "210");
        save([] {
            expectReceiptQuestion();
            expectWindow("frmSpend", [] {
                expectOK("frmSpenderListe");
                click("btnSpender");
                enter("editBuchstaben", "hunderteins\n");
                enter("editBetrag", "202\n");
                EXPECT_EQ(textOf("editBuchstaben"), "zweihundertzwei Euro");
                screenshot("spend-buchung-worte");
                expectMessage(AmountQuestion, mrYes);
                click("btnOK");
            });
        });
    });
    EXPECT_EQ(std::tuple(bookings().at(0).Betrag, receipts().at(0).Betrag, receipts().at(0).Buchstaben),
              std::tuple(202, 202, QString("zweihundertzwei Euro")));
    EXPECT_THAT(pdfText(TfdSpendQuittung(receipts().at(0).ID, false).GetDruckReport(), "receipt-202").simplified(),
                HasText("202,00 € zweihundertzwei Euro"));
}

// The receipt is made after the save, through the button, and its new amount must change the
// stored booking in full: its share in I, its link and the balance, 1.000,00 + 200,00.
TEST_F(DonationBookings, AReceiptWrittenLaterChangesTheAmountAsASaveWould)
{
    changeStammdaten([](StammdatenDTO& data) { data.IsPauschal = 1; });
    inJournal([&] {
        begin("1505", "100", "210");
        save([] { expectReceiptQuestion(mrNo); });
        expectNewReceipt("200");
        click("sbtSpend");
        EXPECT_EQ(textOf("sttGesamtsaldo"), "+ 1.200,00");
    });
    // A donation is no part of the flat rate's base, so no flat-rate booking follows it, as none follows a save.
    EXPECT_EQ(std::tuple(bookings().at(0).IBetrag, bookings().at(0).SpendenQuittungID, bookings().size()),
              std::tuple(200, receipts().at(0).ID, std::size_t{1}));
}

// 100 of the booking is assigned to a cost centre. Lowering the amount to 80 no longer covers that
// and brings a question, while raising it to 200 does and brings none.
TEST_F(DonationBookings, AReceiptWrittenLaterNamesTheCostCentreLinesThatItsAmountDrops)
{
    BetriebWirtschaftBO& costs = BetriebWirtschaftBO::getInstance();
    costs.insertKostenstelle({.ID = 1, .Nummer = 1, .Bezeichnung = "Jugend", .VereinID = clubID});
    inJournal([&] {
        begin("1505", "100", "210");
        save([] { expectReceiptQuestion(mrNo); });
        // Needs the ID of the stored booking, so it can only follow the save.
        costs.insertAbrechnung({costs.getNextAbrechnungID(clubID), 1, {}, bookings().at(0).ID, 100, clubID});

        expectNewReceipt("80");
        expectMessage("01 Jugend: +100,00\r\rZum Betrag +80,00 passen diese Anteile nicht mehr", mrNo);
        click("sbtSpend");
        // No calls off the receipt along with the amount, although the receipt window had already
        // been confirmed.
        EXPECT_EQ(std::tuple(bookings().at(0).Betrag, receipts().size()), std::tuple(100, 0));

        expectNewReceipt("200");
        click("sbtSpend");
    });
    EXPECT_EQ(std::tuple(bookings().at(0).Betrag, receipts().size()), std::tuple(200, 1));
    // The line keeps its 100 and does not grow with the booking.
    EXPECT_EQ(costs.getGeteilteBetrag(clubID, bookings().at(0).ID), 100);
}

} // namespace
