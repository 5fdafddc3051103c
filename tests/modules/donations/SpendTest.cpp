#include "modules/donations/U_Spend.h"
#include "platform/print/Viewer.h"
#include "rules/BO_Buchung.h"
#include "support/ClubTest.h"
#include "support/Donors.h"
#include "support/Pdf.h"
#include "support/Ui.h"

namespace {

class Spend : public ClubTest {
protected:
    static void chooseDonor(const QString& name)
    {
        expectWindow("frmSpenderListe", [=] {
            selectRow(0, name);
            click("btnOK");
        });
        click("btnSpender");
    }

    static void tick(const QString& name)
    {
        control(name).setFocus();
        type(" ");
    }

    std::vector<SpendQuittungDTO> receipts() const { return SpendBO::getInstance().getSpendQuittungListe(clubID); }

    const int adam = storeDonor("Ida", "Adam");
    const int zander = storeDonor("Zoe", "Zander");
    BuchungDTO booking{.ID = 77,
                       .BelegNr = 12,
                       .Datum = {2013, 5, 15},
                       .Betrag = 250,
                       .GKontoNr = 210,
                       .FKontoNr = 100,
                       .Bemerkung = "Jugendarbeit",
                       .VereinID = clubID};
};

TEST_F(Spend, ANewReceiptHasTheClubsDataAndWaitsForADonor)
{
    changeStammdaten([](StammdatenDTO& data) { data.Vereinszweck = QString("Sport, ").repeated(20); });
    storeReceipt(adam, 10);
    expectWindow("frmSpend", [] {
        EXPECT_TRUE(control("panSpenderHinweis").isVisible());
        EXPECT_FALSE(control("rbtJa").isVisible());
        screenshot("spend-sach");
        expectMessage("Wählen Sie bitte den Spender aus!");
        click("btnOK");
        chooseDonor("Zander");
        EXPECT_EQ(textOf("editVorname"), "Zoe");
        type("1.080\ntausendachtzig\n3.6.13\n");
        enter("editSachbezeichnung", "Tornetz");
        tick("chbEntnahme2");
        tick("rbtFoerderung2");
        click("btnOK");
    });
    TfrmSpend::DoID(DonationInKind);

    const SpendQuittungDTO made = receipts().at(1);
    EXPECT_THAT((std::array{made.SpendArt, made.SpenderID, made.BuchungID, made.Foerderung1, made.Foerderung2,
                            made.Entnahme2, made.Erstattung}),
                ElementsAre(DonationInKind, zander, NoLink, 0, 1, 1, 1));
    EXPECT_EQ(made.Betrag, 1080);
    EXPECT_EQ(made.Buchstaben, "tausendachtzig");
    EXPECT_EQ(made.Datum, QDate(2013, 6, 3));
    EXPECT_EQ(made.Vorsitzende + "|" + made.Finanzamt, "Vorsitzende Käthe Größl|Grünwiesen-Süd");
}

TEST_F(Spend, ABookingGetsItsReceiptOnlyWithOK)
{
    int id = NoLink;
    for (const char* way : {"btnAbbrechen", "btnOK"}) {
        EXPECT_EQ(id, NoLink);
        EXPECT_THAT(receipts(), IsEmpty());
        expectWindow("frmSpend", [=] {
            EXPECT_FALSE(control("btnSpeichern").isEnabled());
            chooseDonor("Adam");
            tick("rbtJa");
            click(way);
        });
        TfrmSpend::DoID(id, booking);
    }
    const SpendQuittungDTO made = receipts().at(0);
    EXPECT_EQ(std::tuple(made.ID, made.BuchungID, made.Betrag, made.Datum, made.Bemerkung, made.Erstattung),
              std::tuple(id, 77, 250.0, booking.Datum, QString("Jugendarbeit"), 0));
}

TEST_F(Spend, ABookingOn212GetsAReceiptForAWaivedReimbursement)
{
    for (const auto& [account, waiver] : {std::pair{210, "rbtNein"}, {212, "rbtJa"}}) {
        SCOPED_TRACE(account);
        booking.GKontoNr = account;
        ++booking.ID;
        int id = NoLink;
        expectWindow("frmSpend", [waiver] {
            EXPECT_TRUE(control<QRadioButton>(waiver).isChecked());
            chooseDonor("Adam");
            click("btnOK");
        });
        TfrmSpend::DoID(id, booking);
        EXPECT_EQ(SpendBO::getInstance().getSpendQuittung(clubID, id)->Erstattung, account == 210 ? 1 : 0);
    }

    // The user's answer stays when the receipt is opened from its booking again.
    int id = receipts().back().ID;
    for (int run = 0; run < 2; ++run) {
        expectWindow("frmSpend", [run] {
            EXPECT_TRUE(control<QRadioButton>(run == 0 ? "rbtJa" : "rbtNein").isChecked());
            tick("rbtNein");
            click("btnOK");
        });
        TfrmSpend::DoID(id, booking);
        EXPECT_EQ(receipts().back().Erstattung, 1);
    }
}

TEST_F(Spend, TheWindowWritesTheAmountInWordsAndKeepsWhatTheUserTyped)
{
    expectWindow("frmSpend", [] {
        chooseDonor("Adam");
        enter("editBetrag", "1.234,56\n");
        EXPECT_EQ(textOf("editBuchstaben"), "eintausendzweihundertvierunddreißig Euro sechsundfünfzig Cent");
        enter("editBetrag", "21\n");
        EXPECT_EQ(textOf("editBuchstaben"), "einundzwanzig Euro");
        screenshot("spend-words");
        click("btnSpeichern");

        click("btnNeu");
        chooseDonor("Adam");
        enter("editBetrag", "101\n");
        enter("editBuchstaben", "hundertundeins\n");
        enter("editBetrag", "101,00\n");
        EXPECT_EQ(textOf("editBuchstaben"), "hundertundeins");
        click("btnSpeichern");

        // Words that were emptied are written again on saving.
        click("btnNeu");
        chooseDonor("Adam");
        enter("editBetrag", "1000000\n");
        enter("editBuchstaben", "\n");
        click("btnOK");
    });
    TfrmSpend::DoID(MoneyDonation);
    std::vector<QString> words;
    for (const SpendQuittungDTO& receipt : receipts())
        words.push_back(receipt.Buchstaben);
    EXPECT_THAT(words, ElementsAre("einundzwanzig Euro", "hundertundeins", "eine Million Euro"));
}

TEST_F(Spend, AReceiptIsForAnAmountAboveZeroOnly)
{
    expectWindow("frmSpend", [] {
        chooseDonor("Adam");
        for (const char* amount : {"-5\n", "0\n"}) {
            enter("editBetrag", amount);
            expectMessage("muss größer als 0 sein");
            click("btnSpeichern");
        }
        enter("editBetrag", "5\n");
        click("btnSpeichern");
        click("btnOK");
    });
    TfrmSpend::DoID(MoneyDonation);
    ASSERT_EQ(receipts().size(), 1U);
    EXPECT_EQ(std::tuple(receipts().front().Betrag, receipts().front().Buchstaben),
              std::tuple(5.0, QString("fünf Euro")));
}

TEST_F(Spend, WordsThatNoLongerFitTheBookingAreWrittenAnew)
{
    BuchungBO::getInstance().insertBuchung(booking);
    int id = storeReceipt(adam, 250, [](SpendQuittungDTO& receipt) {
                 receipt.Buchstaben = "zweihundertfünfzig";
                 receipt.BuchungID = 77;
             }).ID;
    const SpendQuittungDTO other = storeReceipt(zander, 10);
    expectWindow("frmSpend", [] {
        EXPECT_EQ(textOf("editBelegNr") + textOf("editBuchstaben"), "12zweihundertfünfzig");
        screenshot("spend-geld");
    });
    TfrmSpend::DoID(id, booking);

    // Typed words are replaced with a notice; the program's own follow the amount without one.
    booking.Betrag = 300;
    expectMessage("Betrag in Buchstaben ist neu eingetragen");
    expectWindow("frmSpend", [] { click("btnOK"); });
    TfrmSpend::DoID(id, booking);
    EXPECT_EQ(receipts().at(0).Buchstaben, "dreihundert Euro");
    booking.Betrag = 320.5;
    expectWindow("frmSpend", [] { click("btnOK"); });
    TfrmSpend::DoID(id, booking);
    EXPECT_EQ(receipts().at(0).Buchstaben, "dreihundertzwanzig Euro fünfzig Cent");
    EXPECT_EQ(receipts().at(1), other);
}

TEST_F(Spend, TheSecondRecognitionIsTheStatementThatTheReceiptPrints)
{
    storeReceipt(adam, 20);
    expectWindow("frmSpend", [] {
        const QString choice = control("rbtFoerderung2").accessibleName();
        EXPECT_THAT(choice, HasText("satzungsmäßigen Voraussetzungen"));
        EXPECT_THAT(choice, HasText("nach § 60a AO gesondert festgestellt"));
        click("btnAendern");
        tick("rbtFoerderung2");
        click("btnSpeichern");
        screenshot("spend-60a");
        expectWindow("frmAuswertung", [] {
            const QString printed =
                pdfText(control<print::Viewer>("ppvPreview").document(), "receipt-60a").simplified();
            EXPECT_THAT(printed,
                        HasText("Die Einhaltung der satzungsmäßigen Voraussetzungen nach den §§ 51,59,60 und 61 "
                                "AO wurde vom Finanzamt Grünwiesen-Süd StNr 198/113/10010 mit Bescheid vom "
                                "17.05.2011 nach § 60a AO gesondert festgestellt."));
            EXPECT_THAT(printed, HasText("20,00 € zwanzig Euro 15.05.2013"));
        });
        click("btnFunction1");
    });
    TfrmSpend::DoID(NoLink);
    EXPECT_EQ(receipts().at(0).Foerderung2, 1);
}

TEST_F(Spend, TheListSwitchesBetweenOneDonorAndAll)
{
    storeReceipt(zander, 10);
    storeReceipt(adam, 20);
    storeReceipt(zander, 30);
    expectWindow("frmSpend", [] {
        EXPECT_EQ(textOf("grbGrid"), "Spendenliste von Zoe Zander");
        EXPECT_THAT(gridColumn(2), ElementsAre("10,00", "30,00"));
        click("btnSpenden");
        selectRow(2, "20,00");
        EXPECT_EQ(textOf("btnSpenden"), "Spendenliste von Ida Adam anzeigen");
        click("btnSpenden");
        EXPECT_THAT(gridColumn(2), ElementsAre("20,00"));

        // A receipt that is given to another donor takes the list along.
        click("btnAendern");
        chooseDonor("Zander");
        click("btnSpeichern");
        EXPECT_THAT(gridColumn(2), ElementsAre("10,00", "20,00", "30,00"));
        EXPECT_EQ(gridRow(), 1);
        chooseDonor("Adam");
        EXPECT_FALSE(control("btnAendern").isEnabled());
        EXPECT_EQ(textOf("editName"), "Adam");
    });
    TfrmSpend::DoID(zander);
}

TEST_F(Spend, ADateOfAnotherYearIsMarkedButKeptAndNoDateIsNot)
{
    storeReceipt(adam, 20);
    expectWindow("frmSpend", [] {
        click("btnAendern");
        enter("editDatum", "31.02.2013\n");
        EXPECT_EQ(textOf("editDatum"), "31.02.2013");
        EXPECT_THAT(markOf(&control("editDatum")), HasText("kein gültiges Datum"));
        // A right date takes the mark away again, and a date of another year brings it back.
        for (const auto& [typed, otherYear] :
             {std::pair{"1.6.13", false}, {"30.12.2012", true}, {"2.6.2013", false}, {"1.1.75", true}}) {
            enter("editDatum", QString(typed) + "\n");
            const QString mark = markOf(&control("editDatum"));
            EXPECT_EQ(mark.contains("nur aktuelles Jahr"), otherYear) << typed;
            EXPECT_EQ(mark.isEmpty(), !otherYear) << typed;
        }
        enter("editFreistellungAm", "1.1.201\n");
        EXPECT_THAT(markOf(&control("editFreistellungAm")), HasText("kein gültiges Datum"));
        enter("editFreistellungAm", "17.5.11\n");
        EXPECT_EQ(markOf(&control("editFreistellungAm")), "");
        click("btnOK");
    });
    TfrmSpend::DoID(NoLink);
    EXPECT_EQ(receipts().at(0).Datum, QDate(1975, 1, 1));
    EXPECT_EQ(receipts().at(0).FreistellungErstelltAm, QDate(2011, 5, 17));
}

TEST_F(Spend, TheCurrentReceiptIsPrintedOnceThereIsOne)
{
    expectWindow("frmSpend", [] {
        expectMessage("Bitte erstellen Sie zuerst die Spendenquittung!");
        click("btnFunction1");
        click("btnFunction2");
        chooseDonor("Zander");
        enter("editBetrag", "10\n");
        click("btnSpeichern");
        expectWindow("frmAuswertung", [] {
            EXPECT_THAT(pdfText(control<print::Viewer>("ppvPreview").document()), HasText("Zoe Zander"));
        });
        click("btnFunction1");
    });
    TfrmSpend::DoID(NoLink);
}

TEST_F(Spend, ADeletedReceiptLeavesItsBookingWithoutALink)
{
    booking.SpendenQuittungID = storeReceipt(adam, 250, [](SpendQuittungDTO& receipt) { receipt.BuchungID = 77; }).ID;
    BuchungBO::getInstance().insertBuchung(booking);
    expectWindow("frmSpend", [] {
        expectMessage("mit den eingebenen Daten löschen?", mrYes);
        click("btnFunction3");
    });
    TfrmSpend::DoID(NoLink);
    EXPECT_THAT(receipts(), IsEmpty());
    EXPECT_EQ(BuchungBO::getInstance().getBuchung(clubID, 77)->SpendenQuittungID, NoLink);
}

} // namespace
