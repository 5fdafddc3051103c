/*
 * Runs the donation menu, the donor window and the donor picker through their controls and checks
 * what they return and store. The steps are registered before the call that opens the window,
 * since the call returns only after the window has closed. The donor window and the picker hand
 * the donor back through the id variable passed to them.
 */
#include "modules/donations/U_SpendenVerwalten.h"
#include "modules/donations/U_Spender.h"
#include "modules/donations/U_SpenderListe.h"
#include "support/ClubTest.h"
#include "support/Donors.h"
#include "support/Ui.h"

namespace {

using Spender = ClubTest;

TEST_F(Spender, TheMenuAnswersWithTheCodeOfItsEntry)
{
    for (const auto& entry : {std::pair{"btnOK", -120},
                              {"btnSpnderAuswaehlen", -121},
                              {"btnSpenderAnzeigen", -122},
                              {"btnGeldSpendenAnlegen", -123},
                              {"btnSachSpendenAnlegen", -124},
                              {"btnSpendenAnzeigen", -125},
                              {"btnAbbrechen", 2}}) {
        // These steps run during DoIt in the same pass, so the loop's entry may be captured by
        // reference.
        expectWindow("frmSpendenVerwalten", [&] {
            screenshot("spenden-menu");
            click(entry.first);
        });
        EXPECT_EQ(TfrmSpendenVerwalten::DoIt(), entry.second);
    }
}

TEST_F(Spender, ANewDonorNeedsNamePostcodeAndHouseNumber)
{
    storeDonor("Zoe", "Zander");
    expectWindow("frmSpender", [] {
        enter("editName", "  ");
        // The keys go to whatever has the focus after the refused save, so each pass also shows
        // that the window moved to the missing field. A name of blanks counts as missing.
        for (const auto& [message, keys] : {std::pair{"den Name ein", "Öhler\nIda\n\nAm Bach"},
                                            {"den PLZ ein", "99991"},
                                            {"den Hausnummer ein", "3"}}) {
            expectMessage(message);
            click("btnSpeichern");
            type(keys);
        }
        screenshot("spender");
        click("btnSpeichern");
        EXPECT_THAT(gridColumn(1), ElementsAre("Öhler", "Zander"));
        click("btnOK");
    });
    int id = -1;
    TfrmSpender::DoIt(id, TfrmSpender::Start::New);
    const SpenderDTO donor = SpendBO::getInstance().getSpender(clubID, id).value();
    EXPECT_EQ(donor.Vorname, "Ida");
    EXPECT_EQ(donor.SpenderNr, 201300000 + id);
    EXPECT_EQ(VereinBO::getInstance().getAdresse(clubID, donor.AdresseID)->STRASSE, "Am Bach");
}

TEST_F(Spender, AChangedAddressIsStoredOrDiscardedWithItsDonor)
{
    int id = storeDonor("Ida", "Adam");
    storeDonor("Zoe", "Zander");
    expectWindow("frmSpender", [] {
        // Start::Change opens the window already in editing. After btnVerwerfen that is over, so
        // the second change needs btnAendern first.
        enter("editOrt", "Nirgends");
        click("btnVerwerfen");
        EXPECT_EQ(textOf("editOrt"), "Grünwiesen");
        click("btnAendern");
        enter("editOrt", "Ulm");
        click("btnSpeichern");
        EXPECT_THAT(gridColumn(6), ElementsAre("Ulm", "Grünwiesen"));
    });
    TfrmSpender::DoIt(id, TfrmSpender::Start::Change);
    EXPECT_EQ(id, -1);
}

TEST_F(Spender, OnlyADonorWithoutReceiptsIsDeletedAndTheAddressGoesToo)
{
    // Counted before the donors are stored: each brings one address, and deleting Zander takes his
    // away, which leaves one more than here.
    const std::size_t addresses = VereinBO::getInstance().getAdresseList(clubID).size();
    storeReceipt(storeDonor("Ida", "Adam"), 50);
    storeDonor("Zoe", "Zander");
    expectWindow("frmSpender", [] {
        click("btnLoeschen");
        // Expected only from the second click on. The first deletes Zander without it; the second
        // meets Adam, who has a receipt.
        expectMessage("Bitte zuerst die Spendquittungen löschen!");
        click("btnLoeschen");
        EXPECT_THAT(gridColumn(1), ElementsAre("Adam"));
    });
    int id = -1;
    TfrmSpender::DoIt(id, TfrmSpender::Start::Browse);
    EXPECT_EQ(VereinBO::getInstance().getAdresseList(clubID).size(), addresses + 1);
}

TEST_F(Spender, ThePickerSearchesByNameOrNumber)
{
    const int adam = storeDonor("Ida", "Adam");
    storeDonor("Jan", "Meier");
    int id = storeDonor("Zoe", "Meier");
    const auto search = [](const QString& keys, bool byNumber = false) {
        expectWindow("frmSpenderSuchen", [=] {
            if (byNumber)
                click("rbtNummer");
            enter(byNumber ? "editNummer" : "editName", keys);
            screenshot("spender-suchen");
            click("btnOK");
        });
        click("btnSuchen");
        return gridRow();
    };
    expectWindow("frmSpenderListe", [&] {
        screenshot("spenderliste");
        // The picker starts on the donor in id, Zoe Meier in row 2, and a search without a match
        // stays there. "mei" and "j" then find Jan Meier in row 1, whatever the case of the
        // letters.
        EXPECT_EQ(search("Niemand"), 2);
        EXPECT_EQ(search("mei\nj"), 1);
        EXPECT_EQ(search(QString::number(201300000 + adam), true), 0);
        click("btnOK");
    });
    EXPECT_EQ(TfrmSpenderListe::DoIt(id), ModulCode::mcSpenden);
    EXPECT_EQ(id, adam);
}

} // namespace
