/*
 * Drives the account windows with keys and clicks and then compares the accounts and bookings that
 * result. A test prepares its rows, registers with expectWindow what is to happen in a window, and
 * only then calls that window's DoIt. Messages and inner windows are likewise expected just before
 * the key or click that brings them up, so the order of these lines matters. The fixture reads and
 * writes through the shared BuchungBO instance, always for the club clubID.
 */
#include "app/accounts/U_Finanzkonten.h"
#include "app/accounts/U_Kontenauswaehlen.h"
#include "app/accounts/U_Kontenplan.h"
#include "app/accounts/U_Kontenverwalten.h"
#include "app/accounts/U_KontoEroeffnen.h"
#include "app/booking/U_Kostenverteilen.h"
#include "platform/widgets/EntryField.h"
#include "rules/BO_Buchung.h"
#include "rules/ChartRules.h"
#include "rules/booking/Checks.h"
#include "support/ClubTest.h"
#include "support/Ui.h"

namespace {

using testing::Contains;

class AccountWindows : public ClubTest {
protected:
    // An unknown number gives a default KontoDTO instead of an error, so a comparison with it
    // fails on its values.
    KontoDTO konto(int nummer) { return chart.getKontoByNummer(clubID, nummer).value_or(KontoDTO{}); }

    /// Makes the number a free one of the template.
    void makeFree(int nummer)
    {
        // The old row goes first, so that the number does not end up with two rows; the new row
        // has its own ID.
        chart.deleteKontoByNummer(clubID, nummer);
        chart.insertKonto(
            {.ID = chart.getNextKontoID(clubID), .Nummer = nummer, .Bezeichnung = BezeichnungFrei, .VereinID = clubID});
    }

    // Inserts the booking directly, without the booking window. Voucher number and date are fixed,
    // as the tests only need the accounts to carry a booking.
    void book(int financial, int counter, double amount)
    {
        chart.insertBuchung({.ID = chart.getNextBuchungID(clubID),
                             .BelegNr = 1,
                             .Datum = QDate(2013, 2, 1),
                             .Betrag = amount,
                             .GKontoNr = counter,
                             .FKontoNr = financial,
                             .VereinID = clubID});
    }

