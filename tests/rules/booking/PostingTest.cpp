/*
 * Stores, changes, redistributes and removes bookings and checks what has to move with them: the
 * generated booking, cost centre allocations, donation receipts and assets. A booking is made by
 * entered(), stored by add(), and then altered by change() or redistribute(). Results are read
 * again from the database, since the rules work on the stored rows and leave the test's own copies
 * as they were. The tests that loop over cases on one account remove their booking at the end of a
 * round, so that the count of bookings starts anew.
 */
#include "Entered.h"

#include "rules/AssetEntry.h"
#include "rules/AssetMovements.h"
#include "rules/BO_BetriebWirtschaft.h"
#include "rules/BO_Buchung.h"
#include "rules/BO_Inventar.h"
#include "rules/BO_Spend.h"
#include "rules/Depreciation.h"
#include "rules/booking/Posting.h"
#include "rules/booking/Split.h"
#include "support/ClubTest.h"

namespace {

class Posting : public ClubTest {
protected:
    // Stores a new booking, which is why no earlier state is handed over. The result is read back,
    // because storing sets links such as FBuchungID that the argument lacks. The argument is a
    // copy, so a caller can add the same booking twice and gets two IDs.
    BuchungDTO add(BuchungDTO booking, std::optional<CostCentrePart> allocation = {})
    {
        booking.ID = journal.getNextBuchungID(clubID);
        booking.VereinID = clubID;
        EXPECT_EQ(storeBooking({booking, {}, allocation}), "");
        return stored(booking.ID);
    }

    // Reads the booking twice: one copy is edited, the other tells storeBooking what it was
    // before. The amounts must be worked out after the edit, or the old tax would be stored with
    // the new amount. Returns the text of storeBooking, which can be a notice though the change
    // was stored.
    QString change(int id, const std::function<void(BuchungDTO&)>& edit)
    {
        BuchungDTO booking = stored(id);
        edit(booking);
        berechnen(booking);
        return storeBooking({booking, stored(id)});
    }

    // The receipt names its booking, but not the other way round: the caller still has to set
    // SpendenQuittungID through change(). The words are the same for whatever amount, so a
    // rewriting of them shows.
    void addReceipt(int id, const BuchungDTO& booking)
    {
        donations.insertSpendQuittung({.ID = id,
                                       .Betrag = booking.Betrag,
                                       .Buchstaben = "fünfzig",
                                       .Bemerkung = "Jugend",
                                       .BuchungID = booking.ID,
                                       .VereinID = clubID});
    }

    BuchungDTO stored(int id) { return journal.getBuchung(clubID, id).value(); }
    // Counts the generated bookings too, so a booking with its generated one makes 2.
    std::size_t bookings() { return journal.getBuchungList(clubID).size(); }

