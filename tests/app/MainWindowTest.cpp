/*
 * Takes the main window through a session by keys and clicks: the first start without a club,
 * changing, creating and deleting clubs, opening a new year, the help and the end of the program.
 * The dialogs and messages that a step will bring are registered before the step that causes them,
 * and their answers steer how it goes on. What comes out is read from the controls, from
 * `QIRVerein`, the club in work that all parts share, and from the backup files on disk.
 * `FirstStart` begins without a club and shows the window within the test; `MainWindow` begins
 * with one and a window already open.
 */
#include "app/Startup.h"
#include "app/U_HauptDialog.h"
#include "app/data/PreviousYear.h"
#include "base/ProgramPaths.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/widgets/Shell.h"
#include "platform/xml/Reader.h"
#include "platform/xml/Writer.h"
#include "rules/BO_Buchung.h"
#include "rules/BO_Verein.h"
#include "support/ClubTest.h"
#include "support/Ui.h"

#include <QFileDialog>
#include <QLineEdit>

namespace {

const QString Goodbye = "Das Programm wird beendet!";
const QString TakeOverQuestion = "aus dem alten Programm übernehmen?";

// The file name is derived from the club, so this tells whose backup was written and not just that
// there is one.
bool hasBackup(const VereinDTO& club)
{
    return QFile::exists(VereinBO::getSicherungsDateiName(club));
}

/// A folder in the file's place makes the automatic backup fail, for root too.
void blockBackup()
{
    // Goes by the club in work, so it has to be called before the club is changed. It also has to
    // come before the first backup, as mkdir creates nothing where a file of that name already
    // stands.
    QDir().mkdir(VereinBO::getSicherungsDateiName(*QIRVerein));
}

void expectNewClub(const QString& name, const QString& number)
{
    // Captured by value: the lambda runs when the dialog opens, after this function has returned
    // and the strings made for its call are gone. The keys pick the type by its first letter, then
    // fill in name and number, and the empty lines confirm.
    expectWindow("frmNeuerVerein", [=] { type("S\n" + name + '\n' + number + "\n\n"); });
}

class FirstStart : public DatabaseTest {
protected:
    // `QIRVerein` outlives the test. Reset here, the club created in one test does not turn the
    // next first start into an ordinary one.
    ~FirstStart() override { QIRVerein.reset(); }

    TfrmHauptDialog window;
};

class MainWindow : public ClubTest {
protected:
    MainWindow()
    {
        connectLayers();
        window.Show();
    }

    /// A second club, which the list then offers.
    VereinDTO addClub(const QString& number, int year)
    {
        const VereinDTO club = createClub(number, year);
        click("btnHilfe");
        return club;
    }

