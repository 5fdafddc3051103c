/*
 * Drives the windows that back up, restore, take over, import and export a club's year, and
 * compares files, messages and bookings with what each step should leave behind. The dialog tests
 * go through inDialog, which opens the menu, clicks one button and runs the test's steps in the
 * dialog that follows. Windows and answers have to be announced in the order they appear, before
 * the click or key that raises them. Files are made in the test's folder, while the state under
 * test is shared: QIRVerein and the bookings behind BuchungBO. The last two tests leave the
 * dialogs out and check the bytes of the CSV export directly.
 */
#include "app/data/U_Daten.h"
#include "base/QIRVariable.h"
#include "platform/Files.h"
#include "rules/BO_Buchung.h"
#include "rules/BO_Verein.h"
#include "rules/backup/BackupFile.h"
#include "support/ClubTest.h"
#include "support/Ui.h"

namespace {

// Adds steps but no state: the folder and clubID that the helpers use come from ClubTest.
class DataWindows : public ClubTest {
protected:
    /// Goes through the menu to one of its dialogs.
    static void inDialog(const QString& menuButton, const QString& dialog, const std::function<void()>& drive)
    {
        // Both windows are announced before runDataMenu opens the first. The click in the menu
        // raises the second, so its expectation must already be waiting by then.
        expectWindow("frmDaten", [&] {
            screenshot("frmDaten");
            click(menuButton);
        });
        expectWindow(dialog, [&] {
            drive();
            screenshot(dialog);
        });
        runDataMenu();
    }

    /// An installation with the sample as its automatic backup; returns its program file.
    QString installOldProgram() const
    {
        // QFile::copy creates no folders and overwrites no existing file, so the path has to be
        // made first.
        QDir().mkpath(folder.path("VODOD2012/Data"));
        QFile::copy(sampleFile(), folder.path("VODOD2012/Data/2012_1_101-21-1_sicherung.xqir"));
        // The program file is empty, so a search that starts from it can go only by its place, not
        // by its content.
        replaceFile(folder.path("VODOD2012/VORTA.EXE"), QByteArray());
        return folder.path("VODOD2012/VORTA.EXE");
    }

