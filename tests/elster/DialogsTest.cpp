// The ELSTER windows and each way in which preview, test and send can end.

#include "base/ProgramPaths.h"
#include "elster/BO_Elster.h"
#include "elster/XDBA_Sondervorauszahlung.h"
#include "elster/bindings/XDB_USTVoranmeldung.h"
#include "elster/dialogs/U_Elster.h"
#include "elster/dialogs/U_ElsterDauerfristverlaengerung.h"
#include "elster/dialogs/U_ElsterSondervorauszahlung.h"
#include "elster/dialogs/U_ElsterStammdaten.h"
#include "elster/dialogs/U_ElsterUStVoranmeldung.h"
#include "forms/Navigator.h"
#include "platform/widgets/EntryField.h"
#include "platform/widgets/Shell.h"
#include "rules/BO_Verein.h"
#include "support/ClubTest.h"
#include "support/FilingClub.h"
#include "support/ScriptedEric.h"
#include "support/Ui.h"
#include "support/VatBookings.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

const QString SendFailure = "Während Elster Senden ist einen Fehler aufgetritten!";
const QString TestFailure = "Während Elster Testen ist einen Fehler aufgetritten!";
// The two line ends at the close separate this text from the question about saving that the dialog
// puts right behind it.
const QString TestSucceeded =
    "Der Test war erfolgreich. Es war nur ein Test: das Finanzamt nimmt ihn nicht an, eingereicht ist nichts.\r\r";

// Starts from a club that is complete enough to file, with a certificate and a Hersteller-ID, so
// that a test has to spoil only what it wants refused. The helpers register the handler for a
// window first and then open it, because the dialog runs inside DoIt and the handler has to be
// waiting by then.
class ElsterDialogs : public ClubTest {
protected:
    ElsterDialogs()
    {
        makeReadyToFile(*QIRVerein);
        QIRVerein->Stammdaten.ElsterZertifikatPfad = testCertificate();
        // makeReadyToFile and the certificate path change only the club in memory; without this
        // update stored() would still return the club as it was before.
        VereinBO::getInstance().updateVerein(*QIRVerein);
        gSettings.herstellerID = "12345";
    }

    // Reads the club through VereinBO and not from QIRVerein, so a test can tell what was stored
    // from what is only in memory. If the club is missing, value() throws and the test fails.
    VereinDTO stored() const { return VereinBO::getInstance().getVerein(clubID).value(); }

    // Must be called before the click that asks for the PIN, and once for each time the window
    // appears.
    static void expectPin()
    {
        expectWindow("frmZertifkatPasswort", [] {
            type(TestPin);
            click("btnOK");
        });
    }

    static void inVatDialog(const std::function<void()>& drive)
    {
        expectWindow("frmElsterUStVoranmeldung", drive);
        TfrmElsterUStVoranmeldung::DoIt();
    }

    static void inPrepaymentDialog(const std::function<void()>& drive)
    {
        expectWindow("frmElsterSondervorauszahlung", drive);
        TfrmElsterSondervorauszahlung::DoIt();
    }

    static void inExtensionDialog(const std::function<void()>& drive)
    {
        expectWindow("frmElsterDauerfristverlaengerung", drive);
        TfrmElsterDauerfristverlaengerung::DoIt();
    }
};

TEST_F(ElsterDialogs, TheMenuReturnsTheChosenWindow)
{
    int notices = 0;
    navigator.showEuerNotice = [&] { ++notices; };
    const std::pair<const char*, int> entries[] = {{"btnOK", 126},
                                                   {"btnEUER", 127},
                                                   {"btnSondervorauszahlung", 128},
                                                   {"btnDauerfristverlaengerung", 129},
                                                   {"QIRButton1", 130},
                                                   {"btnAbbrechen", mrCancel}};
    for (const auto& [name, code] : entries) {
        expectWindow("frmElster", [pressed = name] {
            screenshot("elster_menu");
            click(pressed);
        });
        EXPECT_EQ(TfrmElster::DoIt(), code);
    }
    // All six buttons were pressed, yet the notice may come only once.
    EXPECT_EQ(notices, 1);
}

