/*
 * Drives the receipt window frmSpend through its controls and checks what SpendBO holds
 * afterwards. A test first registers with expectWindow the steps to take inside the window, then
 * opens it with TfrmSpend::DoID, which returns once those steps have closed it. Messages and
 * further windows are expected the same way, ahead of the click that raises them. DoID takes
 * either a receipt id with a booking, or one number: a kind of donation, a donor's id or NoLink.
 * The fixture's two donors and its booking are the common ground of the tests.
 */
#include "modules/donations/U_Spend.h"
#include "platform/GermanFormat.h"
#include "platform/print/Viewer.h"
#include "reports/donations/UD_SpendQuittung.h"
#include "rules/BO_Buchung.h"
#include "support/ClubTest.h"
#include "support/Donors.h"
#include "support/Pdf.h"
#include "support/Ui.h"

namespace {

class Spend : public ClubTest {
protected:
    // Works only inside an open frmSpend. The picker opens during the click on btnSpender, so its
    // steps have to be registered before that click. The row is found by the text in column 0, so
    // the name must be the surname as the list shows it.
    static void chooseDonor(const QString& name)
    {
        expectWindow("frmSpenderListe", [=] {
            selectRow(0, name);
            click("btnOK");
        });
        click("btnSpender");
    }

    // Goes by the keyboard: focus first, then the space bar. On a check box a second call would
    // take the tick away again, while a radio button that is already chosen stays chosen.
    static void tick(const QString& name)
    {
        control(name).setFocus();
        type(" ");
    }

    // Reads the list afresh on each call, so a result taken before DoID does not show what the
    // window stored. The tests index it in the order of storing: the receipt stored first is
    // at(0). at() throws when there are too few, which fails the test instead of reading past the
    // end.
    std::vector<SpendQuittungDTO> receipts() const { return SpendBO::getInstance().getSpendQuittungListe(clubID); }