    bool hasOpeningBalance(int account = 100) const
    {
        // Tells whether the booking exists, whatever its amount; an opening balance of 0 would
        // count too.
        return BuchungBO::getInstance().getEroeffenungsbuchung(clubID, account).has_value();
    }
};

TEST_F(DataWindows, BacksUpAndRestoresTheYear)
{
    const QString file = folder.path("kopie.xqir");
    // The old content "alt" shows later whether a refused overwrite really left the file alone.
    replaceFile(file, QByteArray("alt"));
    inDialog("btnSichern", "frmDatenSichern", [&] {
        expectWindow("QFileDialog", [] { EXPECT_EQ(textOf("fileNameEdit"), "TSV Grünwiesen e.V._2013_sicher.xqir"); });
        click("btnOK");

        // Chosen without its extension. The question can come only if ".xqir" is added before the
        // program looks for an existing file; otherwise "kopie" would be written beside
        // "kopie.xqir" without a word.
        expectFileDialog(folder.path("kopie"));
        expectMessage("existiert bereits", mrNo);
        click("btnOK");
        EXPECT_EQ(readFile(file), "alt");

        expectFileDialog(file);
        expectMessage("existiert bereits", mrYes);
        expectMessage("Datensichern wird erfolgreich durchgeführt\r\rDatei: " + file);
        type("\n");
    });

    // A copy, taken after the backup and before the changes below. The current club must differ
    // from it until the restore is confirmed, and equal it afterwards.
    const VereinDTO saved = *QIRVerein;
    changeStammdaten([](StammdatenDTO& data) { data.Vereinszweck = "anders"; });
    // This one booking is missing from the backup, which gives the counts 1 and 0 in the question
    // further down.
    openAccount(110, 47.11);
    {
        // Fixes the time that the question quotes, 30.06.2013 18:05. The file must be open for
        // setFileTime, ReadWrite keeps its content, and the block closes it before it is read
        // again.
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadWrite));
        written.setFileTime(QDateTime({2013, 6, 30}, {18, 5}), QFileDevice::FileModificationTime);
    }
    inDialog("btnZuruecksichern", "frmDatenzuruecksichern", [&] {
        // The sample is of 2012 while the club in work is at 2013, so it is turned away without a
        // question.
        expectFileDialog(sampleFile());
        expectMessage("Dies ist keine Sicherung für diesen Sportverein : \rTSV Grünwiesen e.V. Jahr 2013\r\r"
                      "Die Sicherung ist aus dem Jahr 2012.");
        type("\n");
        // A file that cannot be read is refused before the question, as one of another year.
        const QString damaged = folder.path("beschaedigt.xqir");
        // Only the year is altered in an otherwise good backup, so the refusal must come from that
        // value.
        replaceFile(damaged, readFile(file).replace("<RegisterJahr>2013<", "<RegisterJahr>99999<"));
        expectFileDialog(damaged);
        expectMessage(damaged
                      + " konnte nicht eingelesen werden. Es wurde nichts geändert.\r\rDie Sicherung ist "
                        "beschädigt. Verein, RegisterJahr: 99999 ist kein Jahr");
        type("\n");
        // So is one that a later version wrote: it may hold what this one would drop.
        const QString later = folder.path("neuer.xqir");
        // The closing '<' makes the whole number match, so that a version 1 would not also be
        // found at the start of 12.
        const QByteArray version = "<DateiVersion>" + QByteArray::number(CurrentDateiVersion) + '<';
        replaceFile(later, readFile(file).replace(version, "<DateiVersion>99<"));
        expectFileDialog(later);
        // Read from the label instead of by expectMessage so that a picture can be taken; the
        // label shows the message's \r as \n.
        expectWindow("frmMessage", [] {
            EXPECT_THAT(textOf("lblMessage"), HasText("Es wurde nichts geändert.\n\nDie Sicherung hat die "
                                                      "Dateiversion 99 und ist von einer neueren Programmversion"));
            screenshot("restore-later-version");
            press(Qt::Key_Return);
        });
        type("\n");
        // After three refused files the club still has its changes, so none of them was restored
        // even in part.
        EXPECT_NE(QIRVerein, saved);

        // "No" has to come first: it leaves account 110 in place, so the second round asks with
        // the same counts. After a "yes" there would be 0 bookings now, and the expected text
        // would no longer fit.
        for (const int answer : {mrNo, mrYes}) {
            expectFileDialog(file);
            expectMessage("Die Daten von TSV Grünwiesen e.V. werden durch die Sicherung ersetzt:\r" + file
                              + "\rgeschrieben am 30.06.2013 um 18:05 Uhr.\r\r"
                                "Buchungen jetzt: 1\rBuchungen in der Sicherung: 0\r\r"
                                "Wollen Sie die Daten wirklich zurückspeichern?",
                          answer);
            if (answer == mrYes)
                expectMessage("Daten zurückspeichern wurde erfolgreich durchgeführt!\r\rDatei: " + file);
            type("\n");
            EXPECT_EQ(hasOpeningBalance(110), answer == mrNo);
        }
    });
    EXPECT_EQ(QIRVerein, saved);
}