TEST_F(ElsterDialogs, OnlyATestCarriesTheTestMarkerAndSaysThatNothingWasFiled)
{
    const ScriptedEric eric;
    // What the dialog says before it offers to keep the PDF: a test must never read as filed.
    const auto previewTestAndSend = [](const char* test, const char* send, const QString& keep,
                                       const QString& sent = {}) {
        return [=] {
            screenshot("elster_" + currentWindow().objectName());
            // The preview shows the bare question, the test puts its own notice before it, and
            // sending puts the text in sent before it. The prepayment and extension dialogs leave
            // sent empty, so there the question stands alone after sending too.
            const std::pair<const char*, QString> actions[] = {
                {"btnSeitenansicht", keep}, {test, TestSucceeded + keep}, {send, sent + keep}};
            for (const auto& [action, notice] : actions) {
                // This compares pointers, not texts. It works because action was copied from test
                // and send themselves; a literal with the same spelling would not be sure to
                // match.
                if (action == test || action == send)
                    expectPin();
                // Left open, the question is closed unanswered: nothing is kept.
                expectWindow("frmMessage",
                             [&] { EXPECT_EQ(textOf("lblMessage"), QString(notice).replace('\r', '\n')); });
                click(action);
                // The panel must be hidden again after each action, whichever way it ended.
                EXPECT_FALSE(control("panWarten").isVisible());
            }
        };
    };
    inVatDialog(previewTestAndSend("btnTest", "btnSenden", "Wollen Sie die Elster Umsatzsteuervoranmeldung speichern?",
                                   "Umsatzsteuervoranmeldung wurde erfolgreich gesendet. \r\r"));
    inPrepaymentDialog(
        previewTestAndSend("BtnTest", "btnSend", "Wollen Sie die Elster Sondervorauszahlung speichern?"));
    inExtensionDialog(
        previewTestAndSend("BtnTest", "btnSend", "Wollen Sie die Elster Dauerfristverläungerung speichern?"));

    QStringList calls;
    for (const ScriptedEric::Call& call : eric.calls)
        calls << QString("%1 %2 %3").arg(call.flags).arg(call.marker(), call.pin.value_or("-"));
    // Each entry reads flags, marker, PIN. The preview goes out with flags 34 and no PIN; test and
    // send share flags 50 and the PIN and differ in the marker alone, which is therefore all that
    // keeps a test from being a real filing.
    const QStringList each{"34 000000000 -", "50 700000004 " + TestPin, "50 000000000 " + TestPin};
    // Three dialogs with three actions each make nine calls, in exactly this order.
    EXPECT_EQ(calls, each + each + each);
}

TEST_F(ElsterDialogs, SendsTheChosenPeriodAndKeepsThePdf)
{
    const ScriptedEric eric;
    bookMarch();
    const QString pdf = folder.path("Meldung.pdf");
    // The file has to exist beforehand, or the question about overwriting would not come.
    replaceFile(pdf, QByteArray("earlier"));

    expectWindow("frmElsterUStVoranmeldung", [&] {
        EXPECT_EQ(textOf("listZeit"), "3. Quartal");
        click("rbtMonatlich");
        // Switching to months refills the list and starts at January, not at a month of the
        // quarter shown before, so March has to be chosen explicitly.
        EXPECT_EQ(textOf("listZeit"), "01 Januar");
        choose("listZeit", "03 März");
        // The first round answers No and the second Yes. The check at the top of the second round
        // proves that No left the old file alone. Both rounds send, because the question about the
        // file comes only after the transmission.
        for (const int overwrite : {mrNo, mrYes}) {
            EXPECT_EQ(readFile(pdf), "earlier");
            expectPin();
            expectMessage("wurde erfolgreich gesendet", mrYes);
            // The name is given without its ending; the next message already speaks of
            // Meldung.pdf, so the ending is added before the check for an existing file.
            expectFileDialog(folder.path("Meldung"));
            expectMessage("Meldung.pdf\" existiert bereits", overwrite);
            click("btnSenden");
        }
    });
    TfrmElsterUStVoranmeldung::DoIt(ZeitType::Quarter, 3, true);

    const xml::Element& sent = *findReturn(eric.calls.at(0).document, VatFiling::Voranmeldung);
    EXPECT_EQ(sent.child("Zeitraum").text, "03");
    EXPECT_EQ(sent.child("Kz10").text, "1");
    EXPECT_EQ(sent.child("Kz83").text, "159.00");
    EXPECT_EQ(readFile(pdf), ScriptedEric::Pdf);
    // Two rounds were sent but only one document was opened: after No there is nothing to open.
    EXPECT_THAT(openedUrls(), ElementsAre(HasText("Meldung.pdf")));
}

