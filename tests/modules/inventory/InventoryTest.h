// A club whose asset class 400 is written off linearly over ten years.
#pragma once

#include "rules/AssetEntry.h"
#include "rules/BO_Inventar.h"
#include "rules/Depreciation.h"
#include "support/ClubTest.h"
#include "support/Ui.h"

// Sets up a club with one inventory account, 400, that loses a tenth of the price each year, and
// gives its subclasses assets to work on. The constructor must store the account before an asset
// refers to its number. storeOlderAsset() then fills in an asset, has its figures worked out and
// inserts it, and stored() reads it back by its ID.
class InventoryTest : public ClubTest {
protected:
    InventoryTest()
    {
        inventory.insertInventarKonto({.ID = inventory.getNextInventarKontoID(clubID),
                                       .InventarNr = 400,
                                       .Bezeichnung = "Sportgeräte",
                                       .AFA = 10,
                                       .Jahre = 10,
                                       .Art = LinearDepreciation,
                                       .InventarGroup = {7},
                                       .VereinID = clubID});
    }

    /// Bought for 1.200,00 in January 2011: worth 960,00 at the start of the year and 840,00 at its end.
    InventarDTO storeOlderAsset(int nummer = 400, bool sold = false)
    {
        InventarDTO asset = newAsset(*QIRVerein);
        asset.Nummer = nummer;
        asset.TeilNr = inventory.getInventarTeilNr(clubID, nummer);
        asset.Beschreibung = "Barren";
        asset.Jahre = 10;
        asset.AbschreibungArt = LinearDepreciation;
        asset.ABetrag = 1200;
        asset.ADatum = {2011, 1, 10};
        asset.Verkauft = sold;
        // Set for an unsold asset too, so that a sold and an unsold one differ in Verkauft alone.
        asset.VDatum = {2013, 6, 1};
        // Has to come before the insert, so that the figures for 2013 go into the row: 1200 / 10 =
        // 120 a year, and after two years 1200 - 240 = 960.
        calculateInventar(asset, 2013, {});
        inventory.insertInventar(asset);
        return asset;
    }

    InventarDTO stored(int id) { return inventory.getInventar(clubID, id).value(); }

    InventarBO& inventory = InventarBO::getInstance();
};
