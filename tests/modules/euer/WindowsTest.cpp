// The EÜR through its windows, and their agreement with the document and the printed form.

#include "EuerBooks.h"
#include "elster/XDBA_Einnahmenueberschussrechnung.h"
#include "forms/Navigator.h"
#include "modules/euer/U_EUER.h"
#include "modules/euer/U_EUERInfo.h"
#include "platform/GermanFormat.h"
#include "reports/centre/Catalogue.h"
#include "rules/BO_Verein.h"
#include "support/FilingClub.h"
#include "support/Pdf.h"
#include "support/ScriptedEric.h"
#include "support/Ui.h"

#include <QListWidget>

namespace {

using Amounts = std::vector<std::pair<QString, QString>>;

// Drives the windows as a user does, by clicks and keys on controls found by their object names.
// Whatever window or message an action brings up is registered with expectWindow or expectMessage
// before that action, which is why the expectations stand above the clicks and nest inside each
// other.
class EuerWindows : public EuerBooks {
protected:
    EuerWindows()
    {
        makeReadyToFile(*QIRVerein);
        QIRVerein->Stammdaten.ElsterZertifikatPfad = testCertificate();
        // Writes the changed master data to the database as well, so that the stored club and
        // QIRVerein agree.
        VereinBO::getInstance().updateVerein(*QIRVerein);
        // Takes the place of the report display: a click on a print button ends here, and the text
        // of the PDF lands in printed for the test to read.
        navigator.showReport = [this](int, const QString& caption, const QString& parentCaption) {
            const CatalogueEntry* entry = FindReportMenuItem(caption, parentCaption);
            // An entry without an isEnabled function counts as enabled. A failed ASSERT leaves
            // only this lambda, so printed would keep the text of the print before.
            ASSERT_TRUE(entry && (!entry->isEnabled || entry->isEnabled()));
            printed = pdfText(entry->make()->GetDruckReport(), caption);
        };
    }

    // Opens the EÜR and runs drive inside it. Each call opens the window anew, so a test changes
    // the books between two calls to see what the next opening shows.
    static void inWindow(const std::function<void()>& drive)
    {
        expectWindow("frmEUER", drive);
        TfrmEUER::DoIt();
    }

    static void showPage(int index) { control<QTabBar>("TabEuer").setCurrentIndex(index); }

    // Reads the fields by name whatever page is in front, so amounts of several pages can be
    // checked in one call.
    static void expectShown(const Amounts& amounts)
    {
        for (const auto& [kennzahl, text] : amounts)
            EXPECT_EQ(textOf("Edit" + kennzahl), text) << kennzahl;
    }

    // The separator belongs to the search text, so that a short number does not match a longer one
    // that starts with it. Without a match value(0) gives a null item and no account becomes
    // current, where first() would read past an empty list.
    static void pick(const QString& list, const QString& account)
    {
        auto& accounts = control<QListWidget>(list);
        accounts.setCurrentItem(accounts.findItems(account + " : ", Qt::MatchStartsWith).value(0));
    }