TEST_F(ElsterDialogs, TheYearCanBePreviewedAndPrintedButNotSent)
{
    const ScriptedEric eric;
    std::optional<Zeitraum> printed;
    // Keeps a copy of the handler and puts it back when the test ends, even if an ASSERT leaves
    // early. It has to be set up before the handler is replaced on the next line.
    const QScopeGuard restore([shown = navigator.showVatReturn] { navigator.showVatReturn = shown; });
    navigator.showVatReturn = [&](const Zeitraum& period, bool) { printed = period; };
    expectWindow("frmElsterUStVoranmeldung", [&] {
        EXPECT_EQ(textOf("listZeit"), "ganzes Jahr");
        // No PIN window is expected here: the refusal for a whole year comes before the PIN is
        // asked for.
        for (const char* action : {"btnTest", "btnSenden"}) {
            expectMessage("Für das ganze Jahr gibt es keine Umsatzsteuervoranmeldung");
            click(action);
        }
        expectMessage("speichern?", mrNo);
        click("btnSeitenansicht");
        click("btnDrucken");
        click("btnAbbrechen");
    });
    TfrmElsterUStVoranmeldung::DoIt(ZeitType::Year, 1, false);

    // Only the preview may have reached the library. This is an ASSERT because the following lines
    // take the first call by its index.
    ASSERT_EQ(eric.calls.size(), 1);
    EXPECT_EQ(eric.calls.at(0).marker(), "000000000");
    EXPECT_EQ(findReturn(eric.calls.at(0).document, VatFiling::Voranmeldung)->child("Zeitraum").text, "00");
    EXPECT_EQ(printed, ComputeZeitraum(2013, ZeitType::Year));
}

TEST_F(ElsterDialogs, TheCopyOfThePdfSaysWhatBecameOfIt)
{
    QStringList offered;
    // Returning false plays a desktop without a program for the file, while offered records what
    // was to be opened.
    setDesktopOpener([&](const QUrl& url) {
        offered << url.toLocalFile();
        return false;
    });
    const QString saved = folder.path("Antrag");
    // The first target cannot be written, since /proc takes no new files, and must end in an error
    // that names the full path. The second is saved but finds no program, which is only
    // information and not an error.
    const struct {
        QString target;
        QString title;
        QString message;
    } cases[] = {
        {"/proc/Antrag", "Fehler", "/proc/Antrag.pdf"},
        {saved, "Informationen", "Die Datei wurde unter " + saved + ".pdf gespeichert.\nEs wurde kein Programm"},
    };
    for (const auto& [target, title, message] : cases) {
        inExtensionDialog([&] {
            expectMessage("speichern?", mrYes);
            expectFileDialog(target);
            expectWindow("frmMessage", [&] {
                EXPECT_EQ(currentWindow().windowTitle(), title);
                EXPECT_THAT(textOf("lblMessage"), HasText(message));
                type("\n");
            });
            click("btnSeitenansicht");
        });
    }
    // The failed copy must not be offered for opening, so only the second path is here.
    EXPECT_EQ(offered, QStringList{saved + ".pdf"});
    EXPECT_EQ(readFile(saved + ".pdf"), readFile(ElsterBO::printFile()));
}