    BuchungBO& journal = BuchungBO::getInstance();
    SpendBO& donations = SpendBO::getInstance();
};

TEST_F(Posting, TheGeneratedBookingFollowsEveryChange)
{
    const int id = add(entered(-100, 550, 913)).ID;
    // Follows the link anew at each call, since a change may replace the generated booking by one
    // with another ID.
    const auto generated = [&] { return stored(stored(id).FBuchungID); };

    // 19 % of 200,50 is 38,095, rounded to 38,10; the generated booking bears it with a minus
    // sign.
    change(id, [](BuchungDTO& b) { b.Betrag = -200.5; });
    EXPECT_EQ(std::tuple(generated().SKontoNR, generated().Betrag, generated().Bemerkung, bookings()),
              std::tuple(931, -38.1, "manuell erzeugt zu BMG -200,5 €", 2));

    // Against these accounts the generated booking is the other side, kept on the other account
    // and linked back. The count of 2 shows that the earlier generated booking does not stay
    // beside it.
    for (const int other : {110, 120}) {
        change(id, [=](BuchungDTO& b) { b.GKontoNr = other; });
        EXPECT_EQ(std::tuple(generated().FKontoNr, generated().FBuchungID, bookings()), std::tuple(other, id, 2));
    }

    // Goes past removeBooking, which would take the booking itself along.
    journal.deleteBuchung(clubID, generated().ID);
    change(id, [](BuchungDTO& b) { b.Betrag = -7; });
    EXPECT_EQ(generated().Betrag, 7) << "a missing other side is made anew";

    // An expense with 930 needs no generated booking, so the other side has to go and the link
    // with it.
    change(id, [](BuchungDTO& b) { b.GKontoNr = 550, b.SKontoNR = 930; });
    EXPECT_EQ(std::tuple(stored(id).FBuchungID, bookings()), std::tuple(NoLink, 1));
}

TEST_F(Posting, AllocationsLastWhileTheyFitTheAmountOfTheirAccount)
{
    BetriebWirtschaftBO& costs = BetriebWirtschaftBO::getInstance();
    // Lines of -60,00 and -20,00 on a booking of -100,00 fit an amount of the same sign and at least as large, as
    // stored or with the first line as entered with the amount. Lines that go leave the first one as entered.
    const struct {
        double amount;
        int counter;
        // Empty leaves the stored -60,00. With -30,00 the lines come to -50,00 and just fit; with
        // -30,01 they come to -50,01, one cent too much, and only the entered line remains.
        std::optional<double> first;
        bool dropped;
        double allocated;
    } cases[] = {{-100, 550, {}, false, -80}, {-80, 550, {}, false, -80},  {-1000, 550, {}, false, -80},
                 {-79.99, 550, {}, true, 0},  {80, 550, {}, true, 0},      {0, 550, {}, true, 0},
                 {-100, 560, {}, true, 0},    {-50, 550, -30, false, -50}, {-50, 550, -30.01, true, -30.01},
                 {-50, 560, -30, true, -30}};
    for (const auto& one : cases) {
        SCOPED_TRACE(testing::Message() << one.amount << " on " << one.counter << " first " << one.first.value_or(0));
        const int id = add(entered(-100, 550), CostCentrePart{1, -60}).ID;
        // The second line is inserted directly, because a booking change carries just one.
        costs.insertAbrechnung({costs.getNextAbrechnungID(clubID), 2, {}, id, -20, clubID});
        BuchungDTO booking = stored(id);
        booking.Betrag = one.amount;
        booking.GKontoNr = one.counter;
        berechnen(booking);
        std::optional<CostCentrePart> first;
        if (one.first)
            first = CostCentrePart{1, *one.first};
        const BookingChange change{booking, stored(id), first};
        // Asked before storing, while both lines are still there. It names both even where the
        // first is then stored again as entered.
        EXPECT_EQ(droppedAllocations(change).size(), one.dropped ? 2 : 0);
        EXPECT_EQ(storeBooking(change), "");
        // The sum is taken by booking ID, so the bookings left by earlier cases do not count.
        EXPECT_EQ(costs.getGeteilteBetrag(clubID, id), one.allocated);
    }
}

TEST_F(Posting, TheReceiptFollowsItsBooking)
{
    const int id = add(entered(50, 210)).ID;
    addReceipt(1, stored(id));
    EXPECT_EQ(change(id, [](BuchungDTO& b) { b.SpendenQuittungID = 1; }), "");

    // The text is a notice and no refusal: the new amount is stored, and the receipt takes amount,
    // date and words from the booking while its remark stays.
    EXPECT_THAT(change(id, [](BuchungDTO& b) { b.Betrag = 60; }), HasText("Betrag in Buchstaben"));
    const SpendQuittungDTO receipt = donations.getSpendQuittung(clubID, 1).value();
    EXPECT_EQ(std::tuple(receipt.Betrag, receipt.Datum, receipt.Buchstaben, receipt.Bemerkung),
              std::tuple(60, QDate(2013, 3, 1), "sechzig Euro", "Jugend"));

    addReceipt(2, stored(id));
    // The booking names another receipt now, so the first is deleted and does not remain without a
    // booking.
    change(id, [](BuchungDTO& b) { b.GKontoNr = 211, b.SpendenQuittungID = 2; });
    EXPECT_THAT(donations.getSpendQuittungListe(clubID), ElementsAre(testing::Field(&SpendQuittungDTO::ID, 2)));

    // This time the account changes without a new receipt: the old one is deleted and the link
    // cleared.
    change(id, [](BuchungDTO& b) { b.GKontoNr = 212; });
    EXPECT_THAT(donations.getSpendQuittungListe(clubID), IsEmpty());
    EXPECT_EQ(stored(id).SpendenQuittungID, NoLink);
}

TEST_F(Posting, APurchaseThatLeavesTheInventoryTakesOnlyItsAssetAlong)
{
    InventarBO::getInstance().insertInventar({.ID = 1, .Nummer = 220, .VereinID = clubID});
    BuchungDTO movement = entered(-100, 990, 913);
    movement.InventarID = 1;
    movement.InventarZweck = AssetPurchase;
    const int id = add(movement).ID;
    // A second booking on the same asset, which must not outlive it.
    movement.InventarZweck = AssetAddition;
    add(movement);

    addReceipt(1, stored(id));
    // One change moves the booking off the asset account and gives it a receipt. The asset, the
    // addition and whatever was generated go; the purchase stays as a plain booking without asset
    // links, and its receipt survives.
    change(id, [](BuchungDTO& b) { b.GKontoNr = 210, b.SKontoNR = 0, b.SpendenQuittungID = 1; });
    EXPECT_THAT(InventarBO::getInstance().getInventarList(clubID), IsEmpty());
    EXPECT_EQ(std::tuple(bookings(), stored(id).InventarID, stored(id).InventarZweck), std::tuple(1, NoLink, NoLink));
    EXPECT_TRUE(donations.getSpendQuittung(clubID, 1));
}

TEST_F(Posting, ARedistributionWorksOutTaxAndDeductionAnew)
{
    struct Case {
        double amount;
        int taxAccount;
        // Percentages in the order I, V, Z, W.
        Shares shares;
        double vat, input;
    };
    // Booked with half in I, whose tax does not count, and then given these shares.
    const Case cases[] = {
        {-100, 913, {0, 0, 0, 100}, 19, 19}, {-100, 913, {100, 0, 0, 0}, 19, 0},    {-100, 944, {0, 0, 40, 60}, 19, 19},
        {-119, 930, {0, 0, 0, 100}, 0, -19}, {-119, 930, {75, 0, 0, 25}, 0, -4.75},
    };
    for (const auto& [amount, account, shares, vat, input] : cases) {
        const int id = add(entered(amount, 610, account, 19, {50, 0, 0, 50})).ID;
        const BuchungDTO before = stored(id);
        redistribute(clubID, 610, shares, {id});

        // Built from the state before, so a field that the redistribution alters beyond shares and
        // amounts fails the comparison. Only the link is taken over, as the generated booking may
        // be a new one.
        BuchungDTO expected = before;
        setShares(expected, shares);
        berechnen(expected);
        expected.FBuchungID = stored(id).FBuchungID;
        EXPECT_EQ(stored(id), expected) << account;
        EXPECT_EQ(std::tuple(stored(id).USTBetrag, stored(id).VSTBetrag), std::tuple(vat, input)) << account;
        if (stored(id).FBuchungID != NoLink) {
            EXPECT_EQ(stored(stored(id).FBuchungID).Betrag, -input) << account;
        }
        // The generated booking stays even where nothing is deductible; its amount is then zero.
        EXPECT_EQ(bookings(), account == 930 ? 1 : 2) << account;
        removeBooking(stored(id));
    }
    // The shares are also written to the account, which is marked as set by hand; those of the
    // last case remain.
    const KontoDTO account = journal.getKontoByNummer(clubID, 610).value();
    EXPECT_EQ(std::tuple(sharesOf(account), account.IstManuell), std::tuple(Shares{75, 0, 0, 25}, 1));
}

TEST_F(Posting, ARedistributedPurchaseMovesItsAssetWithTheDeductibleInputVat)
{
    // Bought wholly in I and written off over ten years from January, then given each share in turn. The tax of I and V
    // does not count unless the booking says so, so a share there stays in the asset's value; under the flat rate none
    // is deducted anywhere.
    struct Step {
        Shares shares;
        // 1.190,00 contain 190,00 of tax. With half in I, 95,00 are not deducted and raise the
        // value to 1.095,00, of which a tenth, 109,50, is written off.
        double value, depreciation;
    };
    const struct {
        const char* name;
        double amount;
        int taxAccount;
        double rate;
        int flatRate;
        std::vector<Step> steps;
        int deductibleInI = 0;
    } purchases[] = {
        {"19 %",
         -1190,
         930,
         19,
         0,
         {{{0, 0, 0, 100}, 1000, 100},
          {{50, 0, 0, 50}, 1095, 109.5},
          {{0, 100, 0, 0}, 1190, 119},
          {{0, 0, 100, 0}, 1000, 100}}},
        {"7 %",
         -1070,
         931,
         7,
         0,
         {{{0, 0, 0, 100}, 1000, 100}, {{0, 100, 0, 0}, 1070, 107}, {{0, 0, 0, 100}, 1000, 100}}},
        {"flat rate", -1190, 930, 19, 1, {{{0, 0, 0, 100}, 1190, 119}, {{100, 0, 0, 0}, 1190, 119}}},
        {"tax of I counts",
         -1190,
         930,
         19,
         0,
         {{{100, 0, 0, 0}, 1000, 100}, {{0, 100, 0, 0}, 1190, 119}, {{50, 0, 0, 50}, 1000, 100}},
         1},
    };
    for (const auto& p : purchases) {
        SCOPED_TRACE(p.name);
        BuchungDTO purchase = entered(p.amount, 990, p.taxAccount, p.rate, {100, 0, 0, 0});
        purchase.IsPauschal = p.flatRate;
        purchase.ISIAbzugfaehig = p.deductibleInI;
        // The two flags above were set after entered() had worked out the tax, so it is worked out
        // again before the net amount is taken for the asset.
        berechnen(purchase);
        InventarDTO asset = newAsset(*QIRVerein);
        asset.Nummer = 400;
        asset.Jahre = 10;
        asset.AbschreibungArt = LinearDepreciation;
        // The purchase must be on the asset before the depreciation is calculated. Bought in
        // January, it is written off for the full year.
        applyMovement(asset, {AssetBookingMode::Book, AssetPurchase, netAssetAmount(purchase), {2013, 1, 10}}, 2013);
        calculateInventar(asset, 2013, {});
        InventarBO::getInstance().insertInventar(asset);
        purchase.InventarID = asset.ID;
        purchase.InventarZweck = AssetPurchase;
        purchase.InventarBetrag = netAssetAmount(purchase);
        const int id = add(purchase).ID;

        // The steps build on each other with the same booking and asset. Coming back to earlier
        // shares must give the earlier value again, so the value may not drift with each
        // redistribution.
        for (const auto& [shares, value, depreciation] : p.steps) {
            redistribute(clubID, 990, shares, {id});
            const InventarDTO moved = InventarBO::getInstance().getInventar(clubID, asset.ID).value();
            const double claimed = -stored(id).VSTBetrag;
            EXPECT_EQ(std::tuple(moved.ZBetrag, moved.Abschreibung, moved.EBetrag, stored(id).InventarBetrag),
                      std::tuple(value, depreciation, value - depreciation, -value))
                << shares[0] << shares[1] << shares[2] << shares[3];
            // What the return claims is just what the asset's value leaves out.
            EXPECT_NEAR(claimed + moved.ZBetrag, -p.amount, 0.005) << shares[0] << shares[1] << shares[2] << shares[3];
        }
        removeBooking(stored(id));
    }
}

TEST_F(Posting, AGeneratedBookingIsRedistributedWithTheBookingItBelongsTo)
{
    // The information booking bears the booking's counter account, so the list of the account shows it too.
    for (const bool withBooking : {false, true}) {
        const int id = add(entered(-100, 610, 913, 19, {50, 0, 0, 50})).ID;
        const int generated = stored(id).FBuchungID;
        // The generated booking alone must lead to the booking it belongs to; chosen together, the
        // two must not be treated twice.
        std::vector<int> chosen{generated};
        if (withBooking)
            chosen.insert(chosen.begin(), id);
        redistribute(clubID, 610, {0, 0, 0, 100}, chosen);

        EXPECT_EQ(std::tuple(stored(id).WAnteil, stored(id).VSTBetrag, bookings()), std::tuple(100, 19, 2));
        // Read through the link again, as the ID noted before may no longer exist.
        const BuchungDTO claim = stored(stored(id).FBuchungID);
        EXPECT_EQ(std::tuple(claim.SKontoNR, claim.WAnteil, claim.WSteuer), std::tuple(931, 100, -19));
        removeBooking(stored(id));
    }
}

TEST_F(Posting, AFailedDeleteOrRedistributionChangesNothing)
{
    const BuchungDTO booking = add(entered(-100, 610, 913));
    const std::vector<BuchungDTO> before = journal.getBuchungList(clubID);
    // Only the booking itself resists deletion, not its generated one, so a removal that got
    // halfway must be undone.
    refuse("DELETE", "BUCHUNG", "OLD.IS_INFO = 0");
    // The shares of the account cannot be written, so changes already made to the bookings must be
    // taken back.
    refuse("UPDATE", "KONTO");

    EXPECT_THAT(failureOf([&] { removeBooking(booking); }), HasText("verweigert"));
    EXPECT_THAT(failureOf([&] { redistribute(clubID, 610, {100, 0, 0, 0}, {booking.ID}); }), HasText("verweigert"));
    EXPECT_EQ(journal.getBuchungList(clubID), before);
}

} // namespace
