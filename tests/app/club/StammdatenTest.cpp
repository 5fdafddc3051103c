/*
 * Drives the club master data form through simulated typing and clicks, then checks what reached
 * the store. Most tests pass their steps to whileEditing, which opens the form with DoIt and runs
 * the steps while it is open. Windows and messages are announced before the click that raises
 * them, because that click does not return until they are answered. Results are compared in up to
 * three places: the form's controls, the record read back by stored(), and QIRVerein, the club
 * held in memory. The snapshot taken before each test serves as the reference for what must not
 * change.
 */
#include "app/Startup.h"
#include "app/club/U_Stammdaten.h"
#include "base/ProgramPaths.h"
#include "elster/dialogs/U_ZertifikatPasswort.h"
#include "forms/Navigator.h"
#include "platform/SecretStore.h"
#include "rules/BO_Verein.h"
#include "rules/backup/BackupFile.h"
#include "support/ClubTest.h"
#include "support/ScriptedEric.h"
#include "support/Ui.h"

namespace {

class Stammdaten : public ClubTest {
protected:
    // The steps are registered first and run only once DoIt has opened the form. The Enter typed
    // ahead of them puts the form into editing, so the steps start with input straight away; after
    // a save or a discard they must click btnAendern themselves to edit again. The result is that
    // of DoIt.
    static int whileEditing(const std::function<void()>& drive)
    {
        expectWindow("frmStammdaten", [&] {
            type("\n");
            drive();
        });
        int kommvon = 0;
        return TfrmStammdaten::DoIt(kommvon);
    }

    // The state comes first and the office list is searched only afterwards, by the number stored
    // with each entry instead of its visible text. A number that is not in the list gives index -1
    // and therefore an empty text to choose.
    static void chooseOffice(const QString& state, const QString& number)
    {
        choose("cmbBundesLand", state);
        const auto& list = control<QComboBox>("cmbFinanzamt");
        choose("cmbFinanzamt", list.itemText(list.findData(number)));
    }

    // Reads through VereinBO instead of QIRVerein, so a change that stayed in memory only is
    // noticed.
    VereinDTO stored() const { return VereinBO::getInstance().getVerein(clubID).value(); }