TEST_F(ElsterDialogs, WithOurLibraryTestAndSendFailEachUnderItsNameAndWithTheLibrarysReason)
{
    // No ScriptedEric is set up in this test, so the calls reach the library that the fixture
    // provides. Its reason must follow the heading of the action: a failed test must not be
    // reported as a failed sending, nor the other way round.
    const auto testAndSend = [](const char* test, const char* send) {
        return [=] {
            for (const auto& [action, failure] : {std::pair(test, TestFailure), {send, SendFailure}}) {
                expectPin();
                expectMessage(failure + "\r\rNicht übermittelt");
                click(action);
            }
        };
    };
    inVatDialog(testAndSend("btnTest", "btnSenden"));
    inPrepaymentDialog(testAndSend("BtnTest", "btnSend"));
    inExtensionDialog(testAndSend("BtnTest", "btnSend"));
}

TEST_F(ElsterDialogs, ARefusalWithoutAWordNamesItsCode)
{
    ScriptedEric eric;
    // The refusal is bound to one library function by its member pointer. As it brings no text of
    // its own, the message falls back to the code.
    eric.refuse(&ElsterQO::BearbeiteVorgang);
    inExtensionDialog([] {
        expectPin();
        expectWindow("frmMessage", [] {
            screenshot("elster-test-refused");
            EXPECT_THAT(textOf("lblMessage"), HasText(TestFailure + "\n\nFehlercode 4711"));
            type("\n");
        });
        click("BtnTest");
    });
}

TEST_F(ElsterDialogs, NothingIsSentAfterARefusal)
{
    ScriptedEric eric;
    inExtensionDialog([&] {
        // The PIN window stays open after a wrong PIN and after a file that is no certificate, so
        // that both can be corrected; the handler leaves it by cancelling. The messages are
        // registered before the key or click that brings them up.
        expectWindow("frmZertifkatPasswort", [&] {
            screenshot("elster_certificate");
            expectMessage("Pin ist nicht richtig.");
            type("0000");
            click("btnOK");
            expectFileDialog(sourcePath("README.md"));
            click("BtnZertifikat");
            expectMessage("README.md ist keinen gültigen Zertifikat Pfad");
            click("btnOK");
            click("btnAbbrechen");
        });
        click("btnSend");
        // The README was chosen but refused, so the path in memory must still be the former one.
        EXPECT_EQ(QIRVerein->Stammdaten.ElsterZertifikatPfad, testCertificate());

        eric.refuse(&ElsterQO::CreateTH);
        expectPin();
        expectMessage(SendFailure);
        click("btnSend");

        // From here on no PIN is expected: a missing Hersteller-ID stops the sending before that.
        gSettings.herstellerID.clear();
        expectMessage("fehlt die Hersteller-ID");
        click("btnSend");

        // The Hersteller-ID is still empty, yet the question about the sender is what appears, so
        // that check comes first. Answering Yes leads to the master data window, and closing it
        // unchanged does not resume the test.
        QIRVerein->Vorsetzende.Name.clear();
        expectMessage("Angabe des Absenders ist leer !", mrYes);
        expectWindow("frmElsterStammdaten", [] {});
        click("BtnTest");
    });
    EXPECT_THAT(eric.calls, IsEmpty());
}