    // The initialisers run before the test body, so both donors are already stored when a window
    // opens. The ids are kept to compare them with SpenderID.
    const int adam = storeDonor("Ida", "Adam");
    const int zander = storeDonor("Zoe", "Zander");
    // The tests rely on its values: ID 77, Beleg Nr. 12, 250,00 € on 15.05.2013. Tests that open
    // the window from the booking pass it to DoID; those that open it by the menu insert it into
    // the journal first.
    BuchungDTO booking = giftBooking();
};

TEST_F(Spend, ANewReceiptHasTheClubsDataAndWaitsForADonor)
{
    // Has to be set before the window opens, because the new receipt takes its Bemerkung from the
    // master data; the last check compares the two.
    changeStammdaten([](StammdatenDTO& data) { data.Vereinszweck = WholePurpose; });
    // Adam's receipt is already there, so the new one must be a second record, at(1), and must not
    // overwrite the first.
    storeReceipt(adam, 10);
    expectWindow("frmSpend", [] {
        EXPECT_TRUE(control("panSpenderHinweis").isVisible());
        EXPECT_FALSE(control("rbtJa").isVisible());
        screenshot("spend-sach");
        expectMessage("Wählen Sie bitte den Spender aus!");
        click("btnOK");
        chooseDonor("Zander");
        EXPECT_EQ(textOf("editVorname"), "Zoe");
        // Each Return moves on to the next field: amount, words, date. No field is focused here,
        // so this also shows that choosing a donor leaves the cursor in the amount. The dot in
        // 1.080 groups thousands, giving 1080, and 3.6.13 becomes 3 June 2013.
        type("1.080\ntausendachtzig\n3.6.13\n");
        enter("editSachbezeichnung", "Tornetz");
        tick("chbEntnahme2");
        tick("rbtFoerderung2");
        click("btnOK");
    });
    TfrmSpend::DoID(DonationInKind);

    const SpendQuittungDTO made = receipts().at(1);
    // Foerderung1 is 0 because ticking rbtFoerderung2 releases the other statement. Erstattung is
    // 1 although nobody answered: rbtJa is hidden for a donation in kind.
    EXPECT_THAT((std::array{made.SpendArt, made.SpenderID, made.BuchungID, made.Foerderung1, made.Foerderung2,
                            made.Entnahme2, made.Erstattung}),
                ElementsAre(DonationInKind, zander, NoLink, 0, 1, 1, 1));
    EXPECT_EQ(made.Betrag, 1080);
    EXPECT_EQ(made.Buchstaben, "tausendachtzig");
    EXPECT_EQ(made.Datum, QDate(2013, 6, 3));
    EXPECT_EQ(made.Vorsitzende + "|" + made.Finanzamt, "Vorsitzende Käthe Größl|Grünwiesen-Süd");
    EXPECT_EQ(made.Bemerkung, WholePurpose);
}

TEST_F(Spend, ABookingGetsItsReceiptOnlyWithOK)
{
    // Goes in as NoLink and comes back as the ID of the stored receipt, which the last comparison
    // checks against made.ID.
    int id = NoLink;
    for (const char* way : {"btnAbbrechen", "btnOK"}) {
        // In the second pass these two checks judge the first one: after btnAbbrechen the id is
        // still NoLink and nothing has been stored. The order of the two ways therefore matters.
        EXPECT_EQ(id, NoLink);
        EXPECT_THAT(receipts(), IsEmpty());
        expectWindow("frmSpend", [=] {
            EXPECT_FALSE(control("btnSpeichern").isEnabled());
            // The day of the gift is the booking's.
            EXPECT_TRUE(control<QLineEdit>("editDatum").isReadOnly());
            chooseDonor("Adam");
            tick("rbtJa");
            click(way);
        });
        TfrmSpend::DoID(id, booking);
    }
    const SpendQuittungDTO made = receipts().at(0);
    // The purpose is the one of the exemption notice, not the booking's text.
    EXPECT_EQ(std::tuple(made.ID, made.BuchungID, made.Betrag, made.Datum, made.Bemerkung, made.Erstattung),
              std::tuple(id, 77, 250.0, booking.Datum, QString("Förderung des Sports"), 0));
}

TEST_F(Spend, ABookingProposesTheKindOfReceiptThatItsAccountStandsFor)
{
    // Erstattung 0 goes with the answer rbtJa and 1 with rbtNein, so account 212 proposes the
    // waiver and 210 does not. For 211 only the kind shows in the window, and its Erstattung is
    // checked in the stored receipt.
    const struct {
        int account;
        DonationKind kind;
        int erstattung;
    } cases[] = {{210, MoneyDonation, 1}, {211, DonationInKind, 1}, {212, MoneyDonation, 0}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.account);
        booking.GKontoNr = one.account;
        // Gives each account a booking of its own, 78, 79 and 80, so that no pass meets the
        // receipt of the one before.
        ++booking.ID;
        int id = NoLink;
        expectWindow("frmSpend", [&] {
            EXPECT_EQ(control("grbSachspende").isVisible(), one.kind == DonationInKind);
            if (one.kind == MoneyDonation) {
                EXPECT_TRUE(control<QRadioButton>(one.erstattung == 0 ? "rbtJa" : "rbtNein").isChecked());
            }
            chooseDonor("Adam");
            click("btnOK");
        });
        TfrmSpend::DoID(id, booking);
        const SpendQuittungDTO made = SpendBO::getInstance().getSpendQuittung(clubID, id).value();
        EXPECT_EQ(std::pair(made.SpendArt, made.Erstattung), std::pair(int{one.kind}, one.erstattung));
    }

