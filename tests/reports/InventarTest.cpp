/*
 * Checks the inventory list in two ways: against figures worked out by hand, both in the report's
 * sphere totals and in the text of its PDF, and against the year-end sum that InventarBO gives for
 * the sample club.
 */
#include "reports/inventory/UD_Inventar.h"
#include "rules/AssetEntry.h"
#include "rules/BO_Inventar.h"
#include "support/ClubTest.h"
#include "support/Pdf.h"

namespace {

using InventoryList = ClubTest;

TEST_F(InventoryList, ListsEveryAssetAndSharesTheWriteDownsToTheCent)
{
    // Four equal shares leave a remainder when the total is split, which the check of bySphere
    // below depends on.
    changeStammdaten([](StammdatenDTO& data) { data.IProzent = data.VProzent = data.ZProzent = data.WProzent = 25; });
    const auto store = [](int nummer, const std::function<void(InventarDTO&)>& fill) {
        InventarDTO asset = newAsset(*QIRVerein);
        asset.Nummer = nummer;
        asset.TeilNr = 1;
        asset.InventarGroupID = InventarBO::getInventarGroupID(nummer);
        fill(asset);
        InventarBO::getInstance().insertInventar(asset);
    };
    store(943, [](InventarDTO& asset) {
        asset.AbschreibungArt = DecliningDepreciation;
        asset.AFA = 12.5;
        asset.Jahre = 20;
        asset.ABetrag = 9000;
        asset.ADatum = {1999, 12, 30};
        asset.BBetrag = 2000;
        asset.Abschreibung = 250.01;
        asset.SBetrag = 50;
        asset.SDatum = {2013, 4, 2};
        asset.EBetrag = 1699.99;
    });
    // The club has no class 401.
    store(401, [](InventarDTO& asset) { asset.BBetrag = asset.VBetrag = 700; });

    const TfdInventar report;
    // Abschreibung 250,01, SBetrag 50,00 and VBetrag 700,00 add up to 1.000,01. A quarter of that
    // is 250,0025, so four shares rounded to the cent miss one cent, and the first sphere carries
    // it.
    EXPECT_THAT(report.bySphere, ElementsAre(250.01, 250, 250, 250));
    const QString text = pdfText(report.GetDruckReport());
    EXPECT_THAT(text, HasText("943 / 1 30.12.99 Traktoren - _ 9.000,00 deg 12,5 % 20 Jahre "
                              "2.000,00 0,00 0,00 250,01 50,00 1.699,99\n 01.01.13 02.04.13 31.12.13"));
    EXPECT_THAT(text, HasText("Summen 2.700,00 0,00 700,00 250,01 50,00 1.699,99"));
    EXPECT_THAT(text, HasText("Summe insges. = 1.000,01"));
}

TEST_F(SampleClubTest, TheInventoryListAgreesWithTheYearEndSum)
{
    const double total = TfdInventar().SumAbschreibung;
    EXPECT_GT(total, 0);
    EXPECT_EQ(total, InventarBO::getInstance().getJahresabschluss(clubID));
}

} // namespace