TEST_F(ElsterDialogs, WithIncompleteMasterDataOnlyAPreviewGoesOnWhenTheyAreNotCompleted)
{
    const ScriptedEric eric;
    QIRVerein->Vorsetzende.Name.clear();
    const QString question = "Angabe des Absenders ist leer !\r\r"
                             "Wollen Sie die Angaben jetzt in \"Einstellungen in Elster\" ergänzen?";
    // The same refusal has two outcomes. After No the preview still runs and offers its PDF, while
    // test and send stop without asking for a PIN. The sender's name stays empty throughout, so
    // both dialogs meet the same state.
    const auto notCompleted = [&] {
        expectMessage(question, mrNo);
        expectMessage("speichern?", mrNo);
        click("btnSeitenansicht");
        for (const char* action : {"BtnTest", "btnSend"}) {
            expectMessage(question, mrNo);
            click(action);
        }
    };
    inPrepaymentDialog(notCompleted);
    inExtensionDialog(notCompleted);

    QStringList calls;
    for (const ScriptedEric::Call& call : eric.calls)
        calls << QString("%1 %2").arg(call.flags).arg(call.marker());
    // One preview from each of the two dialogs and nothing else.
    EXPECT_EQ(calls, (QStringList{"34 000000000", "34 000000000"}));
}

TEST_F(ElsterDialogs, ThePinIsShownAgainOnlyWhenItIsToBeRemembered)
{
    const ScriptedEric eric;
    inExtensionDialog([&] {
        // The box is ticked in the second round, so only the third finds the PIN filled in. In the
        // first two the field has to be empty, although a PIN was entered and accepted just before
        // the second.
        for (const bool remembered : {false, false, true}) {
            expectWindow("frmZertifkatPasswort", [&] {
                EXPECT_EQ(control<QLineEdit>("editZertifkatPasswort").echoMode(), QLineEdit::Password);
                EXPECT_EQ(textOf("editZertifkatPasswort"), remembered ? TestPin : "");
                enter("editZertifkatPasswort", TestPin);
                // One recorded call means that the first round is over and this is the second
                // opening.
                if (eric.calls.size() == 1)
                    click("chbPinSpeichert");
                click("btnOK");
            });
            expectMessage("speichern?", mrNo);
            click("BtnTest");
        }
    });
    EXPECT_EQ(stored().Stammdaten.ElsterZertifikatPasswort, TestPin);
    // The stored PIN is read back before this reset, and the files are searched only after it.
    // None of the files directly in the data folder may hold the PIN as plain text, though
    // stored() returns it readable.
    DBXDAOFacotry.reset();
    for (const QFileInfo& file : QDir(ProgramPaths::dataFolder()).entryInfoList(QDir::Files))
        EXPECT_FALSE(readFile(file.filePath()).contains(TestPin.toUtf8())) << file.fileName();
}

TEST_F(ElsterDialogs, MasterDataAreCheckedStepByStepAndStored)
{
    expectWindow("frmElsterStammdaten", [&] {
        EXPECT_FALSE(control("cmbBundesLand").isEnabled());
        click("btnAendern");
        screenshot("elster_master_data");
        const auto refused = [](const QString& message) {
            expectMessage(message);
            click("btnOK");
        };
        // Each refusal below leaves the window open, and the next entry mends just the point
        // complained of, so the sequence also fixes the order of the checks: office, tax number,
        // sender and, last of all, the PIN.
        choose("cmbBundesLand", "28 Baden-Württemberg");
        refused("Bitte wählen Sie Ihr Bundesland aus!");
        choose("cmbFinanzamt", "2893 Stuttgart I");
        // The number still in the field belongs to office 9143 and does not fit 2893.
        expectMessage("gehört nicht zu dem gewählten Finanzamt");
        click("btnSteuernummer");
        refused("Steuernummer ist nicht korrekt!");
        // This number begins with 2895 but the chosen office is 2893, so the focus goes to the
        // office and not to the number.
        enter("EditSteuerNr", "2895081508152");
        refused("Bitte wählen Sie Ihr Finanzamt aus!");
        EXPECT_EQ(focusedName(), "cmbFinanzamt");
        // The local form is converted with the chosen office: 93815/08152 at office 2893 becomes
        // 2893081508152, with a 0 put in after the first four digits.
        enter("EditSteuerNummer", "93815/08152");
        click("btnSteuernummer");
        control<QLineEdit>("editAbsenderHausnummer").clear();
        refused("Angabe des Absenders darf nicht leer sein!");
        enter("editAbsenderHausnummer", "9");
        refused("Elster Zertifikat Pin ist nicht richtig.");
        // After all these refusals the database must still hold the old office; nothing is stored
        // until the last check has passed.
        EXPECT_EQ(stored().Finanzamt.Nummer, "9143");
        enter("EditZertifikatPin", TestPin);
        enter("editBeraterOrt", "Ulm");
        click("btnOK");
    });
    EXPECT_EQ(TfrmElsterStammdaten::DoIt(), mrOk);

    // OK has to change the stored club and the one in memory alike.
    for (const VereinDTO& club : {stored(), *QIRVerein}) {
        EXPECT_EQ(club.Finanzamt.LandName, "Baden-Württemberg");
        EXPECT_EQ(club.Finanzamt.Bezeichnung, "Stuttgart I");
        EXPECT_EQ(club.Stammdaten.ElsterSteuerNummer, "2893081508152");
        EXPECT_EQ(club.Vorsetzende.Adresse.HAUSENUMMER, "9");
        EXPECT_EQ(club.Berater.Adresse.ORT, "Ulm");
    }
}