    // A copy made while the fixture is constructed, before SetUp and the test body run. QIRVerein
    // must therefore already hold a club once the base class is constructed.
    const VereinDTO before = *QIRVerein;
    ScriptedEric eric;
};

TEST_F(Stammdaten, SavesWhatIsEnteredAndKeepsTheRest)
{
    whileEditing([] {
        // No field is named here: the text goes to whatever has the focus when editing starts, and
        // Enter moves on. The two values arrive in ErstelltAm and ErstelltVom.
        type("15.03.2014\nKasse\n");
        chooseOffice("91 Bayern (91)", "9143");
        // These are the address fields of the tax office, not of the club. Each line break goes
        // one field further, and the doubled one passes over a field without typing into it.
        enter("EditSTRASSE", "Deroystraße\n18\n\n80335\nMünchen\n");
        choose("cmbSchlecht", "Herr");
        enter("EditVorsitzendeNAME", "Huber\nAlois\nAm Anger");
        // The button derives the long form from the office and this number: 9143 for the office,
        // then 0, 113 and 10010 give 9143011310010.
        enter("EditSTEUERNUMMER", "143/113/10010");
        click("btnSteuernummer");
        control<QComboBox>("cmbRechtsform").setFocus();
        press(Qt::Key_Home);
        screenshot("stammdaten-aendern");
        // There is no Enter after the date, so the shortcut has to save while the field still has
        // the focus and its text is not yet brought into the form 01.02.2012.
        enter("medFreistellungErstelleVom", "1.2.2012");
        press(Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(textOf("EditFDATUM"), "01.02.2012");
        screenshot("stammdaten");
    });

    // Starts from the old record and replaces only what was entered, so comparing the whole of
    // Stammdaten also catches a field that changed by accident.
    VereinDTO expected = before;
    expected.Stammdaten.ErstelltAm = {2014, 3, 15};
    expected.Stammdaten.ErstelltVom = "Kasse";
    expected.Stammdaten.SteuerNummer = "143/113/10010";
    expected.Stammdaten.ElsterSteuerNummer = "9143011310010";
    expected.Stammdaten.FreistellungErstelltAm = {2012, 2, 1};
    expected.Stammdaten.RechtsformId = database().scalar("SELECT MIN(ID) FROM RECHTSFORMS").toInt();
    const VereinDTO club = stored();
    EXPECT_EQ(club.Stammdaten, expected.Stammdaten);
    EXPECT_EQ(club.Finanzamt.Nummer, "9143");
    EXPECT_EQ(club.Finanzamt.Adresse.ORT, "München");
    EXPECT_EQ(club.Vorsetzende.NameVorsatz + ' ' + club.Vorsetzende.Vorname, "Herr Alois");
    EXPECT_EQ(club.Vorsetzende.Adresse.STRASSE, "Am Anger");
    EXPECT_EQ(club.Adresse, before.Adresse);
    EXPECT_EQ(QIRVerein, club);
}

TEST_F(Stammdaten, TheChairsStreetIsNoLongerTheDonorsOnceABackupThatSharedTheRowIsRestored)
{
    // The backup of books in which an earlier version let the chairperson's address be a donor's row.
    VereinBO& clubs = VereinBO::getInstance();
    VereinDatenDTO shared = clubs.getVereinDaten(clubID);
    // This one address, ID 9, is used twice below: the donor refers to it by AdresseID and the
    // chairperson holds it directly. That is the shared row the restore has to separate.
    const AdresseDTO donors{.ID = 9, .STRASSE = "Spenderweg", .ORT = "Spenderhausen", .VereinID = clubID};
    shared.SpenderList.push_back({.ID = 1, .Name = "Gönner", .AdresseID = donors.ID, .VereinID = clubID});
    shared.AdresseList.push_back(donors);
    shared.Verein.Vorsetzende.Adresse = donors;
    const QString path = ProgramPaths::dataFile("geteilt.xqir");
    writeBackup(shared, path);
    QStringList notices;
    // An empty result means success. The separation is reported in notices and does not make the
    // restore fail.
    ASSERT_EQ(clubs.loadFromFile(clubID, path, {}, &notices), "");
    EXPECT_THAT(notices, ElementsAre(HasText("dieselbe ID 9 wie die Anschrift von Spender Nr. 1 (ID 1)")));
    // The form is to show the restored club, so the club in memory is replaced before it opens.
    QIRVerein = stored();

    whileEditing([] {
        EXPECT_EQ(textOf("EditVorsitzendeSTRASSE"), "Spenderweg");
        enter("EditVorsitzendeSTRASSE", "Am Anger");
        press(Qt::Key_S, Qt::AltModifier);
    });
    EXPECT_EQ(stored().Vorsetzende.Adresse.STRASSE, "Am Anger");
    // The donor's row must still be as it was, although the chairperson's street, which came from
    // the same row, has just been changed.
    EXPECT_EQ(clubs.getAdresse(clubID, donors.ID), donors);
}

TEST_F(Stammdaten, DiscardsEverythingIncludingTheTaxOffice)
{
    whileEditing([] {
        const QString office = textOf("cmbFinanzamt");
        chooseOffice("11 Berlin", "1127");
        enter("EditSTEUERNUMMER", "1");
        expectMessage("");
        click("btnSteuernummer");
        EXPECT_EQ(textOf("EditElsterSteuerNummer"), "");
        click("btnVerwerfen");
        EXPECT_EQ(textOf("cmbBundesLand"), "91 Bayern (91)");
        EXPECT_EQ(textOf("cmbFinanzamt"), office);

        // Editing again and confirming without input would store the office 1127 if the discard
        // had only reset the display.
        click("btnAendern");
        click("btnOK");
    });
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(QIRVerein, before);
}

TEST_F(Stammdaten, KeepsADateThatIsNoneAsTypedAndSavesNothing)
{
    whileEditing([] {
        // A three-digit year, and one before 1900, are no slip of a short year.
        for (const QString typed : {"31.02.2013", "1.1.201", "31.12.1899"}) {
            // The Enter leaves the field, which is when the mark is set. The text stays as typed,
            // so the user can correct it.
            enter("medFreistellungErstelleVom", typed + '\n');
            const QString reason = "Die Eingabe \"" + typed + "\" im Feld \"Datum vom\" ist kein gültiges Datum.";
            EXPECT_EQ(markOf(&control("medFreistellungErstelleVom")), reason);
            EXPECT_EQ(textOf("medFreistellungErstelleVom"), typed);
            expectMessage(reason);
            click("btnSpeichern");
            EXPECT_EQ(focusedName(), "medFreistellungErstelleVom");
        }
        // The last wrong date is still in the field, so OK is refused as well. Only after the
        // discard has removed text and mark does the second OK go through.
        expectMessage("ist kein gültiges Datum");
        click("btnOK");
        click("btnVerwerfen");
        EXPECT_EQ(markOf(&control("medFreistellungErstelleVom")), "");
        click("btnOK");
    });
    EXPECT_EQ(stored(), before);
}

TEST_F(Stammdaten, AnEmptyDateFieldIsNoDate)
{
    // Without a date to begin with, the test would pass even if clearing the field did nothing.
    ASSERT_TRUE(before.Stammdaten.FreistellungErstelltAm.isValid());
    whileEditing([] {
        enter("medFreistellungErstelleVom", "");
        press(Qt::Key_Delete);
        click("btnSpeichern");
        EXPECT_EQ(textOf("EditFDATUM"), "");
        // Passing the empty field again marks nothing.
        click("btnAendern");
        enter("medFreistellungErstelleVom", "\n");
        EXPECT_EQ(markOf(&control("medFreistellungErstelleVom")), "");
        click("btnOK");
    });
    EXPECT_EQ(stored().Stammdaten.FreistellungErstelltAm, QDate());
}

TEST_F(Stammdaten, ReplacesTheWholeDateWithWhatIsTyped)
{
    whileEditing([] {
        // Enters the date field by Enter from the control before it, to show that typing then
        // replaces the old date instead of being inserted into it.
        control("chbPinSpeichert").setFocus();
        type("\n1.1.12\n");
        EXPECT_EQ(textOf("medFreistellungErstelleVom"), "01.01.2012");
        // A short year is the latest such year not after the club's.
        enter("medFreistellungErstelleVom", "1.1.75\n");
        EXPECT_EQ(textOf("medFreistellungErstelleVom"), "01.01.1975");
    });
}

TEST_F(Stammdaten, ChangesTheVatDefaultsOnlyWhenConfirmed)
{
    whileEditing([] {
        expectMessage("ideellen Vereinsbereich", mrCancel);
        click("rgpIdeeller1");
        EXPECT_TRUE(control<QRadioButton>("rgpIdeeller0").isChecked());
        expectMessage("Zweckbetriebsbereich", mrOk);
        // Changes the choice with an arrow key, so the question must come for the keyboard as it
        // does for a click.
        control("rgpZweckbetrieb1").setFocus();
        press(Qt::Key_Up);
        // The refused click must leave the box as it was. From 0, cancel keeps 0 and the confirmed
        // click gives 1; had the refused click counted, the second would have led back to 0.
        for (const int answer : {mrCancel, mrOk}) {
            expectMessage("Umsatzsteuerpauschalierung", answer);
            click("chkPauschal");
        }
        click("btnOK");
    });
    const StammdatenDTO data = stored().Stammdaten;
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((std::array{data.IsIAbzugfaehig, data.IsZAbzugfaehig, data.IsPauschal}), ElementsAre(0, 0, 1));
}

TEST_F(Stammdaten, RemembersOnlyAPinThatOpensTheCertificate)
{
    whileEditing([&] {
        click("chbPinSpeichert");
        expectFileDialog(sampleFile());
        click("BtnZertifikat");
        // The save is refused and the form stays in editing, so the next certificate can be chosen
        // without btnAendern.
        expectMessage(sampleFile() + " ist keinen gültigen Zertifikat Pfad");
        click("btnSpeichern");

        expectFileDialog(testCertificate());
        click("BtnZertifikat");
        EXPECT_EQ(textOf("EditZertifikat"), "zertifikat.pfx");
        enter("editZertifikatPin", "000000");
        expectMessage("Zertifikat Pin ist nicht richtig.");
        click("btnOK");
        // A wrong PIN holds back the whole save, including the certificate path chosen just
        // before.
        EXPECT_EQ(stored(), before);

        enter("editZertifikatPin", TestPin);
        click("btnSpeichern");
        EXPECT_EQ(stored().Stammdaten.ElsterZertifikatPasswort, TestPin);

        click("btnAendern");
        // Clearing the tick and saving forgets the PIN, both in the field and in the stored
        // record.
        click("chbPinSpeichert");
        click("btnSpeichern");
        EXPECT_EQ(textOf("editZertifikatPin"), "");
    });
    EXPECT_EQ(stored().Stammdaten.ElsterZertifikatPasswort, "");
}

TEST_F(Stammdaten, SaysOnceThatAPinLastsForThisRunWhereNoSecretStoreAnswers)
{
    // The address leads to no socket, so the desktop's secret service cannot be reached. It is set
    // before the store is switched over to that service.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nowhere");
    SecretStore::useDesktopService();
    connectLayers();
    whileEditing([&] {
        click("chbPinSpeichert");
        expectFileDialog(testCertificate());
        click("BtnZertifikat");
        // Each pass must begin in editing with the box ticked. The clicks after the save therefore
        // forget the PIN, save that, and tick the box again for the next pass.
        for (const bool first : {true, false}) {
            enter("editZertifikatPin", TestPin);
            if (first)
                expectWindow("frmMessage", [] {
                    EXPECT_THAT(textOf("lblMessage"), HasText("bleibt deshalb nur gespeichert, bis Sie das Programm"));
                    screenshot("pin-nur-jetzt");
                });
            click("btnSpeichern");
            EXPECT_EQ(QIRVerein->Stammdaten.ElsterZertifikatPasswort, TestPin);
            click("btnAendern");
            click("chbPinSpeichert");
            click("btnSpeichern");
            click("btnAendern");
            click("chbPinSpeichert");
        }
    });
}

TEST_F(Stammdaten, TheCertificateDialogOfAFilingSaysItOnceAboveItself)
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nowhere");
    SecretStore::useDesktopService();
    connectLayers();
    QIRVerein->Stammdaten.ElsterZertifikatPfad = testCertificate();
    // Remembered, forgotten and remembered again: only the first time is told.
    for (const bool first : {true, false, false}) {
        expectWindow("frmZertifkatPasswort", [&] {
            enter("editZertifkatPasswort", TestPin);
            // The click toggles the box, so the three passes tick, clear and tick it, and the PIN
            // is held at the end.
            click("chbPinSpeichert");
            if (first)
                expectWindow("frmMessage", [] {
                    EXPECT_THAT(textOf("lblMessage"), HasText("bleibt deshalb nur gespeichert"));
                    EXPECT_EQ(currentWindow().parentWidget()->objectName(), "frmZertifkatPasswort");
                });
            click("btnOK");
        });
        EXPECT_EQ(TfrmZertifkatPasswort::DoIt(), mrOk);
    }
    EXPECT_EQ(QIRVerein->Stammdaten.ElsterZertifikatPasswort, TestPin);
}

TEST_F(Stammdaten, StoresAJpegAsLogoAndDeletesItAtOnce)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(folder.path("logo.jpg"), "JPEG");
    // PNG data under a JPEG name: the content has to decide, not the extension.
    picture.save(folder.path("falsch.jpg"), "PNG");
    const QString logo = ProgramPaths::clubLogo(clubID);
    whileEditing([&] {
        expectFileDialog(folder.path("falsch.jpg"));
        expectMessage("kein JPEG");
        click("btnLaden");
        expectFileDialog(folder.path("logo.jpg"));
        click("btnLaden");
        // Choosing a picture writes nothing yet; the file appears with the save, byte for byte as
        // chosen.
        EXPECT_FALSE(QFile::exists(logo));
        click("btnSpeichern");
        EXPECT_EQ(readFile(logo), readFile(folder.path("logo.jpg")));

        click("btnAendern");
        // No save follows, yet the file must be gone afterwards.
        click("btnLogoLoeschen");
    });
    EXPECT_FALSE(QFile::exists(logo));
}

