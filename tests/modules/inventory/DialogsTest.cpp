/*
 * Drives the chart of asset classes, the asset picker and the window that shares out the
 * depreciation by simulated clicks and keys, then checks what they return and store. Each window
 * is announced with expectWindow before the call that opens it, because DoIt comes back only once
 * the window is closed; the steps passed along run in between. Messages are likewise announced
 * before the click or key that brings them up. Results are read from the arguments given to DoIt,
 * from the stored classes or from the club's master data.
 */
#include "InventoryTest.h"
#include "forms/Navigator.h"
#include "modules/inventory/U_Inventarliste.h"
#include "modules/inventory/U_Inventarplan.h"
#include "modules/inventory/U_Inventarverteilen.h"

namespace {

using InventoryDialogs = InventoryTest;

TEST_F(InventoryDialogs, ANewClassIsCheckedAndMarkedAsTheUsersOwn)
{
    expectWindow("frmInventarplan", [] {
        click("btnNeu");
        // Only the first row names std::array; the other rows take their type from it.
        for (const auto& [field, keys, message] : {std::array{"editNummer", "10000", "Inventarnummer ist nicht"},
                                                   {"editAfa", "100,01", "Prozentzahl ist nicht"},
                                                   {"editJahre", "-1", "Nutzungsdauer ist nicht"}}) {
            enter(field, keys);
            expectMessage(message);
            click("btnSpeichern");
            EXPECT_EQ(focusedName(), field);
            // The field gets a valid value before the next round, so that the next refusal can
            // only come from the next field. 9999 is also the highest number taken, as 10000 has
            // just been refused.
            enter(field, QString(field) == "editNummer" ? "9999" : "20");
        }
        control("rbtDegressiv").setFocus();
        type(" ");
        screenshot("inventarplan");
        click("btnOK");
    });
    // The number goes in as 400 and comes back as the class that was chosen, 9999.
    int number = 400;
    EXPECT_EQ(TfrmInventarplan::DoIt(number), mrOk);
    EXPECT_EQ(number, 9999);
    const InventarKontoDTO made = inventory.getInventarKontoByInventarNummer(clubID, 9999).value();
    EXPECT_THAT((std::array{made.Art, made.Jahre, made.InventarGroup.ID, made.IstManuell}), ElementsAre(2, 20, 10, 1));
}

// No puts the number back to 0, while Yes moves to the existing class. Saving then renames that
// class instead of adding one, so the count stays the same. Cancelling afterwards keeps the saved
// name but leaves the caller's number at -1.
TEST_F(InventoryDialogs, ANumberThatExistsLeadsToItsClass)
{
    const std::size_t classes = inventory.getInventarKontoList(clubID).size();
    expectWindow("frmInventarplan", [] {
        click("btnNeu");
        expectMessage("Das Konto \"400\" existiert bereits!", mrNo);
        type("400\n");
        EXPECT_EQ(textOf("editNummer"), "0");
        expectMessage("existiert bereits!", mrYes);
        type("400\n");
        type("Turngeräte");
        click("btnSpeichern");
        click("btnAbbrechen");
    });
    int number = -1;
    TfrmInventarplan::DoIt(number);
    EXPECT_EQ(number, -1);
    EXPECT_EQ(inventory.getInventarKontoByInventarNummer(clubID, 400)->Bezeichnung, "Turngeräte");
    EXPECT_EQ(inventory.getInventarKontoList(clubID).size(), classes);
}

TEST_F(InventoryDialogs, TheOwnChartHoldsExactlyTheClassesInUse)
{
    storeOlderAsset();
    const auto marked = [this] {
        std::vector<int> numbers;
        for (const InventarKontoDTO& assetClass : inventory.getInventarKontoList(clubID)) {
            if (assetClass.SollDrucken == 1)
                numbers.push_back(assetClass.InventarNr);
        }
        return numbers;
    };
    std::vector<int> printed;
    // The replaced showReport refers to locals of this test, so the navigator must be restored
    // before they are gone.
    const QScopedValueRollback restore(navigator);
    // The marks are read at the moment the report is asked for, which shows that they are set
    // before printing.
    navigator.showReport = [&](auto...) { printed = marked(); };
    expectWindow("frmInventarplan", [&] {
        selectRow(0, "130");
        EXPECT_FALSE(control("rbtDegressiv").isVisible());
        click("chbSollDrucken");
        EXPECT_THAT(marked(), Not(testing::Contains(130)));
        click("btnEigenerPlan");
    });
    TfrmInventarplan::DoIt();
    EXPECT_THAT(printed, ElementsAre(400));
}

TEST_F(InventoryDialogs, ThePickerOffersWhatTheAmountsSignAllows)
{
    int id = 0, movement = 0;
    expectMessage("noch kein Inventar");
    expectWindow("frmInventarliste", [] { click("btnAbbrechen"); });
    EXPECT_EQ(TfrmInventarliste::DoIt(id, movement, 10), mrCancel);

    const int soldAsset = storeOlderAsset(400, true).ID;
    storeOlderAsset(5012);
    expectWindow("frmInventarliste", [] {
        screenshot("inventarliste");
        EXPECT_FALSE(control("btnVGang").isVisible());
        type("\n");
    });
    EXPECT_EQ(TfrmInventarliste::DoIt(id, movement, 0), mrOk);
    // The braces turn the enumerator into an int, so that both pairs have the same type. Return
    // alone picks a purchase without an asset.
    EXPECT_EQ(std::pair(id, movement), std::pair(NoLink, int{AssetPurchase}));

    expectWindow("frmInventarliste", [] {
        doubleClickRow(1);
        expectMessage("881 AO Ertrag");
        click("btnVGang");
        selectRow(0, "400");
        // No leaves the window open for another choice; Yes takes the sold asset all the same,
        // this time as a special disposal.
        expectMessage("schon verkauft", mrNo);
        click("btnVGang");
        expectMessage("schon verkauft", mrYes);
        click("btnSGang");
    });
    EXPECT_EQ(TfrmInventarliste::DoIt(id, movement, 10), mrOk);
    EXPECT_EQ(std::pair(id, movement), std::pair(soldAsset, int{AssetSpecialDisposal}));
}

TEST_F(InventoryDialogs, TheDepreciationIsSharedByPercentageOrAmount)
{
    storeOlderAsset();
    expectWindow("frmInventarverteilen", [] {
        EXPECT_EQ(textOf("editWBetrag"), "120,00");
        click("btnAendern");
        enter("editIProzent", "1234567890123\n");
        expectMessage("höchstens 999.999.999.999,99");
        click("btnSpeichern");
        enter("editIProzent", "101\n");
        expectMessage("liegt nicht zwischen 0 und 100");
        click("btnSpeichern");
        enter("editIProzent", "-\n");
        expectMessage("\"-\" ist keine Zahl");
        click("btnSpeichern");
        // 30,00 of the 120,00 is 25 percent, so 24,99 + 25 + 50 makes 99,99 and 0,01 is left over.
        // The button in the row of the first share adds this rest to it, giving 25.
        enter("editIProzent", "24.99\n");
        enter("editZBetrag", "30\n");
        enter("editWProzent", "50\n\n");
        EXPECT_EQ(textOf("editDPozent") + textOf("sbtIBereich"), "0,01+");
        screenshot("inventarverteilen");
        expectMessage("ergibt keine 100 Prozent");
        click("btnOK");
        click("sbtIBereich");
        EXPECT_FALSE(control("sbtIBereich").isVisible());
        click("btnOK");
    });
    EXPECT_EQ(TfrmInventarverteilen::DoIt(), mrOk);
    const StammdatenDTO& data = QIRVerein->Stammdaten;
    EXPECT_THAT((std::array{data.IProzent, data.VProzent, data.ZProzent, data.WProzent}), ElementsAre(25, 0, 25, 50));
    EXPECT_EQ(data.Vereinszweck, "Förderung des Sports");
}

} // namespace