TEST_F(ElsterDialogs, APastedLineBreakOrTabIsStoredAsTheBlankThatTheFieldShows)
{
    // A carriage return with its line feed counts as one break and gives one blank, not two; a tab
    // or a lone line feed gives one as well.
    const std::pair<const char*, QString> pasted[] = {{"EditAbsenderStrasse", "Hauptstr.\r\n12"},
                                                      {"editBeraterName", "Steuer\tKanzlei\nSüd"}};
    expectWindow("frmElsterStammdaten", [&] {
        click("btnAendern");
        for (const auto& [field, text] : pasted) {
            QGuiApplication::clipboard()->setText(text);
            // The field is emptied first, because pasting would otherwise add to the text already
            // there.
            enter(field, {});
            press(Qt::Key_V, Qt::ControlModifier);
        }
        enter("EditZertifikatPin", TestPin);
        click("btnOK");
    });
    EXPECT_EQ(TfrmElsterStammdaten::DoIt(), mrOk);
    EXPECT_EQ(stored().Vorsetzende.Adresse.STRASSE, "Hauptstr. 12");
    EXPECT_EQ(stored().Berater.Name, "Steuer Kanzlei Süd");
}

TEST_F(ElsterDialogs, AnOverLongTextIsMarkedInItsFieldAndKeepsTheWindowOpenAtOk)
{
    // Each field holds as many characters as its column.
    const std::tuple<const char*, int, int> fields[] = {{"EditSteuerNummer", 51, 50},
                                                        {"EditAbsenderStrasse", 51, 50},
                                                        {"editAbsenderHausnummer", 16, 15},
                                                        {"editBeraterName", 61, 60},
                                                        {"EditBeraterMandant", 101, 100}};
    const VereinDTO before = stored();
    expectWindow("frmElsterStammdaten", [&] {
        click("btnAendern");
        enter("EditZertifikatPin", TestPin);
        for (const auto& [field, length, limit] : fields) {
            SCOPED_TRACE(field);
            // The letter takes two bytes in UTF-8 but is one character. Fifty of them must fit
            // into a field of 50, so the limit has to count characters and not bytes.
            const QString text(length, QChar(0x00e4));
            QGuiApplication::clipboard()->setText(text);
            enter(field, {});
            press(Qt::Key_V, Qt::ControlModifier);
            type("\t");
            const auto& edit = control<QLineEdit>(field);
            const QString refusal = QString("%1 Zeichen lang: das Feld fasst höchstens %2").arg(length).arg(limit);
            // The text must not be cut at the limit: the user sees all of it together with the
            // mark.
            EXPECT_EQ(edit.text(), text);
            EXPECT_THAT(markOf(&edit), HasText(refusal));
            expectMessage(refusal);
            click("btnOK");
            EXPECT_EQ(focusedName(), QString(field));
            // A text of exactly the limit is accepted, and leaving the field with the tab removes
            // the mark, so the next field is tested with this one in order.
            enter(field, QString(limit, QChar(0x00e4)) + '\t');
            EXPECT_TRUE(markOf(&edit).isEmpty());
        }
        click("btnAbbrechen");
    });
    TfrmElsterStammdaten::DoIt();
    EXPECT_TRUE(stored() == before);
}