    BuchungBO& chart = BuchungBO::getInstance();
};

TEST_F(AccountWindows, OnlyAnOpenedAccountIsBookedAndOnlyAnEmptyOneClosed)
{
    expectWindow("frmFinanzkonten", [] {
        screenshot("financial-accounts");
        // Declined first and accepted next: only the second question leads on to the window that
        // opens the account.
        expectMessage("Das Konto 100 ist bisher nicht eröffnet.", mrNo);
        type("\n\n");
        expectMessage("Wollen Sie das Konto 100 eröffnen ?", mrYes);
        expectWindow("frmKontoEroeffnen", [] {
            // The minus sign is typed after the amount and the comma is the decimal sign, so this
            // is stored as -1250.5.
            type("1250,5-");
            screenshot("open-account");
            type("\n\n");
        });
        type("\n");
    });
    int chosen = -1;
    EXPECT_EQ(TfrmFinanzkonten::DoIt(chosen), ModulCode::mcBuchhaltung);
    EXPECT_EQ(chosen, 100);
    const BuchungDTO opening = chart.getEroeffenungsbuchung(clubID, 100).value();
    EXPECT_EQ(opening.Betrag, -1250.5);
    EXPECT_EQ(opening.Datum, QDate(2013, 1, 1));

    expectWindow("frmFinanzkonten", [&] {
        // The balance is still -1250.5, so closing is refused. Once the account is opened with 0,
        // the same button closes it.
        expectMessage("Das Finanzkonto 100 muss einen Saldo von Null ausweisen!");
        click("btnSchliessen");
        openAccount(100, 0);
        click("btnSchliessen");
        EXPECT_EQ(gridColumn(2).first(), "nicht eröffnet");
    });
    EXPECT_EQ(TfrmFinanzkonten::DoIt(chosen), mrCancel);
    // A single booking is left: opening with 0 must not add a second opening entry, and closing
    // must not remove the one there is.
    EXPECT_EQ(chart.getBuchungList(clubID).size(), 1);
}

TEST_F(AccountWindows, OpeningAnAccountAgainShowsAndKeepsItsOpeningBalance)
{
    openAccount(110, 1250.5);
    BuchungDTO opening = chart.getEroeffenungsbuchung(clubID, 110).value();
    // A date other than the 1 January of a first opening shows whether the window takes up the
    // stored one.
    opening.Datum = QDate(2013, 3, 15);
    chart.updateBuchung(opening);

    expectWindow("frmKontoEroeffnen", [] {
        EXPECT_EQ(textOf("dbeBetrag"), "+1.250,50");
        EXPECT_EQ(textOf("dbeDatum"), "15.03.2013");
        screenshot("open-account-again");
        click("btnOK");
    });
    EXPECT_EQ(TfrmKontoEroeffnen::DoIt(110), mrOk);
    // Compares the whole booking, so that OK without a change may alter neither its ID nor its
    // date.
    EXPECT_EQ(chart.getEroeffenungsbuchung(clubID, 110), opening);

    expectWindow("frmKontoEroeffnen", [] {
        // More digits than an amount can have are refused with the limit, and never cut off or stored as 0.
        type("1234567890123\n");
        expectMessage("höchstens 999.999.999.999,99");
        click("btnOK");
        EXPECT_EQ(textOf("dbeBetrag"), "1234567890123");
        // Selects the refused text, so that the next amount replaces it and is not appended.
        press(Qt::Key_A, Qt::ControlModifier);
        type("80,25-\n\n");
    });
    EXPECT_EQ(TfrmKontoEroeffnen::DoIt(110), mrOk);
    // Only the amount may differ; the date of 15 March has to survive the correction.
    opening.Betrag = -80.25;
    EXPECT_EQ(chart.getEroeffenungsbuchung(clubID, 110), opening);
}

TEST_F(AccountWindows, ANewAccountTakesAFreeNumberOnlyWhenItIsSaved)
{
    makeFree(615);
    expectWindow("frmKontenplan", [&] {
        // A free number is a row of the chart, but the editor's list leaves it out.
        EXPECT_THAT(gridColumn(0), Not(Contains("615")));
        click("btnNeu");
        type("615\n");
        // The number was typed but discarded, so the row must still be called "frei".
        click("btnVerwerfen");
        EXPECT_EQ(konto(615).Bezeichnung, "frei");

        click("btnNeu");
        type("615\nVereinsbus\n\n911\n");
        screenshot("chart-editor");
        press(Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(textOf("editKontoNr"), "615");
    });
    TfrmKontenplan::DoIt();

    const KontoDTO made = konto(615);
    // The ID is taken from the stored row because it is not known beforehand. Of the values 911,
    // 7, 930 and 19 only 911 was typed; the others are filled in without input.
    EXPECT_EQ(made, (KontoDTO{made.ID, 615, "Vereinsbus", "", 0, 0, 0, 0, 911, 7, 930, 19, {6}, 1, 1, clubID}));
    // Saving also has to assign the account to its EÜR line, which no field of the test mentions.
    EXPECT_THAT(DBXDAOFacotry->getEuerKontoDAO().getEuerKontoMapListe(615, clubID),
                ElementsAre(EUERKontoMapDTO{"6004901", 615, clubID}));
}

TEST_F(AccountWindows, TheChartEditorRefusesWhatCannotBeBooked)
{
    makeFree(615);
    expectWindow("frmKontenplan", [&] {
        click("btnNeu");
        // A text that is no number stays as typed, with its own reason, and saving names that reason.
        for (const QString typed : {"12.5", "-"}) {
            enter("editKontoNr", typed + '\t');
            EXPECT_EQ(std::pair(textOf("editKontoNr"), markOf(&control("editKontoNr"))),
                      std::pair(typed, QString("Die Eingabe \"%1\" ist keine ganze Zahl.").arg(typed)));
            expectMessage("keine ganze Zahl");
            click("btnSpeichern");
            EXPECT_EQ(focusedName(), "editKontoNr");
        }
        // Both steps run in the same open editor. 899 fails on its number, while 615 passes that
        // check and is stopped by the empty name.
        const std::tuple<QString, QString, QString> steps[] = {
            {"editKontoNr", "899", "nur Nummern kleiner als 899"},
            {"editKontoNr", "615", "Die Kontobezeichung darf nicht leer sein!"},
        };
        for (const auto& [field, typed, message] : steps) {
            enter(field, typed + '\n');
            expectMessage(message);
            click("btnSpeichern");
        }
        // The refusal of the empty name leaves the focus in that field, so the name can be typed
        // straight away.
        type("Bus");
        // 929 stands in the chart, but carries no booking.
        enter("editUSteuerNr", "929\n");
        EXPECT_TRUE(isMarkedAsError(&control("editUSteuerNr")));
        expectMessage("\"929\" ist kein gültiges USt Konto!");
        click("btnOK");
        // The refused field keeps the focus, and 0 takes the place of 929 before the next field is
        // tried.
        type("0");
        enter("editVStNr", "929\n");
        EXPECT_TRUE(isMarkedAsError(&control("editVStNr")));
        expectMessage("\"929\" ist kein gültiges VSt Konto!");
        click("btnOK");
        type("930\n");
        // One rate below and one above the range of 0 to 100; after each refusal the focus must be
        // back in the rate.
        for (const char* rate : {"-19", "119"}) {
            enter("editVstPozent", QString(rate) + '\n');
            expectMessage(QString("Der Steuersatz %1 % liegt nicht zwischen 0 und 100 %!").arg(rate));
            click("btnOK");
            EXPECT_EQ(focusedName(), "editVstPozent");
        }
        // A decimal point is accepted here as well, and the field shows the rate with a comma and
        // two places.
        type("7.5\n");
        EXPECT_EQ(textOf("editVstPozent"), "7,50");

        // 210 is taken. With No the field returns to 615; with Yes the editor turns to the
        // existing account 210, which is then renamed and returned by DoIt, while 615 stays free.
        expectMessage("Das Konto existiert bereits!", mrNo);
        enter("editKontoNr", "210\n");
        EXPECT_EQ(textOf("editKontoNr"), "615");
        expectMessage("Das Konto existiert bereits!", mrYes);
        type("210\n");
        enter("editKontobez", "Spenden");
        click("btnOK");
    });
    int nummer = -1;
    EXPECT_EQ(TfrmKontenplan::DoIt(Dataset::State::Browse, nummer), mrOk);
    EXPECT_EQ(nummer, 210);
    EXPECT_EQ(konto(210).Bezeichnung, "Spenden");
    EXPECT_EQ(konto(615).Bezeichnung, "frei");
}

TEST_F(AccountWindows, AnAccountWithBookingsIsNeverAFreeNumber)
{
    openAccount(110);
    book(110, 610, -80);
    // Kept from before the attempt, so that the whole row can be compared afterwards and not just
    // its name.
    const KontoDTO booked = konto(610);
    expectWindow("frmKontenplan", [] {
        selectRow(0, "610");
        click("btnAendern");
        enter("editKontobez", "frei");
        expectMessage("Auf dem Konto 610 wurde gebucht. Es kann nicht \"frei\" heißen");
        click("btnSpeichern");
        click("btnVerwerfen");
    });
    TfrmKontenplan::DoIt();
    EXPECT_EQ(konto(610), booked);

    // A row that an earlier version let be renamed so keeps its account, its EÜR line and its shares.
    KontoDTO renamed = booked;
    renamed.Bezeichnung = BezeichnungFrei;
    chart.updateKonto(renamed);
    // Collects the remedies that the check offers for a booking on this counter account. The list
    // stays empty as long as the account counts as existing, and holds CreateCounterAccount once
    // its number is free.
    const auto remedies = [](const KontoDTO& counter) {
        std::vector<Finding::Remedy> offered;
        for (const Finding& finding : checkCounterAccount({.GKontoNr = counter.Nummer}, counter, false))
            offered.push_back(finding.remedy);
        return offered;
    };
    EXPECT_THAT(remedies(renamed), IsEmpty());
    // All three windows must go on listing 610, because its booking outweighs the name "frei".
    for (const char* window : {"frmKontenplan", "frmKontenauswaehlen", "frmKostenverteilen"}) {
        SCOPED_TRACE(window);
        expectWindow(window, [] { EXPECT_THAT(gridColumn(0), Contains("610")); });
    }
    TfrmKontenplan::DoIt();
    int chosen = -1;
    TfrmKontenauswaehlen::DoIt(AccountKind::Nominal, chosen);
    TfrmKostenverteilen::DoIt();
    expectWindow("frmKontenplan", [] {
        click("btnNeu");
        expectMessage("Das Konto existiert bereits!", mrNo);
        type("610\n");
    });
    TfrmKontenplan::DoIt();
    // The booking still holds the number, so creating an account there must throw and leave both
    // the row and its EÜR line as they were.
    EXPECT_THROW(
        createAccount({.ID = chart.getNextKontoID(clubID), .Nummer = 610, .Bezeichnung = "Strom", .VereinID = clubID}),
        Error);
    EXPECT_EQ(konto(610), renamed);
    EXPECT_THAT(DBXDAOFacotry->getEuerKontoDAO().getEuerKontoMapListe(610, clubID),
                ElementsAre(EUERKontoMapDTO{"6003301", 610, clubID}));

    // Without bookings the row is a free number again, and a new account takes its place.
    chart.deleteBuchung(clubID);
    EXPECT_THAT(remedies(renamed), ElementsAre(Finding::CreateCounterAccount));
    createAccount({.ID = chart.getNextKontoID(clubID), .Nummer = 610, .Bezeichnung = "Strom", .VereinID = clubID});
    EXPECT_EQ(konto(610).Bezeichnung, "Strom");
}

TEST_F(AccountWindows, NoAccountIsRenamedFreeWhereverABookingCarriesIt)
{
    openAccount(110);
    struct Case {
        const char* what;
        int nummer;
        BuchungDTO booking;
    };
    // Each case carries its account in another part of the booking: as financial account, as
    // counter account of an information booking, and as tax account. 936 stands only in SKontoNR,
    // so a search through the other two would miss it.
    const Case cases[] = {
        {"financial account", 110, {.Betrag = 25, .GKontoNr = 200, .FKontoNr = 110}},
        {"counter account of an information booking",
         210,
         {.Betrag = 25, .GKontoNr = 210, .FKontoNr = 110, .IsInfo = 1}},
        {"tax account", 936, {.Betrag = -107, .GKontoNr = 620, .FKontoNr = 110, .SKontoNR = 936, .SProzent = 7}},
    };
    for (const auto& [what, nummer, booking] : cases) {
        SCOPED_TRACE(what);
        // Removes the booking of the previous case, so that only the place under test carries the
        // account.
        chart.deleteBuchung(clubID);
        BuchungDTO carried = booking;
        carried.ID = chart.getNextBuchungID(clubID);
        carried.VereinID = clubID;
        chart.insertBuchung(carried);
        const KontoDTO before = konto(nummer);
        // A tax account is no account of the user's: the editor refuses it first for its number.
        expectWindow("frmKontenplan", [nummer] {
            selectRow(0, QString::number(nummer));
            click("btnAendern");
            enter("editKontobez", "frei");
            // The numbers 110 and 210 lie below the tax accounts and are refused for their
            // bookings; 936 is refused for its number.
            expectMessage(nummer < Accounts::Tax.first ? "wurde gebucht. Es kann nicht \"frei\" heißen"
                                                       : "Kontonummer ist ungültig");
            click("btnSpeichern");
            click("btnVerwerfen");
        });
        TfrmKontenplan::DoIt();
        EXPECT_EQ(konto(nummer), before);

        // Named so by an earlier version, it stays in the lists and checks as long as the booking carries it.
        KontoDTO renamed = before;
        renamed.Bezeichnung = BezeichnungFrei;
        chart.updateKonto(renamed);
        EXPECT_FALSE(chart.isFreeNumber(renamed));
        expectWindow("frmKontenplan", [nummer] { EXPECT_THAT(gridColumn(0), Contains(QString::number(nummer))); });
        TfrmKontenplan::DoIt();
        // Gives the account its name back, so that the next case starts from an unchanged chart.
        chart.updateKonto(before);
    }
}

TEST_F(AccountWindows, AFinancialAccountWithBookingsIsNotAskedToBeOpenedAsIfNeverBooked)
{
    openAccount(120);
    // The rest makes sense only with a closed account, so the test stops here if closing fails.
    ASSERT_TRUE(closeFinancialAccount(clubID, 120));
    ASSERT_EQ(konto(120).Status, StatusNichtEroeffnet);
    // Saving the closed account asks nothing: it was booked, if only its opening.
    expectWindow("frmKontenplan", [] {
        selectRow(0, "120");
        click("btnAendern");
        enter("editKontobez", "Sparbuch alt");
        click("btnOK");
    });
    TfrmKontenplan::DoIt();
    EXPECT_EQ(konto(120).Bezeichnung, "Sparbuch alt");
}

TEST_F(AccountWindows, TheSharedExpensesFrom600GetTheirSharesWhereTheOthersDo)
{
    for (const int nummer : {600, 609}) {
        SCOPED_TRACE(nummer);
        makeFree(nummer);
        createAccount(
            {.ID = chart.getNextKontoID(clubID), .Nummer = nummer, .Bezeichnung = "Miete", .VereinID = clubID});
        expectWindow("frmKostenverteilen", [nummer] {
            // Holds in the second round too, as account 600 from the first round is still in the
            // chart and comes before 609.
            EXPECT_EQ(gridColumn(0).first(), "600");
            selectRow(0, QString::number(nummer));
            click("btnAendern");
            // The shares are typed in the order IAnteil, VAnteil, ZAnteil, WAnteil and add up to
            // 100: 40 + 10 + 0 + 50.
            type("40\n10\n0\n50\n");
            click("btnSpeichern");
            click("btnOK");
        });
        TfrmKostenverteilen::DoIt();
        const KontoDTO shared = konto(nummer);
        EXPECT_EQ(std::tuple(shared.IAnteil, shared.VAnteil, shared.ZAnteil, shared.WAnteil),
                  std::tuple(40, 10, 0, 50));
    }
}

TEST_F(AccountWindows, TheOwnChartIsMarkedByHandAndByUse)
{
    openAccount(110);
    QString report;
    // Takes the place of the report display and keeps only the caption, by which the test
    // recognises the report.
    navigator.showReport = [&](int, const QString& caption, const QString&) { report = caption; };
    expectWindow("frmKontenplan", [] {
        selectRow(0, "210");
        click("chbEigenekontenplan");
        click("btnEigenerKontenplan");
    });
    TfrmKontenplan::DoIt();
    EXPECT_EQ(report, "Eigener Kontenplan");
    // 100 is neither opened nor ticked and stays 0, 110 is marked because it was opened, and 210
    // because its box was clicked. The outer parentheses keep the macro from splitting the array
    // at its commas.
    EXPECT_THAT((std::array{konto(100).SollDrucken, konto(110).SollDrucken, konto(210).SollDrucken}),
                ElementsAre(0, 1, 1));
}

TEST_F(AccountWindows, ThePickerListsItsKindAndCreatesTheTypedAccount)
{
    // Each entry names the kind, an account that its list must contain and one that it must leave
    // out.
    const std::tuple<AccountKind, QString, QString> kinds[] = {{AccountKind::Vat, "930", "929"},
                                                               {AccountKind::InputVat, "910", "929"},
                                                               {AccountKind::Counter, "100", "999"},
                                                               {AccountKind::Nominal, "990", "100"}};
    for (const auto& [kind, listed, unlisted] : kinds) {
        expectWindow("frmKontenauswaehlen",
                     [&] { EXPECT_THAT(gridColumn(0), testing::AllOf(Contains(listed), Not(Contains(unlisted)))); });
        // Starts at a real account number, so that the -1 shows that closing the picker without a
        // choice resets the caller's value.
        int nummer = 200;
        EXPECT_EQ(TfrmKontenauswaehlen::DoIt(kind, nummer), mrCancel);
        EXPECT_EQ(nummer, -1);
    }

    makeFree(151);
    expectWindow("frmKontenauswaehlen", [] {
        screenshot("account-picker");
        // Only the name is typed in the editor: the number 151 comes along from the picker. The
        // editor is expected here because the click on btnKontenplan opens it.
        expectWindow("frmKontenplan", [] {
            type("Sparbuch");
            expectMessage("Auf dem Finanzkonto \"151\" wurde bisher nicht gebucht.", mrNo);
            click("btnOK");
        });
        click("btnKontenplan");
        // The picker asks about opening once more, after the editor already has. Declining both
        // times leaves the account unopened, yet it is still returned as the choice.
        expectMessage("Wollen Sie nun es eröffnen ?", mrNo);
        click("btnOK");
    });
    int nummer = 151;
    EXPECT_EQ(TfrmKontenauswaehlen::DoIt(AccountKind::Counter, nummer), mrOk);
    EXPECT_EQ(nummer, 151);
    EXPECT_EQ(konto(151).Status, "nicht eröffnet");
}

TEST_F(AccountWindows, TheChartMenuReturnsTheChoice)
{
    // Pairs each button with the number it has to return. Since chosen starts at -1, the 0 for
    // btnAbbrechen must have been set by the window.
    for (const auto& [name, plan] : {std::pair{"btnOK", 105},
                                     {"btnInventarkontenplan", 109},
                                     {"btnKostenstellenplan", 115},
                                     {"btnAbbrechen", 0}}) {
        expectWindow("frmKontenverwalten", [name = name] {
            screenshot("chart-menu");
            click(name);
        });
        int chosen = -1;
        TfrmKontenverwalten::DoIt(chosen);
        EXPECT_EQ(chosen, plan);
    }
}

} // namespace