    QString printed;
};

TEST_F(EuerWindows, WindowDocumentAndPrintedFormAgree)
{
    bookYear();
    // Listed in the order of the document, because the comparison at the end depends on it. The
    // 50,00 typed on 6004301 stands in its own field but not in the total: 1.000 + 400 + 300 + 190
    // = 1.890, and 28.800 - 1.890 = 26.910.
    const Amounts expected{{"6000401", "20.000,00"}, {"6000501", "5.000,00"},  {"6000601", "3.800,00"},
                           {"6001201", "28.800,00"}, {"6001601", "1.000,00"},  {"6002101", "400,00"},
                           {"6004301", "50,00"},     {"6004901", "300,00"},    {"6005001", "190,00"},
                           {"6005301", "1.890,00"},  {"6005501", "28.800,00"}, {"6005601", "1.890,00"},
                           {"6006801", "26.910,00"}, {"6007002", "26.910,00"}, {"6007202", "26.910,00"}};
    inWindow([&] {
        screenshot("euer-801");
        EXPECT_FALSE(control("btnSend").isEnabled());
        press(Qt::Key_Tab, Qt::ControlModifier);
        click("btnAendern6004301");
        type("50");
        screenshot("euer-802");
        // Return stores the amount, and the focus must come back to the button of the same line,
        // so that work by keyboard goes on from there.
        type("\n");
        EXPECT_EQ(focusedName(), "btnAendern6004301");
        expectShown(expected);
        expectShown({{"6007341", "400,00"}, {"6007372", "400,00"}, {"6007361", "0,00"}, {"6000101", "0,00"}});

        click("btnDrucken");
        for (const auto& [kennzahl, text] : expected)
            EXPECT_THAT(printed, HasText(kennzahl + ' ' + text));
        // A line without an amount prints blank. The leading space matters: "400,00" also ends in
        // "0,00".
        EXPECT_THAT(printed, Not(HasText(" 0,00")));
        EXPECT_EQ(printed.count("143/113/10010"), 3);

        // The answer is No, yet the test loads a saved document further down: the preview writes
        // it whatever is answered here.
        expectMessage("Einnahmenüberschussrechnung speichern?", mrNo);
        click("btnSeitenansicht");
        // The saved document has no asset register, which must not make the annex blank.
        showPage(3);
        screenshot("euer-assets");
        click("btnDrucken");
        // From the one asset of bookYear: ten times 400,00 as cost, eight times at the beginning,
        // the depreciation itself and seven times at the end.
        EXPECT_THAT(printed, HasText("Bueroausstattung 4.000,00 3.200,00 400,00 2.800,00"));
        EXPECT_THAT(printed, HasText("Summe 400,00"));
    });

    const xml::Element saved = EinnahmenueberschussrechnungXDBA::loadEinnahmenueberschussrechnung().value();
    // The Vorsatz and the fields about the club come first and are skipped by number, so a further
    // club field in the document means a higher count here. The document must have at least that
    // many children, as subspan does not check.
    constexpr int VorsatzAndClubFields = 14;
    Amounts written, wanted;
    for (const xml::Element& field : std::span(saved.children).subspan(VorsatzAndClubFields))
        written.emplace_back(field.attribute("nr"), field.attribute("wert"));
    // The document writes amounts without the dots of the thousands, "20000,00" for "20.000,00".
    // Since the whole lists are compared, an extra field, a missing one or another order fails as
    // well.
    for (const auto& [kennzahl, text] : expected)
        wanted.emplace_back(kennzahl, QString(text).remove('.'));
    EXPECT_EQ(written, wanted);
}

TEST_F(EuerWindows, TheTestGoesOutWithTheTestMarkerAndSaysThatNothingWasFiled)
{
    ScriptedEric eric;
    inWindow([] {
        expectWindow("frmZertifkatPasswort", [] {
            type(TestPin);
            click("btnOK");
        });
        // A test is no filing: the EÜR says so as every filing window does.
        expectMessage(
            "Der Test war erfolgreich. Es war nur ein Test: das Finanzamt nimmt ihn nicht an, eingereicht ist "
            "nichts.\r\rWollen Sie die Elster Einnahmenüberschussrechnung speichern?",
            mrNo);
        click("BtnTest");
    });
    // Has to stop the test on failure, because the lines below read calls[0].
    ASSERT_EQ(eric.calls.size(), 1);
    EXPECT_EQ(eric.calls[0].marker(), "700000004");
    EXPECT_EQ(eric.calls[0].document.child("TransferHeader").child("DatenArt").text, "EUER");
}

TEST_F(EuerWindows, IncompleteMasterDataAskWhetherToCompleteThemAndOnlyAPreviewGoesOnWithout)
{
    ScriptedEric eric;
    QIRVerein->Stammdaten.ElsterSteuerNummer = "91441";
    // No lets the preview go on but ends the test transmission. Yes opens the settings and ends
    // both, without a document and without a question about saving.
    const struct {
        const char* action;
        int answer;
        bool opensSettings;
        bool isPrinted;
    } cases[] = {
        {"btnSeitenansicht", mrNo, false, true},
        {"btnSeitenansicht", mrYes, true, false},
        {"BtnTest", mrNo, false, false},
        {"BtnTest", mrYes, true, false},
    };
    for (const auto& [action, answer, opensSettings, isPrinted] : cases) {
        SCOPED_TRACE(testing::Message() << action << ' ' << answer);
        int settingsOpened = 0;
        // One ScriptedEric serves all four cases and its calls add up, so each case compares with
        // the count before it.
        const std::size_t before = eric.calls.size();
        inWindow([&] {
            expectWindow("frmMessage", [&] {
                EXPECT_EQ(textOf("lblMessage"),
                          "Steuernummer ist nicht korrekt!\n\n"
                          "Wollen Sie die Angaben jetzt in \"Einstellungen in Elster\" ergänzen?");
                screenshot("elster-stammdaten-frage");
                const QString caption = answer == mrYes ? "&Ja" : "&Nein";
                // The buttons are found by their captions, mnemonic included. The return inside
                // the loop leaves the driver after the click, so the failure below is reached only
                // if no button matched.
                for (QAbstractButton* button : currentWindow().findChildren<QAbstractButton*>()) {
                    if (button->text() == caption)
                        return QTest::mouseClick(button, Qt::LeftButton);
                }
                ADD_FAILURE() << "No button " << caption.toStdString();
            });
            if (opensSettings)
                expectWindow("frmElsterStammdaten", [&] { ++settingsOpened; });
            if (isPrinted)
                expectMessage("Einnahmenüberschussrechnung speichern?", mrNo);
            click(action);
        });
        EXPECT_EQ(settingsOpened, opensSettings ? 1 : 0);
        ASSERT_EQ(eric.calls.size(), before + (isPrinted ? 1 : 0));
        if (isPrinted) {
            // The preview's marker differs from the 700000004 that the test transmission carries.
            EXPECT_EQ(eric.calls.back().marker(), "000000000");
        }
    }
}

TEST_F(EuerWindows, AWheelStepScrollsThreeLinesOfTheForm)
{
    inWindow([] {
        // Made small enough that both scroll bars have room to move. The events must run before
        // anything is measured, or the positions and ranges would still be those of the old size.
        currentWindow().resize(600, 400);
        QApplication::processEvents();
        auto& area = control<QScrollArea>("scbEUER");
        const int linePitch = control("Edit6000201").y() - control("Edit6000101").y();
        // 120 is one notch of a wheel. The step up comes second because a bar at its top could not
        // move up; the first step has taken it three lines down. Shift turns the same wheel to the
        // horizontal bar.
        for (const auto& [delta, modifiers, bar] : {std::tuple{-120, Qt::NoModifier, area.verticalScrollBar()},
                                                    {120, Qt::NoModifier, area.verticalScrollBar()},
                                                    {-120, Qt::ShiftModifier, area.horizontalScrollBar()}}) {
            // With a smaller range the bar would stop at its end, and the distance measured below
            // would say nothing about the step.
            ASSERT_GE(bar->maximum(), 3 * linePitch);
            const int before = bar->value();
            QWheelEvent wheel({5, 100}, area.viewport()->mapToGlobal(QPoint(5, 100)), {}, {0, delta}, Qt::NoButton,
                              modifiers, Qt::NoScrollPhase, false);
            QApplication::sendEvent(area.viewport(), &wheel);
            EXPECT_EQ(std::abs(bar->value() - before), 3 * linePitch) << delta << " " << modifiers;
        }
        click("btnAbbrechen");
    });
}

TEST_F(EuerWindows, FieldsKeptByHandAreSavedDiscardedAndResetOneByOne)
{
    bookYear();
    inWindow([&] {
        showPage(2);
        // 6006202 stays open with its 100 unsaved while 6006401 is worked on, so that saving one
        // field can be told apart from the other.
        click("btnAendern6006202");
        type("100");
        click("btnAendern6006401");
        type("1234567890123");
        // More digits than an amount can have are refused, not stored as 0.
        expectMessage("höchstens 999.999.999.999,99");
        click("btnSpeichern6006401");
        EXPECT_EQ(EuerBO::getInstance().getEuerKonto("6006401", clubID)->Betrag, 0);
        // A refused entry stays in the field as typed, to be corrected, while the stored amount
        // remains 0.
        EXPECT_EQ(textOf("Edit6006401"), "1234567890123");
        // Nor is an exponent taken as its digits.
        control("Edit6006401").setFocus();
        press(Qt::Key_A, Qt::ControlModifier);
        type("1e3");
        expectMessage("\"1e3\" ist keine Zahl");
        click("btnSpeichern6006401");
        EXPECT_EQ(EuerBO::getInstance().getEuerKonto("6006401", clubID)->Betrag, 0);
        control("Edit6006401").setFocus();
        // Selects the refused text first, so that the new entry replaces it instead of being added
        // to it.
        press(Qt::Key_A, Qt::ControlModifier);
        type("20.5");
        click("btnSpeichern6006401");
        // "20.5" is taken as 20,50, and the result rises from 26.910,00 by just that. The 100,00
        // shows in its field but does not count, as it is not saved.
        expectShown({{"6006202", "100,00"}, {"6007202", "26.930,50"}});
        control("Edit6006202").setFocus();
        // Escape gives up only the field that has the focus; the amount saved on 6006401 stays.
        press(Qt::Key_Escape);
        expectShown({{"6006202", "0,00"}, {"6006401", "20,50"}});
        press(Qt::Key_Down);
        EXPECT_EQ(focusedName(), "btnAendern6006401");

        // No must leave the saved amount alone, so it is tried before Yes sets the field and the
        // result back.
        expectMessage("EÜR zurücksetzen?", mrNo);
        click("btnzuruecksetzen");
        expectShown({{"6006401", "20,50"}, {"6007202", "26.930,50"}});
        expectMessage("EÜR zurücksetzen?", mrYes);
        click("btnzuruecksetzen");
        expectShown({{"6006401", "0,00"}, {"6007202", "26.910,00"}});
    });
}

TEST_F(EuerWindows, ASmallBusinessLineThatWouldNotCountIsRefusedWithItsReason)
{
    // bookYear charges VAT: the club is no small business, and 800,00 typed there would count 0,00.
    bookYear();
    inWindow([&] {
        showPage(0);
        click("btnAendern6000101");
        type("800");
        expectMessage("kein Kleinunternehmer nach § 19 UStG");
        // The refusal stores nothing but leaves the 800,00 in the field. Only Escape brings back
        // the stored 0,00.
        click("btnSpeichern6000101");
        EXPECT_EQ(EuerBO::getInstance().getEuerKonto("6000101", clubID)->Betrag, 0);
        EXPECT_EQ(textOf("Edit6000101"), "800,00");
        press(Qt::Key_Escape);
        expectShown({{"6000101", "0,00"}, {"6001201", "28.800,00"}});
    });
}

TEST_F(EuerWindows, TheWindowSaysWhyASmallBusinessAmountTypedEarlierNoLongerCounts)
{
    book(500, 1'000);
    EUERKontoDTO typed = euer.getEuerKonto("6000101").value();
    typed.Betrag = 800;
    euer.updateEuerKonto(typed);
    // The typed 800,00 takes the place of the 1.000,00 booked, in the line, in its "davon" and in
    // the total.
    inWindow([] { expectShown({{"6000101", "800,00"}, {"6000201", "800,00"}, {"6001201", "800,00"}}); });

    // One booking with VAT is enough to end the small business. The total then goes by the
    // bookings again: 1.000,00 + 100,00 + 19,00 of VAT = 1.119,00, and the 800,00 typed counts for
    // nothing.
    book(500, 119, 910);
    expectMessage("Zeile 8 \"Betriebseinnahmen als Kleinunternehmer (§ 19 Abs. 1 UStG)\" bleibt 0,00");
    inWindow([] { expectShown({{"6000101", "0,00"}, {"6000401", "100,00"}, {"6001201", "1.119,00"}}); });
}

TEST_F(EuerWindows, ThePageFollowsTheFocus)
{
    inWindow([] {
        showPage(1);
        control("btnzuruecksetzen").setFocus();
        // Up from the reset button leads to a line that is not on the page in front. Its
        // visibleRegion would be empty if the page had not turned or the line were scrolled out of
        // sight.
        press(Qt::Key_Up);
        EXPECT_EQ(focusedName(), "btnAendern6003702");
        EXPECT_FALSE(control("Edit6003702").visibleRegion().isEmpty());
    });
}

TEST_F(EuerWindows, SharesOfDepreciationAddUpAsTheyAreShown)
{
    StammdatenDTO& masterData = QIRVerein->Stammdaten;
    for (const Sphere& sphere : Spheres) {
        masterData.*sphere.depreciationShare = 25;
        masterData.*sphere.inEuer = sphere.letter == 'W';
    }
    addAsset(130, 100.01);
    addAsset(925, 200.01);
    addAsset(101, 400.01);
    inWindow([] {
        // A quarter of each is 25,0025, 50,0025 and 100,0025. Added unrounded they make 175,0075,
        // which would show as 175,01 below three amounts that add up to 175,00; so each line is
        // rounded before the sum.
        expectShown({{"6001901", "25,00"}, {"6002101", "50,00"}, {"6002001", "100,00"}, {"6005301", "175,00"}});
    });
}

TEST_F(EuerWindows, DepreciationThatTheMasterDataDoNotShareIsNamedInTheWindowThePrintAndThePreview)
{
    // A new club's default: no sphere has a share, so the EÜR counts none of the 166,67.
    ScriptedEric eric;
    StammdatenDTO& masterData = QIRVerein->Stammdaten;
    for (const Sphere& sphere : Spheres)
        masterData.*sphere.depreciationShare = 0;
    addAsset(925, 166.67);
    const QString notice = "Die Abschreibung des Jahres von 166,67 € ist in den Stammdaten zu 0,00 % statt zu 100 %";
    inWindow([&] {
        expectShown({{"6002101", "0,00"}});
        EXPECT_THAT(textOf("lblAfaVerteilung"), HasText(notice));
        EXPECT_TRUE(control("lblAfaVerteilung").isVisible());
        screenshot("euer-unshared-depreciation");
        click("btnDrucken");
        EXPECT_THAT(printed, HasText("Hinweis\n" + notice));
        showPage(3);
        click("btnDrucken");
        EXPECT_THAT(printed, HasText("Hinweis\n" + notice));

        // The preview brings the notice first and the question about saving after it. The notice
        // does not stop it: one call reaches ERiC all the same.
        expectMessage(notice, mrOk);
        expectMessage("Einnahmenüberschussrechnung speichern?", mrNo);
        click("btnSeitenansicht");
    });
    EXPECT_EQ(eric.calls.size(), 1);

    // Shared in full, or no depreciation at all: nothing to say.
    for (const double share : {100.0, 0.0}) {
        // The first pass shares the asset in full, the second takes the share away and the asset
        // with it. The order matters, since the first pass needs the asset that the second
        // deletes.
        masterData.WProzent = share;
        if (share == 0)
            InventarBO::getInstance().deleteInventar(clubID);
        inWindow([] {
            EXPECT_FALSE(control("lblAfaVerteilung").isVisible());
            click("btnDrucken");
        });
        EXPECT_THAT(printed, Not(HasText("Hinweis")));
    }
}

TEST_F(EuerWindows, ALineThatTheClubLacksShowsZero)
{
    bookYear();
    // Without its line, the 1.000,00 on account 550 falls to the catch-all line, which then shows
    // 1.300,00 instead of 300,00. The click on the missing line's button must open no editor, so
    // no window is registered for it.
    database().execute("DELETE FROM EUER_KONTO WHERE KENNZAHL = '6001601'");
    inWindow([] {
        click("btnAendern6001601");
        expectShown({{"6001601", "0,00"}, {"6004901", "1.300,00"}});
    });
}

TEST_F(EuerWindows, TheLineEditorShowsSwitchesAtOnceAndStoresThemOnlyWhenAsked)
{
    book(550, -1000, 0, {0, 10, 30, 60});
    // Z holds 30 % of the 1.000,00, so the sum falls to 700,00 as soon as the space bar clears the
    // box, before anything is stored.
    const auto switchOffZ = [] {
        click("btnAendern");
        control("chbZZuordnung").setFocus();
        type(" ");
        EXPECT_EQ(textOf("editSumme"), "700,00");
    };
    inWindow([&] {
        expectWindow("frmEuerKonto", [&] {
            switchOffZ();
            screenshot("euer-line");
            // Discarding puts the switch back inside the open editor; the OK after it then stores
            // an unchanged line.
            click("btnVerwerfen");
            EXPECT_EQ(textOf("editSumme"), "1.000,00");
            click("btnOK");
        });
        click("btnAendern6001601");
        expectShown({{"6001601", "1.000,00"}});

        // Cancel has to come before OK: once OK has stored Z as switched off, the space bar would
        // switch it on again.
        for (const auto& [button, amount] : Amounts{{"btnAbbrechen", "1.000,00"}, {"btnOK", "700,00"}}) {
            expectWindow("frmEuerKonto", [&] {
                switchOffZ();
                click(button);
            });
            click("btnAendern6001601");
            expectShown({{"6001601", amount}});
        }
    });
}

TEST_F(EuerWindows, AReassignedExpenseCountsExactlyOnce)
{
    bookYear();
    // Opens the line's editor and from it the window of assignments, where move does its work,
    // then checks the sum in the editor and in the EÜR. The editor is left by Cancel, so a new sum
    // shows that the assignments are stored by their own window. The unchanged total of 1.890,00
    // shows that no account counts twice or drops out.
    const auto assign = [](const QString& kennzahl, const std::function<void()>& move, const QString& sum) {
        expectWindow("frmEuerKonto", [&] {
            expectWindow("frmEUERKontoZuordnung", move);
            click("btnZuordnungen");
            EXPECT_EQ(textOf("editSumme"), sum);
            click("btnAbbrechen");
        });
        click("btnAendern" + kennzahl);
        expectShown({{kennzahl, sum}, {"6005301", "1.890,00"}});
    };
    const auto add591 = [](const char* button) {
        return [=] {
            pick("listAndereKonten", "591");
            type(" ");
            screenshot("euer-accounts");
            click(button);
        };
    };
    inWindow([&] {
        assign("6001601", add591("btnAbbrechen"), "1.000,00");
        assign("6001601", add591("btnOK"), "1.300,00");
        // The input VAT counts that of every account, and takes none.
        EXPECT_EQ(currentWindow().findChild<QWidget*>("btnAendern6005001"), nullptr);
        assign(
            "6001601",
            [] {
                for (const char* account : {"550", "591"}) {
                    pick("listZugeordnetKonten", account);
                    click("sbtRemoveOne");
                }
                pick("listAndereKonten", "550");
                click("sbtAddOne");
                click("btnOK");
            },
            "1.000,00");
        expectShown({{"6004901", "300,00"}});
        // Moved onto another expense line, 550 leaves the one it stood on.
        assign(
            "6001701",
            [] {
                pick("listAndereKonten", "550");
                click("sbtAddOne");
                click("btnOK");
            },
            "1.000,00");
        expectShown({{"6001601", "0,00"}});
    });
}

TEST_F(EuerWindows, OpeningTheEuerSaysOnceWhereAnAccountOfOlderBooksStays)
{
    bookYear();
    euer.refresh();
    EXPECT_EQ(euer.takeChangesOnReading(), "");
    // As older books held them: 591 on a second expense line beside the catch-all one, and on the input VAT.
    euer.insertEuerKontoMap({"6001601", 591, clubID});
    euer.insertEuerKontoMap({"6005001", 550, clubID});
    {
        // A restore that fails after reading takes back what the reading changed, and so its word.
        sql::Transaction failed(database());
        // The transaction ends without a commit, so both the repair and its message are gone
        // again, and the opening below has the same work to do.
        euer.refresh();
    }
    EXPECT_EQ(euer.takeChangesOnReading(), "");

    expectMessage("Konto 591 bleibt auf Zeile 6001601 und steht nicht mehr auf Zeile 6004901.\r"
                  "Konto 550 steht nicht mehr auf Zeile 6005001");
    inWindow([] { expectShown({{"6001601", "1.300,00"}, {"6004901", "0,00"}, {"6005301", "1.890,00"}}); });
    // No message is registered for this second opening, so one that came up again would not be
    // answered.
    inWindow([] {});
}

TEST_F(EuerWindows, ASphereSwitchedOffInTheNoticeLeavesAClubWithVatOffTheSmallBusinessLine)
{
    book(500, 11'900, 910);
    book(200, 9'000, 0, {100, 0, 0, 0});
    book(591, -400, 0, {25, 0, 0, 75});
    EUERKontoDTO typed = euer.getEuerKonto("6004301").value();
    typed.Betrag = 50;
    euer.updateEuerKonto(typed);

    // OK without a change asks nothing, and the amounts below are those with sphere I: 11.900,00 +
    // 9.000,00 of receipts and the full 400,00 of expenses.
    expectWindow("frmEUERInfo", [] {
        screenshot("euer-notice");
        click("btnOK");
    });
    TfrmEUERInfo::DOIT();
    inWindow([] { expectShown({{"6000101", "0,00"}, {"6001201", "20.900,00"}, {"6005301", "400,00"}}); });

    expectWindow("frmEUERInfo", [] {
        control("chbIBereich").setFocus();
        type(" ");
        expectMessage("Vereinsbereiche der EÜR ändern?", mrYes);
        click("btnOK");
    });
    TfrmEUERInfo::DOIT();
    EXPECT_EQ(VereinBO::getInstance().getVerein(clubID)->Stammdaten.IsEuerIZugeordnet, 0);
    // 11.900,00 would be below the limit of § 19 UStG, but the club charges VAT.
    inWindow([] {
        expectShown({{"6000101", "0,00"},
                     {"6000201", "0,00"},
                     {"6000401", "10.000,00"},
                     {"6000501", "0,00"},
                     {"6000601", "1.900,00"},
                     {"6001201", "11.900,00"},
                     {"6005301", "300,00"},
                     {"6007202", "11.600,00"}});
    });
}

TEST_F(EuerWindows, AnEuerThatCountsNoSphereSaysWhyItIsEmptyAndWhereTheSpheresAreChosen)
{
    book(200, 9'000, 0, {100, 0, 0, 0});
    // Switched off in memory and then stored, so that the EÜR has no sphere to count although the
    // 9.000,00 is booked.
    for (const Sphere& sphere : Spheres)
        QIRVerein->Stammdaten.*sphere.inEuer = 0;
    VereinBO::getInstance().updateVerein(*QIRVerein);
    inWindow([] {
        screenshot("euer-no-sphere");
        EXPECT_TRUE(control("lblKeinBereich").isVisible());
        EXPECT_THAT(textOf("lblKeinBereich"), HasText("keinen Vereinsbereich"));
        EXPECT_THAT(textOf("lblKeinBereich"), HasText("\"Vereinsbereiche in der EÜR\" im Fenster \"EÜR Info\""));
        expectShown({{"6001201", "0,00"}});
    });
    // Once a sphere counts, the notice goes.
    expectWindow("frmEUERInfo", [] {
        control("chbIBereich").setFocus();
        type(" ");
        expectMessage("Vereinsbereiche der EÜR ändern?", mrYes);
        click("btnOK");
    });
    TfrmEUERInfo::DOIT();
    inWindow([] {
        EXPECT_FALSE(control("lblKeinBereich").isVisible());
        expectShown({{"6001201", "9.000,00"}});
    });
}

TEST_F(EuerWindows, TheNoticeAsksBeforeASwitchOfSpheresClearsWhatTheTreasurerEntered)
{
    book(591, -300);
    EUERKontoDTO typed = euer.getEuerKonto("6004301").value();
    typed.Betrag = 50;
    euer.updateEuerKonto(typed);
    // Gives 591 a line of its own by the treasurer's hand, so that there is an assignment to lose
    // besides the typed 50,00.
    euer.changeAssignments(euer.getEuerKonto("6004001").value(), {},
                           std::vector{EUERKontoMapDTO{"6004001", 591, clubID}});
    const auto expectEntered = [&](double amount, double on591) {
        EXPECT_EQ(euer.getEuerKonto("6004301")->Betrag, amount);
        EXPECT_EQ(euer.getEuerSumme("6004001"), on591);
    };
    expectEntered(50, 300);

    expectWindow("frmEUERInfo", [&] {
        control("chbIBereich").setFocus();
        type(" ");
        // One question names both the assignments and the typed amounts; each expectation checks a
        // different part of it.
        expectMessage("Zuordnungen von Konten", mrNo);
        click("btnOK");
        // No: the notice stays, with the treasurer's choice, and the books stay as they were.
        EXPECT_TRUE(currentWindow().objectName() == "frmEUERInfo" && currentWindow().isVisible());
        EXPECT_FALSE(control<QCheckBox>("chbIBereich").isChecked());
        // After No, neither the club in memory nor the one in the database may have changed; only
        // the box keeps the new choice, so a second OK asks again.
        EXPECT_EQ(QIRVerein->Stammdaten.IsEuerIZugeordnet, 1);
        EXPECT_EQ(VereinBO::getInstance().getVerein(clubID)->Stammdaten.IsEuerIZugeordnet, 1);
        expectEntered(50, 300);
        expectMessage("von Hand eingegebenen Beträge werden gelöscht:\r6004301: 50,00", mrYes);
        click("btnOK");
    });
    EXPECT_EQ(TfrmEUERInfo::DOIT(), mrOk);
    EXPECT_EQ(VereinBO::getInstance().getVerein(clubID)->Stammdaten.IsEuerIZugeordnet, 0);
    // Yes clears the typed amount and the assignment, so 6004001 no longer holds the 300,00 of
    // 591.
    expectEntered(0, 0);
}

} // namespace