TEST_F(ElsterDialogs, CancellingAnyOfTheDialogsKeepsTheMasterData)
{
    const ScriptedEric eric;
    navigator.showVatReturn = [](const Zeitraum&, bool) {};
    navigator.showReport = [](int, const QString&, const QString&) {};
    const VereinDTO before = *QIRVerein;
    // The former tax number does not fit the new office, so the conversion complains and leaves
    // the ELSTER number empty. That is a half-finished state which cancelling has to undo.
    const auto chooseAnotherOffice = [] {
        choose("cmbFinanzamt", "9103 Augsburg-Stadt");
        expectMessage("gehört nicht zu dem gewählten Finanzamt");
        click("btnSteuernummer");
        EXPECT_EQ(textOf("EditSteuerNr"), "");
    };
    inVatDialog([&] {
        chooseAnotherOffice();
        click("btnDrucken");
        // Printing stores the entries while the dialog is still open, so cancelling cannot simply
        // drop them; it has to write the former values back.
        EXPECT_EQ(stored().Finanzamt.Nummer, "9103");
        choose("cmbBundesLand", "28 Baden-Württemberg");
        choose("cmbFinanzamt", "2893 Stuttgart I");
        expectMessage("Steuernummer ist nicht korrekt!");
        click("btnSeitenansicht");
        click("btnAbbrechen");
    });
    // Both the club in memory and the stored one must be back, although the database held office
    // 9103 in between.
    EXPECT_EQ(*QIRVerein, before);
    EXPECT_EQ(stored(), before);

    inVatDialog([&] {
        EXPECT_EQ(textOf("cmbFinanzamt"), "9143 München Körperschaften/PersonenGesellschaften");
        EXPECT_EQ(textOf("EditSteuerNr"), "9143011310010");
        chooseAnotherOffice();
        // Escape has to act like the cancel button.
        press(Qt::Key_Escape);
    });
    expectWindow("frmElsterStammdaten", [&] {
        click("btnAendern");
        chooseAnotherOffice();
        click("btnAbbrechen");
    });
    TfrmElsterStammdaten::DoIt();
    inExtensionDialog([] {
        // Another certificate, a PIN and the tick to remember it are all entered before
        // cancelling, and none of them may remain.
        expectWindow("frmZertifkatPasswort", [] {
            expectFileDialog(sourcePath("README.md"));
            click("BtnZertifikat");
            type(TestPin);
            click("chbPinSpeichert");
            click("btnAbbrechen");
        });
        click("btnSend");
        click("btnDrucken");
        click("btnAbbrechen");
    });
    inPrepaymentDialog([] {
        click("btnDrucken");
        click("btnAbbrechen");
    });
    EXPECT_EQ(*QIRVerein, before);
    EXPECT_EQ(stored(), before);
    EXPECT_THAT(eric.calls, IsEmpty());
}

TEST_F(ElsterDialogs, ThePreReturnStoresItsEntriesAndKeepsTheCertificateGivenMeanwhile)
{
    const ScriptedEric eric;
    inVatDialog([] {
        expectWindow("frmZertifkatPasswort", [] {
            type(TestPin);
            click("chbPinSpeichert");
            click("btnOK");
        });
        expectMessage("speichern?", mrNo);
        click("btnTest");
        // The PIN window has stored its PIN while this dialog was open. OK must add the new town
        // without writing back the club as it was when the dialog opened, or the PIN would be
        // lost.
        enter("editBeraterOrt", "Ulm");
        click("btnOK");
    });
    EXPECT_EQ(stored().Berater.Adresse.ORT, "Ulm");
    EXPECT_EQ(stored().Stammdaten.ElsterZertifikatPasswort, TestPin);
}

