// The amounts of the EÜR's lines, worked out by hand.

#include "EuerBooks.h"
#include "elster/XDBA_Einnahmenueberschussrechnung.h"
#include "reports/euer/UD_EUERInventar.h"
#include "reports/inventory/UD_Inventar.h"
#include "reports/statements/SphereResults.h"
#include "reports/statements/UD_GVRrechnung.h"
#include "rules/AssetEntry.h"
#include "rules/AssetMovements.h"
#include "rules/Depreciation.h"
#include "support/Pdf.h"

#include <set>

namespace {

using Expected = std::map<QString, double>;

struct Case {
    const char* name;
    std::function<void()> setup;
    Expected expected;
};

class EuerAmountsTest : public EuerBooks {
protected:
    void type(const QString& kennzahl, double amount) const
    {
        EUERKontoDTO line = euer.getEuerKonto(kennzahl).value();
        line.Betrag = amount;
        euer.updateEuerKonto(line);
    }
    void assign(const QString& kennzahl, int account) const
    {
        euer.changeAssignments(euer.getEuerKonto(kennzahl).value(), {},
                               std::vector{EUERKontoMapDTO{kennzahl, account}});
    }

    void expectLines(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const sql::Transaction undone(database());
            const StammdatenDTO masterData = QIRVerein->Stammdaten;
            c.setup();
            for (const auto& [kennzahl, amount] : c.expected)
                EXPECT_NEAR(euer.getEuerSumme(kennzahl), amount, 0.005) << kennzahl;
            QIRVerein->Stammdaten = masterData;
        }
    }

    static Shares onlyI() { return {100, 0, 0, 0}; }
};

// bookYear: 28.800,00 of income; 1.000,00 on 6001601 (550), 300,00 on 6004901 (591), 400,00 of depreciation and
// 190,00 of input VAT, so 1.890,00 of expenses and 26.910,00 of profit.
TEST_F(EuerAmountsTest, NonDeductibleLinesAreShownButLowerNoProfit)
{
    // § 4 Abs. 5 and 5b EStG: gifts, entertainment, the study at home, other limited expenses, the trade tax.
    std::vector<Case> cases;
    for (const char* kennzahl : {"6004001", "6004101", "6005102", "6004301", "6005302"}) {
        cases.push_back({kennzahl,
                         [=, this] {
                             bookYear();
                             if (euer.getEuerKonto(kennzahl)->RechnungsWeise == EnteredByHand)
                                 type(kennzahl, 300);
                             else
                                 assign(kennzahl, 591);
                         },
                         {}});
    }
    for (Case& c : cases) {
        const bool typed = QString(c.name) == "6005102" || QString(c.name) == "6004301";
        // Typed, 591 stays among the other expenses; assigned, it leaves them.
        c.expected = {{c.name, 300},
                      {"6004901", typed ? 300 : 0},
                      {"6005301", typed ? 1'890 : 1'590},
                      {"6007202", typed ? 26'910 : 27'210}};
    }
    expectLines(cases);
}