    // The user's answer stays when the receipt is opened from its booking again.
    int id = receipts().back().ID;
    // The booking still has account 212, which proposes rbtJa. Run 0 finds that answer and stores
    // rbtNein; run 1 must then show rbtNein, although the account would propose the opposite.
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

TEST_F(Spend, AnotherAmountThanTheBookingsIsTakenOnlyWhenTheUserSaysSo)
{
    booking.Betrag = 150;
    int id = NoLink;
    expectWindow("frmSpend", [] {
        chooseDonor("Adam");
        // Return leaves the field without any message. The question about the differing amount
        // comes only with OK, so it is expected after this line.
        enter("editBetrag", "1500\n");
        expectMessage("Die Spendenquittung nennt den Betrag 1.500,00 €, die Buchung 150,00 €.", mrNo);
        click("btnOK");
        // No: the booking's amount is back, and the receipt is still open.
        EXPECT_EQ(textOf("editBetrag"), "150,00");
        EXPECT_EQ(textOf("editBuchstaben"), "einhundertfünfzig Euro");
        click("btnOK");
    });
    TfrmSpend::DoID(id, booking);
    EXPECT_EQ(std::tuple(receipts().at(0).Betrag, receipts().at(0).Buchstaben),
              std::tuple(150.0, QString("einhundertfünfzig Euro")));
}

TEST_F(Spend, TheMenuRefusesAnotherAmountOrDayForAReceiptOfABooking)
{
    // DoID(NoLink) is given no booking, so the one that the receipt names by BuchungID 77 has to
    // be in the journal.
    BuchungBO::getInstance().insertBuchung(booking);
    const SpendQuittungDTO stored = storeReceipt(adam, 250, [](SpendQuittungDTO& receipt) { receipt.BuchungID = 77; });
    // One value differs in each case, and the message must name just that one: 500 on the right
    // day, then 250 on 01.07.2013.
    for (const auto& [amount, date, named] :
         {std::tuple{"500", "15.05.2013", "den Betrag 500,00 €, die Buchung 250,00 €"},
          {"250", "01.07.2013", "den Tag der Zuwendung 01.07.2013, die Buchung den 15.05.2013"}}) {
        expectWindow("frmSpend", [=] {
            click("btnAendern");
            enter("editBetrag", QString(amount) + "\n");
            enter("editDatum", QString(date) + "\n");
            expectMessage(
                "Die Spendenquittung gehört zur Buchung Beleg Nr. 12 vom 15.05.2013 über 250,00 €. Betrag und "
                "Tag der Zuwendung sind die der Buchung.\rDie Spendenquittung nennt "
                + QString(named));
            click("btnSpeichern");
            // Still enabled means that the refused receipt is still being edited. Cancelling then
            // has to leave the whole stored record as it was, which the comparison after DoID
            // checks.
            EXPECT_TRUE(control("btnSpeichern").isEnabled());
            click("btnAbbrechen");
        });
        TfrmSpend::DoID(NoLink);
        EXPECT_EQ(receipts().at(0), stored);
    }
}

TEST_F(Spend, AReceiptThatDiffersFromItsBookingIsChangedToWhatTheBookingShows)
{
    // As an older program let the menu store it.
    BuchungBO::getInstance().insertBuchung(booking);
    // Stored past the window, which would refuse it: 500,00 of 1 July against the booking's 250,00
    // of 15 May.
    storeReceipt(adam, 500, [](SpendQuittungDTO& receipt) {
        receipt.BuchungID = 77;
        receipt.Datum = {2013, 7, 1};
        receipt.Buchstaben = "fünfhundert";
    });
    expectWindow("frmSpend", [] {
        EXPECT_EQ(textOf("editBetrag"), "500,00");
        // Looking at the receipt changes nothing, so the field above still shows 500,00. The
        // message and the booking's values come with btnAendern, and they are stored only with OK.
        expectMessage("Die Spendenquittung nennt nun Betrag und Tag der Zuwendung der Buchung Beleg Nr. 12 vom "
                      "15.05.2013 über 250,00 €.\rDer Betrag der Spendenquittung hat sich geändert.");
        click("btnAendern");
        EXPECT_EQ(textOf("editBetrag") + " " + textOf("editDatum"), "250,00 15.05.2013");
        screenshot("spend-as-booked");
        click("btnOK");
    });
    TfrmSpend::DoID(NoLink);
    EXPECT_EQ(std::tuple(receipts().at(0).Betrag, receipts().at(0).Datum, receipts().at(0).Buchstaben),
              std::tuple(250.0, booking.Datum, QString("zweihundertfünfzig Euro")));
}

TEST_F(Spend, ATickedStatementNeedsItsBlanksAndAnOldNoticeIsNamed)
{
    // § 63 Abs. 5 AO: five years for the notice, three for the determination, counted to the day of the gift.
    const struct {
        // 0 ticks the statement about the notice (Foerderung1), 1 the one about the determination
        // (Foerderung2). The dates sit on the limit: 15.05.2008 is exactly five years before the
        // gift and passes, 14.05.2008 is one day too old; for the determination the same holds
        // with 2010 and three years. The last case has no date at all, which is a refusal and not
        // a warning.
        int byStatutes;
        QDate notice;
        QString refusal, warning;
    } cases[] = {
        {0, {2008, 5, 15}, {}, {}},
        {0,
         {2008, 5, 14},
         {},
         "Der Freistellungsbescheid vom 14.05.2008 liegt am Tag der Zuwendung, dem 15.05.2013, "
         "länger als 5 Jahre zurück."},
        {1, {2010, 5, 15}, {}, {}},
        {1,
         {2010, 5, 14},
         {},
         "Die Feststellung nach § 60a AO vom 14.05.2010 liegt am Tag der Zuwendung, dem "
         "15.05.2013, länger als 3 Jahre zurück."},
        {1, {}, "die Feststellung nach § 60a AO, doch es fehlt: Datum des Bescheids.", {}},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(formatDate(one.notice).toStdString());
        const SpendQuittungDTO stored = storeReceipt(adam, 20, [&](SpendQuittungDTO& receipt) {
            // Keeps exactly one of the two statements ticked.
            receipt.Foerderung1 = 1 - one.byStatutes;
            receipt.Foerderung2 = one.byStatutes;
            receipt.FreistellungErstelltAm = one.notice;
        });
        expectWindow("frmSpend", [&] {
            click("btnAendern");
            if (!one.refusal.isEmpty())
                expectMessage(one.refusal);
            if (!one.warning.isEmpty()) {
                // The tax office does not accept such a receipt: Return answers "Nein".
                expectWindow("frmMessage", [&] {
                    EXPECT_THAT(textOf("lblMessage"), HasText(one.warning + "\nNach § 63 Abs. 5 AO"));
                    type("\n");
                });
                // With the Return typed above, this first attempt does not store, so the button
                // stays enabled. The next click on it is answered with mrYes and stores the
                // receipt.
                click("btnSpeichern");
                EXPECT_TRUE(control("btnSpeichern").isEnabled());
                expectMessage("trotzdem speichern?", mrYes);
            }
            click("btnSpeichern");
            // Only a refusal keeps the receipt in editing; a receipt with a warning has been
            // stored by now.
            EXPECT_EQ(control("btnSpeichern").isEnabled(), !one.refusal.isEmpty());
            if (!one.warning.isEmpty()) {
                // Printing asks again, even after saving was confirmed. Answered with No, it opens
                // no preview, so none is expected here.
                expectMessage(one.warning, mrNo);
                click("btnFunction1");
            }
            click("btnAbbrechen");
        });
        TfrmSpend::DoID(NoLink);
        // Nor is it printed; ticked by hand, the blanks are the pen's.
        const QString printing = failureOf([&] { TfdSpendQuittung(stored.ID, false); });
        // Only the missing date stops the printing here. An old notice raises no failure, since
        // its warning belongs to the window.
        EXPECT_EQ(printing.isEmpty(), one.refusal.isEmpty());
        EXPECT_THAT(printing, HasText(one.refusal));
        EXPECT_EQ(failureOf([&] { TfdSpendQuittung(stored.ID, true); }), "");
        // The next case stores its own receipt, and the window should find no other beside it.
        SpendBO::getInstance().deleteSpendQuittung(clubID, stored.ID);
    }

    // Empty blanks are named together; the first one is where the cursor goes.
    SpendQuittungDTO blank = newReceipt(*QIRVerein);
    blank.Finanzamt = blank.Steuernummer = blank.Bemerkung = "";
    EXPECT_EQ(
        checkExemptionFields(blank),
        "Die Spendenquittung bestätigt die Freistellung nach dem Freistellungsbescheid, doch es fehlt: Finanzamt, "
        "Steuernummer und begünstigter Zweck (\"Spende für Förderung\").\r"
        "Bitte ergänzen Sie das in der Spendenquittung oder in den Stammdaten.");
    blank.Foerderung1 = 0;
    EXPECT_EQ(checkExemptionFields(blank), "");
}

TEST_F(Spend, AnEmptiedNoticeDateIsNamedAsMissingAndAnUnreadableOneAsUnreadable)
{
    const SpendQuittungDTO stored = storeReceipt(adam, 20);
    // Both inputs are taken by the field and stopped on saving, with different messages: an
    // emptied date counts as a missing blank of the statement, while text that is no date is
    // quoted together with the name of its field.
    for (const auto& [typed, refusal] :
         {std::pair{"", "doch es fehlt: Datum des Bescheids."},
          {"1.1.201", "Die Eingabe \"1.1.201\" im Feld \"Datum vom\" ist kein gültiges"}}) {
        expectWindow("frmSpend", [typed, refusal] {
            click("btnAendern");
            enter("editFreistellungAm", QString(typed) + "\n");
            expectMessage(refusal);
            click("btnSpeichern");
            EXPECT_TRUE(control("btnSpeichern").isEnabled()) << typed;
            click("btnAbbrechen");
        });
        TfrmSpend::DoID(NoLink);
        EXPECT_EQ(receipts().at(0), stored);
    }
}

TEST_F(Spend, AReceiptNamesTheDonorsWholeAddress)
{
    const int noTown = storeDonor("Udo", "Ohneort", "");
    VereinBO& club = VereinBO::getInstance();
    AdresseDTO address = club.getAdresse(clubID, SpendBO::getInstance().getSpender(clubID, noTown)->AdresseID).value();
    // A town of blanks only counts as missing, as the expected message shows.
    address.ORT = " ";
    club.updateAdresse(clubID, address);
    const int noAddress = storeDonor("Nina", "Ohneadresse");
    // The donor stays and keeps an AdresseID whose address is gone. That is a case of its own,
    // with a message about the whole address instead of its parts.
    club.deleteAdresse(clubID, SpendBO::getInstance().getSpender(clubID, noAddress)->AdresseID);

    EXPECT_EQ(checkDonorAddress(clubID, adam), "");
    EXPECT_THAT(checkDonorAddress(clubID, noTown),
                HasText("In der Anschrift des Spenders Udo Ohneort fehlen Straße und Ort."));
    EXPECT_THAT(checkDonorAddress(clubID, noAddress), HasText("Die Anschrift des Spenders Nina Ohneadresse (Nr."));
    for (const int donor : {noTown, noAddress}) {
        const SpendQuittungDTO stored = storeReceipt(donor, 20);
        EXPECT_EQ(failureOf([&] { TfdSpendQuittung(stored.ID, false); }), checkDonorAddress(clubID, donor));
    }
    expectWindow("frmSpend", [] {
        chooseDonor("Ohneort");
        enter("editBetrag", "20\n");
        expectMessage("fehlen Straße und Ort", mrOk);
        click("btnSpeichern");
        // The refused receipt is still open, so another donor can be chosen for it and OK stores
        // it. The loop above stored two receipts for other donors, so back() is this one.
        chooseDonor("Adam");
        click("btnOK");
    });
    TfrmSpend::DoID(MoneyDonation);
    EXPECT_EQ(receipts().back().SpenderID, adam);
}

TEST_F(Spend, TheWindowWritesTheAmountInWordsAndTheyFollowTheAmount)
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
        // 101 and 101,00 are the same amount, so the typed words stay: the value decides, not the
        // text in the field.
        enter("editBetrag", "101,00\n");
        EXPECT_EQ(textOf("editBuchstaben"), "hundertundeins");
        // Words typed for 101,00 do not stay beside another amount.
        enter("editBetrag", "202\n");
        EXPECT_EQ(textOf("editBuchstaben"), "zweihundertzwei Euro");
        click("btnSpeichern");