TEST_F(ElsterDialogs, ThePreReturnNeitherStoresNorTakesBackOverWhatAnotherWindowStoredMeanwhile)
{
    // Printing opens the report centre beside the dialog, and another window may store the master data meanwhile.
    navigator.showVatReturn = [](const Zeitraum&, bool) {
        expectWindow("frmElsterStammdaten", [] {
            click("btnAendern");
            enter("editBeraterOrt", "Ulm");
            enter("EditZertifikatPin", TestPin);
            click("btnOK");
        });
        TfrmElsterStammdaten::DoIt();
    };
    const VereinDTO before = *QIRVerein;
    for (const char* closing : {"btnOK", "btnAbbrechen"}) {
        SCOPED_TRACE(closing);
        inVatDialog([=] {
            enter("editAbsenderEmail", "kasse@example.org");
            click("btnDrucken");
            // The dialog goes on showing the old town, so its fields alone cannot tell that the
            // stored club has changed.
            EXPECT_EQ(textOf("editBeraterOrt"), before.Berater.Adresse.ORT);
            click(closing);
        });
        // The town from the other window survives both ways of closing. Only the e-mail address
        // depends on it: OK keeps it, cancelling takes it back, although printing came in between.
        for (const VereinDTO& club : {stored(), *QIRVerein}) {
            EXPECT_EQ(club.Berater.Adresse.ORT, "Ulm");
            EXPECT_EQ(club.Vorsetzende.Adresse.EMAIL,
                      closing == std::string_view("btnOK") ? "kasse@example.org" : before.Vorsetzende.Adresse.EMAIL);
        }
        // Puts the database and the club in memory back, so that the second round does not find
        // the town already changed.
        VereinBO::getInstance().updateVerein(before);
        QIRVerein = before;
    }
}

TEST_F(ElsterDialogs, ThePrepaymentIsKeptInWholeEurosEvenWithoutTheLibrary)
{
    // The loaded library is released before its file is deleted; the ASSERT makes sure that it
    // cannot be loaded again.
    gElsterQO.reset();
    ASSERT_TRUE(QFile::remove(folder.path("libericapi.so")));
    inPrepaymentDialog([] {
        // The line break moves on to the next field. The first amount is read in the German way
        // and the second with a decimal point: 13.580,16 becomes 13580 and 1234.56 becomes 1235,
        // so cents are rounded and not cut off.
        enter("EditKZX", "13.580,16\n1234.56");
        click("chkKZ26");
        expectMessage("ELSTER Telemodul DLL's not found");
        click("btnSend");
        click("btnOK");
    });
    // The first opening changes a figure and cancels; the second must find the same values again,
    // which shows that the change was dropped.
    for (int opening = 0; opening < 2; ++opening) {
        inPrepaymentDialog([] {
            EXPECT_EQ(SondervorauszahlungXDBA::getInstance(),
                      (SondervorauszahlungXDBA{.kzX = 13580, .kz38 = 1235, .kz26 = true}));
            EXPECT_EQ(textOf("EditKZ38"), "1.235,00");
            enter("EditKZ38", "1");
            click("btnAbbrechen");
        });
    }

    // An unfinished element makes the file unreadable. The dialog reports this and still opens,
    // with the figure at zero.
    replaceFile(elsterFile("_Sondervorauszahlung.xml"), QByteArray("<Elster>"));
    expectMessage("kann nicht gelesen werden");
    inPrepaymentDialog([] { EXPECT_EQ(textOf("EditKZ38"), "0,00"); });
}

} // namespace