TEST_F(EuerAmountsTest, OnlyAClubWithoutVatIsASmallBusiness)
{
    const auto noVat = [this] {
        book(200, 1'000, 0, onlyI());
        book(500, 500);
    };
    expectLines({
        {"no VAT", noVat, {{"6000101", 1'500}, {"6000201", 1'500}, {"6000401", 0}, {"6000501", 0}, {"6001201", 1'500}}},
        // "davon": what is not taxable of the receipts is a part of them, also where they were typed.
        {"no VAT, typed",
         [&] {
             noVat();
             type("6000101", 800);
         },
         {{"6000101", 800}, {"6000201", 800}, {"6000401", 0}, {"6001201", 800}}},
        {"no VAT, both typed",
         [&] {
             noVat();
             type("6000101", 800);
             type("6000201", 300);
         },
         {{"6000101", 800}, {"6000201", 300}, {"6001201", 800}}},
        {"no VAT, a refund of VAT",
         [&] {
             noVat();
             book(678, 100, 0, {0, 0, 50, 50});
         },
         {{"6000101", 1'500}, {"6000701", 100}, {"6001201", 1'600}}},
        {"VAT however small",
         [&] {
             noVat();
             book(500, 119, 910);
         },
         {{"6000101", 0}, {"6000201", 0}, {"6000401", 100}, {"6000501", 1'500}, {"6000601", 19}, {"6001201", 1'619}}},
        {"VAT on a sale of the flat rate",
         [&] {
             noVat();
             book(500, 119, 935);
         },
         {{"6000101", 0}, {"6000401", 100}, {"6000501", 1'500}, {"6000601", 19}, {"6001201", 1'619}}},
        {"VAT, typed",
         [&] {
             noVat();
             book(500, 119, 910);
             type("6000101", 800);
         },
         {{"6000101", 0}, {"6000401", 100}, {"6001201", 1'619}}},
        // A sale on a tax account of turnover wholly in a sphere not liable to VAT charges none (§ 19 UStG).
        {"a taxed account in a sphere not liable",
         [&] {
             noVat();
             book(200, 119, 910, onlyI());
         },
         {{"6000101", 1'619}, {"6000201", 1'619}, {"6000401", 0}, {"6000601", 0}, {"6001201", 1'619}}},
        {"VAT in a sphere that the EÜR does not count",
         [&] {
             noVat();
             book(500, 119, 910);
             QIRVerein->Stammdaten.IsEuerWZugeordnet = 0;
         },
         {{"6000101", 0}, {"6000401", 0}, {"6000501", 1'000}, {"6000601", 0}, {"6001201", 1'000}}},
    });
}

TEST_F(EuerAmountsTest, ASmallBusinessLineIsRefusedWhereItWouldNotCountAsTyped)
{
    book(200, 1'000, 0, onlyI());
    book(500, 500);
    const auto typed = [this](const QString& kennzahl, double amount) {
        EUERKontoDTO line = euer.getEuerKonto(kennzahl).value();
        line.Betrag = amount;
        return euer.typedRefusal(line);
    };
    EXPECT_EQ(typed("6000101", 800), "");
    EXPECT_EQ(typed("6000201", 1'500), "");
    type("6000101", 800);
    EXPECT_EQ(typed("6000201", 800), "");
    EXPECT_EQ(typed("6000201", 800.01),
              "Zeile 9 \"Davon nicht steuerbare Umsätze und Umsätze nach § 19 Abs. 3 UStG\" ist ein Teil von Zeile 8 "
              "\"Betriebseinnahmen als Kleinunternehmer (§ 19 Abs. 1 UStG)\" und kann nicht größer sein: 800,01 sind "
              "mehr als 800,00.");
    type("6000201", 500);
    EXPECT_NE(typed("6000101", 499), "");
    EXPECT_EQ(typed("6000101", 0), "");

    // A club that declares VAT is no small business: whatever is typed counts 0,00, so it is not stored.
    book(500, 119, 910);
    EXPECT_EQ(typed("6000101", 800),
              "Zeile 8 \"Betriebseinnahmen als Kleinunternehmer (§ 19 Abs. 1 UStG)\" bleibt 0,00: Der Verein weist in "
              "diesem Jahr Umsatzsteuer aus und ist darum kein Kleinunternehmer nach § 19 UStG. Seine Einnahmen zählen "
              "in den Zeilen der umsatzsteuerpflichtigen und der umsatzsteuerfreien Betriebseinnahmen.");
    EXPECT_NE(typed("6000201", 100), "");
    EXPECT_EQ(typed("6000101", 0), "");
}

TEST_F(EuerAmountsTest, EachBookingCountsOnTheSideThatTheVatRuleGivesIt)
{
    // Added to bookYear, whose profit is its money, 27.310,00, less 400,00 of depreciation.
    const auto added = [this](int account, double amount, int taxAccount, const Shares& shares = {0, 0, 0, 100}) {
        return [=, this] {
            bookYear();
            book(account, amount, taxAccount, shares);
        };
    };
    expectLines({
        // Turnover on which the customer owes the VAT, or that is not taxable here: the whole amount is a receipt free
        // of VAT, and none of it is input VAT.
        {"950", added(500, 119, 950), {{"6000501", 5'119}, {"6005001", 190}, {"6001201", 28'919}, {"6007202", 27'029}}},
        {"953", added(500, 119, 953), {{"6000501", 5'119}, {"6005001", 190}, {"6001201", 28'919}, {"6007202", 27'029}}},
        // The special prepayment is VAT paid to the tax office, not input VAT.
        {"940 and 676",
         [this] {
             bookYear();
             book(675, -500, 940);
             book(676, -100);
         },
         {{"6005101", 600}, {"6005001", 190}, {"6005301", 2'490}, {"6007202", 26'310}}},
        // Whatever its counter account.
        {"940 against an income",
         added(500, -500, 940),
         {{"6005101", 500}, {"6004901", 300}, {"6005001", 190}, {"6005301", 2'390}, {"6007202", 26'410}}},
        // A sale free of VAT paid back lowers the receipts, as one with VAT does.
        {"921 paid back",
         added(500, -119, 921),
         {{"6000501", 4'881}, {"6001201", 28'681}, {"6004901", 300}, {"6007202", 26'791}}},
        {"922 paid back",
         added(500, -119, 922),
         {{"6000501", 4'881}, {"6001201", 28'681}, {"6004901", 300}, {"6007202", 26'791}}},
        {"925 paid back",
         added(500, -119, 925),
         {{"6000501", 4'881}, {"6001201", 28'681}, {"6004901", 300}, {"6007202", 26'791}}},
        {"paid back without a tax account",
         added(500, -50, 0),
         {{"6000501", 4'950}, {"6001201", 28'750}, {"6004901", 300}, {"6007202", 26'860}}},
        // Money back on a purchase lowers the expense, and is no receipt.
        {"912 money back",
         added(550, 119, 912),
         {{"6000501", 5'000}, {"6001201", 28'800}, {"6001601", 881}, {"6005301", 1'771}, {"6007202", 27'029}}},
        {"money back without a tax account",
         added(550, 50, 0),
         {{"6000501", 5'000}, {"6001201", 28'800}, {"6001601", 950}, {"6005301", 1'840}, {"6007202", 26'960}}},
        // Input VAT that may not be deducted is part of the expense (§ 9b EStG).
        {"939", added(550, -119, 939), {{"6001601", 1'119}, {"6005001", 190}, {"6005301", 2'009}, {"6007202", 26'791}}},
    });
}

TEST_F(EuerAmountsTest, EveryTaxAccountCountsItsBookingOnceOnTheSideOfItsTrade)
{
    // A sale, or money paid back on one, is a receipt whole; a purchase, or money back on one, an expense whole, its
    // input VAT included. Either way the profit is the money that moved.
    // By hand: on a tax account of turnover a booking is a sale whatever its sign and counter account, on one of
    // purchases a purchase; without a tax account, and on the flat-rate account, the counter account says which: 500
    // is an income, 550 and 610 are expenses.
    const std::set<int> turnover{909, 910, 911, 917, 921, 922, 924, 925, 950, 951, 953};
    const std::set<int> purchases{912, 913, 930, 931, 933, 936, 939, 940, 944, 946};
    const std::set<int> byCounter{0, Accounts::FlatRateInputVat};
    for (const std::set<int>* accounts : {&turnover, &purchases, &byCounter}) {
        for (const int taxAccount : *accounts) {
            for (const int counter : {500, 550, 610}) {
                for (const double amount : {119.0, -119.0}) {
                    for (const int flatRate : {0, 1}) {
                        const bool sale = accounts == &turnover || (accounts == &byCounter && counter == 500);
                        SCOPED_TRACE(QString("%1 against %2, %3, flat rate %4")
                                         .arg(taxAccount)
                                         .arg(counter)
                                         .arg(amount)
                                         .arg(flatRate));
                        expectLines(
                            {{sale ? "receipt" : "expense",
                              [=, this] {
                                  book(counter, amount, taxAccount, {0, 0, 0, 100}, 0, flatRate);
                              },
                              {{"6001201", sale ? amount : 0}, {"6005301", sale ? 0 : -amount}, {"6007202", amount}}}});
                    }
                }
            }
        }
    }
}

TEST_F(EuerAmountsTest, OnlyTheSpheresLiableToVatMakeTaxableReceipts)
{
    // 1.190,00 with 910 split V 20 / Z 30 / W 50, only W liable, and 107,00 with 911 in W: the return declares bases
    // of 500,00 and 100,00. V's 238,00 and Z's 357,00 owe no VAT, the 38,00 and 57,00 in them are none. The flat
    // rate changes none of it.
    for (const int flatRate : {0, 1}) {
        SCOPED_TRACE(flatRate);
        expectLines({{"split",
                      [=, this] {
                          book(500, 1'190, 910, {0, 20, 30, 50}, 0, flatRate);
                          book(500, 107, 911, {0, 0, 0, 100}, 0, flatRate);
                      },
                      {{"6000401", 600}, {"6000501", 595}, {"6000601", 102}, {"6001201", 1'297}, {"6007202", 1'297}}}});
    }
}

TEST_F(EuerAmountsTest, ASphereThatTheEuerLeavesOutIsMissingFromEveryLine)
{
    // Every line ticked as a new club's are, whatever the master data say. Of 1.190,00 on 550 with 930, half in I,
    // sphere I deducts none of its 95,00: 595,00 of expense in I, 500,00 and 95,00 of input VAT in W.
    const auto halfInI = [this] {
        bookYear();
        book(550, -1'190, 930, {50, 0, 0, 50});
    };
    const auto leaveOut = [](QStringView letters) {
        for (const Sphere& sphere : Spheres)
            QIRVerein->Stammdaten.*sphere.inEuer = letters.contains(QChar(sphere.letter)) ? 0 : 1;
    };
    expectLines({
        {"all counted",
         halfInI,
         {{"6001201", 28'800},
          {"6001601", 2'095},
          {"6004901", 300},
          {"6002101", 400},
          {"6005001", 285},
          {"6005301", 3'080},
          {"6007202", 25'720}}},
        {"I left out",
         [&] {
             halfInI();
             leaveOut(u"I");
         },
         {{"6001201", 28'800},
          {"6001601", 1'500},
          {"6004901", 300},
          {"6002101", 400},
          {"6005001", 285},
          {"6005301", 2'485},
          {"6007202", 26'315}}},
        {"none counted",
         [&] {
             halfInI();
             leaveOut(u"IVZW");
         },
         {{"6001201", 0},
          {"6001601", 0},
          {"6004901", 0},
          {"6002101", 0},
          {"6005001", 0},
          {"6005301", 0},
          {"6007202", 0}}},
        {"W left out by the line alone",
         [&] {
             halfInI();
             EUERKontoDTO goods = euer.getEuerKonto("6001601").value();
             goods.WZuordnung = 0;
             euer.updateEuerKonto(goods);
         },
         {{"6001601", 595}, {"6005001", 285}, {"6005301", 1'580}, {"6007202", 27'220}}},
        // Under the flat rate W deducts none of its 95,00 either: 595,00 of expense in each sphere.
        {"I left out under the flat rate",
         [&] {
             bookYear();
             book(550, -1'190, 930, {50, 0, 0, 50}, 0, 1);
             leaveOut(u"I");
         },
         {{"6001201", 28'800},
          {"6001601", 1'595},
          {"6004901", 300},
          {"6002101", 400},
          {"6005001", 190},
          {"6005301", 2'485},
          {"6007202", 26'315}}},
    });
}

TEST_F(EuerAmountsTest, APurchaseOnWhichTheClubOwesTheVatIsAnExpenseAtItsPrice)
{
    // Whatever the shares and whether the tax may be deducted: 100,00 more on 6001601, nothing else moves.
    const Expected expected{{"6000401", 20'000}, {"6000601", 3'800}, {"6001601", 1'100},
                            {"6005001", 190},    {"6005301", 1'990}, {"6007202", 26'810}};
    std::vector<Case> cases;
    // Under the flat rate the tax stays owed and is not deducted: it leaves with the payment to the tax office, which
    // counts it as VAT paid, so the purchase is still an expense at its price.
    for (const auto& [name, taxAccount, shares, flatRate] :
         {std::tuple{"913", 913, Shares{0, 0, 0, 100}, 0},
          {"913, half in I", 913, Shares{50, 0, 0, 50}, 0},
          {"914", 914, Shares{0, 0, 0, 100}, 0},
          {"944", 944, Shares{0, 0, 0, 100}, 0},
          {"946, half in Z", 946, Shares{0, 0, 50, 50}, 0},
          {"913 under the flat rate", 913, Shares{0, 0, 0, 100}, 1},
          {"944 under the flat rate", 944, Shares{0, 0, 0, 100}, 1},
          {"948 under the flat rate, half in I", 948, Shares{50, 0, 0, 50}, 1}}) {
        cases.push_back({name,
                         [=, this] {
                             bookYear();
                             book(550, -100, taxAccount, shares, 0, flatRate);
                         },
                         expected});
    }
    expectLines(cases);
}

TEST_F(EuerAmountsTest, TaxOwedOnAnAssetAndNotDeductedIsWrittenOffWithItAndNoVatPaid)
{
    // 1.000,00 paid on 990 with 913 under the flat rate in W, and 190,00 paid to the tax office with the VAT return:
    // 1.190,00 leave the club, and the asset costs as much. From June over five years 138,83 are written off; the
    // 190,00 are in them and no VAT paid. So 138,83 more expenses and nothing on 6005101.
    bookYear();
    book(990, -1'000, 913, {0, 0, 0, 100}, 0, 1);
    book(596, -190);
    InventarDTO fence = newAsset(*QIRVerein);
    fence.Nummer = 152;
    fence.Jahre = 5;
    fence.AbschreibungArt = LinearDepreciation;
    fence.ABetrag = fence.ZBetrag = 1'190;
    fence.ADatum = fence.ZDatum = {2013, 6, 1};
    calculateInventar(fence, 2013, {});
    ASSERT_EQ(fence.Abschreibung, 138.83);
    InventarBO::getInstance().insertInventar(fence);

    expectLines(
        {{"913 under the flat rate",
          [] {},
          {{"6002101", 538.83}, {"6005101", 0}, {"6005001", 190}, {"6005301", 2'028.83}, {"6007202", 26'771.17}}}});
    const std::map<int, double> paid = euer.getEuerBuchungen(PaidVatKennzahl);
    EXPECT_THAT(paid, ElementsAre(testing::Pair(testing::_, 190), testing::Pair(testing::_, -190)));
    // The annual statement of the spheres: 1.190,00 on 550 and 300,00 on 591 spent in W; the price of the asset and
    // the tax in its cost are written off.
    const SphereResult w = sphereResults(clubYear()).back();
    EXPECT_EQ(std::tuple(w.AUSGABE, w.ABSCHREIBUNG, w.result()), std::tuple(-1'490, 538.83, 26'771.17));
    // The statement by account, without depreciation: of the 190,00 paid on 596 the inventory takes back as much.
    const auto accounts = TfdGVRrechnung(ZeitType::Year, clubYear()).accounts;
    const auto inventory = std::ranges::find(accounts, Accounts::Inventory, &TfdGVRrechnung::Account::nummer);
    ASSERT_NE(inventory, accounts.end());
    EXPECT_EQ(std::pair(inventory->einnahme, inventory->ausgabe), std::pair(190.0, 0.0));
}

TEST_F(EuerAmountsTest, VatPaidForAnyPeriodIsVatPaidAndWhatComesBackAReceipt)
{
    // Prepayments, earlier years, refunds, and those of the business sphere: 100,00 paid or paid back.
    for (const int account : {676, 677, 678, 598}) {
        SCOPED_TRACE(account);
        expectLines({{"paid", [=, this] { book(account, -100); }, {{"6005101", 100}, {"6000701", 0}, {"6004901", 0}}},
                     {"paid back", [=, this] { book(account, 100); }, {{"6005101", 0}, {"6000701", 100}}}});
    }
}

TEST_F(EuerAmountsTest, AnAssetSoldCountsWhatTheClubKeepsOfItsPrice)
{
    // Sphere I charges no VAT: of 1.190,00 on 910, half in I, the club owes 95,00 and keeps 595,00 + 500,00.
    book(990, 1'190, 910, {50, 0, 0, 50});
    expectLines({{"half in I", [] {}, {{"6000801", 1'095}, {"6000401", 0}, {"6000601", 95}, {"6001201", 1'190}}}});
}

TEST_F(EuerAmountsTest, APartSoldLeavesTheBooksAndASpecialDepreciationTypedByHandStaysOne)
{
    // Bought for 1.200,00 in January 2011 over ten years: 960,00 at the start of the year, 120,00 a year. On 1 July a
    // part goes, either sold for 119,00 with 910 ("Inventar Sonderabgang") or as a special depreciation of 100,00.
    // The part sold leaves at 100,00 and is written off no more: 100,00 × 6 / 90 months left = 6,67 less.
    const auto withPart = [this](bool sold) {
        InventarDTO asset = newAsset(*QIRVerein);
        asset.Nummer = 220;
        asset.Jahre = 10;
        asset.AbschreibungArt = LinearDepreciation;
        asset.ABetrag = 1200;
        asset.ADatum = {2011, 1, 10};
        applyMovement(asset, {AssetBookingMode::Book, AssetSpecialDisposal, 100, {2013, 7, 1}}, 2013);
        calculateInventar(asset, 2013, sold ? PartsSold{{100, {2013, 7, 1}}} : PartsSold());
        InventarBO::getInstance().insertInventar(asset);
        if (!sold)
            return;
        BuchungDTO booking{.ID = BuchungBO::getInstance().getNextBuchungID(clubID),
                           .Datum = {2013, 7, 1},
                           .Betrag = 119,
                           .GKontoNr = Accounts::Inventory,
                           .FKontoNr = 100,
                           .SKontoNR = 910,
                           .SProzent = 19,
                           .InventarZweck = AssetSpecialDisposal,
                           .InventarBetrag = 100,
                           .InventarID = asset.ID,
                           .VereinID = clubID};
        setShares(booking, {0, 0, 0, 100});
        berechnen(booking);
        BuchungBO::getInstance().insertBuchung(booking);
    };
    expectLines({{"part sold",
                  [=] { withPart(true); },
                  {{"6002101", 113.33}, {"6002201", 0}, {"6002401", 100}, {"6000801", 100}, {"6000601", 19}}},
                 {"special depreciation",
                  [=] { withPart(false); },
                  {{"6002101", 120}, {"6002201", 100}, {"6002401", 0}, {"6000801", 0}}}});

    // The register files them alike: "Andere" of the movable assets.
    withPart(true);
    auto& register_ = EinnahmenueberschussrechnungXDBA::getInstance();
    register_.initAVEUER();
    EXPECT_EQ(
        std::tuple(register_.get(6007359), register_.get(6007361), register_.get(6007363), register_.get(6007365)),
        std::tuple(0, 113.33, 100, 746.67));
    // And so does the inventory list, whose total of what lowers the result stays.
    const TfdInventar list;
    ASSERT_EQ(list.items.size(), 1);
    EXPECT_EQ(std::tuple(list.items[0].VBetrag, list.items[0].VDatum, list.items[0].SBetrag, list.SumAbschreibung),
              std::tuple(100, QDate(2013, 7, 1), 0, 213.33));
    EXPECT_THAT(pdfText(list.GetDruckReport(), "asset-list"),
                HasText("Sportgeräte - _ 1.100,00 lin 10 Jahre 960,00 0,00 100,00 113,33 0,00 746,67"));
    EXPECT_THAT(pdfText(TfrmEUERInventar().GetDruckReport(), "euer-asset-register"),
                HasText("10 Andere 1.100,00 960,00 113,33 100,00 746,67"));
}

TEST_F(EuerAmountsTest, MoneyPaidBackOnASaleCountsOnce)
{
    // 119,00 paid back on 500 with its VAT: 100,00 less income and 19,00 less VAT received, not also an expense. Under
    // the flat rate the same holds on its own account.
    for (const auto& [account, flatRate] : {std::pair{910, 0}, {910, 1}, {935, 1}}) {
        SCOPED_TRACE(account);
        expectLines({{"paid back",
                      [=, this] {
                          bookYear();
                          book(500, -119, account, {0, 0, 0, 100}, 0, flatRate);
                      },
                      {{"6000401", 19'900},
                       {"6000601", 3'781},
                       {"6004901", 300},
                       {"6005001", 190},
                       {"6005301", 1'890},
                       {"6007202", 26'791}}}});
    }
}

TEST_F(EuerAmountsTest, MoneyBackOnAnExpenseLowersItAndItsInputVat)
{
    expectLines({{"money back",
                  [this] {
                      bookYear();
                      book(550, 119, 930);
                  },
                  {{"6000401", 20'000},
                   {"6000501", 5'000},
                   {"6001201", 28'800},
                   {"6001601", 900},
                   {"6005001", 171},
                   {"6005301", 1'771},
                   {"6007202", 27'029}}},
                 {"money back to a small business",
                  [this] {
                      book(500, 5'000);
                      book(550, -1'190, 930);
                      book(550, 119, 930);
                  },
                  {{"6000101", 5'000}, {"6001601", 900}, {"6005001", 171}, {"6007202", 3'929}}}});
}

TEST_F(EuerAmountsTest, UnderTheFlatRateTheInputVatStaysInTheExpense)
{
    // 119,00 on 550 with 930: none of the 19,00 is deducted, so all of it is expense and none is input VAT paid. On the
    // flat-rate account it is the same: a purchase there is no sale, nor is money back on one.
    for (const int account : {930, 935}) {
        SCOPED_TRACE(account);
        const auto flatRate = [=, this](double amount) {
            bookYear();
            book(550, amount, account, {0, 0, 0, 100}, 0, 1);
        };
        expectLines({{"paid",
                      [=] { flatRate(-119); },
                      {{"6001601", 1'119}, {"6005001", 190}, {"6005301", 2'009}, {"6007202", 26'791}}},
                     {"money back",
                      [=] { flatRate(119); },
                      {{"6000401", 20'000},
                       {"6000501", 5'000},
                       {"6001201", 28'800},
                       {"6001601", 881},
                       {"6005001", 190},
                       {"6005301", 1'771},
                       {"6007202", 27'029}}}});
    }
    // The flat-rate input VAT is no money paid: the sale's 19,00 are VAT received, and what the return leaves owed
    // counts when it is paid.
    expectLines({{"sold on the flat-rate account",
                  [this] {
                      bookYear();
                      book(500, 119, 935, {0, 0, 0, 100}, 0, 1);
                  },
                  {{"6000401", 20'100},
                   {"6000601", 3'819},
                   {"6001201", 28'919},
                   {"6005001", 190},
                   {"6005301", 1'890},
                   {"6007202", 27'029}}}});
}

TEST_F(EuerAmountsTest, AnAccountCountsOnOneLineOfReceiptsAndOnOneOfExpenses)
{
    bookYear();
    book(678, 100);
    const auto listed = [this](const QString& kennzahl, int account) {
        return std::ranges::count(euer.getMapKontoList(kennzahl), account, &KontoDTO::Nummer) > 0;
    };
    // As an older program left them: 550 on two lines of expenses, the refunds of VAT on two lines of receipts.
    euer.insertEuerKontoMap({"6001701", 550, clubID});
    euer.insertEuerKontoMap({"6000801", 678, clubID});
    euer.insertEuerKontoMap({"6005001", 591, clubID});
    expectLines({{"stored twice",
                  [] {},
                  {{"6001601", 1'000},
                   {"6001701", 0},
                   {"6005301", 1'890},
                   {"6000701", 100},
                   {"6000801", 0},
                   {"6001201", 28'900}}}});
    // Nor does the line where it does not count list it, in the line editor or in the assignment.
    euer.refresh();
    EXPECT_TRUE(listed("6001601", 550));
    EXPECT_FALSE(listed("6001701", 550));
    EXPECT_FALSE(listed("6000801", 678));
    EXPECT_FALSE(listed("6005001", 591));
    EXPECT_TRUE(listed("6004901", 591));

    // Nor in the turnover, with a line that goes by account: 500 put on the refunds of VAT by mistake.
    expectLines({{"a sale on a line by account",
                  [this] { assign("6000701", 500); },
                  {{"6000401", 0}, {"6000501", 0}, {"6000601", 0}, {"6000701", 28'900}, {"6001201", 28'900}}}});

    assign("6001701", 550);
    assign("6000801", 678);
    EXPECT_FALSE(listed("6001601", 550));
    EXPECT_FALSE(listed("6000701", 678));
    expectLines({{"moved",
                  [] {},
                  {{"6001601", 0},
                   {"6001701", 1'000},
                   {"6005301", 1'890},
                   {"6000701", 0},
                   {"6000801", 100},
                   {"6001201", 28'900}}}});
}

} // namespace

TEST_F(EuerAmountsTest, TaxOwedOnAnAssetAndItsMoneyBackCountOnceWhereverItIsDeductedOrNot)
{
    // 1.000,00 paid on 990 with 944 (§ 13b UStG), 190,00 owed on top. Deducted, in W without the flat rate, the tax
    // leaves no trace and the asset costs 1.000,00. Not deducted, under the flat rate or in I, it is part of the cost,
    // 1.190,00, and the club pays 190,00 to the tax office, which is no VAT paid in the EÜR since the depreciation
    // holds it. From June over five years 7/60 of the cost are written off: 116,67 and 138,83. Money back, 100,00 on
    // 990 with 944 and 19,00 less owed, leaves the asset as a part sold on 1 December: 100,00 deducted, 119,00 not, of
    // which 1/54 of the months left is no longer written off (1,85 and 2,20). The money back is a receipt; the part's
    // value goes off as a disposal; of the tax, only the 171,00 paid to the tax office are in the cost, and the 19,00
    // in the part's value come back as VAT paid less. Left: what went out less what came back.
    const struct {
        const char* what;
        Shares shares;
        int flatRate;
        int backOn; // the tax account of the money back, or 0
        double cost, part, depreciation, paidToTaxOffice, vatPaid, profit;
    } cases[] = {
        {"W", {0, 0, 0, 100}, 0, 0, 1000, 0, 116.67, 0, 0, 26'793.33},
        {"W, flat rate", {0, 0, 0, 100}, 1, 0, 1190, 0, 138.83, 190, 0, 26'771.17},
        {"I", onlyI(), 0, 0, 1190, 0, 138.83, 190, 0, 26'771.17},
        {"I, flat rate", onlyI(), 1, 0, 1190, 0, 138.83, 190, 0, 26'771.17},
        // 26.910,00 - 114,82 - 100,00 + 100,00
        {"W, money back", {0, 0, 0, 100}, 0, 944, 1000, 100, 114.82, 0, 0, 26'795.18},
        // 26.910,00 - 136,63 - 119,00 + 100,00 + 19,00
        {"W, flat rate, money back", {0, 0, 0, 100}, 1, 944, 1190, 119, 136.63, 171, -19, 26'773.37},
        {"I, money back", onlyI(), 0, 944, 1190, 119, 136.63, 171, -19, 26'773.37},
        {"I, flat rate, money back", onlyI(), 1, 944, 1190, 119, 136.63, 171, -19, 26'773.37},
        // 26.910,00 - 114,82 - 100,00 + 119,00 - 19,00
        {"W, money back with 910", {0, 0, 0, 100}, 0, 910, 1000, 100, 114.82, 19, 19, 26'795.18},
        // 26.910,00 - 136,63 - 119,00 + 119,00
        {"I, money back with 910", onlyI(), 0, 910, 1190, 119, 136.63, 190, 0, 26'773.37},
    };
    BuchungBO& journal = BuchungBO::getInstance();
    const auto lastBooking = [&] { return std::ranges::max(journal.getBuchungList(clubID), {}, &BuchungDTO::ID); };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.what);
        const sql::Transaction undone(database());
        bookYear();
        book(990, -1'000, 944, one.shares, 0, one.flatRate);
        const double cost = -netAssetAmount(lastBooking());
        EXPECT_EQ(cost, one.cost);
        InventarDTO fence = newAsset(*QIRVerein);
        fence.Nummer = 152;
        fence.Jahre = 5;
        fence.AbschreibungArt = LinearDepreciation;
        fence.ABetrag = fence.ZBetrag = cost;
        fence.ADatum = fence.ZDatum = {2013, 6, 1};
        fence.InventarGroupID = InventarBO::getInventarGroupID(152);
        PartsSold parts;
        const double back = one.backOn == 910 ? 119 : 100;
        if (one.backOn != 0) {
            book(990, back, one.backOn, one.shares, 0, one.flatRate);
            BuchungDTO refund = lastBooking();
            refund.InventarZweck = AssetSpecialDisposal;
            refund.InventarBetrag = netAssetAmount(refund);
            refund.InventarID = fence.ID;
            journal.updateBuchung(refund);
            EXPECT_EQ(refund.InventarBetrag, one.part);
            parts.push_back({refund.InventarBetrag, {2013, 12, 1}});
            applyMovement(fence, {AssetBookingMode::Book, AssetSpecialDisposal, refund.InventarBetrag, {2013, 12, 1}},
                          2013);
        }
        calculateInventar(fence, 2013, parts);
        EXPECT_EQ(fence.Abschreibung, one.depreciation);
        InventarBO::getInstance().insertInventar(fence);
        if (one.paidToTaxOffice > 0)
            book(596, -one.paidToTaxOffice);

        for (const auto& [kennzahl, amount] : Expected{{"6001201", 28'800 + (one.backOn != 0 ? back : 0)},
                                                       {"6002101", 400 + one.depreciation},
                                                       {"6005101", one.vatPaid},
                                                       {"6007202", one.profit}})
            EXPECT_NEAR(euer.getEuerSumme(kennzahl), amount, 0.005) << kennzahl;
        // The annual statement of the spheres comes to the same.
        double spheres = 0;
        for (const SphereResult& sphere : sphereResults(clubYear()))
            spheres += sphere.result();
        EXPECT_NEAR(spheres, one.profit, 0.005);
        // The register files the asset at its cost, "Andere" of the movable assets.
        auto& register_ = EinnahmenueberschussrechnungXDBA::getInstance();
        register_.initAVEUER();
        EXPECT_EQ(
            std::tuple(register_.get(6007357), register_.get(6007361), register_.get(6007363), register_.get(6007365)),
            std::tuple(one.cost, one.depreciation, one.part, roundToCents(one.cost - one.depreciation - one.part)));
    }
}