TEST_F(DataWindows, TheRestoreNamesAnAddressThatSharedTheRowOfAnother)
{
    VereinDatenDTO shared = VereinBO::getInstance().getVereinDaten(clubID);
    // Copies the whole address with its ID, so two addresses in the backup claim the same row.
    // Restored as they stand, a change to one would change the other.
    shared.Verein.Berater.Adresse = shared.Verein.Adresse;
    const QString file = folder.path("geteilt.xqir");
    writeBackup(shared, file);
    inDialog("btnZuruecksichern", "frmDatenzuruecksichern", [&] {
        expectFileDialog(file);
        expectMessage("Wollen Sie die Daten wirklich zurückspeichern?", mrYes);
        expectWindow("frmMessage", [&] {
            EXPECT_EQ(textOf("lblMessage"),
                      "Daten zurückspeichern wurde erfolgreich durchgeführt!\n\nDie Anschrift des Beraters (Verein, "
                      "Berater/Adresse) hatte in der Sicherung dieselbe ID 0 wie die Anschrift des Vereins. Sie hat "
                      "nun eine eigene, die Änderung der einen ändert die andere nicht mehr.\n\nDatei: "
                          + file);
            screenshot("restore-shared-address");
        });
        type("\n");
    });
    // The club's address keeps the shared ID's place, and the adviser's moves to the ID reserved
    // for it.
    EXPECT_EQ(QIRVerein->Berater.Adresse.ID, FixedIDs::AdviserAddress);
}

TEST_F(DataWindows, RestoresAndImportsTheYearsOfAClubThatMovedToThisComputer)
{
    // On the old computer this year had another ID, and last year had the ID that this year has here.
    const auto movedTo = [](QByteArray backup, int from, int to) {
        // Only the first <ID> is replaced, as other records may carry the same number in an <ID>
        // of their own, whereas every <VereinID> that refers to the club must follow. The backup
        // has to contain `from`, since the position found is used as it is.
        const QByteArray id = "<ID>" + QByteArray::number(from) + '<';
        return backup.replace(backup.indexOf(id), id.size(), "<ID>" + QByteArray::number(to) + '<')
            .replace("<VereinID>" + QByteArray::number(from) + '<', "<VereinID>" + QByteArray::number(to) + '<');
    };
    openAccount(110, 47.11);
    // An information booking, which no journal shows, is no booking of its own in the question.
    BuchungBO& journal = BuchungBO::getInstance();
    // A copy of the opening booking with a new ID, so that IsInfo is the one thing that sets it
    // apart from a booking that counts.
    BuchungDTO info = journal.getEroeffenungsbuchung(clubID, 110).value();
    info.ID = journal.getNextBuchungID(clubID);
    info.IsInfo = 1;
    journal.insertBuchung(info);
    // Saved with account 110 and the information booking, but before account 120 is opened. That
    // makes the question say 2 bookings now (110 and 120) and 1 in the backup (110).
    VereinBO::getInstance().saveToFile(clubID);
    // The name of an automatic backup of club "1/2": what it holds must not be read as a place for the counts.
    const QString thisYear = folder.path("2013_1_1%2F2_sicherung.xqir");
    // The backup's ID, clubID + 100, is unknown here; the restore must find the club by other
    // means and put the data under clubID.
    replaceFile(thisYear, movedTo(readFile(VereinBO::getSicherungsDateiName(*QIRVerein)), clubID, clubID + 100));
    const QString lastYear = folder.path("2012.xqir");
    // The opposite case: last year arrives with the very ID that this year uses, and taking it
    // over unchanged would mix the two years.
    replaceFile(lastYear, movedTo(readFile(sampleFile()), 2012001, clubID));
    openAccount(120, 5);

    inDialog("btnZuruecksichern", "frmDatenzuruecksichern", [&] {
        expectFileDialog(thisYear);
        expectMessage("Buchungen jetzt: 2\rBuchungen in der Sicherung: 1", mrYes);
        expectMessage("Daten zurückspeichern wurde erfolgreich durchgeführt!\r\rDatei: " + thisYear);
        click("btnOK");
    });
    inDialog("btnOK", "frmDatenImportieren", [&] {
        expectFileDialog(lastYear);
        expectMessage("Daten importieren wurde erfolgreich durchgeführt!\r\rDatei: " + lastYear);
        click("btnSicherung");
    });
    EXPECT_EQ(QIRVerein->ID, clubID);
    BuchungBO& books = BuchungBO::getInstance();
    // Account 110 was in the backup and is back; account 120 was opened after it and must be gone.
    EXPECT_EQ(books.getEroeffenungsbuchung(clubID, 110)->Betrag, 47.11);
    EXPECT_FALSE(books.getEroeffenungsbuchung(clubID, 120));
    const VereinDTO imported = VereinBO::getInstance().getVerein("101-21-1", 1, 2012).value();
    // The imported year gets an ID of its own, and the next check shows that its bookings moved
    // along to it.
    EXPECT_NE(imported.ID, clubID);
    EXPECT_EQ(books.getEroeffenungsbuchung(imported.ID, 110)->Betrag, 8265.98);
}