TEST_F(Stammdaten, ShowsWhatARestoreBrought)
{
    // Written before the purpose is changed, so the backup still holds the old text that the form
    // must show after the restore.
    VereinBO::getInstance().saveToFile(clubID);
    whileEditing([&] {
        enter("editVereinszweck", "Kegeln");
        click("btnSpeichern");
        expectWindow("frmDaten", [] { click("btnZuruecksichern"); });
        expectWindow("frmDatenzuruecksichern", [&] {
            expectFileDialog(VereinBO::getSicherungsDateiName(before));
            expectMessage("Wollen Sie die Daten wirklich zurückspeichern?", mrYes);
            expectMessage("erfolgreich");
            click("btnOK");
        });
        click("btnFunction1");
        EXPECT_EQ(textOf("editVereinszweck"), "Förderung des Sports");
    });
}

TEST_F(Stammdaten, KeepsWhatAFilingChangedMeanwhile)
{
    // Takes the place of the report chooser and changes the tax number behind the open form, as a
    // filing would. The previous function is put back when the test ends.
    const QScopedValueRollback chooser(
        navigator.showReportChooser,
        std::function([] { changeStammdaten([](StammdatenDTO& data) { data.SteuerNummer = "143/113/10010"; }); }));
    whileEditing([] {
        // The form was filled before the number changed. Editing again and confirming must not
        // write the older number back.
        for (const char* name : {"btnVerwerfen", "btnAuswertung", "btnAendern", "btnOK"})
            click(name);
    });
    EXPECT_EQ(stored().Stammdaten.SteuerNummer, "143/113/10010");
}

TEST_F(Stammdaten, EndsAfterASwitchOfClubs)
{
    const VereinDTO other = createClub("2", 2012);
    const int result = whileEditing([] {
        click("btnVerwerfen");
        // Choosing the other club closes the form by itself with mrOk, and a backup of the club
        // that was left must then exist.
        expectWindow("frmVereinsverwalten", [] { doubleClickRow(0, "dbgVereinsdaten"); });
        click("btnFunction2");
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(QIRVerein, other);
    EXPECT_TRUE(QFile::exists(VereinBO::getSicherungsDateiName(before)));
}

} // namespace