        click("btnNeu");
        chooseDonor("Adam");
        enter("editBetrag", "101\n");
        enter("editBuchstaben", "hundertundeins\n");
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
    // Four receipts were saved, in this order. The one for 101 keeps its typed words through
    // saving, and the last one, whose words were emptied, got them from the program.
    for (const SpendQuittungDTO& receipt : receipts())
        words.push_back(receipt.Buchstaben);
    EXPECT_THAT(words,
                ElementsAre("einundzwanzig Euro", "zweihundertzwei Euro", "hundertundeins", "eine Million Euro"));
}

TEST_F(Spend, AReceiptIsForAnAmountAboveZeroOnly)
{
    expectWindow("frmSpend", [] {
        chooseDonor("Adam");
        // Each click uses up one expected message, and the window stays open with the same
        // receipt, so the valid 5 can follow without starting anew.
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
    // Saving and then clicking OK must not store the receipt twice. ASSERT ends the test here,
    // because front() on an empty vector is undefined.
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
    // A bystander: the booking's new amounts must reach only the receipt linked to it, so this one
    // is compared whole at the end.
    const SpendQuittungDTO other = storeReceipt(zander, 10);
    expectWindow("frmSpend", [] {
        // The amount still matches the booking here, so the typed words without "Euro" are left
        // alone and no message is expected.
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
            // simplified() turns line breaks and runs of spaces into single spaces, so a sentence
            // that the PDF wraps can be compared as one line.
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
    // Zander's receipts enclose Adam's, so the list of one donor and the list of all differ in
    // length and in row positions.
    storeReceipt(zander, 10);
    storeReceipt(adam, 20);
    storeReceipt(zander, 30);
    expectWindow("frmSpend", [] {
        EXPECT_EQ(textOf("grbGrid"), "Spendenliste von Zoe Zander");
        EXPECT_THAT(gridColumn(2), ElementsAre("10,00", "30,00"));
        click("btnSpenden");
        // The button offers the donor of the selected row, not the one the window was opened with,
        // so the row is chosen before the caption is read.
        selectRow(2, "20,00");
        EXPECT_EQ(textOf("btnSpenden"), "Spendenliste von Ida Adam anzeigen");
        click("btnSpenden");
        EXPECT_THAT(gridColumn(2), ElementsAre("20,00"));

        // A receipt that is given to another donor takes the list along.
        click("btnAendern");
        chooseDonor("Zander");
        click("btnSpeichern");
        EXPECT_THAT(gridColumn(2), ElementsAre("10,00", "20,00", "30,00"));
        // The changed receipt stays selected. Its place in storing order is the second, row 1
        // between 10,00 and 30,00.
        EXPECT_EQ(gridRow(), 1);
        chooseDonor("Adam");
        // Adam's only receipt now belongs to Zander, so there is nothing left to change for him.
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
            // Right and other years alternate, so each pass has to change the mark. The last
            // input, 1.1.75, is the one that OK stores, as 1975 and in spite of its mark.
            enter("editDatum", QString(typed) + "\n");
            const QString mark = markOf(&control("editDatum"));
            EXPECT_EQ(mark.contains("nur aktuelles Jahr"), otherYear) << typed;
            EXPECT_EQ(mark.isEmpty(), !otherYear) << typed;
        }
        enter("editFreistellungAm", "1.1.201\n");
        EXPECT_THAT(markOf(&control("editFreistellungAm")), HasText("kein gültiges Datum"));
        // An earlier year is fine in this field: 17.5.11 is read as 2011 and leaves no mark.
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
    // The two records point at each other. The receipt comes first because its ID is needed here,
    // and it names booking 77 before that is in the journal.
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