TEST_F(DataWindows, TakesOverOnlyWhatIsConfirmedAndOfThePreviousYear)
{
    // Writes the backup of 2013 that is offered below as the wrong year.
    VereinBO::getInstance().saveToFile(clubID);
    inDialog("btnUebernehmen", "frmDatenUebernehmen", [&] {
        expectFileDialog(sampleFile());
        expectMessage("wirklich überschreiben?\r\rAchtung: Die bisher gebuchten Daten gehen für immer verloren!\r\r"
                      "Datei: "
                          + sampleFile(),
                      mrNo);
        click("btnOK");

        // Refused before the question, with what the file holds beside what the club has.
        expectFileDialog(VereinBO::getSicherungsDateiName(*QIRVerein));
        expectMessage("Dies ist keine Sicherung für diesen Sportverein : \rTSV Grünwiesen e.V. Jahr 2012\r\r"
                      "Bitte wählen Sie eine andere Sicherung aus!\r\r"
                      "Die Sicherung enthält: Vereinsnummer \"101-21-1\", Sportverein, Jahr 2013\r"
                      "Der Verein in Arbeit: Vereinsnummer \"101-21-1\", Sportverein, Jahr 2013 (Vorjahr 2012)");
        click("btnOK");

        expectMessage("richtigen Programmpfad");
        // No file is chosen, and no further window is announced: the search has to end there
        // without a question or a change.
        expectFileDialog({});
        click("btnVereinsVorta");

        // The search takes the backup itself, or finds it beside the program; the question names the file found.
        const QString program = installOldProgram();
        const QString besideProgram = folder.path("VODOD2012/Data/2012_1_101-21-1_sicherung.xqir");
        // `chosen` is what the user picks and `found` what the question must name; they differ
        // when the program file is picked and the backup lies in its Data folder.
        const auto expectSearch = [&](const QString& chosen, const QString& found) {
            expectMessage("richtigen Programmpfad");
            expectFileDialog(chosen);
            expectMessage("wirklich überschreiben?\r\rAchtung: Die bisher gebuchten Daten gehen für immer verloren!\r\r"
                          "Datei: "
                              + found,
                          mrYes);
        };
        expectSearch(sampleFile(), sampleFile());
        expectMessage("Datenübernahme wurde erfolgreich durchgeführt\r\rDatei: " + sampleFile());
        // Takes over the chart of accounts alone, so the account may exist afterwards but must
        // have no opening balance.
        click("btnKontoPlan");
        EXPECT_FALSE(hasOpeningBalance());

        expectSearch(program, besideProgram);
        expectMessage("Inventarliste prüfen");
        // It names each opening balance that it set, and what the new year holds of its own and keeps.
        expectMessage("Datenübernahme wurde erfolgreich durchgeführt\r\r"
                      "Eröffnungssalden der Finanzkonten:\r100 Kasse: 2.888,24 eingetragen\r"
                      "110 Girokonto: 8.761,27 eingetragen\r120 Rücklagenkonto: 19.884,09 eingetragen\r\r"
                      "Diese Angaben hat das neue Jahr selbst, sie bleiben statt der des Vorjahres:\r"
                      "Finanzamt, Bezeichnung: \"Grünwiesen-Süd\" (Vorjahr: \"Finanzamt Grünwiesen-Süd\")\r"
                      "Anschrift des Vereins, Straße: \"Mühlweg\" (Vorjahr: \"Am Sportplatz\")\r"
                      "Anschrift des Vereins, Hausnummer: \"23\" (Vorjahr: \"1\")\r"
                      "Anschrift des Vereins, Telefon: \"555103\" (Vorjahr: \"555100\")\r"
                      "Anschrift des Vereins, E-Mail: \"vorsitz@example.org\" (Vorjahr: \"verein@example.org\")\r"
                      "Stammdaten, Abschreibung wirtschaftlicher Bereich %: 100,00 (Vorjahr: 15,00)\r\r"
                      "Datei: "
                      + besideProgram);
        click("btnVereinsVorta");
    });
    EXPECT_TRUE(hasOpeningBalance());
    // The street is not among the kept values listed above, whereas the name of the same tax
    // office is: values are merged field by field, not record by record.
    EXPECT_EQ(QIRVerein->Finanzamt.Adresse.STRASSE, "Behördenstraße");
}