    // A copy taken from the base class's club before the window exists. It keeps naming the first
    // club after the window has moved `QIRVerein` on to another.
    const VereinDTO first = *QIRVerein;
    TfrmHauptDialog window;
};

// Without a club the program has nothing to work on, so leaving the dialog ends it instead of
// showing an empty main window.
TEST_F(FirstStart, EndsWhenNoClubIsCreated)
{
    expectWindow("frmNeuerVerein", [] { press(Qt::Key_Escape); });
    window.Show();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(FirstStart, CreatesAClubThatHasTypeNameAndNumber)
{
    expectWindow("frmNeuerVerein", [] {
        // Each pair is a complaint and the keys that cure it. OK is clicked with the fault still
        // there, and the keys are typed without choosing a field, so they also show that the focus
        // was put where the fault is. The 51 letters cure the missing name and cause the next
        // complaint.
        for (const auto& [complaint, keys] : {std::pair<QString, QString>{"Vereinsart", "M"},
                                              {"Namen", QString(51, 'H')},
                                              {"51 Zeichen lang: das Feld fasst höchstens 50", "Harmonie & Co"},
                                              {"Nummer", "7"}}) {
            expectMessage(complaint);
            click("btnOK");
            type(keys);
        }
        screenshot("neuer-verein");
        type("\n\n");
    });
    window.Show();

    // The ampersand in the name must show as it is, in the title and in the list, and not be taken
    // for an underline.
    EXPECT_EQ(window.windowTitle(), "QIR Vereins-Vorta 2013 - Harmonie & Co - Hauptmenue");
    EXPECT_EQ(textOf("cmbVerein"), "2013 | Harmonie & Co");
    EXPECT_EQ(control<QComboBox>("cmbVerein").itemText(1), "Neuer Verein");
    EXPECT_EQ(textOf("lblVereinsType"), "Musikverein");
    EXPECT_FALSE(control("lblEmail").isVisible());
}

TEST_F(FirstStart, RefusesANumberTooLongForTheNameOfItsBackup)
{
    expectWindow("frmNeuerVerein", [] {
        expectWindow("frmMessage", [] {
            EXPECT_THAT(textOf("lblMessage"), HasText("zu lang für die Namen der Dateien des Vereins"));
            screenshot("nummer-zu-lang");
        });
        // The euro sign takes three bytes in UTF-8, so 80 of them make 240. In a name like
        // `2012_1_101-21-1_sicherung.xqir` the rest adds 22, and 262 bytes exceed the 255 that
        // Linux file systems commonly allow, though the number has just 80 characters.
        type("S\nTSV\n" + QString(80, QChar(0x20ac)) + "\n\n");
        // The refusal leaves the dialog open, so a shorter number can be entered in the same one.
        enter("editNummer", "7\n\n");
    });
    window.Show();
    EXPECT_EQ(QIRVerein->Nummer, "7");
}

TEST_F(FirstStart, AsksAboutTheOldProgramOnlyWhereThePreviousYearHoldsBalancesOrAssets)
{
    // The year before as a backup in the data folder, once without bookings and assets, and once as it was.
    const QString kept = ProgramPaths::dataFile("2012_1_101-21-1_sicherung.xqir");
    xml::Element empty = xml::parse(readFile(sampleFile()));
    // Empties the lists but keeps their elements, so the file remains a readable backup of the
    // right club and year that merely has nothing to take over.
    for (xml::Element& list : empty.children) {
        if (list.name == "Buchungs" || list.name == "Inventars")
            list.children.clear();
    }
    replaceFile(kept, xml::serialize(empty));
    expectWindow("frmNeuerVerein", [] { type("S\nTSV\n101-21-1\n\n"); });
    window.Show();
    EXPECT_FALSE(BuchungBO::getInstance().getEroeffenungsbuchung(QIRVerein->ID, 100));
    // Club and `QIRVerein` both have to go, so that the second window finds the state of a first
    // start again.
    VereinBO::getInstance().deleteVerein(QIRVerein->ID);
    QIRVerein.reset();

    // `QFile::copy` does not overwrite: without the removal the emptied backup would stay and the
    // question would not come.
    QFile::remove(kept);
    QFile::copy(sampleFile(), kept);
    TfrmHauptDialog again;
    expectWindow("frmNeuerVerein", [] {
        expectMessage(TakeOverQuestion, mrYes);
        expectMessage("Inventarliste prüfen");
        expectMessage("Datenübernahme wird erfolgreich durchgeführt");
        type("S\nTSV\n101-21-1\n\n");
    });
    again.Show();
    // One value from the club's data and one balance show that the takeover reached both.
    EXPECT_EQ(QIRVerein->Vorsetzende.Name, "Größl");
    EXPECT_EQ(BuchungBO::getInstance().getGesamteSaldo(QIRVerein->ID, 100), 2'888.24);
}

TEST_F(FirstStart, FindsTheBackupOrTheInstallationThatTheUserPointsAt)
{
    expectWindow("frmNeuerVerein", [] { type("S\nTSV\n101-21-1\n\n"); });
    window.Show();
    QDir().mkpath(folder.path("leer"));
    // An empty file, which can be chosen but holds no data of the year. The other files made here
    // each fail for a reason of their own: broken XML, another year, an amount that is no number,
    // and an empty amount.
    replaceFile(folder.path("leer/Vorta2011"), QByteArray());
    replaceFile(folder.path("kaputt.xqir"), QByteArray("<Verein"));
    replaceFile(folder.path("2011.xqir"), readFile(sampleFile()).replace("<RegisterJahr>2012<", "<RegisterJahr>2011<"));
    QDir().mkpath(folder.path("alt/DATA"));
    QFile::copy(sampleFile(), folder.path("alt/DATA/2012_1_101-21-1_sicherung.xqir"));
    // The damage sits in a single amount, so the message can be checked for the booking, the field
    // and the text it names.
    replaceFile(folder.path("beschaedigt.xqir"), readFile(sampleFile()).replace("<Betrag>1500<", "<Betrag>12x,50<"));
    replaceFile(folder.path("leer.xqir"), readFile(sampleFile()).replace("<Betrag>1500<", "<Betrag><"));
    {
        expectMessage("keine Daten aus dem Jahr 2012");
        expectFileDialog(folder.path("leer/Vorta2011"));
        expectMessage("keine Daten aus dem Jahr 2012");
        // A backup is read as it is chosen, and refused at once when it cannot be read or is of another year.
        expectFileDialog(folder.path("kaputt.xqir"));
        expectMessage("konnte nicht eingelesen werden");
        expectFileDialog(folder.path("2011.xqir"));
        expectMessage("Die Sicherung enthält: Vereinsnummer \"101-21-1\", Sportverein, Jahr 2011");
        expectFileDialog(folder.path("beschaedigt.xqir"));
        expectMessage("Buchung Nr. 5 (ID 5), Betrag: \"12x,50\" ist keine Zahl");
        expectFileDialog(folder.path("leer.xqir"));
        expectMessage("Buchung Nr. 5 (ID 5), Betrag ist leer.");
        // A folder without the backup is entered as usual; the folder of the old program is taken.
        expectWindow("QFileDialog", [&] {
            auto& dialog = static_cast<QFileDialog&>(currentWindow());
            control<QLineEdit>("fileNameEdit").setText(folder.path("leer"));
            // `QFileDialog` declares `accept` as protected, while it is public in `QDialog`.
            // Called through the base class, the virtual call still runs the file dialog's own
            // version.
            static_cast<QDialog&>(dialog).accept();
            // Confirming a folder without a backup moves the dialog into it and keeps it open, so
            // the user can go on looking from there.
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(QDir(dialog.directory()), QDir(folder.path("leer")));
            control<QLineEdit>("fileNameEdit").setText(folder.path("alt"));
            static_cast<QDialog&>(dialog).accept();
        });
    }
    // The folder that was chosen is remembered: a new search finds the backup in its DATA folder
    // without asking.
    EXPECT_EQ(searchPreviousYear(*QIRVerein, previousYearFolders(*QIRVerein)),
              folder.path("alt/DATA/2012_1_101-21-1_sicherung.xqir"));
}

TEST_F(SampleClubTest, SaysAtStartWhichAddressesOfTheBooksSharedARow)
{
    // As an earlier version left the books after restoring a file in which the chair's address was a donor's.
    database().execute("UPDATE VORSITZENDE SET ADRESSE_ID = 5 WHERE VEREIN_ID = ?", {clubID});
    // Captured by value below, so the expected text does not depend on what `openBooks` does to
    // `QIRVerein`.
    const QString club = QIRVerein->listText();
    expectWindow("frmMessage", [=] {
        EXPECT_THAT(textOf("lblMessage"),
                    HasText(club
                            + ": Die Anschrift der Vorsitzenden (Verein, Vorsitzend/Adresse) hatte in den "
                              "Büchern dieselbe ID 5 wie die Anschrift von Spender Nr. 2 (ID 2)."));
        EXPECT_THAT(textOf("lblMessage"), HasText("Bitte prüfen Sie beide."));
        screenshot("start-shared-address");
        press(Qt::Key_Return);
    });
    openBooks();
    // The next start finds nothing to part, and says nothing.
    openBooks();
}

TEST_F(MainWindow, BacksUpTheClubThatIsLeft)
{
    gHitergrundBilder = true;
    const VereinDTO other = addClub("2", 2012);
    screenshot("hauptmenue");
    // Choosing the club that is already in work is no change and writes no backup.
    choose("cmbVerein", first.listText());
    EXPECT_FALSE(hasBackup(first));

    choose("cmbVerein", other.listText());
    EXPECT_EQ(QIRVerein, other);
    EXPECT_TRUE(hasBackup(first));

    // A number that is taken is refused. The list must then go back from "Neuer Verein" to the
    // club still in work, or it would show an entry that is not open.
    expectWindow("frmNeuerVerein", [] {
        expectMessage("existiert bereits");
        type("S\nDoppelt\n101-21-1\n\n");
    });
    choose("cmbVerein", "Neuer Verein");
    EXPECT_EQ(textOf("cmbVerein"), other.listText());

    expectNewClub("Dritter", "3");
    choose("cmbVerein", "Neuer Verein");
    EXPECT_EQ(textOf("cmbVerein"), "2013 | Dritter");
    EXPECT_TRUE(hasBackup(other));
}

TEST_F(MainWindow, NamesTheBackupThatFailsAndAsksBeforeItLeavesTheClub)
{
    const VereinDTO other = addClub("2", 2012);
    blockBackup();
    // The refusal has to come first, as after a yes the first club is left and its backup no
    // longer at stake. With no, both `QIRVerein` and the list stay at the first club; with yes
    // they move on together.
    for (const int answer : {mrNo, mrYes}) {
        expectMessage(VereinBO::getSicherungsDateiName(first) + " kann nicht geschrieben werden: ");
        expectMessage("trotzdem den Verein oder das Jahr wechseln?", answer);
        choose("cmbVerein", other.listText());
        EXPECT_EQ(QIRVerein, answer == mrNo ? first : other);
        EXPECT_EQ(textOf("cmbVerein"), QIRVerein->listText());
    }
}

TEST_F(MainWindow, AsksBeforeItEndsAndLeavesTheBackup)
{
    expectMessage(Goodbye, mrCancel);
    window.close();
    EXPECT_TRUE(window.isVisible());

    // Yes opens the window for saving the data before the program ends. The automatic backup is
    // written besides, even when that window is left without doing anything.
    expectMessage(Goodbye, mrYes);
    expectWindow("frmDatenSichern", [] {});
    click("btnBeenden");
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(hasBackup(first));
}

TEST_F(MainWindow, CanEndThoughTheBackupFails)
{
    blockBackup();
    for (const int answer : {mrNo, mrYes}) {
        // No means ending without the window for saving data. The automatic backup is still tried,
        // and its failure leads to a second question that can stop the end once more.
        expectMessage(Goodbye, mrNo);
        expectMessage("kann nicht geschrieben werden");
        expectMessage("trotzdem beenden?", answer);
        click("btnBeenden");
        EXPECT_EQ(window.isVisible(), answer == mrNo);
    }
}

TEST_F(MainWindow, WorksOnWhenItsLogCannotBeWrittenAndSaysSoOnce)
{
    // As on a full disk: the file opens, and every line that reaches it fails.
    const QString settings = ProgramPaths::logSettings();
    // `/dev/full` is a Linux device that can be opened but fails each write with "No space left on
    // device". The dot in the expression does not match a line break, so the rest of the settings
    // stays.
    replaceFile(settings,
                QString(readFile(settings)).replace(QRegularExpression("File=.*"), "File=/dev/full").toUtf8());
    // The log is shared by the whole program. It is shut down however the test ends, so that later
    // tests do not go on writing to the full device.
    const auto closeLog = qScopeGuard([] { Log::shutdown(); });
    const VereinDTO other = addClub("2", 2012);
    // Empty means no complaint: the fault shows with the first line written, not when the log is
    // set up.
    EXPECT_EQ(Log::configure(settings), "");

    expectWindow("frmMessage", [&] {
        EXPECT_EQ(textOf("lblMessage"), QString("Das Programm kann sein Protokoll nicht schreiben:\n/dev/full\n"
                                                "No space left on device\n\n"
                                                "Es arbeitet weiter, aber seine Protokollzeilen gehen verloren, "
                                                "solange das so bleibt. Schaffen Sie Platz auf dem Datenträger oder "
                                                "ändern Sie die Protokolleinstellungen in\n%1")
                                            .arg(settings));
    });
    // The failure must not reach the caller as an exception. The notice can come up once the
    // events are worked off, which is why the next line does so.
    EXPECT_NO_THROW(Log::info("create haupt dialog..."));
    QApplication::processEvents();

    // A failure later in the session is logged in vain, shown all the same, and the window goes on.
    blockBackup();
    // Just the messages of the backup are expected from here on. The notice about the log was
    // given once and is not due again, though the log still fails.
    expectMessage(VereinBO::getSicherungsDateiName(first) + " kann nicht geschrieben werden: ");
    expectMessage("trotzdem den Verein oder das Jahr wechseln?", mrYes);
    choose("cmbVerein", other.listText());
    QApplication::processEvents();
    EXPECT_EQ(QIRVerein, other);
    EXPECT_EQ(textOf("cmbVerein"), other.listText());
}

TEST_F(MainWindow, LeavesADeletedClubForAnotherOrANewOne)
{
    const VereinDTO other = addClub("2", 2012);
    // Used for both deletions. Each click on the button asks once: the no leaves the club in
    // place, so the second click still finds it and the yes removes it.
    const auto expectDeletion = [] {
        expectWindow("frmVereinsverwalten", [] {
            screenshot("vereine");
            for (const int answer : {mrNo, mrYes}) {
                expectMessage("wirklich löschen?", answer);
                click("btnLoeschen");
            }
        });
    };
    expectDeletion();
    click("btnJahrverwalten");
    EXPECT_EQ(QIRVerein, other);

    // This deletes the last club. With none left to change to, the window for a new one follows,
    // so its expectation is registered after that of the deletion.
    expectDeletion();
    expectNewClub("Neuanfang", "3");
    click("btnJahrverwalten");
    EXPECT_EQ(textOf("cmbVerein"), "2013 | Neuanfang");
    // Leaving a club writes its backup, but a deleted one is not left in that sense: no file may
    // remain of either.
    EXPECT_FALSE(hasBackup(first) || hasBackup(other));
}

TEST_F(MainWindow, OpensAYearWithTheLatestBalancesOfTheYearBefore)
{
    const VereinDTO before = addClub(first.Nummer, 2012);
    choose("cmbVerein", before.listText());
    // Saved before the balance is changed, so this file is out of date when the new year is
    // opened. The 12.34 set below can arrive there only if the newer state of the books is used.
    VereinBO::getInstance().saveToFile(before.ID);
    KontoDTO cash = BuchungBO::getInstance().getKontoByNummer(before.ID, 100).value();
    cash.Status.clear();
    BuchungBO::getInstance().updateKonto(cash);
    BuchungBO::getInstance().setOpeningBalance(before, 100, 12.34);

    expectWindow("frmVereinsverwalten", [] {
        EXPECT_THAT(gridColumn(0, "dbgVereinsdaten"), ElementsAre("2012", "2013"));
        // The list begins with the year in work, 2012; one step down selects 2013, which the empty
        // lines then confirm.
        press(Qt::Key_Down);
        expectMessage("aus dem alten Jahr übernehmen?", mrYes);
        expectMessage("Inventarliste prüfen");
        expectMessage("erfolgreich");
        type("\n\n");
    });
    click("btnJahrverwalten");
    EXPECT_EQ(QIRVerein->ID, first.ID);
    EXPECT_EQ(BuchungBO::getInstance().getEroeffenungsbuchung(first.ID, 100).value().Betrag, 12.34);
}

TEST_F(MainWindow, OpensTheHelpAndTheListOfChanges)
{
    click("btnHilfe");
    QTest::mouseDClick(&control("imglogo"), Qt::LeftButton);
    EXPECT_THAT(openedUrls(), ElementsAre(folder.path("Hilfe/Qir_Hilfe.htm"), folder.path("Änderungen.txt")));
}

TEST_F(MainWindow, SaysWithItsPathWhenNoProgramOpensTheHelp)
{
    const QTemporaryDir programs;
    const QString opener = programs.filePath("xdg-open");
    // Stands in for the real xdg-open, whose exit code 3 means that a required tool could not be
    // found.
    replaceFile(opener, "#!/bin/sh\nexit 3\n");
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner);
    // The folder is put in front, so the script is found before a real xdg-open, while the rest of
    // the path stays usable.
    qputenv("PATH", QFile::encodeName(programs.path()) + ':' + qgetenv("PATH"));
    setDesktopOpener(openWithDesktop);

    expectWindow("frmMessage", [&] {
        EXPECT_EQ(textOf("lblMessage"), QString("Es wurde kein Programm gefunden, das die Datei %1 öffnen kann.")
                                            .arg(folder.path("Hilfe/Qir_Hilfe.htm")));
        screenshot("kein-programm");
    });
    click("btnHilfe");
}

} // namespace