TEST_F(DataWindows, TakesOverAgainOnlyWhatTheOldYearChangedAndAnOlderBackupOnlyWhenTold)
{
    // Puts last year into the program as well, so that its backup can be compared with the books
    // held here.
    const VereinDTO previous = importClub(sampleFile());
    VereinBO::getInstance().saveToFile(previous.ID);
    const QString kept = VereinBO::getSicherungsDateiName(previous);
    const auto question = [&] {
        expectMessage("wirklich überschreiben?\r\rAchtung: Die bisher gebuchten Daten gehen für immer verloren!\r\r"
                      "Datei: "
                          + kept,
                      mrYes);
    };
    inDialog("btnUebernehmen", "frmDatenUebernehmen", [&] {
        // Found in the data folder, without a search in the folders of another platform.
        question();
        expectMessage("Inventarliste prüfen");
        expectMessage("Datenübernahme wurde erfolgreich durchgeführt\r\rEröffnungssalden der Finanzkonten:\r"
                      "100 Kasse: 2.888,24 eingetragen\r");
        click("btnVereinsVorta");
    });

    // Asked again at once: neither the backup nor the year that the program holds has changed.
    inDialog("btnUebernehmen", "frmDatenUebernehmen", [&] {
        // Only this message is announced; a question about overwriting would already be one window
        // too many.
        expectMessage(
            "Die Sicherung des Vorjahres hat sich seit der letzten Übernahme nicht geändert. Es ist nichts zu "
            "übernehmen.\r\rDatei: "
            + kept);
        click("btnVereinsVorta");
    });

    // The year in the program has moved on since its backup was written (2.888,24 + 40,00), while the backup has not
    // changed since the take-over: the year did change, so the user is asked about the older backup.
    BuchungBO& journal = BuchungBO::getInstance();
    // Books on the last day of the old year with account 100 as FKontoNr, so a positive amount
    // raises its closing balance: 40 turns 2.888,24 into 2.928,24.
    const auto book = [&](int belegNr, double betrag) {
        journal.insertBuchung({.ID = journal.getNextBuchungID(previous.ID),
                               .BelegNr = belegNr,
                               .Datum = {2012, 12, 31},
                               .Betrag = betrag,
                               .GKontoNr = 200,
                               .FKontoNr = 100,
                               .VereinID = previous.ID});
    };
    // Both values go into one call of arg, so text in the first could never be taken for a
    // placeholder of the second.
    const auto differs = [](const QString& inFile, const QString& inProgram) {
        return QString(
                   "Die Schlusssalden der Sicherung weichen von denen des Vorjahres ab, das dieses Programm führt:\r"
                   "100 Kasse: in der Sicherung %1, im Programm %2\r\r"
                   "Wollen Sie die Salden der Sicherung trotzdem übernehmen?")
            .arg(inFile, inProgram);
    };
    book(901, 40);
    inDialog("btnUebernehmen", "frmDatenUebernehmen", [&] {
        // Return answers "Nein" to the older backup.
        expectFileDialog(kept);
        expectWindow("frmMessage", [&] {
            EXPECT_THAT(textOf("lblMessage"), HasText(differs("2.888,24", "2.928,24").replace('\r', '\n')));
            type("\n");
        });
        click("btnOK");
    });
    // Refused, so the new year still opens with the balance of the first take-over.
    EXPECT_EQ(journal.getGesamteSaldo(clubID, 100), 2'888.24);

    // Backed up with the 40,00, and moved on again by 10,00 in the program (2.938,24): the backup changed since the
    // take-over, and it is older than the year that the program holds.
    const qsizetype bookingsBefore = readBackup(kept).BuchungList.size();
    VereinBO::getInstance().saveToFile(previous.ID);
    book(902, 10);
    const QString changed = QString("Das Vorjahr hat sich seit der letzten Übernahme geändert:\r"
                                    "Buchungen des Vorjahres: %1, bei der letzten Übernahme %2\r"
                                    "Schlusssaldo 100: von 2.888,24 auf 2.928,24\r\r"
                                    "Wollen Sie es erneut übernehmen?")
                                .arg(bookingsBefore + 1)
                                .arg(bookingsBefore);
    inDialog("btnUebernehmen", "frmDatenUebernehmen", [&] {
        expectFileDialog(kept);
        // Two separate questions: first the backup (2.928,24) against the program (2.938,24), then
        // the backup against the last take-over (2.888,24). A "no" to the first would end it
        // before the second.
        expectMessage(differs("2.928,24", "2.938,24"), mrYes);
        expectMessage(changed, mrYes);
        expectMessage("Inventarliste prüfen");
        expectMessage("Datenübernahme wurde erfolgreich durchgeführt\r\rEröffnungssalden der Finanzkonten:\r"
                      "100 Kasse: von 2.888,24 auf 2.928,24 geändert\r");
        click("btnOK");
    });
    // The balance of the confirmed backup counts, not the 2.938,24 that the program holds. It
    // replaces the earlier opening balance instead of being added to it.
    EXPECT_EQ(journal.getGesamteSaldo(clubID, 100), 2'928.24);
}

TEST_F(DataWindows, ImportsAYearOnce)
{
    inDialog("btnOK", "frmDatenImportieren", [&] {
        // The answer is announced before the click on btnSuchen that opens the file dialog.
        expectFileDialog(installOldProgram());
        click("btnSuchen");
        // The search has filled the list but selected nothing, so the import asks for a year
        // instead of taking one by itself.
        expectMessage("Wählen Sie bitte das Jahr aus!");
        click("btnOK");

        control<QListWidget>("lbxJahre").selectAll();
        expectMessage("Daten importieren wurde erfolgreich durchgeführt!\r\rDatei: "
                      + folder.path("VODOD2012/Data/2012_1_101-21-1_sicherung.xqir"));
        click("btnOK");

        // The same year once more, now straight from a file: the check for an existing club must
        // hold on both ways in.
        expectFileDialog(sampleFile());
        expectMessage("Dieser Verein existiert bereits!");
        click("btnSicherung");
    });
    // 2012 is listed once despite the second attempt, and the import has not changed which club is
    // in work.
    EXPECT_THAT(VereinBO::getInstance().getVereinJahrList("101-21-1", 1), ElementsAre(2012, 2013));
    EXPECT_EQ(QIRVerein->ID, clubID);
}

TEST_F(DataWindows, ExportsTheJournal)
{
    openAccount(100, 47.11);
    const QString file = folder.path("journal.csv");
    replaceFile(file, QByteArray("alt"));
    inDialog("btnExport", "frmDatenExportieren", [&] {
        // As with the backup, the question shows that ".csv" is added before the check for an
        // existing file.
        expectFileDialog(folder.path("journal"));
        expectMessage("existiert bereits", mrNo);
        type("\n");
        EXPECT_EQ(readFile(file), "alt");

        expectFileDialog(file);
        expectMessage("existiert bereits", mrYes);
        expectMessage("Datensichern wird erfolgreich durchgeführt\r\rDatei: " + file + "\rZeichensatz: Windows-1252");
        type("\n");

        // A figure that the file cannot hold, as books of earlier versions may have stored it, is refused, and the
        // file stays as it was. The connection takes no such amount any more, so it stands in the statement.
        database().execute("UPDATE BUCHUNG SET BETRAG = 12345678901234.5 WHERE VEREIN_ID = ?", {clubID});
        expectFileDialog(file);
        expectMessage("existiert bereits", mrYes);
        expectMessage("unter \"Betrag\" den Betrag 12.345.678.901.234,50. Die CSV-Datei kann höchstens "
                      "999.999.999.999,99 aufnehmen");
        type("\n");
    });
    // The overwrite was confirmed, yet the first export is still there: the amounts must be
    // checked before the old file is touched.
    EXPECT_TRUE(readFile(file).contains("47,11"));
}

TEST_F(DataWindows, EveryBookingOfTheExportIsOneRecordWithAllItsFields)
{
    openAccount(100, 47.11);
    const QString file = folder.path("journal.csv");
    // The 13 fields before the remark; `rest` holds the 8 after it, the amount last, which makes
    // 22 with the remark between them.
    const QByteArray fields = "1;;;1;;;01.01.2013;;;999;;;100;;;0;;;0;;;0;;;0;;;0;;;0;;;0;;;0;;;";
    const QByteArray rest = ";;;0;;;0;;;0;;;0;;;0;;;0;;;0;;;47,11\r\n";
    // Each stored remark with the bytes expected for it. A semicolon, quote or line break puts the
    // field in quotes and doubles the quotes inside. "Halle;" needs them because its semicolon
    // would run into the separator. The literal with \xF6 is split because the "ff" after it would
    // be read as further hex digits.
    const std::pair<QString, QByteArray> remarks[] = {
        {"Konto Eröffnung", "Konto Er\xF6"
                            "ffnung"},
        {"Miete;;;Mai", "\"Miete;;;Mai\""},
        {"Halle;", "\"Halle;\""},
        {"Halle \"Nord\"", "\"Halle \"\"Nord\"\"\""},
        {"Zeile 1\r\nZeile 2", "\"Zeile 1\r\nZeile 2\""},
        {"Zeile 1\nZeile 2", "\"Zeile 1\nZeile 2\""},
        // A spreadsheet would run these as formulas; the mark in front makes them text.
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+49 171 555", "'+49 171 555"},
        {"-5 % Rabatt", "'-5 % Rabatt"},
        {"@Kassenwart", "'@Kassenwart"},
        {"'Kasse'", "''Kasse'"},
        {"Summe =1+1", "Summe =1+1"},
    };
    for (const auto& [remark, written] : remarks) {
        database().execute("UPDATE BUCHUNG SET BEMERKUNG = ? WHERE VEREIN_ID = ?", {remark, clubID});
        VereinBO::getInstance().exportToFile(clubID, file);
        // Drops the header line and joins the others again, so that line breaks within a remark
        // stay part of the comparison.
        EXPECT_EQ(readFile(file).split('\n').mid(1).join('\n'), fields + written + rest) << remark.toStdString();
    }
}

/// Reads the export as a spreadsheet does: fields between ";;;", a quoted one whole with its quotes undoubled, records
/// ended by CR LF; the mark in front of a text is taken away.
std::vector<QStringList> readExport(const QString& text)
{
    // Starts with one empty record, which is also the result for an empty text.
    std::vector<QStringList> records{{}};
    // Each turn reads one field and the separator or record end behind it.
    for (qsizetype at = 0; at < text.size();) {
        QString field;
        if (text[at] == '"') {
            // A quote ends the field unless another follows; at the end of the text mid gives an
            // empty string, which ends it too. Of a doubled quote the first is skipped and the
            // second kept: "a""b" in quotes gives a"b. A quoted field must have its closing quote,
            // as the loop has no other end.
            for (++at; !(text[at] == '"' && text.mid(at + 1, 1) != "\""); ++at)
                field += text[text[at] == '"' ? ++at : at];
            ++at;
        } else {
            // Only the full ";;;" or CR LF ends a plain field; a single semicolon or a lone LF
            // would stay in it.
            while (at < text.size() && !text.mid(at).startsWith(";;;") && !text.mid(at).startsWith("\r\n"))
                field += text[at++];
        }
        // Takes away one mark only, so that a text which began with an apostrophe itself, written
        // as ''Kasse', comes back as 'Kasse'.
        records.back() << (field.startsWith('\'') ? field.mid(1) : field);
        if (text.mid(at).startsWith(";;;")) {
            at += 3;
        } else {
            // After a field nothing else may stand, so a stray character behind a closing quote is
            // reported here.
            EXPECT_TRUE(text.mid(at).startsWith("\r\n")) << text.mid(at, 20).toStdString();
            at += 2;
            // The CR LF at the end of the file closes the last record and must not open an empty
            // one.
            if (at < text.size())
                records.emplace_back();
        }
    }
    return records;
}

TEST_F(DataWindows, TheExportGivesBackEveryCharacterOfTheTextsAndNoFormula)
{
    openAccount(100, 47.11);
    BuchungBO& journal = BuchungBO::getInstance();
    // One remark looks like a formula and holds a semicolon; the other begins with an apostrophe,
    // the mark itself, and holds a line break and quotes. Both have letters outside Windows-1252.
    const QString remarks[] = {"=Zając, Łódź; Ωμέγα 😀", "'-1 İstanbul\r\n\"Çay\""};
    for (const QString& remark : remarks)
        journal.insertBuchung({.ID = journal.getNextBuchungID(clubID),
                               .BelegNr = 2,
                               .Datum = {2013, 2, 1},
                               .Betrag = -12.5,
                               .GKontoNr = 610,
                               .FKontoNr = 100,
                               .WAnteil = 100,
                               .WBetrag = -12.5,
                               .Bemerkung = remark,
                               .VereinID = clubID});
    const QString file = folder.path("journal.csv");
    // Windows-1252 lacks these letters; the file says that it is UTF-8, and so does the export.
    EXPECT_EQ(VereinBO::getInstance().exportToFile(clubID, file), "UTF-8 mit Byte-Order-Mark");

    const QByteArray bytes = readFile(file);
    // Stops here without the mark, because the three bytes are cut off before the text is decoded.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const std::vector<QStringList> records = readExport(QString::fromUtf8(bytes.mid(3)));
    // The header, the opening booking and the two bookings inserted above. The line break in a
    // remark must not add a fifth.
    ASSERT_EQ(records.size(), 4U);
    EXPECT_EQ(records[0].value(10), "% Vermögen");
    EXPECT_EQ(records[1].value(13), "Konto Eröffnung");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(records[i + 2].size(), 22);
        EXPECT_EQ(records[i + 2].value(13), remarks[i]);
        // Amounts are numbers, also negative ones.
        EXPECT_EQ(records[i + 2].value(21), "-12,5");
    }
    // readExport takes the mark away, so only the raw bytes can show that it was written before
    // the "=".
    EXPECT_TRUE(bytes.contains(";;;\"'=Zając, Łódź; Ωμέγα 😀\";;;"));
}

} // namespace
