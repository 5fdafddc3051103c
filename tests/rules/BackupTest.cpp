/*
 * Tests how a club year leaves the books as a backup and comes back by restore, import or
 * take-over into the next year. Most tests change a backup as text or as a data structure, feed it
 * to VereinBO and compare snapshots of all books before and after, so that a refusal must leave no
 * trace. Helpers build files as earlier versions wrote them. The fixture Backup supplies file and
 * snapshot helpers and a way to kill a process in mid-work; TakeOverAgain adds a new year and an
 * old year that both changed after the first take-over.
 */
#include "base/ProgramPaths.h"
#include "domain/DTOA_Verein.h"
#include "platform/Files.h"
#include "platform/GermanFormat.h"
#include "platform/System.h"
#include "platform/xml/Reader.h"
#include "platform/xml/Writer.h"
#include "rules/BO_BetriebWirtschaft.h"
#include "rules/BO_Buchung.h"
#include "rules/BO_EUER.h"
#include "rules/BO_Inventar.h"
#include "rules/BO_Spend.h"
#include "rules/BO_Verein.h"
#include "rules/ChartRules.h"
#include "rules/Depreciation.h"
#include "rules/backup/Restore.h"
#include "rules/booking/Posting.h"
#include "support/ClubTest.h"
#include "support/OldRecord.h"

#include <QtEndian>

#include <csignal>
#include <random>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Optional;
using testing::UnorderedElementsAre;

// Puts the length of the text in front of it as four bytes, lowest byte first. It counts bytes and
// not characters, so the text must already be encoded: three bytes of text give 03 00 00 00 and
// then the text. The conversion to little endian keeps the file the same on a machine of either
// byte order.
QByteArray block(const QByteArray& text)
{
    const quint32 length = qToLittleEndian<quint32>(text.size());
    return QByteArray(reinterpret_cast<const char*>(&length), sizeof length) + text;
}

/// The year 2011 of a small club, in the format of older programs; `from` is replaced by `to` in each block.
QByteArray oldBackup(int version, const QByteArray& from = {}, const QByteArray& to = {})
{
    // Older programs wrote every number and date; texts may be empty.
    const auto record = [](QString pieces, int count = 0, const QString& filler = "0") {
        // The pieces are written with semicolons for legibility and joined by oldRecord in the old
        // format. A record given with fewer pieces than count is filled up at its end; one with
        // more pieces is left as it is.
        QStringList list = pieces.split(';');
        while (list.size() < count)
            list << filler;
        // The old blocks are in Latin-1, one byte for each character, and each record ends its
        // line with CR LF. The donors' block further down is converted to UTF-8 because the old
        // format keeps that one differently.
        return oldRecord(list).toLatin1() + "\r\n";
    };
    // A booking has 29 fields: 23 from the head and its zeros, then six more, the first of them
    // empty. Taking the last two characters off the first record removes its line break, so that
    // both parts stand on one line.
    const auto booking = [&](const QString& head) { return record(head, 23).chopped(2) + record(";-1;-1;-1;0;0"); };
    QByteArray file;
    // The blocks carry no names, so their order is part of the format. The rows refer to each
    // other: the first plan line ends with 7, the ID of the cost centre with number 3, while the
    // second ends with 8, which no cost centre here has. The two bookings of 12,50 and -2,00 leave
    // 10,50 on account 100. OldFilesAreImported relies on all of this.
    for (const QByteArray& text : {
             record("0;Schützen;9;0;0;2011;45;1;123") + QByteArray::number(version) + "\r\n0.9\r\n",
             record("1;1;3;0;12,5;Fest"),
             booking("1;1;05.03.2011;12,5;200;100") + booking("2;2;06.03.2011;-2;200;100"),
             record("1;200;1;;Ball;20;5;100;05.03.2011;100;01.01.2011;80;31.12.2011;0;30.12.1899;0;30.12.1899;0;"
                    "30.12.1899;20;1;0;0;0;7;-1"),
             record("1;100;Kasse;", 14),
             record("7;3;Fest;-1"),
             record("1;0;0;200;0;0;80;Plan;1;7") + record("2;0;0;200;0;0;80;Fremd;1;8"),
             record(
                 "1;0;1;05.03.2011;12,5;zwölf Euro;Schützen;Größl;11/22;Amt Süd;01.01.2011;2008;0;0;0;0;0;0;0;;;1;1"),
             record("1;11/22;Amt Süd;Weg 1;Ort;99990;5;Größl;;;;;;;;01.01.2011;;01.01.2011;;10;20;30;40;0;1"),
             record("1;200;Sportgeräte;20;5;1;7;1"),
             "\xef\xbb\xbf" + QString::fromLatin1(record("1;1;Böhm;Jörg;Gasse 2", 15, "")).toUtf8(),
         })
        file += block(from.isEmpty() ? text : QByteArray(text).replace(from, to));
    // From version 14 on one more block follows, the club as XML. It brings the number of the tax
    // office, the adviser, the ELSTER tax number and the exemption notice, which the record blocks
    // above do not give in this form.
    if (version > 13) {
        xml::Element club{.name = "Verein"};
        VereinDTOA::toVereinXMLNode({.Finanzamt = {.Nummer = "9198", .LandNummer = "91"}, .Berater = {.Name = "Rat"}},
                                    club);
        club.add("ElsterSteuernummer", "9198012345678");
        xml::Element& notice = club.add("Freistellungsbescheinigung");
        for (const char* name : {"ID", "ErstelltAm", "GueltigtAb"})
            notice.add(name, name == QString("ID") ? "1" : "01.01.2011");
        notice.add("GueltigtFor", "2008 bis 2010");
        file += block(from.isEmpty() ? xml::serialize(club) : xml::serialize(club).replace(from, to));
    }
    // With an empty `from` the file is undamaged. Otherwise every occurrence in every block was
    // replaced, so a test has to choose a text with enough of its surroundings to hit only the
    // field it means.
    return file;
}

/// The elements that the writers of earlier versions did not yet write, by the element that holds them: the version
/// from which each is written. Files below 28 may also lack three parts of an address and the counter line of an EÜR
/// line: the writers of 28 on give them.
struct Added {
    const char* record;
    const char* element;
    int since;
};
// Each row names the parent as well as the child, because the same child name has its own history
// in each parent. The spelling counts too: the master data have ISPauschal and a booking
// IsPauschal, both from 19 on.
const Added addedElements[] = {
    {"Stammdaten", "ElsterSteuernummer", 15},
    {"Stammdaten", "FreistellungErstelltAm", 15},
    {"Stammdaten", "FreistellungGueltigtAb", 15},
    {"Stammdaten", "FreistellungGueltigtFor", 15},
    {"Stammdaten", "IsIAbzugfaehig", 16},
    {"Stammdaten", "UStIdNr", 16},
    {"Stammdaten", "ISPauschal", 19},
    {"Stammdaten", "Vereinszweck", 20},
    {"Stammdaten", "ElsterZertifikatPfad", 24},
    {"Stammdaten", "ElsterZertifikatPasswort", 24},
    {"Stammdaten", "RechtsformID", 26},
    {"Stammdaten", "IsZertifikatPinSpeichert", 28},
    {"Stammdaten", "IsEuerIZugeordnet", 28},
    {"Stammdaten", "IsEuerVZugeordnet", 28},
    {"Stammdaten", "IsEuerZZugeordnet", 28},
    {"Stammdaten", "IsEuerWZugeordnet", 28},
    {"Buchung", "ISIAbzugfaehig", 16},
    {"Buchung", "IsInfo", 16},
    {"Buchung", "UstIdNr", 16},
    {"Buchung", "IsPauschal", 19},
    {"Vorsitzend", "NameVorsatz", 20},
    {"Adresse", "AuslandPLZ", 28},
    {"Adresse", "LaenderName", 28},
    {"Adresse", "Postfach", 28},
    {"Address", "AuslandPLZ", 28},
    {"Address", "LaenderName", 28},
    {"Address", "Postfach", 28},
    {"EuerKonto", "GegenKennzahl", 28},
};

// Walks the whole tree and drops each child that the given version did not write yet. IsPauschal
// of a booking is listed with 19, so it goes for version 18 and stays for 19. The children left
// over are then searched in the same way, which reaches addresses nested in a party.
void leaveOutAddedElements(xml::Element& element, int version)
{
    std::erase_if(element.children, [&](const xml::Element& child) {
        return std::ranges::any_of(addedElements, [&](const Added& added) {
            return element.name == added.record && child.name == added.element && version < added.since;
        });
    });
    for (xml::Element& child : element.children)
        leaveOutAddedElements(child, version);
}

/// A backup of the current writer as a writer of that version wrote it: only the elements it wrote, and below 15 the
/// exemption notice and the ELSTER tax number beside the master data.
QByteArray asWrittenBy(int version, const QByteArray& current)
{
    xml::Element club = xml::parse(current);
    // The number has to agree with the elements that are left, because the reader decides by it
    // which elements may be missing and which missing one is damage.
    club.find("DateiVersion")->text = QString::number(version);
    if (version < 15) {
        const xml::Element& master = club.child("Stammdaten");
        club.add("ElsterSteuernummer", master.child("ElsterSteuernummer").text);
        xml::Element notice{.name = "Freistellungsbescheinigung"};
        notice.add("ID", "1");
        notice.add("ErstelltAm", master.child("FreistellungErstelltAm").text);
        notice.add("GueltigtAb", master.child("FreistellungGueltigtAb").text);
        notice.add("GueltigtFor", master.child("FreistellungGueltigtFor").text);
        club.children.push_back(notice);
    }
    // The prefix covers both lists of the EÜR, EuerKonten and EuerKontoMaps. Versions up to
    // LastVersionWithoutEuer wrote neither, and the reader asks for them from the next version on.
    if (version <= VereinDatenDTO::LastVersionWithoutEuer)
        std::erase_if(club.children, [](const xml::Element& list) { return list.name.startsWith("EuerKont"); });
    // This comes last because the values for a file below 15 were copied out of Stammdaten above,
    // and this call removes them there.
    leaveOutAddedElements(club, version);
    return xml::serialize(club);
}

// The fixture starts from the sample club and its books in clubID. Files go into the test's own
// folder, and `backup` is the path to which saveToFile writes that club year, so a test can either
// save through the program or put a file of its own in that place.
class Backup : public SampleClubTest {
protected:
    // Returns the path so that a call can be nested in the restore or import that reads the file.
    // Writing the same name again replaces the content, which the loops over damaged files use.
    QString write(const QString& name, const QByteArray& content) const
    {
        replaceFile(folder.path(name), content);
        return folder.path(name);
    }

    /// The data as a file that claims an earlier version.
    QString writeAsVersion(const VereinDatenDTO& data, int version) const
    {
        // Only the version number is exchanged, so the file still holds every element that the
        // current writer writes. asWrittenBy is the helper for a file that also lacks the later
        // elements. The current data are left in `backup` as a side effect.
        writeBackup(data, backup);
        return write("earlier.xqir",
                     readFile(backup).replace("<DateiVersion>" + QByteArray::number(CurrentDateiVersion),
                                              "<DateiVersion>" + QByteArray::number(version)));
    }

    // Reads the EÜR lines assigned to an account straight from the table, past the business
    // classes, so that a test sees what is stored. More than one line in the result shows an
    // assignment that was doubled.
    static QStringList linesOf(int account, int club)
    {
        QStringList lines;
        for (const EUERKontoMapDTO& assignment : DBXDAOFacotry->getEuerKontoDAO().getEuerKontoMapListe(account, club))
            lines << assignment.Kennzahl;
        return lines;
    }

    // Takes in every club year and not just the one in work. Compared before and after a refused
    // file, it also shows a change that landed in a neighbouring year or a club left over by a
    // half-finished import.
    std::vector<VereinDatenDTO> allBooks()
    {
        std::vector<VereinDatenDTO> books;
        for (const VereinDTO& club : clubs.getVereinList())
            books.push_back(clubs.getVereinDaten(club.ID));
        return books;
    }

    /// Runs the work in a process of its own, which is killed after that time, and opens the books again.
    void runAndKill(const std::function<void()>& work, std::chrono::microseconds after)
    {
        // The connection is closed before the fork, because parent and child must not share one
        // database connection. The child opens its own, and the parent opens a new one only when
        // the child is gone.
        DBXDAOFacotry.reset();
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            DBXDAOFacotry = std::make_unique<TDBXDAOFacotry>();
            close(ready[1]);
            // _exit ends the child without running the destructors and exit handlers that it
            // inherited from the test process. The exit status is not looked at: what counts is
            // the state of the books afterwards.
            _exit(failureOf(work).isEmpty() ? 0 : 1);
        }
        // The parent has to give up its own writing end. As long as any process holds one open,
        // the read below would wait and not report the end of the pipe.
        close(ready[1]);
        char ignored;
        // No byte is ever sent. The read returns 0 when the child closes its writing end, which it
        // does once its database is open, so the waiting time starts with the work and not with
        // the connecting.
        ASSERT_EQ(read(ready[0], &ignored, 1), 0);
        close(ready[0]);
        std::this_thread::sleep_for(after);
        // A child that finished earlier stays as a zombie until waitpid collects it, so the signal
        // cannot hit another process that was given the same number. Waiting for its end also
        // makes sure that it no longer uses the database when the parent opens it again.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        DBXDAOFacotry = std::make_unique<TDBXDAOFacotry>();
    }

    VereinBO& clubs = VereinBO::getInstance();
    const QString backup = VereinBO::getSicherungsDateiName(*QIRVerein);
};

// Sends the sample once through the tables and out to a new backup and compares all fields at
// once. A field that a table, the writer or the reader drops makes the final comparison fail,
// provided that the sample gives it a value other than the default.
TEST_F(Backup, EveryFieldOfTheSampleSurvivesRowsAndElements)
{
    VereinDatenDTO sample = readBackup(sampleFile());
    sample.Verein.Importiert = 1;
    // The text holds a carriage return, the characters that XML has to escape, quotation marks and
    // a euro sign, which lies outside Latin-1. All of them have to survive both the table and the
    // file.
    sample.BuchungList[0].Bemerkung = "a\rb <&> \"€\"";
    BuchungBO::getInstance().updateBuchung(sample.BuchungList[0]);
    clubs.saveToFile(clubID);
    // The EÜR lists are compared with the tables first, because they have to be cleared before the
    // comparison with the sample, which has none.
    VereinDatenDTO written = readBackup(backup);
    EXPECT_EQ(written.EuerKontoList, EuerBO::getInstance().getEuerKontoListe(clubID));
    EXPECT_EQ(written.EuerKontoMapList, EuerBO::getInstance().getEuerKontoMapListe(clubID));

    // The file brings no EÜR, and the tables keep no group names.
    written.EuerKontoList.clear();
    // From here on the known differences are evened out: the version of the file, the group names
    // that the tables do not keep, and the order of the addresses, which come back sorted by ID.
    written.EuerKontoMapList.clear();
    written.DateiVersion = sample.DateiVersion;
    for (KontoDTO& konto : sample.KontoList)
        konto.KontoGroup.Bezeichnung.clear();
    std::ranges::sort(sample.AdresseList, {}, &AdresseDTO::ID);
    EXPECT_TRUE(written == sample);
}

// A backup belongs to one club year, known by number, type and year and not by its ID. The test
// changes one of the three at a time, then changes only the ID, which must not stand in the way of
// a restore.
TEST_F(Backup, RestoreTakesOnlyThisClubYearAndKeepsItsRowsInIt)
{
    // The slash in the club's number must not act as a path separator. It is written as %2F in the
    // file name, so the backup stays in the data folder.
    const VereinDTO other = createClub("../x");
    clubs.saveToFile(other.ID);
    EXPECT_TRUE(QFile::exists(folder.path("data/2013_1_..%2Fx_sicherung.xqir")));
    const QByteArray sample = readFile(sampleFile());
    const auto before = allBooks();

    // Each copy differs from the sample in just one part of the key, and the refusal has to say
    // which club, year or type the file holds, so that the user can see what was picked by
    // mistake.
    for (const auto& [from, to, holds] : {std::tuple{">101-21-1<", ">101<", "vom Verein mit der Nummer \"101\""},
                                          {"Jahr>2012<", "Jahr>2011<", "aus dem Jahr 2011"},
                                          {"<VereinType><ID>1<", "<VereinType><ID>2<", "von einem "}}) {
        const QString path = write("other.xqir", QByteArray(sample).replace(from, to));
        const QString refusal = clubs.loadFromFile(clubID, path);
        EXPECT_THAT(refusal, HasText("Dies ist keine Sicherung für diesen Sportverein"));
        EXPECT_THAT(refusal, HasText("Die Sicherung ist " + QString(holds)));
    }
    EXPECT_THAT(clubs.loadFromFile(clubID, folder.path("missing.qir")), HasText("nichts geändert"));
    EXPECT_EQ(clubs.importFromFile(sampleFile()), "Dieser Verein existiert bereits!");
    // The euro sign takes three bytes in UTF-8, so 80 of them are 240 bytes. The names of the
    // club's files are built from the number, and a number too long for them must be refused
    // before anything is written.
    const QByteArray longNumber = ">" + QString(80, QChar(0x20ac)).toUtf8() + "<";
    EXPECT_THAT(clubs.importFromFile(write("lang.xqir", QByteArray(sample).replace(">101-21-1<", longNumber))),
                HasText("zu lang für die Namen der Dateien des Vereins"));
    // The snapshot was taken before the first refusal, so this one comparison covers all the
    // refused files, the missing one and the import of an existing club.
    EXPECT_TRUE(allBooks() == before);

    // On another computer the same club year has another ID.
    const QByteArray foreignRows = QByteArray(sample)
                                       .replace("<VereinID>2012001", "<VereinID>" + QByteArray::number(other.ID))
                                       .replace("<ID>2012001<", "<ID>5<");
    // The rows in the file carry the ID of the other club in the books. The restore has to write
    // them under clubID all the same; if it trusted the file, the other club would receive them or
    // lose its own.
    EXPECT_EQ(clubs.loadFromFile(clubID, write("foreign.xqir", foreignRows)), "");
    // The list of clubs gives the sample first and the club made later second, so before[0] is the
    // restored year and before[1] the one that must not change.
    EXPECT_TRUE(clubs.getVereinDaten(clubID).BuchungList == before[0].BuchungList);
    EXPECT_TRUE(clubs.getVereinDaten(other.ID) == before[1]);
}

TEST_F(Backup, AnEarlierYearIsImportedWhereItsIDBelongsToAnotherClubYear)
{
    // Only the year is changed. The file still says ID 2012001, which the sample of 2012 holds in
    // the books, so the import has to draw another ID and carry all rows over to it. The equal
    // balance of account 110 shows that the bookings followed.
    const QString earlier = write("2011.xqir", readFile(sampleFile()).replace("Jahr>2012<", "Jahr>2011<"));
    ASSERT_EQ(clubs.importFromFile(earlier), "");
    const VereinDTO imported = clubs.getVerein("101-21-1", 1, 2011).value();
    EXPECT_NE(imported.ID, clubID);
    EXPECT_EQ(imported.Importiert, 1);
    EXPECT_EQ(BuchungBO::getInstance().getGesamteSaldo(imported.ID, 110),
              BuchungBO::getInstance().getGesamteSaldo(clubID, 110));
    EXPECT_EQ(clubs.importFromFile(earlier), "Dieser Verein existiert bereits!");

    // The ID that keeps the default EÜR assignments is taken, too.
    const QString reserved = write(
        "2010.xqir", readFile(earlier).replace("Jahr>2011<", "Jahr>2010<").replace("<ID>2012001<", "<ID>13156789<"));
    // The default EÜR assignments are kept under an ID that no club row shows. A club that was
    // given this ID would share its assignments with the defaults, so the import has to treat it
    // as taken.
    ASSERT_EQ(clubs.importFromFile(reserved), "");
    EXPECT_NE(clubs.getVerein("101-21-1", 1, 2010)->ID, defaultAssignmentsID(ProgramYear));
}

// Logo and EÜR document are files beside the database. Three cases are told apart here: the same
// year made by hand must not find them, another club with the freed ID must not find them, and the
// import of the deleted year's own backup must bring them back.
TEST_F(Backup, TheLogoAndDocumentsOfADeletedYearComeBackWithThatYearAndWithNoOther)
{
    const auto logoOf = [](int club) { return ProgramPaths::clubLogo(club); };
    const int year = QIRVerein->RegisterJahr;
    const VereinTypeDTO type = QIRVerein->VereinType;
    const QString euer =
        ProgramPaths::dataFile(ProgramPaths::clubFileName(year, type.ID, "101-21-1", ProgramPaths::ClubFile::Euer));
    replaceFile(logoOf(clubID), "Logo von 101-21-1");
    replaceFile(euer, "EÜR von 101-21-1");
    // The backup has to be written while logo and document still exist and before the year is
    // deleted. It is the file that brings them back at the end.
    clubs.saveToFile(clubID);
    const QString own = VereinBO::getSicherungsDateiName(*QIRVerein);
    // The same content under another club number, and still with the ID of the year that is about
    // to be deleted.
    const QString other = write("other.xqir", readFile(own).replace(">101-21-1<", ">555<"));
    clubs.deleteVerein(clubID);
    EXPECT_FALSE(QFile::exists(logoOf(clubID)));
    EXPECT_FALSE(QFile::exists(euer));

    // The same club year made anew by hand is another start: its receipts do not carry the deleted year's logo, nor
    // does it print or send the deleted year's return as its own.
    const int anew = clubs.getID();
    clubs.insertVerein({.ID = anew, .Name = "Neu", .Nummer = "101-21-1", .RegisterJahr = year, .VereinType = type});
    EXPECT_FALSE(QFile::exists(logoOf(anew)));
    EXPECT_FALSE(QFile::exists(euer));
    clubs.deleteVerein(anew);

    // Another club year that comes with the ID that the deleted one had does not print its logo.
    ASSERT_EQ(clubs.importFromFile(other), "");
    // This is the condition for the next check. Only if the other club really gets the freed ID
    // could it pick up a logo that is filed under that ID.
    ASSERT_EQ(clubs.getVerein("555", 1, year).value().ID, clubID);
    EXPECT_FALSE(QFile::exists(logoOf(clubID)));
    // The ID of the file is now held by club 555, so this year comes back under a new one. The
    // logo has to be filed under the new ID, while the EÜR document goes by year, type and number
    // and keeps its name.
    ASSERT_EQ(clubs.importFromFile(own), "");
    EXPECT_EQ(readFile(logoOf(clubs.getVerein("101-21-1", 1, year).value().ID)), "Logo von 101-21-1");
    EXPECT_EQ(readFile(euer), "EÜR von 101-21-1");
}

// A year made anew has the same number, type and year as the deleted one and therefore the same
// backup name. Its first save would overwrite the only copy of the deleted books if that copy were
// not moved aside.
TEST_F(Backup, AYearMadeAnewByHandKeepsTheBackupOfTheDeletedYearBesideItsOwn)
{
    const VereinDTO deleted = *QIRVerein;
    clubs.saveToFile(clubID);
    const QString own = VereinBO::getSicherungsDateiName(deleted);
    const QString books = readFile(own);
    clubs.deleteVerein(clubID);

    const int anew = clubs.getID();
    clubs.insertVerein({.ID = anew,
                        .Name = "Neu",
                        .Nummer = deleted.Nummer,
                        .RegisterJahr = deleted.RegisterJahr,
                        .VereinType = deleted.VereinType});
    // The first save moves the foreign backup to the name with (2). The second finds a backup of
    // its own year and simply replaces it; if it moved that one too, a file with (3) would appear,
    // which the last check rules out.
    for (int save = 0; save < 2; ++save)
        clubs.saveToFile(anew);
    EXPECT_EQ(readBackup(own).Verein.ID, anew);
    // completeBaseName drops only the last suffix, so a dot within the name is kept.
    const QString beside = QFileInfo(own).dir().filePath(QFileInfo(own).completeBaseName() + " (2).xqir");
    EXPECT_EQ(readFile(beside), books);
    EXPECT_FALSE(QFile::exists(QFileInfo(own).dir().filePath(QFileInfo(own).completeBaseName() + " (3).xqir")));
}

/// The value of each generator of a club, by its table.
std::map<QString, qint64> generatorsOf(int club, qint64 increment = 0)
{
    const QString suffix = '_' + QString::number(club);
    std::map<QString, qint64> values;
    for (const QString& generator : database().list("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS", {},
                                                    [](const sql::Cursor& row) { return row.valueAt(0).toString(); })) {
        if (generator.startsWith("SEQ_") && generator.endsWith(suffix))
            values[generator.mid(4).chopped(suffix.size())] =
                database()
                    .scalar(QString("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(generator).arg(increment))
                    .toInt64();
    }
    return values;
}

/// A way by which a club year comes back: from the year in work, it returns the club that holds that year again.
struct WayBack {
    const char* name;
    // The function gets the ID of the year and the path of its backup and returns the ID under
    // which the year is back. That can be a different one, so the test goes on with the returned
    // value only.
    std::function<int(int year, const QString& backup)> bringBack;
    /// The take-over makes the year in which the IDs are drawn.
    bool takenOver = false;
};

// Looks the year up by number, type and year, because an import is free to give it another ID. The
// year must exist: value() throws on an empty result.
int clubOf(const VereinDTO& year)
{
    return VereinBO::getInstance().getVerein(year.Nummer, year.VereinType.ID, year.RegisterJahr).value().ID;
}

// GoogleTest finds this function by the type of its argument and uses it in its messages. Without
// it a failing case would be shown as the bytes of the structure.
void PrintTo(const WayBack& way, std::ostream* out)
{
    *out << way.name;
}

class BackupWayBack : public Backup, public testing::WithParamInterface<WayBack> {};

// An ID that was used once, say on a printed receipt, must not be given out a second time after
// the year has come back from an older backup. The backup knows only the IDs drawn up to the
// moment of saving, so the generators must not fall back to what the file says.
TEST_P(BackupWayBack, NeverHandsOutAnIDAgain)
{
    int year = clubID;
    if (GetParam().takenOver) {
        year = createClub().ID;
        ASSERT_EQ(clubs.uebernameFromFile(year, sampleFile()), "");
    }
    clubs.saveToFile(year);
    const QString file = VereinBO::getSicherungsDateiName(*clubs.getVerein(year));
    // After the backup receipts are printed, and every other table draws IDs too.
    const int printed = SpendBO::getInstance().getNextSpendQuittungID(year);
    // Every generator moves on by 100 after the backup was written. The returned map holds the
    // values reached, which count as used from now on.
    const std::map<QString, qint64> drawn = generatorsOf(year, 100);
    // The count guards the loop below: if the names of the generators changed and none were found,
    // the loop would run over nothing and the test would pass without checking.
    ASSERT_EQ(drawn.size(), 14U);

    const int back = GetParam().bringBack(year, file);
    EXPECT_GT(SpendBO::getInstance().getNextSpendQuittungID(back), printed);
    // Draws one ID from each generator of the year that came back. It has to lie above the value
    // reached before, and `at` throws if a generator turns up that was not there earlier.
    for (const auto& [table, next] : generatorsOf(back, 1))
        EXPECT_GT(next, drawn.at(table)) << table.toStdString();
}

// Four ways lead back to the year: restoring over it, deleting and importing it, deleting and
// making it by hand before a restore, and deleting it and taking the old year over once more. The
// last one sets the flag, so that its IDs are drawn in a year that came from a take-over.
INSTANTIATE_TEST_SUITE_P(Backup, BackupWayBack,
                         testing::Values(WayBack{"Restored",
                                                 [](int year, const QString& backup) {
                                                     EXPECT_EQ(VereinBO::getInstance().loadFromFile(year, backup), "");
                                                     return year;
                                                 }},
                                         WayBack{"DeletedAndImported",
                                                 [](int year, const QString& backup) {
                                                     // The key of the club is read before the year is
                                                     // deleted, because clubOf needs it to find the
                                                     // imported year again.
                                                     const VereinDTO club = *VereinBO::getInstance().getVerein(year);
                                                     VereinBO::getInstance().deleteVerein(year);
                                                     EXPECT_EQ(VereinBO::getInstance().importFromFile(backup), "");
                                                     return clubOf(club);
                                                 }},
                                         WayBack{"DeletedMadeAgainAndRestored",
                                                 [](int year, const QString& backup) {
                                                     const VereinDTO club = *VereinBO::getInstance().getVerein(year);
                                                     VereinBO::getInstance().deleteVerein(year);
                                                     const int again = createClub(club.Nummer, club.RegisterJahr).ID;
                                                     EXPECT_EQ(VereinBO::getInstance().loadFromFile(again, backup), "");
                                                     return again;
                                                 }},
                                         WayBack{"DeletedAndTakenOverAgain",
                                                 [](int year, const QString&) {
                                                     VereinBO::getInstance().deleteVerein(year);
                                                     const int again = createClub().ID;
                                                     EXPECT_EQ(
                                                         VereinBO::getInstance().uebernameFromFile(again, sampleFile()),
                                                         "");
                                                     return again;
                                                 },
                                                 true}),
                         [](const testing::TestParamInfo<WayBack>& info) { return std::string(info.param.name); });

TEST_F(Backup, AnImportAndATakeOverLeaveNoGeneratorBehindTheirRows)
{
    // Lists the tables whose generator stands below the highest ID in use, so that the next row
    // would collide with an existing one. Equal is enough, since drawing adds one first. For a
    // table without rows MAX gives null, which reads as 0 and cannot be above the generator.
    const auto behind = [](int club) {
        QStringList tables;
        for (const QString table : {"ADRESSE", "ABRECHNUNG", "BUCHUNG", "INVENTAR", "INVENTAR_KONTO", "KONTO",
                                    "KOSTENSTELLE", "PLANUNG", "SPEND_QUITTUNG", "SPENDER"}) {
            const qint64 highest =
                database().scalar("SELECT MAX(ID) FROM " + table + " WHERE VEREIN_ID = ?", {club}).toInt64();
            if (database()
                    .scalar("SELECT GEN_ID(SEQ_" + table + '_' + QString::number(club) + ", 0) FROM RDB$DATABASE")
                    .toInt64()
                < highest)
                tables << table;
        }
        return tables;
    };
    ASSERT_EQ(clubs.importFromFile(write("2011.xqir", readFile(sampleFile()).replace("Jahr>2012<", "Jahr>2011<"))), "");
    EXPECT_THAT(behind(clubs.getVerein("101-21-1", 1, 2011)->ID), IsEmpty());
    const int nextYear = createClub().ID;
    ASSERT_EQ(clubs.uebernameFromFile(nextYear, sampleFile()), "");
    EXPECT_THAT(behind(nextYear), IsEmpty());
}

// The PIN is removed when a file with the flag at 0 is restored. If the restore is taken back, the
// PIN has to be there again; otherwise a failed restore would cost the user the PIN although
// nothing else changed.
TEST_F(Backup, ARestoreThatFailsLeavesTheRememberedPin)
{
    changeStammdaten(
        [](StammdatenDTO& s) { s.ElsterZertifikatPasswort = "geheim-4711", s.IsZertifikatPinSpeihert = 1; });
    VereinDatenDTO data = clubs.getVereinDaten(clubID);
    data.Verein.Stammdaten.IsZertifikatPinSpeihert = 0;
    writeBackup(data, backup);
    {
        // Whatever fails once the master data are written takes them back.
        const sql::Transaction failed(database());
        // The restore runs inside the outer transaction and succeeds by itself. At the end of the
        // block the outer one goes out of scope without a commit, which takes the whole restore
        // back.
        ASSERT_EQ(clubs.loadFromFile(clubID, backup), "");
        EXPECT_EQ(clubs.getVerein(clubID)->Stammdaten.IsZertifikatPinSpeihert, 0);
    }
    EXPECT_EQ(clubs.getVerein(clubID)->Stammdaten.ElsterZertifikatPasswort, "geheim-4711");

    // The same restore without an outer transaction stays in force, and now the PIN is gone. This
    // shows that the check before it did not pass merely because a restore leaves the PIN alone.
    ASSERT_EQ(clubs.loadFromFile(clubID, backup), "");
    EXPECT_EQ(clubs.getVerein(clubID)->Stammdaten.ElsterZertifikatPasswort, "");
}

// One unreadable value has to stop the whole file, and the message has to name record, field and
// content so that the place can be found. The cases cover text that is no number, values outside
// the range, an empty field, too many decimals, a doubled ID, an impossible date and impossible
// years.
TEST_F(Backup, AValueThatCannotBeReadRefusesTheFileAndNamesIt)
{
    const int nextYear = createClub().ID;
    const QByteArray sample = readFile(sampleFile());
    // Booking 5 moves 1.500,00 from the bank to the cash box.
    const QString booking = "Buchung Nr. 5 (ID 5), ";
    const struct {
        QByteArray from, to;
        QString named;
    } damages[] = {
        {"<Betrag>1500<", "<Betrag>12x,50<", booking + "Betrag: \"12x,50\" ist keine Zahl"},
        {"<Betrag>1500<", "<Betrag>1e400<", booking + "Betrag: \"1e400\" ist keine Zahl"},
        {"<Betrag>1500<", "<Betrag>NaN<", booking + "Betrag: \"NaN\" ist keine Zahl"},
        {"<Betrag>1500<", "<Betrag>2e15<", booking + "Betrag: \"2e15\" ist größer als 999.999.999.999,99"},
        {"<Betrag>1500<", "<Betrag><", booking + "Betrag ist leer"},
        {"<Betrag>1500<", "<Betrag>1500,005<", booking + "Betrag: \"1500,005\" hat mehr als 2 Nachkommastellen"},
        {"<Buchung><ID>6<", "<Buchung><ID>5<", "Buchung Nr. 6 (ID 5) hat dieselbe ID 5 wie Buchung Nr. 5 (ID 5)"},
        {"<Datum>01.01.2012</Datum><Betrag>1500<", "<Datum>31.02.2012</Datum><Betrag>1500<",
         booking + "Datum: \"31.02.2012\" ist kein gültiges Datum"},
        {"<RegisterJahr>2012<", "<RegisterJahr>0<", "RegisterJahr: 0 ist kein Jahr"},
        {"<RegisterJahr>2012<", "<RegisterJahr>10000<", "RegisterJahr: 10000 ist kein Jahr"},
        {"<RegisterJahr>2012<", "<RegisterJahr>-2147483648<", "RegisterJahr: -2147483648 ist kein Jahr"},
    };
    const auto before = allBooks();
    // Every damage goes through all four ways of reading a file: restore, import, take-over and
    // take-over of the accounts. The new year made at the start is the target of the last two.
    for (const auto& [from, to, named] : damages) {
        SCOPED_TRACE(to.toStdString());
        const QString path = write("damaged.xqir", QByteArray(sample).replace(from, to));
        for (const QString& refusal :
             {clubs.loadFromFile(clubID, path), clubs.importFromFile(path), clubs.uebernameFromFile(nextYear, path),
              clubs.uebernameKontenFromFile(nextYear, path)}) {
            EXPECT_THAT(refusal, HasText("Es wurde nichts geändert"));
            EXPECT_THAT(refusal, HasText(named));
        }
    }
    // One comparison at the end is enough for all rounds, since a change made by any of them would
    // still be there.
    EXPECT_TRUE(allBooks() == before);
}

// The same rule for the old format, whose fields have no names. The message therefore counts line
// and field and adds the name in brackets.
TEST_F(Backup, AValueOfAnOldFileThatCannotBeReadRefusesTheFileAndNamesIt)
{
    const int oldClub = importClub(write("alt.qir", oldBackup(13))).ID;
    const int nextYear = createClub("9-123-45", 2012).ID;
    const QString booking = "Buchung in Zeile 1, ";
    // The separators around a text pin the replacement to one field: |||2011||| hits the register
    // year and none of the dates that end in 2011. A separator within a text makes one field too
    // many, 15 instead of 14, and a lost one joins two neighbours, so that the 1 and the 7 of a
    // plan line turn into 17.
    const struct {
        QByteArray from, to;
        QString named;
    } damages[] = {
        {"|||12,5|||200", "|||1x,5|||200", booking + "Feld 4 (Betrag): \"1x,5\" ist keine Zahl"},
        {"|||12,5|||200", "|||1e400|||200", booking + "Feld 4 (Betrag): \"1e400\" ist keine Zahl"},
        {"|||12,5|||200", "|||NaN|||200", booking + "Feld 4 (Betrag): \"NaN\" ist keine Zahl"},
        {"|||12,5|||200", "|||2000000000000000|||200",
         booking + "Feld 4 (Betrag): \"2000000000000000\" ist größer als 999.999.999.999,99"},
        {"|||12,5|||200", "|||1e3|||200", booking + "Feld 4 (Betrag): \"1e3\" ist keine Zahl der Form 1234,56"},
        {"1|||1|||05.03.2011", "|||1|||05.03.2011", booking + "Feld 1 (ID) ist leer"},
        {"|||Kasse|||", "|||Bei|||träge|||", "Konto in Zeile 1: Der Datensatz hat 15 Felder statt 14."},
        {"2|||2|||06.03.2011", "1|||2|||06.03.2011", "Buchung in Zeile 2 hat dieselbe ID 1 wie Buchung in Zeile 1."},
        {"|||05.03.2011|||", "|||31.02.2011|||", booking + "Feld 3 (Datum): \"31.02.2011\" ist kein gültiges Datum"},
        {"|||2011|||", "|||0|||", "RegisterJahr: 0 ist kein Jahr"},
        {"|||2011|||", "|||10000|||", "RegisterJahr: 10000 ist kein Jahr"},
        {"|||2011|||", "|||-2147483648|||", "RegisterJahr: -2147483648 ist kein Jahr"},
        {"|||Plan|||1|||7|||", "|||Plan|||17|||", "Planung in Zeile 1: Feld 9 ist \"17\" statt 1 (Planzeile) oder 0."},
        {"|||Fest|||-1|||", "|||Fest|||-1",
         "Kostenstelle in Zeile 1: Der Datensatz endet mit \"-1\" ohne \"|||\": ein Trennzeichen fehlt."},
    };
    const auto before = allBooks();
    for (const auto& [from, to, named] : damages) {
        SCOPED_TRACE(to.toStdString());
        const QString path = write("damaged.qir", oldBackup(13, from, to));
        // The sample in the old format is built anew for each case with the damage in it. The
        // take-over of the accounts is left out here, unlike in the test for XML files.
        for (const QString& refusal :
             {clubs.loadFromFile(oldClub, path), clubs.importFromFile(path), clubs.uebernameFromFile(nextYear, path)}) {
            EXPECT_THAT(refusal, HasText("Es wurde nichts geändert"));
            EXPECT_THAT(refusal, HasText(named));
        }
    }
    EXPECT_TRUE(allBooks() == before);
}

// Restore, import and take-over read a file with one reader; the tests above show that each refuses with its text.
TEST_F(Backup, TheReaderRefusesARecordThatLacksAValueWhichItsVersionWritesAndNamesRecordAndElement)
{
    // The damage is done to a file of the current writer, so that every element is present and a
    // missing one can only come from the case itself.
    writeBackup(clubs.getVereinDaten(clubID), backup);
    const QByteArray written = readFile(backup);
    const struct {
        QByteArray from, to;
        QString named;
    } damages[] = {
        {"<Betrag>1500<", "<Betrag> <", "Buchung Nr. 5 (ID 5), Betrag ist leer."},
        {"<Betrag>1500</Betrag>", "", "Buchung Nr. 5 (ID 5), Betrag fehlt."},
        {"<ID>5</ID><BelegNr>2</BelegNr><Datum>01.01.2012<", "<ID>5</ID><BelegNr>2</BelegNr><Datum><",
         "Buchung Nr. 5 (ID 5), Datum ist leer."},
        {"<GKontoNr>110<", "<GKontoNr><", "Buchung Nr. 5 (ID 5), GKontoNr ist leer."},
        {"<Betrag>1500</Betrag>", "<Betrag>15</Betrag><Betrag>1500</Betrag>",
         "Buchung Nr. 5 (ID 5), Betrag steht zweimal."},
        {"<Name>O'Brien</Name>", "", "Spender Nr. 1 (ID 1), Name fehlt."},
        {"<Strasse>Behördenstraße</Strasse>", "", "Adresse Nr. 2 (ID 1), Strasse fehlt."},
        {"<Buchung><ID>5<", "<Buchung><ID><", "Buchung Nr. 5, ID ist leer."},
        {"<Betrag>1500<", "<Betrag>1,5e-3<",
         "Buchung Nr. 5 (ID 5), Betrag: \"1,5e-3\" hat mehr als 2 Nachkommastellen."},
        {"<Betrag>1500<", "<Betrag>1.500<", "Buchung Nr. 5 (ID 5), Betrag: \"1.500\" ist keine Zahl."},
        {"<Betrag>1500<", "<Betrag>12,345<",
         "Buchung Nr. 5 (ID 5), Betrag: \"12,345\" hat mehr als 2 Nachkommastellen."},
        {"<Nummer>100</Nummer><Bezeichnung>Kasse<", "<Nummer></Nummer><Bezeichnung>Kasse<",
         "Konto Nr. 1 (ID 1), Nummer ist leer."},
        {"<IAnteil>0</IAnteil><VAnteil>0</VAnteil><WAnteil>", "<IAnteil>33,333</IAnteil><VAnteil>0</VAnteil><WAnteil>",
         "Konto Nr. 1 (ID 1), IAnteil: \"33,333\" hat mehr als 2 Nachkommastellen."},
        {"<KontoGroup><ID>1<", "<KontoGroup><ID><", "Konto Nr. 1 (ID 1), KontoGroup/ID ist leer."},
        {"<ABetrag>113453,14<", "<ABetrag><", "Inventar Nr. 1 (ID 1), ABetrag ist leer."},
        {"<ADatum>15.07.2001<", "<ADatum><", "Inventar Nr. 1 (ID 1), ADatum ist leer."},
        {"<InventarNr>130</InventarNr><Bezeichnung>Vereinsgebäude</Bezeichnung><AFA>2</AFA><Jahre>50<",
         "<InventarNr>130</InventarNr><Bezeichnung>Vereinsgebäude</Bezeichnung><AFA>2</AFA><Jahre><",
         "InventarKonto Nr. 1 (ID 1), Jahre ist leer."},
        {"<Betrag>-55,61<", "<Betrag><", "Abrechnung Nr. 1 (ID 1), Betrag ist leer."},
        {"<PlanBetrag>4200<", "<PlanBetrag><", "Planung Nr. 1 (ID 1), PlanBetrag ist leer."},
        {"<PlanBetrag>4200<", "<PlanBetrag>4200,0000001<",
         "Planung Nr. 1 (ID 1), PlanBetrag: \"4200,0000001\" hat mehr als 6 Nachkommastellen."},
        {"<PlanBetrag>4200<", "<PlanBetrag>1e-07<",
         "Planung Nr. 1 (ID 1), PlanBetrag: \"1e-07\" hat mehr als 6 Nachkommastellen."},
        {"<Bezeichnung>Fußball</Bezeichnung><DatumBegin>01.01.2012<", "<Bezeichnung>Fußball</Bezeichnung><DatumBegin><",
         "Kostenstelle Nr. 1 (ID 1), DatumBegin ist leer."},
        {"<Betrag>100</Betrag><Buchstaben>", "<Betrag></Betrag><Buchstaben>",
         "SpendQuittung Nr. 1 (ID 1), Betrag ist leer."},
        {"<SpenderNr>101<", "<SpenderNr><", "Spender Nr. 1 (ID 1), SpenderNr ist leer."},
        {"<Adresses><Adresse><ID>0<", "<Adresses><Adresse><ID><", "Adresse Nr. 1, ID ist leer."},
        {"<Vorsitzend><ID>1</ID><Geschlecht>0<", "<Vorsitzend><ID>1</ID><Geschlecht><",
         "Verein, Vorsitzend/Geschlecht ist leer."},
        {"<Address><ID>1<", "<Address><ID><", "Verein, Finanzamt/Address/ID ist leer."},
        {"<IProzent>33,33<", "<IProzent><", "Verein, Stammdaten/IProzent ist leer."},
        {"<RegisterJahr>2012<", "<RegisterJahr><", "Verein, RegisterJahr ist leer."},
        {"<Spender><ID>2<", "<Spender><ID>1<", "Spender Nr. 2 (ID 1) hat dieselbe ID 1 wie Spender Nr. 1 (ID 1)."},
        {"<Kostenstelle><ID>2<", "<Kostenstelle><ID>1<",
         "Kostenstelle Nr. 2 (ID 1) hat dieselbe ID 1 wie Kostenstelle Nr. 1 (ID 1)."},
    };
    for (const auto& [from, to, named] : damages) {
        SCOPED_TRACE(to.toStdString());
        // A replacement whose text does not occur would leave the file whole. This stops such a
        // case with a clear message before the reader is tried.
        ASSERT_TRUE(written.contains(from));
        const QString path = write("damaged.xqir", QByteArray(written).replace(from, to));
        // The reader is called directly and the message compared as a whole, so that it may name
        // nothing besides the one damage.
        EXPECT_EQ(failureOf([&] { readBackup(path); }), "Die Sicherung ist beschädigt. " + named);
    }

    // Every version wrote numbers in the general form, a small plan amount with an exponent; such a file reads as
    // it was written.
    for (const double amount : {0.000001, 0.000015, -0.000099, 0.0001, 12.345678}) {
        // One millionth is written as 1e-06 and has exactly six decimals, so it is read, while
        // 1e-07 among the cases above is refused. The decimals are counted by value and not by the
        // characters behind a comma.
        SCOPED_TRACE(amount);
        const QByteArray earlier = "<PlanBetrag>" + formatGeneral(amount).toUtf8() + '<';
        const QString path = write("earlier.xqir", QByteArray(written).replace("<PlanBetrag>4200<", earlier));
        EXPECT_EQ(readBackup(path).PlanungList.at(0).PlanBetrag, amount);
    }

    // The lines of the EÜR: a line twice, and the amount that the table keeps to the millionth.
    VereinDatenDTO books = clubs.getVereinDaten(clubID);
    ASSERT_GE(books.EuerKontoList.size(), 2U);
    books.EuerKontoList[0].Betrag = 0.000001;
    writeBackup(books, backup);
    EXPECT_EQ(readBackup(backup).EuerKontoList[0].Betrag, 0.000001);
    // The lines of the EÜR have no ID. Their Kennzahl takes its place, so a second line with the
    // same one counts as a duplicate.
    books.EuerKontoList[1].Kennzahl = books.EuerKontoList[0].Kennzahl;
    writeBackup(books, backup);
    EXPECT_THAT(
        failureOf([&] { readBackup(backup); }),
        HasText("EuerKonto Nr. 2 hat dieselbe Kennzahl " + books.EuerKontoList[0].Kennzahl + " wie EuerKonto Nr. 1."));
}

// Each party of the club and each donor should have an address row to itself; on a shared row, a
// change for one would change the other. The file may contain the sharing, and restore, import and
// take-over all have to part it and tell the user.
TEST_F(Backup, APartyWhoseAddressIsTheRowOfAnotherGetsARowOfItsOwn)
{
    // Books that an earlier version restored from such a file share the row, and so does their backup: the party
    // carries the number and the content of the other's address.
    const VereinDatenDTO books = clubs.getVereinDaten(clubID);
    const auto row = [&](int id) { return *std::ranges::find(books.AdresseList, id, &AdresseDTO::ID); };
    ASSERT_EQ(books.SpenderList.at(1).AdresseID, 5);
    // The first free ID after the highest address. It is what a donor gets who was sitting on the
    // row of a party, while the parties return to their fixed rows 1, 2 and 3.
    const int nextRow = std::ranges::max(books.AdresseList, {}, &AdresseDTO::ID).ID + 1;
    // For each case: how to reach the address that is to be shared, the row it shares in the file,
    // the row it has to get, and the notice that has to name both sides.
    const struct {
        std::function<AdresseDTO&(VereinDatenDTO&)> party;
        int held;
        int own;
        QString named;
    } shared[] = {
        {[](VereinDatenDTO& data) -> AdresseDTO& { return data.Verein.Finanzamt.Adresse; }, 5, 1,
         "Die Anschrift des Finanzamts (Verein, Finanzamt/Address) hatte in der Sicherung dieselbe ID 5 wie die "
         "Anschrift von Spender Nr. 2 (ID 2)."},
        {[](VereinDatenDTO& data) -> AdresseDTO& { return data.Verein.Berater.Adresse; }, 5, 2,
         "Die Anschrift des Beraters (Verein, Berater/Adresse) hatte in der Sicherung dieselbe ID 5 wie die Anschrift "
         "von Spender Nr. 2 (ID 2)."},
        {[](VereinDatenDTO& data) -> AdresseDTO& { return data.Verein.Vorsetzende.Adresse; }, 0, 3,
         "Die Anschrift der Vorsitzenden (Verein, Vorsitzend/Adresse) hatte in der Sicherung dieselbe ID 0 wie die "
         "Anschrift des Vereins."},
        {[](VereinDatenDTO& data) -> AdresseDTO& { return data.Verein.Berater.Adresse; }, 1, 2,
         "Die Anschrift des Beraters (Verein, Berater/Adresse) hatte in der Sicherung dieselbe ID 1 wie die Anschrift "
         "des Finanzamts (Verein, Finanzamt/Address)."},
        // The other way round: a donor on the row of a party.
        {[](VereinDatenDTO& data) -> AdresseDTO& {
             // This case has two side effects: it points donor 2 to row 3 and appends an empty
             // address, to which it returns a reference. The same function thus serves the file
             // and the expected books.
             data.SpenderList.at(1).AdresseID = 3;
             return data.AdresseList.emplace_back();
         },
         3, nextRow,
         "Die Anschrift von Spender Nr. 2 (ID 2) hatte in der Sicherung dieselbe ID 3 wie die Anschrift der "
         "Vorsitzenden (Verein, Vorsitzend/Adresse)."},
    };
    const QString path = folder.path("shared.xqir");
    for (const auto& [party, held, own, named] : shared) {
        SCOPED_TRACE(named.toStdString());
        VereinDatenDTO damaged = books;
        // The party takes over the ID and the content of the other row, just as an earlier version
        // would have saved it.
        party(damaged) = row(held);
        // For the donor case the appended copy goes away again: the file has to show one row with
        // two users and not two rows with the same ID, which would be refused as a duplicate.
        if (own == nextRow)
            damaged.AdresseList.pop_back();
        writeBackup(damaged, path);

        // What the books then hold: the same, with the party's (or the donor's) own copy of the address it shared.
        VereinDatenDTO expected = books;
        // The expected state keeps the shared content and changes only the ID. For a party the
        // copy replaces the entry on its fixed row; for the donor it is the appended entry, to
        // which the donor then points.
        AdresseDTO copy = row(held);
        copy.ID = own;
        party(expected) = copy;
        if (own == nextRow)
            expected.SpenderList.at(1).AdresseID = own;
        else
            *std::ranges::find(expected.AdresseList, own, &AdresseDTO::ID) = copy;

        QStringList notices;
        ASSERT_EQ(clubs.loadFromFile(clubID, path, {}, &notices), "");
        EXPECT_THAT(notices, ElementsAre(HasText(named)));
        EXPECT_TRUE(clubs.getVereinDaten(clubID) == expected);

        // The import needs the year to be gone, since an existing one is refused. The later
        // comparison also relies on the year getting its old ID back.
        clubs.deleteVerein(clubID);
        ASSERT_EQ(clubs.importFromFile(path, {}, &notices), "");
        EXPECT_THAT(notices, ElementsAre(HasText(named)));
        EXPECT_TRUE(clubs.getVereinDaten(clubID) == expected);

        const VereinDTO nextYear = createClub();
        ASSERT_EQ(clubs.uebernameFromFile(nextYear.ID, path), "");
        // The take-over writes every party into its own row, as the new year's values may keep it.
        const VereinDTO taken = clubs.getVerein(nextYear.ID).value();
        EXPECT_THAT((std::vector{taken.Finanzamt.Adresse.ID, taken.Berater.Adresse.ID, taken.Vorsetzende.Adresse.ID}),
                    ElementsAre(1, 2, 3));
        // The set starts with the fixed rows of the club and its three parties. Each donor's row
        // must be new to it, so a donor on a fixed row and two donors on one row both make the
        // insert fail.
        std::set<int> rows{FixedIDs::ClubAddress, FixedIDs::TaxOfficeAddress, FixedIDs::AdviserAddress,
                           FixedIDs::ChairAddress};
        for (const SpenderDTO& donor : clubs.getVereinDaten(nextYear.ID).SpenderList)
            EXPECT_TRUE(rows.insert(donor.AdresseID).second) << donor.AdresseID;
        clubs.deleteVerein(nextYear.ID);
        // Brings the sample back for the next round, because the books were replaced by those of
        // the damaged file.
        ASSERT_EQ(clubs.loadFromFile(clubID, sampleFile()), "");
    }
}

// The sharing starts in the tables this time and reaches the file through the program's own save.
// After the restore the chair has a copy of the donor's address in the chair's own row.
TEST_F(Backup, BooksThatShareARowComeBackFromTheirOwnBackupWithARowForEach)
{
    // As an earlier version left the books after restoring a file in which the chair's address was a donor's.
    const AdresseDTO donors = clubs.getAdresse(clubID, 5).value();
    database().execute("UPDATE VORSITZENDE SET ADRESSE_ID = 5 WHERE VEREIN_ID = ?", {clubID});
    clubs.saveToFile(clubID);
    QStringList notices;
    ASSERT_EQ(clubs.loadFromFile(clubID, backup, {}, &notices), "");
    EXPECT_THAT(notices, ElementsAre(HasText("dieselbe ID 5 wie die Anschrift von Spender Nr. 2 (ID 2)")));

    VorsitzendeDTO chair = clubs.getVerein(clubID).value().Vorsetzende;
    AdresseDTO expected = donors;
    expected.ID = FixedIDs::ChairAddress;
    EXPECT_EQ(chair.Adresse, expected);
    // Changing the street of the chair is the actual purpose: the donor's address has to stay as
    // it was, which it would not on a shared row.
    chair.Adresse.STRASSE = "Am Anger";
    clubs.updateVorsizende(clubID, chair);
    EXPECT_EQ(clubs.getAdresse(clubID, 5), donors);
}

TEST_F(Backup, BooksThatShareARowGetARowForEachPartyAtStart)
{
    // Puts the chair on row 5 of a donor and the adviser on row 0 of the club, straight in the
    // tables, since the program itself is not meant to produce this state.
    const auto share = [&] {
        database().execute("UPDATE VORSITZENDE SET ADRESSE_ID = 5 WHERE VEREIN_ID = ?", {clubID});
        database().execute("UPDATE BERATER SET ADRESSE_ID = 0 WHERE VEREIN_ID = ?", {clubID});
    };
    share();
    const VereinDTO other = createClub();
    // The snapshot already shows the shared state. It becomes the expected one by giving both
    // parties their fixed IDs and writing their addresses, with unchanged content, into the
    // entries of those rows.
    std::vector<VereinDatenDTO> expected = allBooks();
    VereinDatenDTO& books =
        *std::ranges::find(expected, clubID, [](const VereinDatenDTO& data) { return data.Verein.ID; });
    for (AdresseDTO* party : {&books.Verein.Vorsetzende.Adresse, &books.Verein.Berater.Adresse}) {
        party->ID = party == &books.Verein.Vorsetzende.Adresse ? FixedIDs::ChairAddress : FixedIDs::AdviserAddress;
        *std::ranges::find(books.AdresseList, party->ID, &AdresseDTO::ID) = *party;
    }

    // Told once, with the club, for the treasurer to check both addresses.
    const QString club = clubs.getVerein(clubID)->listText() + ": Die Anschrift ";
    EXPECT_THAT(giveEachPartyItsAddress(),
                ElementsAre(club
                                + "des Beraters (Verein, Berater/Adresse) hatte in den Büchern dieselbe ID 0 wie die "
                                  "Anschrift des Vereins. Sie hat nun eine eigene, die Änderung der einen ändert die "
                                  "andere nicht mehr.",
                            club
                                + "der Vorsitzenden (Verein, Vorsitzend/Adresse) hatte in den Büchern dieselbe ID 5 "
                                  "wie die Anschrift von Spender Nr. 2 (ID 2). Sie hat nun eine eigene, die Änderung "
                                  "der einen ändert die andere nicht mehr."));
    EXPECT_TRUE(allBooks() == expected);
    // The second call finds nothing shared, gives no notice and changes nothing. It can therefore
    // run at every start of the program.
    EXPECT_THAT(giveEachPartyItsAddress(), IsEmpty());
    EXPECT_TRUE(allBooks() == expected);

    VorsitzendeDTO chair = clubs.getVerein(clubID).value().Vorsetzende;
    chair.Adresse.STRASSE = "Am Anger";
    clubs.updateVorsizende(clubID, chair);
    EXPECT_EQ(clubs.getAdresse(clubID, 5), *std::ranges::find(books.AdresseList, 5, &AdresseDTO::ID));
    EXPECT_EQ(clubs.getVerein(other.ID)->Adresse, other.Adresse);

    // A start killed while it parts them leaves the books wholly shared or wholly parted.
    const auto shareAgain = [&] {
        // Restoring the sample brings back all rows, so that each round starts from the same books
        // before the two parties are put on foreign rows again.
        ASSERT_EQ(clubs.loadFromFile(clubID, sampleFile()), "");
        share();
    };
    shareAgain();
    const auto sharedAgain = allBooks();
    giveEachPartyItsAddress();
    const auto parted = allBooks();
    // If both states were equal, the check in the loop would accept anything.
    ASSERT_FALSE(parted == sharedAgain);
    for (int round = 0; round < 6; ++round) {
        shareAgain();
        // The kill comes after 0, 2, 4 and up to 10 milliseconds, counted from the moment when the
        // child has its database open, so that the moments fall at different stages of the work.
        runAndKill([] { giveEachPartyItsAddress(); }, std::chrono::milliseconds(round * 2));
        const auto now = allBooks();
        EXPECT_TRUE(now == sharedAgain || now == parted) << "round " << round;
    }
}

TEST_F(Backup, ARestoreRefusesAClubElementThatStandsTwiceOrThatItsVersionWroteAndTheFileLacks)
{
    writeBackup(clubs.getVereinDaten(clubID), backup);
    const QByteArray current = readFile(backup);
    // Adds an empty second element of the same name right behind the first. An empty one is
    // enough, as it is the repetition that must be refused. Only DateiVersion gets the valid
    // number, so that the refusal cannot come from a version that is unreadable.
    const auto twice = [](const QByteArray& file, const QString& name) {
        xml::Element club = xml::parse(file);
        const auto first = std::ranges::find(club.children, name, &xml::Element::name);
        xml::Element copy = *first;
        copy.children.clear();
        copy.text = name == "DateiVersion" ? QString::number(CurrentDateiVersion) : QString();
        club.children.insert(first + 1, copy);
        return xml::serialize(club);
    };
    // Removes every element of that name directly below the club. Elements of the same name deeper
    // in the tree stay, which matters for ElsterSteuernummer.
    const auto without = [](const QByteArray& file, const QString& name) {
        xml::Element club = xml::parse(file);
        std::erase_if(club.children, [&](const xml::Element& child) { return child.name == name; });
        return xml::serialize(club);
    };
    const struct {
        QByteArray file;
        QString named;
    } damages[] = {
        {twice(current, "VereinType"), "Verein, VereinType steht zweimal"},
        {twice(current, "Finanzamt"), "Verein, Finanzamt steht zweimal"},
        {twice(current, "Vorsitzend"), "Verein, Vorsitzend steht zweimal"},
        {twice(current, "Stammdaten"), "Verein, Stammdaten steht zweimal"},
        {twice(current, "Berater"), "Verein, Berater steht zweimal"},
        {twice(current, "Adresse"), "Verein, Adresse steht zweimal"},
        {twice(current, "Version"), "Verein, Version steht zweimal"},
        {twice(current, "DateiVersion"), "Verein, DateiVersion steht zweimal"},
        // Before 15 the club element itself held the ELSTER tax number and the exemption notice.
        {twice(asWrittenBy(14, current), "ElsterSteuernummer"), "Verein, ElsterSteuernummer steht zweimal"},
        {twice(asWrittenBy(14, current), "Freistellungsbescheinigung"),
         "Verein, Freistellungsbescheinigung steht zweimal"},
        {without(asWrittenBy(14, current), "ElsterSteuernummer"), "Verein, ElsterSteuernummer fehlt"},
    };
    const auto before = allBooks();
    // The damaged files go through a real restore here and not just through the reader, and the
    // books have to be unchanged at the end.
    for (const auto& [file, named] : damages) {
        SCOPED_TRACE(named.toStdString());
        const QString refusal = clubs.loadFromFile(clubID, write("damaged.xqir", file));
        EXPECT_THAT(refusal, HasText("Es wurde nichts geändert"));
        EXPECT_THAT(refusal, HasText("Die Sicherung ist beschädigt. " + named + '.'));
    }
    EXPECT_TRUE(allBooks() == before);
}

TEST_F(Backup, TheReaderRefusesAFileThatLacksAListWhichItsVersionWrites)
{
    const QByteArray written = readFile(writeAsVersion(clubs.getVereinDaten(clubID), CurrentDateiVersion));
    for (const QByteArray list :
         {"Buchungs", "Kontos", "Inventars", "InventarKontos", "Abrechnungs", "Planungs", "Kostenstelles",
          "SpendQuittungs", "Spenders", "Adresses", "EuerKonten", "EuerKontoMaps"}) {
        SCOPED_TRACE(list.toStdString());
        // Cuts the list out with both of its tags. The closing tag is three characters longer than
        // the name, for the two in front of it and the one behind. A list that is there but empty
        // would be a different case, and a valid one.
        const qsizetype from = written.indexOf('<' + list + '>');
        const qsizetype to = written.indexOf("</" + list + '>') + list.size() + 3;
        ASSERT_GT(from, 0);
        const QString path = write("damaged.xqir", QByteArray(written).remove(from, to - from));
        EXPECT_EQ(failureOf([&] { readBackup(path); }), "Die Sicherung ist beschädigt. Die Liste " + list + " fehlt.");
    }
    // Files of the versions before the EÜR hold no EÜR lists.
    VereinDatenDTO books = clubs.getVereinDaten(clubID);
    // The lists are emptied first, so that the writer leaves only a pair of empty tags for each,
    // which can be removed as plain text below.
    books.EuerKontoList.clear();
    books.EuerKontoMapList.clear();
    const QByteArray earlier = readFile(writeAsVersion(books, VereinDatenDTO::LastVersionWithoutEuer))
                                   .replace("<EuerKonten></EuerKonten>", "")
                                   .replace("<EuerKontoMaps></EuerKontoMaps>", "");
    // Makes sure that the removal worked; otherwise the file would still contain the list and the
    // check below would show nothing.
    ASSERT_FALSE(earlier.contains("EuerKonten"));
    EXPECT_EQ(failureOf([&] { readBackup(write("v25.xqir", earlier)); }), "");
}

TEST_F(Backup, ARestoreRefusesAnEntityOfAnotherNameAndAFileOfALaterVersion)
{
    const QByteArray written = readFile(writeAsVersion(clubs.getVereinDaten(clubID), CurrentDateiVersion));
    // The closing tag is replaced first. It lies behind the opening one, so the position found in
    // `open` is still right when the opening tag follows, even though the new name is shorter or
    // longer.
    const auto renamed = [&](const QByteArray& from, const QByteArray& to) {
        QByteArray file = written;
        const qsizetype open = file.indexOf("<" + from + ">");
        file.replace(file.indexOf("</" + from + ">", open), from.size() + 3, "</" + to + ">");
        return file.replace(open, from.size() + 2, "<" + to + ">");
    };
    const struct {
        QByteArray file;
        QString named;
    } foreign[] = {
        // A booking with every field of one, under the name of an account.
        {renamed("Buchung", "Konto"),
         "Die Sicherung ist beschädigt. In der Liste Buchungs steht an Stelle 1 \"Konto\" statt \"Buchung\"."},
        {QByteArray(written).replace("<DateiVersion>" + QByteArray::number(CurrentDateiVersion) + "<",
                                     "<DateiVersion>" + QByteArray::number(CurrentDateiVersion + 1) + "<"),
         QString("Die Sicherung hat die Dateiversion %1 und ist von einer neueren Programmversion geschrieben. Dieses "
                 "Programm liest Sicherungen bis zur Dateiversion %2.")
             .arg(CurrentDateiVersion + 1)
             .arg(CurrentDateiVersion)},
    };
    const auto before = allBooks();
    for (const auto& [file, named] : foreign) {
        SCOPED_TRACE(named.toStdString());
        // Stops a case whose replacement found nothing, since an unchanged file would be accepted
        // and the message would be misleading.
        ASSERT_NE(file, written);
        const QString path = write("foreign.xqir", file);
        for (const QString& refusal : {clubs.loadFromFile(clubID, path), clubs.importFromFile(path)}) {
            EXPECT_THAT(refusal, HasText("Es wurde nichts geändert"));
            EXPECT_THAT(refusal, HasText(named));
        }
    }
    EXPECT_TRUE(allBooks() == before);
}

// The same file without IsPauschal is damaged if it says version 19, which wrote the element, and
// sound if it says 18, which did not. Only in the second case may the reader put in the default.
TEST_F(Backup, TheReaderGivesTheirDefaultOnlyToElementsThatTheFileVersionDidNotWrite)
{
    VereinDatenDTO books = clubs.getVereinDaten(clubID);
    books.BuchungList.resize(1);
    // With the value 1 the element has a text of its own that can be cut out, and a default of 0
    // can later be told from the value that was stored.
    books.BuchungList[0].IsPauschal = 1;
    const QByteArray written =
        readFile(writeAsVersion(books, 19)).replace(QByteArray("<IsPauschal>1</IsPauschal>"), "");
    EXPECT_EQ(failureOf([&] { readBackup(write("v19.xqir", written)); }),
              "Die Sicherung ist beschädigt. Buchung Nr. 1 (ID 1), IsPauschal fehlt.");
    const QString earlier = write("v18.xqir", QByteArray(written).replace("<DateiVersion>19<", "<DateiVersion>18<"));
    EXPECT_EQ(readBackup(earlier).BuchungList.at(0).IsPauschal, 0);
}

// Follows one set of books through every version from 14 to the current one. What a version wrote
// has to come back, and what it did not write has to get the default.
TEST_F(Backup, AFileOfEachVersionIsRestoredAsThatVersionWroteIt)
{
    VereinDatenDTO books = clubs.getVereinDaten(clubID);
    StammdatenDTO& master = books.Verein.Stammdaten;
    // These values are chosen to differ from what the reader puts in for a missing element: 5
    // against 12 for the legal form, 0 against 1 for the EÜR flag, and texts against empty ones.
    // Otherwise a lost value would not show.
    master.RechtsformId = 5;
    master.IsEuerVZugeordnet = 0;
    master.UStIdNr = "DE123456789";
    books.BuchungList.at(0).IsPauschal = 1;
    books.BuchungList.at(0).UstIdNr = "ATU12345678";
    books.EuerKontoList.at(0).GegenKennzahl = "6000101";
    writeBackup(books, backup);
    const QByteArray current = readFile(backup);
    const double cash = BuchungBO::getInstance().getGesamteSaldo(clubID, 100);

    for (int version = 14; version <= CurrentDateiVersion; ++version) {
        SCOPED_TRACE(version);
        const QByteArray file = asWrittenBy(version, current);
        // Checks the helper before the program: the element has to be missing below 19 and present
        // from there on, or the expectations below would rest on a wrong file.
        ASSERT_EQ(file.contains("<IsPauschal>"), version >= 19);
        ASSERT_EQ(clubs.loadFromFile(clubID, write("earlier.xqir", file)), "");
        const VereinDatenDTO restored = clubs.getVereinDaten(clubID);
        EXPECT_EQ(restored.BuchungList.size(), books.BuchungList.size());
        EXPECT_EQ(restored.SpenderList.size(), books.SpenderList.size());
        EXPECT_EQ(restored.AdresseList.size(), books.AdresseList.size());
        EXPECT_EQ(restored.KostenstelleList.size(), books.KostenstelleList.size());
        // The balance shows that the bookings came with their amounts and accounts, which the
        // equal numbers of rows alone would not.
        EXPECT_EQ(BuchungBO::getInstance().getGesamteSaldo(clubID, 100), cash);
        EXPECT_EQ(restored.BuchungList.at(0).IsPauschal, version < 19 ? 0 : 1);
        EXPECT_EQ(restored.BuchungList.at(0).UstIdNr, version < 16 ? "" : "ATU12345678");

        const StammdatenDTO& read = restored.Verein.Stammdaten;
        EXPECT_EQ(read.ElsterSteuerNummer, master.ElsterSteuerNummer);
        EXPECT_EQ(read.FreistellungGueltigtAb, master.FreistellungGueltigtAb);
        EXPECT_EQ(read.FreistellungGueltigtFor, master.FreistellungGueltigtFor);
        EXPECT_EQ(read.UStIdNr, version < 16 ? "" : "DE123456789");
        EXPECT_EQ(read.Vereinszweck, version < 20 ? "" : master.Vereinszweck);
        EXPECT_EQ(read.RechtsformId, version < 26 ? 12 : 5);
        EXPECT_EQ(read.IsEuerVZugeordnet, version < 28 ? 1 : 0);
        EXPECT_EQ(restored.Verein.Vorsetzende.NameVorsatz, books.Verein.Vorsetzende.NameVorsatz);
        EXPECT_EQ(restored.Verein.Finanzamt.Adresse.LAENDER_NAME, version < 28 ? "" : "Deutschland");
        // Earlier files bring no EÜR lines, so what is in the tables then does not come from the
        // file and is not compared.
        if (version > VereinDatenDTO::LastVersionWithoutEuer) {
            EXPECT_EQ(restored.EuerKontoList.at(0).GegenKennzahl, version < 28 ? "" : "6000101");
        }
    }
    // From 28 on a missing part of an address is damage.
    const QByteArray lacking = asWrittenBy(27, current).replace("<DateiVersion>27<", "<DateiVersion>28<");
    EXPECT_THAT(failureOf([&] { readBackup(write("v28.xqir", lacking)); }),
                HasText("Adresse Nr. 1 (ID 0), AuslandPLZ fehlt."));
}

TEST_F(Backup, TheReaderRefusesAnOldRecordWithPiecesTooManyOrEmptyAndNamesRecordLineAndField)
{
    // The sample record of each kind is damaged once by a separator too many, and some by an empty
    // field, a lost separator or a surplus line. The messages give the expected number of fields,
    // so a changed record length in oldBackup shows up here first.
    const struct {
        QByteArray from, to;
        QString named;
    } damages[] = {
        {"|||45|||", "|||4|||5|||", "Verein in Zeile 1: Der Datensatz hat 10 Felder statt 9."},
        {"|||2011|||", "||||||", "Verein in Zeile 1, Feld 6 (RegisterJahr): \"\" ist keine ganze Zahl."},
        {"|||12,5|||Fest|||", "|||12,5|||Fe|||st|||", "Abrechnung in Zeile 1: Der Datensatz hat 7 Felder statt 6."},
        {"||||||-1|||-1|||", "|||Fest|||Tag|||-1|||-1|||", "Buchung in Zeile 1: Der Datensatz hat 30 Felder statt 29."},
        {"|||Ball|||", "|||Ba|||ll|||", "Inventar in Zeile 1: Der Datensatz hat 27 Felder statt 26."},
        {"|||Kasse|||", "|||Bei|||träge|||", "Konto in Zeile 1: Der Datensatz hat 15 Felder statt 14."},
        {"|||Fest|||-1|||", "|||Fe|||st|||-1|||", "Kostenstelle in Zeile 1: Der Datensatz hat 5 Felder statt 4."},
        {"|||Fest|||-1|||", "|||Fest|||", "Kostenstelle in Zeile 1: Der Datensatz hat nur 3 Felder statt 4."},
        {"|||Plan|||", "|||Pl|||an|||", "Planung in Zeile 1: Der Datensatz hat 11 Felder statt 9 bis 10."},
        {"|||zwölf Euro|||", "|||zwölf|||Euro|||", "SpendQuittung in Zeile 1: Der Datensatz hat 24 Felder statt 23."},
        {"|||Weg 1|||", "|||Weg|||1|||", "Stammdaten in Zeile 1: Der Datensatz hat 26 Felder statt 25."},
        {"|||Sportgeräte|||", "|||Sport|||geräte|||", "InventarKonto in Zeile 1: Der Datensatz hat 9 Felder statt 8."},
        {"|||Gasse 2|||", "|||Gasse|||2|||", "Spender in Zeile 1: Der Datensatz hat 16 Felder statt 15."},
        {"\xef\xbb\xbf"
         "1|||1|||Böhm",
         "\xef\xbb\xbf"
         "0|||1|||Böhm",
         "Spender in Zeile 1: Feld 1 (ID) ist 0, Spender sind ab 1 nummeriert."},
        {"1|||1|||05.03.2011", "|||1|||05.03.2011", "Buchung in Zeile 1, Feld 1 (ID) ist leer."},
        {"|||05.03.2011|||12,5", "||||||12,5", "Buchung in Zeile 1, Feld 3 (Datum) ist leer."},
        {"|||12,5|||200", "||| |||200", "Buchung in Zeile 1, Feld 4 (Betrag) ist leer."},
        {"|||12,5|||200|||100", "|||12,5||||||100", "Buchung in Zeile 1, Feld 5 (GKontoNr) ist leer."},
        {"|||12,5|||200", "|||12,345|||200",
         "Buchung in Zeile 1, Feld 4 (Betrag): \"12,345\" hat mehr als 2 Nachkommastellen."},
        {"1|||100|||Kasse", "1||||||Kasse", "Konto in Zeile 1, Feld 2 (Nummer) ist leer."},
        {"|||80|||Plan|||", "|||1e3|||Plan|||",
         "Planung in Zeile 1, Feld 7 (PlanBetrag): \"1e3\" ist keine Zahl der Form 1234,56."},
        {"|||12,5|||zwölf Euro", "||||||zwölf Euro", "SpendQuittung in Zeile 1, Feld 5 (Betrag) ist leer."},
        {"|||100|||05.03.2011|||100|||", "||||||05.03.2011|||100|||",
         "Inventar in Zeile 1, Feld 8 (ABetrag) ist leer."},
        {"|||10|||20|||30|||40|||", "|||10|||20||||||40|||", "Stammdaten in Zeile 1, Feld 22 (ZProzent) ist leer."},
        {"2|||2|||06.03.2011", "1|||2|||06.03.2011", "Buchung in Zeile 2 hat dieselbe ID 1 wie Buchung in Zeile 1."},
        {"2|||0|||0|||200|||0|||0|||80|||Fremd|||1|||8", "1|||0|||0|||200|||0|||0|||80|||Fremd|||1|||7",
         "Planung in Zeile 2 hat dieselbe ID 1 wie Planung in Zeile 1."},
        // A separator lost: text after the last one, or a plan line whose mark took a neighbour.
        {"|||123|||", "|||123|||Verein",
         "Verein in Zeile 1: Der Datensatz endet mit \"Verein\" ohne \"|||\": ein Trennzeichen fehlt."},
        {"|||Fest|||-1|||", "|||Fest|||-1",
         "Kostenstelle in Zeile 1: Der Datensatz endet mit \"-1\" ohne \"|||\": ein Trennzeichen fehlt."},
        {"|||Fest|||-1|||", "|||Fest|||-1||||",
         "Kostenstelle in Zeile 1: Der Datensatz endet mit \"|\" ohne \"|||\": ein Trennzeichen fehlt."},
        {"|||Plan|||1|||7|||", "|||Plan|||1|||7",
         "Planung in Zeile 1: Der Datensatz endet mit \"7\" ohne \"|||\": ein Trennzeichen fehlt."},
        {"|||Plan|||1|||7|||", "|||Plan|||17|||", "Planung in Zeile 1: Feld 9 ist \"17\" statt 1 (Planzeile) oder 0."},
        {"|||Plan|||1|||7|||", "|||Plan1|||7|||", "Planung in Zeile 1: Feld 9 ist \"7\" statt 1 (Planzeile) oder 0."},
        // Lines that no reader takes.
        {"0.9\r\n", "0.9\r\n1.0\r\n", "Der Block Verein hat 4 Zeilen statt 3."},
        {"|||40|||0|||1|||\r\n", "|||40|||0|||1|||\r\nOrt|||\r\n", "Der Block Stammdaten hat 2 Zeilen statt 1."},
    };
    // Both old formats share the record blocks, so the same damages have to give the same messages
    // with and without the XML block of version 14.
    for (const int version : {13, 14}) {
        for (const auto& [from, to, named] : damages) {
            SCOPED_TRACE(to.toStdString());
            // The texts of this source are UTF-8, while the blocks other than the donors' are
            // Latin-1. Without the conversion a text with an umlaut would not be found and the
            // damage would not happen.
            const auto latin1 = [](const QByteArray& text) { return QString::fromUtf8(text).toLatin1(); };
            // The donors' block is written in UTF-8, the others in the code page of older systems.
            const bool isDonor = named.startsWith("Spender ");
            const QString path =
                write("damaged.qir", oldBackup(version, isDonor ? from : latin1(from), isDonor ? to : latin1(to)));
            EXPECT_EQ(failureOf([&] { readOldBackup(path, {}); }), "Die Sicherung ist beschädigt. " + named);
        }
        // Three bytes after the last block belong to nothing the format knows. They are refused
        // and not passed over, because they point to a length that does not fit.
        EXPECT_EQ(failureOf([&] { readOldBackup(write("longer.qir", oldBackup(version) + "|||"), {}); }),
                  "Die Sicherung ist beschädigt. Nach dem letzten Block folgen noch 3 Bytes.");
    }
}

TEST_F(Backup, ControlCharactersOfAnOldFileAreReadAsTheBackupWritesThem)
{
    // XML 1.0 cannot hold the characters 01 and 1F, though old files may contain them. Each turns
    // into one space, while the tab is allowed and stays. The texts are changed on reading, so
    // that the books and a later backup agree.
    const VereinDTO old = importClub(write("alt.qir", oldBackup(13).replace("Fest", "F\x01\x1f\t")));
    const VereinDatenDTO books = clubs.getVereinDaten(old.ID);
    EXPECT_EQ(books.KostenstelleList.at(0).Bezeichnung, "F  \t");
    const QString path = folder.path("alt.xqir");
    writeBackup(books, path);
    EXPECT_TRUE(readBackup(path).KostenstelleList == books.KostenstelleList);
    EXPECT_TRUE(readBackup(path).AbrechnungList == books.AbrechnungList);
}

TEST_F(Backup, TheLastYearThatTheBooksHoldIsTakenOver)
{
    // Nine thousand nine hundred and ninety-eight is the year before the last one that the books
    // can hold, and its opening balances fall on 1 January of the last year. Calculations that
    // look one year further must not fail there.
    const QString lastButOne = write("9998.xqir", readFile(sampleFile()).replace("Jahr>2012<", "Jahr>9998<"));
    const int last = createClub("101-21-1", VereinDTO::LastYear).ID;
    ASSERT_EQ(clubs.uebernameFromFile(last, lastButOne), "");
    const BuchungDTO opening = BuchungBO::getInstance().getEroeffenungsbuchung(last, 110).value();
    EXPECT_EQ(opening.Datum, QDate(VereinDTO::LastYear, 1, 1));
    EXPECT_EQ(opening.Betrag, BuchungBO::getInstance().getGesamteSaldo(clubID, 110));

    const QString lastYear = folder.path("9999.xqir");
    // The last year also has to go out to a file and come back, since a reader with a stricter
    // limit would make it impossible to restore.
    clubs.savetoFile(last, lastYear);
    clubs.deleteVerein(last);
    ASSERT_EQ(clubs.importFromFile(lastYear), "");
    EXPECT_EQ(BuchungBO::getInstance().getGesamteSaldo(clubs.getVerein("101-21-1", 1, VereinDTO::LastYear)->ID, 110),
              opening.Betrag);
}

TEST_F(Backup, ATakeOverWhoseOpeningBalanceReachesTheLimitOfAmountsIsRefused)
{
    VereinDatenDTO data = clubs.getVereinDaten(clubID);
    // Looks for a booking that moves money, with a financial account and not just for information.
    // Its copies below then count towards the balance of that account.
    const BuchungDTO paid = *std::ranges::find_if(
        data.BuchungList, [](const BuchungDTO& booking) { return booking.FKontoNr != 0 && booking.IsInfo == 0; });
    // The two amounts and the present balance add up to 1.000.000.000.000,00, one cent above the
    // limit. Each amount alone is allowed, so the file itself can be read and the refusal has to
    // come from the opening balance.
    const double before = BuchungBO::getFinanzKontoSaldo(paid.FKontoNr, data.BuchungList);
    // Each amount fits, their sum does not.
    for (const double amount : {600'000'000'000.0, 400'000'000'000.0 - before}) {
        BuchungDTO booking = paid;
        // Each copy needs an ID of its own, or the file would be refused for a duplicate and the
        // limit would not be reached at all.
        booking.ID = std::ranges::max(data.BuchungList, {}, &BuchungDTO::ID).ID + 1;
        booking.Betrag = amount;
        data.BuchungList.push_back(booking);
    }
    const QString path = folder.path("2012.xqir");
    writeBackup(data, path);
    const int next = createClub().ID;
    const VereinDatenDTO untouched = clubs.getVereinDaten(next);
    EXPECT_THAT(clubs.uebernameFromFile(next, path), HasText("erlaubt sind höchstens 999.999.999.999,99"));
    // The new year must be exactly as it was, without the accounts or donors that a take-over
    // might write before it comes to the balances.
    EXPECT_EQ(clubs.getVereinDaten(next), untouched);
}

TEST_F(Backup, TakingOverTwiceGivesTheSameYear)
{
    // A namesake, a plan for the year after next on an account that next year's plan has too, and an account planned
    // on two lines.
    VereinDatenDTO previous = clubs.getVereinDaten(clubID);
    // The namesake differs from the first donor only in the ID. A take-over that finds donors by
    // name alone would merge the two or add one more with each run.
    previous.SpenderList.push_back(previous.SpenderList.front());
    previous.SpenderList.back().ID = 99;
    // The plan of 2012 belongs to the old year and is not carried on; those of 2013 and 2014 are.
    // Account 550 has two lines in 2013, which have to remain two and keep their order.
    previous.PlanungList = {{1, 2012, 200, 1, 1},
                            {2, 2013, 200, 1, 2},
                            {3, 2014, 200, 1, 3},
                            {4, 2013, 550, 1, -600},
                            {5, 2013, 550, 1, -200}};
    previous.EuerKontoMapList = {{"6001701", 550}};
    writeBackup(previous, backup);

    const int next = createClub().ID;
    // A year takes over only from the year before it. The file is of 2012, so the club of 2012
    // asks for one of 2011.
    EXPECT_THAT(clubs.uebernameFromFile(clubID, backup), HasText("Jahr 2011"));
    ASSERT_EQ(clubs.uebernameFromFile(next, backup), "");
    const VereinDatenDTO once = clubs.getVereinDaten(next);
    // The second run meets the rows of the first one. It has to recognise them, or bookings,
    // donors and plan lines would be there twice.
    ASSERT_EQ(clubs.uebernameFromFile(next, backup), "");
    EXPECT_TRUE(clubs.getVereinDaten(next) == once);

    EXPECT_EQ(BuchungBO::getInstance().getGesamteSaldo(next, 110), 8761.27);
    EXPECT_EQ(once.Verein.Berater.Name, "D'Amico");
    EXPECT_EQ(once.SpenderList.size(), 7);
    EXPECT_THAT(BetriebWirtschaftBO::getInstance().getPlanungJahrList(next, 1), ElementsAre(2013, 2014));
    std::vector<double> planned550;
    for (const PlanungDTO& line : once.PlanungList) {
        if (line.KontoNummer == 550)
            planned550.push_back(line.PlanBetrag);
    }
    EXPECT_THAT(planned550, ElementsAre(-600, -200));
    EXPECT_THAT(linesOf(550, next), ElementsAre("6001701"));
    // Assets that are marked as sold do not come over. For the others InventarAltID keeps the ID
    // in the old year, and the value at the start of the new year is the value at the end of the
    // old one.
    EXPECT_EQ(std::ssize(once.InventarList), std::ranges::count(previous.InventarList, 0, &InventarDTO::Verkauft));
    for (const InventarDTO& asset : once.InventarList) {
        EXPECT_EQ(asset.BBetrag,
                  std::ranges::find(previous.InventarList, asset.InventarAltID, &InventarDTO::ID)->EBetrag);
        EXPECT_NEAR(asset.EBetrag, asset.BBetrag - asset.Abschreibung, 1e-9);
    }
}

TEST_F(Backup, ATakeOverKeepsASpecialDepreciationInTheCostAndAPartSoldOutOfIt)
{
    // 1.200,00 from January 2010 over ten years, 100,00 off in the last year: once special depreciation, once a part
    // sold, as its booking shows.
    VereinDatenDTO previous = clubs.getVereinDaten(clubID);
    const int year = previous.Verein.RegisterJahr;
    // The cost field holds 1.100,00 with the 100,00 already taken off, and calculateInventar works
    // out the book values for the old year. The three assets differ only in what the 100,00 was:
    // without a booking it is special depreciation, with one a part sold.
    const auto bought = [&](int id) {
        InventarDTO asset{.ID = id,
                          .Nummer = 400,
                          .TeilNr = id,
                          .AFA = 10,
                          .Jahre = 10,
                          .ABetrag = 1100,
                          .ADatum = {year - 2, 1, 1},
                          .BDatum = {year, 1, 1},
                          .EDatum = {year, 12, 31},
                          .SBetrag = 100,
                          .SDatum = {year, 7, 1},
                          .AbschreibungArt = LinearDepreciation,
                          .InventarAltID = -1,
                          .InventarGroupID = 4,
                          .VereinID = clubID};
        calculateInventar(asset, year, {});
        return asset;
    };
    // An asset that the old year took over from a file of an earlier version has no record to carry on.
    InventarDTO unrecorded = bought(903);
    unrecorded.InventarAltID = 5;
    unrecorded.SBetragVorjahre.reset();
    previous.InventarList = {bought(901), bought(902), unrecorded};
    // The booking marks the 100,00 of asset 902 as a disposal. Asset 901 has no such booking,
    // which is the only thing by which the take-over can tell the two apart.
    previous.BuchungList.push_back({.ID = 9001,
                                    .Datum = {year, 7, 1},
                                    .Betrag = 100,
                                    .GKontoNr = Accounts::Inventory,
                                    .InventarZweck = AssetSpecialDisposal,
                                    .InventarBetrag = 100,
                                    .InventarID = 902,
                                    .VereinID = clubID});
    writeBackup(previous, backup);
    const VereinDTO next = createClub();
    ASSERT_EQ(clubs.uebernameFromFile(next.ID, backup), "");

    // Sorts the new year's assets by their old ID, with cost, value at the start, depreciation and
    // value at the end, and beside them the record of earlier special depreciation, which may be
    // missing.
    const auto takenOver = [&] {
        std::map<int, std::pair<std::array<double, 4>, std::optional<double>>> taken;
        for (const InventarDTO& asset : InventarBO::getInstance().getInventarList(next.ID))
            taken[asset.InventarAltID] = {{asset.ABetrag, asset.BBetrag, asset.Abschreibung, asset.EBetrag},
                                          asset.SBetragVorjahre};
        return taken;
    };
    // For 901 the cost goes back up to 1.200,00. Three years at 120,00 and the 100,00 leave 740,00
    // at the start; the new year takes another 120,00 and ends at 620,00.
    auto taken = takenOver();
    // The straight-line depreciation goes on from the cost. The special depreciation is recorded for the years to
    // come; the part sold is none.
    EXPECT_THAT(taken[901].first, ElementsAre(1200, 740, 120, 620));
    EXPECT_EQ(taken[901].second, 100);
    // The part sold has left the cost for good, so 902 goes on with 1.100,00 and a record of 0.
    // That is not the same as no record, which 903 has.
    EXPECT_EQ(taken[902].first[0], 1100);
    EXPECT_EQ(taken[902].second, 0);
    EXPECT_EQ(taken[903].second, std::nullopt);

    // The record goes through a backup of the new year. A file of an earlier version lacks it: the year is then
    // judged from its book values, which the window says.
    const QString newYear = write("new-year.xqir", {});
    writeBackup(clubs.getVereinDaten(next.ID), newYear);
    const QByteArray written = readFile(newYear);
    ASSERT_TRUE(written.contains("<SBetragVorjahre>100</SBetragVorjahre>"));
    ASSERT_EQ(clubs.loadFromFile(next.ID, newYear), "");
    EXPECT_EQ(takenOver(), taken);
    // Taking the elements out imitates a file of an earlier version. It has to stay readable, with
    // the record empty and not 0, because empty means that the history is unknown.
    QByteArray earlier = written;
    earlier.replace("<SBetragVorjahre>100</SBetragVorjahre>", "").replace("<SBetragVorjahre>0</SBetragVorjahre>", "");
    ASSERT_EQ(clubs.loadFromFile(next.ID, write("earlier.xqir", earlier)), "");
    taken = takenOver();
    EXPECT_EQ(std::pair(taken[901].second, taken[902].second),
              std::pair(std::optional<double>(), std::optional<double>()));
    // Without the record the figures are the same, worked out from the book values this time.
    EXPECT_THAT(taken[901].first, ElementsAre(1200, 740, 120, 620));
}

TEST_F(Backup, TakingOverAgainKeepsWhatHappenedInTheNewYear)
{
    VereinDatenDTO previous = clubs.getVereinDaten(clubID);
    // The account is not opened in the old year, so the first take-over brings it over in that
    // state. The new year then opens it with 50,00, which the second take-over must not undo.
    previous.KontoList.push_back(
        {.ID = 9000, .Nummer = 177, .Bezeichnung = "Sparbuch", .Status = StatusNichtEroeffnet, .IstManuell = 1});
    writeBackup(previous, backup);
    const VereinDTO next = createClub();
    ASSERT_EQ(clubs.uebernameFromFile(next.ID, backup), "");

    openFinancialAccount(next, 177, 50);
    // The sale of an asset is the second event of the new year. The old year still shows this
    // asset as unsold, so a take-over that simply copied would bring it back.
    InventarDTO sold = InventarBO::getInstance().getInventarList(next.ID).front();
    sold.Verkauft = 1;
    sold.VDatum = {2013, 6, 10};
    calculateInventar(sold, next.RegisterJahr, {});
    InventarBO::getInstance().updateInventar(sold);
    const VereinDatenDTO before = clubs.getVereinDaten(next.ID);

    ASSERT_EQ(clubs.uebernameFromFile(next.ID, backup), "");
    EXPECT_TRUE(clubs.getVereinDaten(next.ID).KontoList == before.KontoList);
    EXPECT_TRUE(clubs.getVereinDaten(next.ID).InventarList == before.InventarList);
}

TEST_F(Backup, TakingOverAgainOpensEveryAccountThatTheOldYearBookedWithItsClosingBalanceAndNamesEach)
{
    writeBackup(clubs.getVereinDaten(clubID), backup);
    const VereinDTO next = createClub();
    TakeOverReport first;
    ASSERT_EQ(clubs.uebernameFromFile(next.ID, backup, {}, &first), "");
    EXPECT_THAT(first.balances, Contains("120 Rücklagenkonto: 19.884,09 eingetragen"));

    // After the first take-over the old year moves the reserve to the giro account and closes the reserve account.
    BuchungBO& journal = BuchungBO::getInstance();
    // A transfer between two financial accounts is booked from both sides: 120 loses the amount
    // with 110 as the counter account, and 110 receives it with 120. Both balances change, the sum
    // does not.
    for (const auto& [financial, counter, amount] : {std::tuple{120, 110, -19'884.09}, {110, 120, 19'884.09}})
        journal.insertBuchung({.ID = journal.getNextBuchungID(clubID),
                               .BelegNr = 900,
                               .Datum = {2012, 12, 30},
                               .Betrag = amount,
                               .GKontoNr = counter,
                               .FKontoNr = financial,
                               .VereinID = clubID});
    // The account can be closed because the transfer left it at zero. The new year still has its
    // opening balance of 19.884,09, which the next take-over has to correct although the account
    // is closed in the old year.
    ASSERT_TRUE(closeFinancialAccount(clubID, 120));
    // 125 is opened, booked to nothing and closed in the old year after the first take-over: it brings nothing.
    createAccount(
        {.ID = journal.getNextKontoID(clubID), .Nummer = 125, .Bezeichnung = "Tagesgeld", .VereinID = clubID});
    openFinancialAccount(clubs.getVerein(clubID).value(), 125, 50);
    journal.insertBuchung({.ID = journal.getNextBuchungID(clubID),
                           .BelegNr = 901,
                           .Datum = {2012, 12, 30},
                           .Betrag = -50,
                           .GKontoNr = 610,
                           .FKontoNr = 125,
                           .VereinID = clubID});
    ASSERT_TRUE(closeFinancialAccount(clubID, 125));
    // The backup has to be written again, as the take-over reads the old year from the file and
    // not from the books.
    writeBackup(clubs.getVereinDaten(clubID), backup);
    // An account opened only in the new year keeps its own balance.
    createAccount(
        {.ID = journal.getNextKontoID(next.ID), .Nummer = 150, .Bezeichnung = "Tagesgeld", .VereinID = next.ID});
    openFinancialAccount(next, 150, 500);

    TakeOverReport again;
    ASSERT_EQ(clubs.uebernameFromFile(next.ID, backup, {}, &again), "");
    // 110: 8.761,27 + 19.884,09 = 28.645,36; 120: 19.884,09 - 19.884,09 = 0.
    EXPECT_EQ(journal.getGesamteSaldo(next.ID, 110), 28'645.36);
    EXPECT_EQ(journal.getGesamteSaldo(next.ID, 120), 0);
    EXPECT_EQ(journal.getGesamteSaldo(next.ID, 150), 500);
    // The total over the accounts would show money that was counted twice, which is what happens
    // if 110 is raised and 120 keeps its old opening balance.
    double money = 0;
    for (const int account : {100, 110, 120, 130})
        money += journal.getGesamteSaldo(next.ID, account);
    // 2.888,24 + 28.645,36 + 0 + 0, and not 19.884,09 more.
    EXPECT_NEAR(money, 31'533.60, 0.001);
    EXPECT_THAT(again.balances,
                IsSupersetOf({"100 Kasse: 2.888,24 unverändert", "110 Girokonto: von 8.761,27 auf 28.645,36 geändert",
                              "120 Rücklagenkonto: von 19.884,09 auf 0,00 geändert",
                              "150 Tagesgeld: 500,00 unverändert, im Vorjahr nicht bebucht"}));
    // An account that ended at nothing and was unknown to the new year gets no opening booking and
    // no line in the report, whereas 120, which had a balance there, is named.
    EXPECT_FALSE(journal.getEroeffenungsbuchung(next.ID, 125));
    EXPECT_TRUE(std::ranges::none_of(again.balances, [](const QString& line) { return line.startsWith("125"); }));
}

TEST_F(Backup, AnAccountNamedFreeThatTheOldYearBookedComesOverWithItsMoney)
{
    // 150 exists only in the old year, 125 in both; an earlier version let both be named "frei" after bookings.
    BuchungBO& journal = BuchungBO::getInstance();
    const VereinDTO old = clubs.getVerein(clubID).value();
    journal.insertKonto(
        {.ID = journal.getNextKontoID(clubID), .Nummer = 150, .Bezeichnung = "Sparbuch", .VereinID = clubID});
    for (const int nummer : {125, 150}) {
        // Account 125 may already be in the sample's chart, so it is added only if it is missing.
        // The balance of 75,50 is booked while the accounts still have a usable name.
        if (!journal.getKontoByNummer(clubID, nummer))
            journal.insertKonto({.ID = journal.getNextKontoID(clubID), .Nummer = nummer, .VereinID = clubID});
        openFinancialAccount(old, nummer, 75.5);
        // The name is set directly in the table, after the bookings, to get the state that an
        // earlier version allowed.
        database().execute("UPDATE KONTO SET BEZEICHNUNG = 'frei' WHERE VEREIN_ID = ? AND NUMMER = ?",
                           {clubID, nummer});
    }
    writeBackup(clubs.getVereinDaten(clubID), backup);
    const VereinDTO next = createClub();
    // The new year's chart has its own name for 125 and does not know 150. These two conditions
    // make the difference between the two cases in the loop.
    const QString ownName = journal.getKontoByNummer(next.ID, 125).value().Bezeichnung;
    ASSERT_FALSE(journal.getKontoByNummer(next.ID, 150));
    ASSERT_EQ(clubs.uebernameFromFile(next.ID, backup), "");

    for (const auto& [nummer, name] : {std::pair{125, ownName}, {150, BezeichnungFrei}}) {
        SCOPED_TRACE(nummer);
        const auto konto = journal.getKontoByNummer(next.ID, nummer);
        ASSERT_TRUE(konto);
        // The new year's own name stays; the row that only the old year had comes as it was, as an account.
        EXPECT_EQ(konto->Bezeichnung, name);
        // The name alone would say that the number is free. An account that carries a balance must
        // not count as free, or the number could be given away together with the money on it.
        EXPECT_FALSE(journal.isFreeNumber(*konto));
        EXPECT_EQ(journal.getGesamteSaldo(next.ID, nummer), 75.5);
    }
}

TEST_F(Backup, TakingOverAgainKeepsWhatTheNewYearChangedAndNamesIt)
{
    KontoDTO oldShares = BuchungBO::getInstance().getKontoByNummer(clubID, 610).value();
    // Marks the shares of 610 as the club's own, so that the take-over carries them to the new
    // year and the report can later compare them with the changed ones.
    oldShares.IstManuell = 1;
    BuchungBO::getInstance().updateKonto(oldShares);
    VereinDatenDTO previous = clubs.getVereinDaten(clubID);
    previous.PlanungList.push_back({.ID = 900,
                                    .Jahr = 2013,
                                    .KontoNummer = 620,
                                    .KostenstelleNummer = 1,
                                    .PlanBetrag = 300,
                                    .Bemerkung = "Bürobedarf"});
    writeBackup(previous, backup);
    const VereinDTO next = createClub();
    ASSERT_EQ(clubs.uebernameFromFile(next.ID, backup), "");

    // What the treasurer changes in the new year.
    VereinDTO changed = clubs.getVerein(next.ID).value();
    changed.Stammdaten.ErstelltVom = "Kassenwart Neu";
    changed.Finanzamt.Nummer = "9201";
    changed.Vorsetzende.Name = "Neumann";
    changed.Berater.Adresse.ORT = "Neustadt";
    clubs.updateVerein(changed);
    redistribute(next.ID, 610, {25, 25, 25, 25});
    // Named and taxed anew in the chart editor, which marks the account as the club's.
    const QString oldName = BuchungBO::getInstance().getKontoByNummer(clubID, 620).value().Bezeichnung;
    KontoDTO renamed = BuchungBO::getInstance().getKontoByNummer(next.ID, 620).value();
    renamed.Bezeichnung = "Porto und Telefon";
    renamed.VSTProzent = 7;
    renamed.IstManuell = 1;
    BuchungBO::getInstance().updateKonto(renamed);
    BetriebWirtschaftBO& costs = BetriebWirtschaftBO::getInstance();
    KostenstelleDTO centre = costs.getKostenstelleByNummer(next.ID, 1).value();
    centre.Bezeichnung = "Jugendabteilung";
    costs.updateKostenstelle(centre);
    const std::vector<PlanungDTO> lines = costs.getPlanungList(next.ID, 1, 2013);
    const auto line620 = std::ranges::find(lines, 620, &PlanungDTO::KontoNummer);
    // Without the line the pointer below would lead nowhere, so the test stops here if the
    // take-over did not bring it.
    ASSERT_NE(line620, lines.end());
    PlanungDTO plan = *line620;
    plan.PlanBetrag = 450;
    costs.updatePlanung(plan);
    const SpenderDTO donor = SpendBO::getInstance().getSpender(next.ID, "O'Brien", "Sören").value();
    AdresseDTO donorAddress = clubs.getAdresse(next.ID, donor.AdresseID).value();
    donorAddress.STRASSE = "Neue Gasse";
    clubs.updateAdresse(next.ID, donorAddress);
    // The state with the treasurer's changes. The second take-over has to leave it as it is,
    // because the old year itself did not change between the two.
    const VereinDatenDTO before = clubs.getVereinDaten(next.ID);

    TakeOverReport report;
    ASSERT_EQ(clubs.uebernameFromFile(next.ID, backup, {}, &report), "");
    const VereinDatenDTO after = clubs.getVereinDaten(next.ID);
    EXPECT_EQ(after.Verein.Stammdaten, before.Verein.Stammdaten);
    EXPECT_EQ(after.Verein.Finanzamt, before.Verein.Finanzamt);
    EXPECT_EQ(after.Verein.Vorsetzende, before.Verein.Vorsetzende);
    EXPECT_EQ(after.Verein.Berater, before.Verein.Berater);
    EXPECT_EQ(after.Verein.Adresse, before.Verein.Adresse);
    EXPECT_EQ(after.KostenstelleList, before.KostenstelleList);
    EXPECT_EQ(after.PlanungList, before.PlanungList);
    EXPECT_EQ(after.AdresseList, before.AdresseList);
    EXPECT_EQ(sharesOf(BuchungBO::getInstance().getKontoByNummer(next.ID, 610).value()), (Shares{25, 25, 25, 25}));
    EXPECT_EQ(BuchungBO::getInstance().getKontoByNummer(next.ID, 620), renamed);
    // Each value that stays is reported with both contents, the new year's first and the old
    // year's in brackets, so that the treasurer can decide which one is right.
    EXPECT_THAT(report.kept,
                IsSupersetOf({"Konto 620 Porto und Telefon, Bezeichnung: \"Porto und Telefon\" (Vorjahr: \"" + oldName
                              + "\")"}));
    EXPECT_THAT(report.kept,
                IsSupersetOf({"Stammdaten, erstellt von: \"Kassenwart Neu\" (Vorjahr: \"Jörg Böhm, Kassenwart\")",
                              "Finanzamt, Nummer: \"9201\" (Vorjahr: \"9198\")",
                              "Vorsitzende, Name: \"Neumann\" (Vorjahr: \"Größl\")",
                              "Konto 610 Strom & Heizung, Anteil ideeller Bereich: 25,00 (Vorjahr: 33,33)",
                              "Konto 610 Strom & Heizung, Anteil Zweckbetrieb: 25,00 (Vorjahr: 33,34)",
                              "Konto 610 Strom & Heizung, Anteil wirtschaftlicher Bereich: 25,00 (Vorjahr: 0,00)",
                              "Kostenstelle 1, Bezeichnung: \"Jugendabteilung\" (Vorjahr: \"Fußball\")",
                              "Planung 2013, Kostenstelle 1, Konto 620, Planbetrag: 450,00 (Vorjahr: 300,00)",
                              "Spender Sören O'Brien, Straße: \"Neue Gasse\" (Vorjahr: \"Lindenstraße\")"}));
}

/// The old year taken over into the new one, which then changes each kind of value that a take-over writes, to the
/// value that a new year starts with among others; the old year is corrected after the take-over where the new year
/// left the value as it was written.
class TakeOverAgain : public Backup {
protected:
    // Runs the story up to the moment before the second take-over: the old year is prepared and
    // saved, taken over, then both years change. The tests of this class each start the second
    // take-over themselves, under different conditions.
    TakeOverAgain()
    {
        // Open and empty in the old year, so that the new year may close it.
        openFinancialAccount(clubs.getVerein(clubID).value(), 130, 0);
        // The copy is taken after account 130 was opened, and all later corrections of the old
        // year happen in this copy and its file. The books of the old year in the database stay as
        // they are.
        previous = clubs.getVereinDaten(clubID);
        StammdatenDTO& master = previous.Verein.Stammdaten;
        // These values are the opposite of those in a fresh StammdatenDTO. The new year will set
        // them back to the fresh ones, and such a change looks the same as a value that nobody
        // ever touched.
        master.IsZAbzugfaehig = 0;
        master.RechtsformId = 12;
        master.IsPauschal = 1;
        master.IsZertifikatPinSpeihert = 1;
        master.IsEuerVZugeordnet = 1;
        for (KontoDTO& konto : previous.KontoList) {
            if (konto.Nummer == 610 || konto.Nummer == 620)
                konto.IstManuell = 1;
            if (konto.Nummer == 620)
                konto.SollDrucken = 1;
        }
        previous.InventarKontoList.front().IstManuell = 1;
        previous.PlanungList.push_back({.ID = 900,
                                        .Jahr = 2013,
                                        .KontoNummer = 620,
                                        .KostenstelleNummer = 1,
                                        .PlanBetrag = 300,
                                        .Bemerkung = "Bürobedarf"});
        writeBackup(previous, backup);
        next = createClub();
        EXPECT_EQ(clubs.uebernameFromFile(next.ID, backup), "");
        // Makes sure that the assignment of 610 really came over, because the changes below delete
        // exactly this one.
        EXPECT_THAT(linesOf(610, next.ID), ElementsAre("6003301"));
        changeNewYear();
        correctOldYear();
    }

    void changeNewYear()
    {
        VereinDTO club = clubs.getVerein(next.ID).value();
        StammdatenDTO& master = club.Stammdaten;
        // A default-constructed object gives the start values, so that the test follows them if
        // they change and does not repeat them as numbers.
        const StammdatenDTO fresh;
        master.IsZAbzugfaehig = fresh.IsZAbzugfaehig;
        master.RechtsformId = fresh.RechtsformId;
        master.IsPauschal = fresh.IsPauschal;
        master.IsZertifikatPinSpeihert = fresh.IsZertifikatPinSpeihert;
        master.IsEuerVZugeordnet = fresh.IsEuerVZugeordnet;
        club.Vorsetzende.Name = "Neumann";
        club.Berater.Adresse.ORT = "Neustadt";
        // Emptying a field is a change as well. The take-over must not treat the empty telephone
        // number as a gap to fill from the old year.
        club.Finanzamt.Adresse.TELEFON_NUMMER.clear();
        club.Adresse.STRASSE = "Mühlweg";
        clubs.updateVerein(club);

        BuchungBO& journal = BuchungBO::getInstance();
        KontoDTO konto620 = journal.getKontoByNummer(next.ID, 620).value();
        konto620.Bezeichnung = "Porto und Telefon";
        konto620.VSTProzent = 0;
        konto620.SollDrucken = 0;
        journal.updateKonto(konto620);
        redistribute(next.ID, 610, {100, 0, 0, 0});
        // Possible only because the account was opened with a balance of 0. The closed status has
        // to survive the second take-over.
        ASSERT_TRUE(closeFinancialAccount(next.ID, 130));

        InventarKontoDTO assetClass =
            InventarBO::getInstance()
                .getInventarKontoByInventarNummer(next.ID, previous.InventarKontoList.front().InventarNr)
                .value();
        assetClass.Bezeichnung = "Sportgeräte Halle";
        assetClass.Jahre = 0;
        InventarBO::getInstance().updateInventarKonto(assetClass);

        BetriebWirtschaftBO& costs = BetriebWirtschaftBO::getInstance();
        KostenstelleDTO centre = costs.getKostenstelleByNummer(next.ID, 1).value();
        centre.Bezeichnung = "Jugendabteilung";
        costs.updateKostenstelle(centre);
        const std::vector<PlanungDTO> lines = costs.getPlanungList(next.ID, 1, 2013);
        PlanungDTO plan = *std::ranges::find(lines, 620, &PlanungDTO::KontoNummer);
        // Zero is the start value of an amount, so this is the plan line's version of a change
        // back to the start.
        plan.PlanBetrag = 0;
        costs.updatePlanung(plan);

        const SpenderDTO donor = SpendBO::getInstance().getSpender(next.ID, "O'Brien", "Sören").value();
        AdresseDTO address = clubs.getAdresse(next.ID, donor.AdresseID).value();
        address.STRASSE = "Neue Gasse";
        address.PLZ.clear();
        clubs.updateAdresse(next.ID, address);

        // The goals are renamed and depreciated by hand: 605,57 - 100,00 = 505,57. The tractor goes, as the notice
        // after a take-over asks for an item of an old number, and so does a cost centre.
        InventarBO& inventory = InventarBO::getInstance();
        InventarDTO goals = inventory.getInventarByAltID(next.ID, 2).value();
        goals.Beschreibung = "Fußballtore Kunstrasen";
        goals.AbschreibungArt = ManualDepreciation;
        goals.Abschreibung = 100;
        goals.EBetrag = 505.57;
        inventory.updateInventar(goals);
        // Deleting the item is a decision of the new year like any other. It must not come back
        // with the next take-over, and the report has to say so.
        inventory.deleteInventar(next.ID, inventory.getInventarByAltID(next.ID, 4).value().ID);
        costs.deleteKostenstelle(next.ID, costs.getKostenstelleByNummer(next.ID, 7).value().ID);

        // Moved in the window of the other expenses.
        EuerKontoDAO& euer = DBXDAOFacotry->getEuerKontoDAO();
        // The assignment is moved by removing one row and adding another. A take-over that only
        // looks for a missing 6003301 would add it again, and the account would then count in two
        // lines.
        euer.deleteEuerKontoMap({"6003301", 610, next.ID});
        euer.insertEuerKontoMap({"6004901", 610, next.ID});
    }

    /// Where the new year left the value as the take-over wrote it.
    void correctOldYear()
    {
        // Each correction touches a field that the new year did not change, often in a record
        // where it changed another one: the chair's first name here, the surname there. The
        // comparison therefore has to work field by field and not record by record.
        previous.Verein.Stammdaten.Vereinszweck = "Förderung des Sports und der Jugend";
        previous.Verein.Vorsetzende.Vorname = "Anna";
        for (KontoDTO& konto : previous.KontoList) {
            if (konto.Nummer == 620)
                konto.USTProzent = 7;
        }
        std::ranges::find(previous.PlanungList, 900, &PlanungDTO::ID)->Bemerkung = "Porto";
        const SpenderDTO donor = *std::ranges::find(previous.SpenderList, "O'Brien", &SpenderDTO::Name);
        std::ranges::find(previous.AdresseList, donor.AdresseID, &AdresseDTO::ID)->ORT = "Altstadt";
        // The club house's depreciation corrected, without a booking; the tractor's life, which is gone in the new
        // year.
        InventarDTO& house = *std::ranges::find(previous.InventarList, 1, &InventarDTO::ID);
        house.Beschreibung = "Vereinsheim mit Anbau";
        // The closing value of the old year becomes the opening value of the new one, so this
        // correction has to show up there as BBetrag.
        house.EBetrag = 88700;
        // The tractor and cost centre 7 are corrected in the old year although the new year has
        // deleted them. Such a correction must not bring either of them back.
        std::ranges::find(previous.InventarList, 4, &InventarDTO::ID)->Jahre = 8;
        std::ranges::find(previous.KostenstelleList, 7, &KostenstelleDTO::Nummer)->Bezeichnung = "Sommerfest 2012";
        writeBackup(previous, backup);
    }

    /// Every change of the new year stays and is named; every correction of the old year comes.
    void expectBothYears(const TakeOverReport& report)
    {
        // The checks mix both sources within one record on purpose: the surname comes from the new
        // year and the first name from the old one. A take-over that copies whole records fails at
        // one of the two.
        const VereinDTO club = clubs.getVerein(next.ID).value();
        const StammdatenDTO fresh;
        EXPECT_EQ(club.Stammdaten.IsZAbzugfaehig, fresh.IsZAbzugfaehig);
        EXPECT_EQ(club.Stammdaten.RechtsformId, fresh.RechtsformId);
        EXPECT_EQ(club.Stammdaten.IsPauschal, fresh.IsPauschal);
        EXPECT_EQ(club.Stammdaten.IsZertifikatPinSpeihert, fresh.IsZertifikatPinSpeihert);
        EXPECT_EQ(club.Stammdaten.IsEuerVZugeordnet, fresh.IsEuerVZugeordnet);
        EXPECT_EQ(club.Stammdaten.Vereinszweck, "Förderung des Sports und der Jugend");
        EXPECT_EQ(club.Vorsetzende.Name, "Neumann");
        EXPECT_EQ(club.Vorsetzende.Vorname, "Anna");
        EXPECT_EQ(club.Berater.Adresse.ORT, "Neustadt");
        EXPECT_EQ(club.Finanzamt.Adresse.TELEFON_NUMMER, "");
        EXPECT_EQ(club.Adresse.STRASSE, "Mühlweg");

        BuchungBO& journal = BuchungBO::getInstance();
        const KontoDTO konto620 = journal.getKontoByNummer(next.ID, 620).value();
        EXPECT_EQ(konto620.Bezeichnung, "Porto und Telefon");
        EXPECT_EQ(konto620.VSTProzent, 0);
        EXPECT_EQ(konto620.SollDrucken, 0);
        EXPECT_EQ(konto620.USTProzent, 7);
        EXPECT_EQ(sharesOf(journal.getKontoByNummer(next.ID, 610).value()), (Shares{100, 0, 0, 0}));
        EXPECT_FALSE(journal.getKontoByNummer(next.ID, 130).value().Status.isEmpty());
        // Exactly one line is expected, so the old assignment must neither replace the new one nor
        // stand beside it.
        EXPECT_THAT(linesOf(610, next.ID), ElementsAre("6004901"));

        const InventarKontoDTO assetClass =
            InventarBO::getInstance()
                .getInventarKontoByInventarNummer(next.ID, previous.InventarKontoList.front().InventarNr)
                .value();
        EXPECT_EQ(assetClass.Bezeichnung, "Sportgeräte Halle");
        EXPECT_EQ(assetClass.Jahre, 0);

        BetriebWirtschaftBO& costs = BetriebWirtschaftBO::getInstance();
        EXPECT_EQ(costs.getKostenstelleByNummer(next.ID, 1).value().Bezeichnung, "Jugendabteilung");
        const std::vector<PlanungDTO> lines = costs.getPlanungList(next.ID, 1, 2013);
        const PlanungDTO plan = *std::ranges::find(lines, 620, &PlanungDTO::KontoNummer);
        EXPECT_EQ(plan.PlanBetrag, 0);
        EXPECT_EQ(plan.Bemerkung, "Porto");

        const SpenderDTO donor = SpendBO::getInstance().getSpender(next.ID, "O'Brien", "Sören").value();
        const AdresseDTO address = clubs.getAdresse(next.ID, donor.AdresseID).value();
        EXPECT_EQ(address.STRASSE, "Neue Gasse");
        EXPECT_EQ(address.PLZ, "");
        EXPECT_EQ(address.ORT, "Altstadt");

        InventarBO& inventory = InventarBO::getInstance();
        const InventarDTO goals = inventory.getInventarByAltID(next.ID, 2).value();
        EXPECT_EQ(goals.Beschreibung, "Fußballtore Kunstrasen");
        EXPECT_EQ(goals.Abschreibung, 100);
        EXPECT_EQ(goals.EBetrag, 505.57);
        const InventarDTO house = inventory.getInventarByAltID(next.ID, 1).value();
        EXPECT_EQ(house.Beschreibung, "Vereinsheim mit Anbau");
        EXPECT_EQ(house.BBetrag, 88700);
        EXPECT_EQ(inventory.getInventarByAltID(next.ID, 4), std::nullopt);
        EXPECT_EQ(costs.getKostenstelleByNummer(next.ID, 7), std::nullopt);

        // The flag would mean that the first take-over left no record and the result was guessed.
        // Here the record exists.
        EXPECT_FALSE(report.unrecorded);
        const InventarKontoDTO& oldClass = previous.InventarKontoList.front();
        // IsSupersetOf allows further lines, so the list has to name at least every change. Many
        // of the old values are read from `previous` and not written out, which keeps the test
        // valid if the sample changes.
        EXPECT_THAT(
            report.kept,
            IsSupersetOf(QStringList{
                "Stammdaten, Zweckbetrieb umsatzsteuerpflichtig: 1 (Vorjahr: 0)",
                "Stammdaten, Rechtsform: 83 (Vorjahr: 12)",
                "Stammdaten, Vorsteuerpauschale: 0 (Vorjahr: 1)",
                "Stammdaten, PIN speichern: 0 (Vorjahr: 1)",
                "Stammdaten, EÜR Vermögensverwaltung: 0 (Vorjahr: 1)",
                "Vorsitzende, Name: \"Neumann\" (Vorjahr: \"Größl\")",
                "Berater, Anschrift, Ort: \"Neustadt\" (Vorjahr: \"" + previous.Verein.Berater.Adresse.ORT + "\")",
                "Finanzamt, Anschrift, Telefon: \"\" (Vorjahr: \"" + previous.Verein.Finanzamt.Adresse.TELEFON_NUMMER
                    + "\")",
                "Anschrift des Vereins, Straße: \"Mühlweg\" (Vorjahr: \"" + previous.Verein.Adresse.STRASSE + "\")",
                "Konto 620 Porto und Telefon, Bezeichnung: \"Porto und Telefon\" (Vorjahr: \""
                    + oldKonto(620).Bezeichnung + "\")",
                "Konto 620 Porto und Telefon, VSt. %: 0,00 (Vorjahr: " + formatAmount(oldKonto(620).VSTProzent) + ")",
                "Konto 620 Porto und Telefon, Drucken: 0 (Vorjahr: 1)",
                "Konto 610 Strom & Heizung, Anteil ideeller Bereich: 100,00 (Vorjahr: 33,33)",
                "Konto 130 " + oldKonto(130).Bezeichnung + ", Status: \""
                    + journal.getKontoByNummer(next.ID, 130).value().Status + "\" (Vorjahr: \"\")",
                "EÜR, Konto 610: 6004901 (Vorjahr: 6003301)",
                QString("Inventarkonto %1, Bezeichnung: \"Sportgeräte Halle\" (Vorjahr: \"%2\")")
                    .arg(oldClass.InventarNr)
                    .arg(oldClass.Bezeichnung),
                QString("Inventarkonto %1, Jahre: 0 (Vorjahr: %2)").arg(oldClass.InventarNr).arg(oldClass.Jahre),
                "Kostenstelle 1, Bezeichnung: \"Jugendabteilung\" (Vorjahr: \"Fußball\")",
                "Planung 2013, Kostenstelle 1, Konto 620, Planbetrag: 0,00 (Vorjahr: 300,00)",
                "Spender Sören O'Brien, Straße: \"Neue Gasse\" (Vorjahr: \"Lindenstraße\")",
                "Spender Sören O'Brien, PLZ: \"\" (Vorjahr: \"" + donorAddress().PLZ + "\")",
                "Inventar 200 / 1 Fußballtore Kunstrasen, Beschreibung: \"Fußballtore Kunstrasen\" (Vorjahr: "
                "\"Fußballtore\")",
                "Inventar 200 / 1 Fußballtore Kunstrasen, Abschreibungsart: 3 (Vorjahr: 1)",
                "Inventar 200 / 1 Fußballtore Kunstrasen, Abschreibung: 100,00 (Vorjahr: 279,50)",
                "Inventar 300 / 1 Rasentraktor: im neuen Jahr nicht mehr vorhanden, wird nicht wieder angelegt",
                "Kostenstelle 7 Sommerfest 2012: im neuen Jahr nicht mehr vorhanden, wird nicht wieder angelegt",
            }));
    }

    // Both helpers look into the corrected copy of the old year and expect the row to exist.
    KontoDTO oldKonto(int nummer) const { return *std::ranges::find(previous.KontoList, nummer, &KontoDTO::Nummer); }

    AdresseDTO donorAddress() const
    {
        const SpenderDTO donor = *std::ranges::find(previous.SpenderList, "O'Brien", &SpenderDTO::Name);
        return *std::ranges::find(previous.AdresseList, donor.AdresseID, &AdresseDTO::ID);
    }

    VereinDatenDTO previous;
    VereinDTO next;
};

TEST_F(TakeOverAgain, KeepsEveryChangeOfTheNewYearAlsoBackToAStartValueAndTakesTheOldYearsCorrections)
{
    // Asked before, the take-over names what the old year changed since, and changes nothing.
    const VereinDatenDTO before = clubs.getVereinDaten(next.ID);
    // value_or turns a missing record into a text that cannot match, so the test fails clearly and
    // does not read an empty optional. The tractor and cost centre 7 are not in the list, since
    // the new year no longer has them.
    EXPECT_THAT(clubs.changesSinceTakeOver(next.ID, backup).value_or(QStringList{"kein Eintrag"}),
                UnorderedElementsAre("Konto 620: USt. %", "Inventar 130 / 1: Beschreibung, Wert Jahresbeginn",
                                     "Planung 2013, Kostenstelle 1, Konto 620: Bemerkung",
                                     "Spender Sören O'Brien, Anschrift: Ort", "Stammdaten: Vereinszweck",
                                     "Vorsitzende: Vorname"));
    EXPECT_TRUE(clubs.getVereinDaten(next.ID) == before);

    TakeOverReport report;
    ASSERT_EQ(clubs.uebernameFromFile(next.ID, backup, {}, &report), "");
    expectBothYears(report);
    // After the second take-over the corrections are part of the record, so nothing is left to
    // report. An empty list says that nothing changed; an empty optional, as for the club made
    // here, says that no take-over is recorded.
    EXPECT_THAT(clubs.changesSinceTakeOver(next.ID, backup), Optional(IsEmpty()));
    EXPECT_EQ(clubs.changesSinceTakeOver(createClub("2").ID, backup), std::nullopt);
}

TEST_F(TakeOverAgain, AYearBackedUpAndRestoredKnowsWhatTheTakeOverWrote)
{
    // The books lose the record; the restore brings it back.
    const QString newYear = folder.path("2013.xqir");
    writeBackup(clubs.getVereinDaten(next.ID), newYear);
    // Deleting the rows while the backup already contains them proves that the record comes back
    // from the file and was not simply left in the table.
    database().execute("DELETE FROM UEBERNAHME_WERT WHERE VEREIN_ID = ?", {next.ID});
    ASSERT_FALSE(clubs.wasTakenOver(next.ID));
    ASSERT_EQ(clubs.loadFromFile(next.ID, newYear), "");
    EXPECT_TRUE(clubs.wasTakenOver(next.ID));

    TakeOverReport report;
    ASSERT_EQ(clubs.uebernameFromFile(next.ID, backup, {}, &report), "");
    expectBothYears(report);
}

TEST_F(TakeOverAgain, WithoutTheRecordOfAnEarlierVersionTheTakeOverGuessesAsBeforeAndSaysSo)
{
    // This is the state of a year that was taken over before the record existed. The program then
    // has only the start values to judge by.
    database().execute("DELETE FROM UEBERNAHME_WERT WHERE VEREIN_ID = ?", {next.ID});
    TakeOverReport report;
    ASSERT_EQ(clubs.uebernameFromFile(next.ID, backup, {}, &report), "");
    EXPECT_TRUE(report.unrecorded);
    EXPECT_THAT(report.text(), HasText("Eine frühere Übernahme in dieses Jahr ist nicht aufgezeichnet"));
    // A value of its own stays; one set back to the start value cannot be told from one never set.
    const VereinDTO club = clubs.getVerein(next.ID).value();
    // The changed surname differs from any start value and is recognised as the treasurer's. The
    // flag was set back to its start value, which looks untouched, and so the old year's 0 comes
    // in again.
    EXPECT_EQ(club.Vorsetzende.Name, "Neumann");
    EXPECT_EQ(club.Stammdaten.IsZAbzugfaehig, 0);
    EXPECT_TRUE(clubs.wasTakenOver(next.ID));
}

TEST_F(TakeOverAgain, AKilledTakeOverLeavesTheYearAndItsRecordWhollyBeforeOrAfter)
{
    const QString newYear = folder.path("2013.xqir");
    writeBackup(clubs.getVereinDaten(next.ID), newYear);
    const VereinDatenDTO before = clubs.getVereinDaten(next.ID);
    // One complete run is timed first, so that the moments of the kills fit the speed of the
    // machine. It also gives the finished state for the comparison.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(clubs.uebernameFromFile(next.ID, backup), "");
    const auto takes = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    const VereinDatenDTO after = clubs.getVereinDaten(next.ID);
    // The comparison in the loop means something only if the second take-over changes the record
    // at all.
    ASSERT_FALSE(after.Uebernahme == before.Uebernahme);

    std::mt19937 random(34);
    int finished = 0;
    for (int round = 0; round < 6; ++round) {
        ASSERT_EQ(clubs.loadFromFile(next.ID, newYear), "");
        // Round 0 kills within the first fifth of the measured time and round 5 between its end
        // and a fifth beyond it. The random part spreads the moment within each step, and the
        // fixed seed gives the same sequence in every run.
        runAndKill([&] { clubs.uebernameFromFile(next.ID, backup); }, takes * (round * 100 + random() % 100) / 500);
        const VereinDatenDTO now = clubs.getVereinDaten(next.ID);
        EXPECT_TRUE(now == before || now == after) << round;
        finished += now == after;
    }
    // The early moments come before the end.
    EXPECT_LT(finished, 6);
}

// The take-over reads a file, while the program may hold a newer state of the same year. The
// comparison warns of this by account and gives both balances; it does not change anything.
TEST_F(Backup, AnOlderCopyOfTheYearThatTheProgramHoldsNamesTheAccountsWhoseClosingBalancesDiffer)
{
    writeBackup(clubs.getVereinDaten(clubID), backup);
    const int next = createClub().ID;
    // File and program agree at first, so the answer is empty. This is the reference for the
    // difference that follows.
    EXPECT_EQ(clubs.closingBalancesBesideHeldYear(next, backup), "");

    BuchungBO& journal = BuchungBO::getInstance();
    journal.insertBuchung({.ID = journal.getNextBuchungID(clubID),
                           .BelegNr = 901,
                           .Datum = {2012, 12, 31},
                           .Betrag = 40,
                           .GKontoNr = 200,
                           .FKontoNr = 100,
                           .VereinID = clubID});
    // An information booking moves no money, in the file or in the program.
    journal.insertBuchung({.ID = journal.getNextBuchungID(clubID),
                           .BelegNr = 902,
                           .Datum = {2012, 12, 31},
                           .Betrag = 99,
                           .GKontoNr = 200,
                           .FKontoNr = 110,
                           .VereinID = clubID,
                           .IsInfo = 1});
    // 2.888,24 + 40,00 = 2.928,24.
    EXPECT_EQ(clubs.closingBalancesBesideHeldYear(next, backup),
              "100 Kasse: in der Sicherung 2.888,24, im Programm 2.928,24");
    // Asked for the club year of the file itself and not for the one after it, the function names
    // nothing, although the balance of the cash box differs by now.
    EXPECT_EQ(clubs.closingBalancesBesideHeldYear(clubID, backup), "");
}

TEST_F(Backup, TakingOverKeepsTheSharesThatTheClubGaveItsAccounts)
{
    redistribute(clubID, 620, {10, 0, 0, 90});
    writeBackup(clubs.getVereinDaten(clubID), backup);
    const int next = createClub().ID;
    // Read before the take-over, so that the expected shares of 650 are those of the new year's
    // own chart. Only 620, which the club redistributed, may bring the shares of the old year.
    const Shares templateShares = sharesOf(BuchungBO::getInstance().getKontoByNummer(next, 650).value());
    ASSERT_EQ(clubs.uebernameFromFile(next, backup), "");
    EXPECT_EQ(sharesOf(BuchungBO::getInstance().getKontoByNummer(next, 620).value()), (Shares{10, 0, 0, 90}));
    EXPECT_EQ(sharesOf(BuchungBO::getInstance().getKontoByNummer(next, 650).value()), templateShares);
}

TEST_F(Backup, TakingOverTheAccountsCopiesOnlyNamesAndPrintFlags)
{
    VereinDatenDTO previous = clubs.getVereinDaten(clubID);
    // Four accounts for four rules: 550 has a real name and is taken, 555 is marked as free, 897
    // does not exist in the new year's chart, and 910 is a tax account. Only the first may change
    // anything.
    previous.KontoList = {{.ID = 1, .Nummer = 550, .Bezeichnung = "Getränke", .SollDrucken = 1},
                          {.ID = 2, .Nummer = 555, .Bezeichnung = BezeichnungFrei},
                          {.ID = 3, .Nummer = 897, .Bezeichnung = "Nicht im Kontenplan"},
                          {.ID = 4, .Nummer = 910, .Bezeichnung = "Steuerkonto"}};
    writeBackup(previous, backup);
    const int next = createClub().ID;
    VereinDatenDTO expected = clubs.getVereinDaten(next);
    // The expected state differs from the new year in two fields of one account. Comparing the
    // whole year also shows that no account was added and no balance was written.
    KontoDTO& renamed = *std::ranges::find(expected.KontoList, 550, &KontoDTO::Nummer);
    renamed.Bezeichnung = "Getränke";
    renamed.SollDrucken = 1;

    EXPECT_THAT(clubs.uebernameKontenFromFile(clubID, backup), HasText("Jahr 2011"));
    ASSERT_EQ(clubs.uebernameKontenFromFile(next, backup), "");
    EXPECT_TRUE(clubs.getVereinDaten(next) == expected);
}

TEST_F(Backup, BeforeARepeatedTakeOverEachKindOfChangeOfTheOldYearIsNamedAlsoWhereItIsTheOnlyOne)
{
    // The untouched copy is kept, because each case below starts from it and must not inherit the
    // change of the case before.
    const VereinDatenDTO taken = clubs.getVereinDaten(clubID);
    writeBackup(taken, backup);
    const int next = createClub().ID;
    ASSERT_EQ(clubs.uebernameFromFile(next, backup), "");
    EXPECT_THAT(clubs.changesSinceTakeOver(next, backup), Optional(IsEmpty()));

    const PlanungDTO plan = *std::ranges::find(taken.PlanungList, 2013, &PlanungDTO::Jahr);
    // Each case changes one kind of record and gives the single line expected for it. A kind that
    // the comparison forgets gives an empty list here, which a test with several changes at once
    // could hide.
    const std::pair<QString, std::function<void(VereinDatenDTO&)>> cases[] = {
        {"Inventar 200 / 1: AfA, Jahre",
         [](VereinDatenDTO& data) {
             InventarDTO& goals = *std::ranges::find(data.InventarList, 2, &InventarDTO::ID);
             goals.AFA = 25;
             goals.Jahre = 4;
         }},
        {"Spender Sören O'Brien: Nummer",
         [](VereinDatenDTO& data) {
             std::ranges::find(data.SpenderList, 101, &SpenderDTO::SpenderNr)->SpenderNr = 150;
         }},
        {QString("Planung 2013, Kostenstelle %1, Konto %2: Planbetrag")
             .arg(plan.KostenstelleNummer)
             .arg(plan.KontoNummer),
         [&](VereinDatenDTO& data) { std::ranges::find(data.PlanungList, plan.ID, &PlanungDTO::ID)->PlanBetrag += 1; }},
        {"EÜR, Konto 610: von 6003301 auf 6004901",
         [](VereinDatenDTO& data) {
             std::ranges::find_if(data.EuerKontoMapList, [](const EUERKontoMapDTO& assignment) {
                 return assignment.KontoNummer == 610;
             })->Kennzahl = "6004901";
         }},
        {"Kostenstelle 1: Bezeichnung",
         [](VereinDatenDTO& data) {
             std::ranges::find(data.KostenstelleList, 1, &KostenstelleDTO::Nummer)->Bezeichnung = "Herren";
         }},
    };
    for (const auto& [named, change] : cases) {
        // A fresh copy for each case, written to the same file. The new year keeps the record of
        // the one take-over above, and nothing is taken over within the loop.
        VereinDatenDTO changed = taken;
        change(changed);
        writeBackup(changed, backup);
        EXPECT_THAT(clubs.changesSinceTakeOver(next, backup), Optional(QStringList{named}));
    }
}

TEST_F(Backup, AnItemThatTheNewYearDeletedStaysDeletedAndALaterOneUnderItsNumberComes)
{
    VereinDatenDTO previous = clubs.getVereinDaten(clubID);
    writeBackup(previous, backup);
    const int next = createClub().ID;
    ASSERT_EQ(clubs.uebernameFromFile(next, backup), "");
    InventarBO& inventory = InventarBO::getInstance();
    // The new year deletes the item that came from ID 2 in the old year. The record of the
    // take-over still knows it, which tells a deleted item from one that never came.
    inventory.deleteInventar(next, inventory.getInventarByAltID(next, 2).value().ID);

    // The old year gives the goals' number 200 / 1 to the nets that replace them.
    InventarDTO& goals = *std::ranges::find(previous.InventarList, 2, &InventarDTO::ID);
    // A new ID under the old number 200 / 1 stands for another item. The take-over has to go by
    // the ID: by number the nets would count as the deleted goals and stay away.
    goals.ID = 50;
    goals.Beschreibung = "Tornetze";
    writeBackup(previous, backup);
    ASSERT_EQ(clubs.uebernameFromFile(next, backup), "");
    EXPECT_EQ(inventory.getInventarByAltID(next, 2), std::nullopt);
    EXPECT_EQ(inventory.getInventarByAltID(next, 50).value().Beschreibung, "Tornetze");
}

TEST_F(Backup, TheNamesThatTheAccountTakeOverWritesAreTakenAgainByTheNextTakeOver)
{
    // The old year renames 620 after each take-over; the new year leaves each name as it was written.
    VereinDatenDTO previous = clubs.getVereinDaten(clubID);
    // Changes the name in the copy of the old year and writes the file again, since each take-over
    // reads only the file.
    const auto rename = [&](const QString& name) {
        std::ranges::find(previous.KontoList, 620, &KontoDTO::Nummer)->Bezeichnung = name;
        writeBackup(previous, backup);
    };
    rename("Büro");
    const int next = createClub().ID;
    ASSERT_EQ(clubs.uebernameFromFile(next, backup), "");
    rename("Bürobedarf und Porto");
    // This way copies names too, so it also has to record what it wrote. Otherwise the next full
    // take-over would find a name that differs from its record, take it for a change of the new
    // year and keep it.
    ASSERT_EQ(clubs.uebernameKontenFromFile(next, backup), "");
    rename("Büromaterial");
    TakeOverReport report;
    ASSERT_EQ(clubs.uebernameFromFile(next, backup, {}, &report), "");
    EXPECT_EQ(BuchungBO::getInstance().getKontoByNummer(next, 620).value().Bezeichnung, "Büromaterial");
    EXPECT_TRUE(std::ranges::none_of(report.kept, [](const QString& line) { return line.startsWith("Konto 620"); }));
}

TEST_F(Backup, UpdatingAnEarlierVersionKeepsWhatTheUserEntered)
{
    VereinDatenDTO data = clubs.getVereinDaten(clubID);
    // Two assignments of the user's own, a class of assets that was given up and one that the user
    // named. The loop checks what becomes of each in a restored and in a taken-over year.
    data.EuerKontoMapList = {{"6001701", 550}, {"6000901", 990}};
    data.InventarKontoList = {{.ID = 1, .InventarNr = 205, .Bezeichnung = "Aufgegeben"},
                              {.ID = 2, .InventarNr = 940, .Bezeichnung = "Vereinsbus", .IstManuell = 1}};
    const int next = createClub().ID;

    // Files before version 26 bring no assignments; the clubs keep those from the round before.
    for (const int version : {27, 22}) {
        SCOPED_TRACE(version);
        // writeAsVersion changes only the number, so the lists are still in the file. What the
        // reader makes of them depends on the version that the file claims.
        const QString path = writeAsVersion(data, version);
        ASSERT_EQ(clubs.loadFromFile(clubID, path), "");
        ASSERT_EQ(clubs.uebernameFromFile(next, path), "");
        for (const int club : {clubID, next}) {
            const auto nameOf = [&](int number) {
                const auto found = InventarBO::getInstance().getInventarKontoByInventarNummer(club, number);
                return found ? found->Bezeichnung : QString();
            };
            EXPECT_THAT(linesOf(550, club), ElementsAre("6001701"));
            EXPECT_THAT(linesOf(990, club), ElementsAre("6000901"));
            // Account 555 has no assignment in the data, and yet a line is found for it: an
            // earlier file is completed with the proposed ones where the user chose nothing.
            EXPECT_THAT(linesOf(555, club), ElementsAre("6001601"));
            EXPECT_EQ(nameOf(940), "Vereinsbus");
            // Class 205 was not marked as the user's own. It goes when the file is older than
            // version 23 and stays with a later one, while the marked class 940 stays in both
            // cases.
            EXPECT_EQ(nameOf(205), version < 23 ? "" : "Aufgegeben");
        }
    }
}

TEST_F(Backup, AFileOfAnEarlierVersionTakesTheNewProposalsWhereTheUserChangedNothing)
{
    const int club = createClub().ID;
    VereinDatenDTO data = clubs.getVereinDaten(club);
    for (KontoDTO& konto : data.KontoList) {
        // Both accounts get the earlier proposal 925, but only 300 is marked as changed by the
        // user. With a file of version 28, 262 therefore moves on to 922 and 300 keeps its value.
        if (konto.Nummer == 262 || konto.Nummer == 300) {
            konto.USTKonto = 925;
            konto.IstManuell = konto.Nummer == 300;
        }
    }
    // A file of this version says what the user chose.
    for (const auto& [version, rents] : {std::pair{28, 922}, {CurrentDateiVersion, 925}}) {
        SCOPED_TRACE(version);
        ASSERT_EQ(clubs.loadFromFile(club, writeAsVersion(data, version)), "");
        const auto proposal = [club](int number) {
            return BuchungBO::getInstance().getKontoByNummer(club, number).value().USTKonto;
        };
        EXPECT_EQ(proposal(262), rents);
        EXPECT_EQ(proposal(300), 925);
    }
}

TEST_F(Backup, AFileOfVersion20RenamesOnlyTheAccountsThatStillCarryTheTemplatesName)
{
    VereinDatenDTO books = clubs.getVereinDaten(clubID);
    // Adds an expense account with a name and the mark that says whether the club set it. The
    // cases differ only in these two, and 716 is the only one without the mark.
    const auto expense = [&](int id, int nummer, const char* bezeichnung, int byClub) {
        books.KontoList.push_back({.ID = id,
                                   .Nummer = nummer,
                                   .Bezeichnung = bezeichnung,
                                   .WAnteil = 100,
                                   .KontoGroup = {6},
                                   .IstManuell = byClub,
                                   .VereinID = clubID});
    };
    expense(9001, 713, "Präsente für Ehrenamtliche", 1);
    expense(9002, 716, "Bewirtungskosten", 0);
    expense(9003, 718, "Ehrungen langjähriger Mitglieder", 1);
    books.KontoList.push_back({.ID = 9004, .Nummer = 947, .Bezeichnung = "Bauleistungen an uns", .IstManuell = 1});
    writeBackup(books, backup);
    // A file as version 20 wrote it, without the later elements. The renaming belongs to files of
    // that age and has to work the same for the restore and the take-over.
    const QString path = write("v20.xqir", asWrittenBy(20, readFile(backup)));
    const int next = createClub().ID;

    ASSERT_EQ(clubs.loadFromFile(clubID, path), "");
    ASSERT_EQ(clubs.uebernameFromFile(next, path), "");
    for (const int club : {clubID, next}) {
        SCOPED_TRACE(club);
        const auto nameOf = [&](int nummer) {
            return BuchungBO::getInstance().getKontoByNummer(club, nummer).value().Bezeichnung;
        };
        EXPECT_EQ(nameOf(713), "Präsente für Ehrenamtliche");
        EXPECT_EQ(nameOf(716), "Bewirt. §4Abs.5 Nr.2 S. 1 EStG");
        EXPECT_EQ(nameOf(718), "Ehrungen langjähriger Mitglieder");
    }
    // Looked up only in the restored year, in which the account of the file exists with certainty.
    EXPECT_EQ(BuchungBO::getInstance().getKontoByNummer(clubID, 947).value().Bezeichnung, "Bauleistungen an uns");
}

TEST_F(Backup, OldFilesAreImported)
{
    // Stands in for the lookup of the tax office and shows by its answer which numbers were
    // passed. A file of version 13 has only the name Amt Süd, while 14 brings 91 and 9198 in its
    // XML block.
    clubs.findTaxOffice = [](const QString& land, const QString& office) { return land + '/' + office; };
    for (const auto& [version, office, adviser] : {std::tuple{13, "Amt Süd", ""}, {14, "91/9198", "Rat"}}) {
        const VereinDatenDTO old = clubs.getVereinDaten(importClub(write("alt.qir", oldBackup(version))).ID);
        EXPECT_EQ(old.Verein.ID, 11112345);
        EXPECT_EQ(old.Verein.Name + ' ' + old.Verein.Nummer, "Schützen 9-123-45");
        EXPECT_EQ(old.Verein.Finanzamt.Bezeichnung, office);
        EXPECT_EQ(old.Verein.Berater.Name, adviser);
        // The bookings of 12,50 and -2,00 leave 10,50. Of the two plan lines only the one whose
        // cost centre exists comes in, with the centre's number 3 in place of its ID 7.
        EXPECT_EQ(BuchungBO::getInstance().getGesamteSaldo(old.Verein.ID, 100), 10.5);
        EXPECT_THAT(old.PlanungList, ElementsAre(PlanungDTO{1, 2012, 200, 3, 80, "Plan", old.Verein.ID}));
        EXPECT_EQ(old.SpenderList.at(0).Name + clubs.getAdresse(old.Verein.ID, old.SpenderList[0].AdresseID)->STRASSE,
                  "BöhmGasse 2");
        // Both rounds import the same club year, and the second would be refused as already
        // existing.
        clubs.deleteVerein(old.Verein.ID);
    }
    // The lookup belongs to the object that all tests of the process share, so it must not stay
    // behind.
    clubs.findTaxOffice = {};
}

TEST_F(Backup, DamagedFilesAreReadOrRefusedWithoutATrace)
{
    VereinDatenDTO small = clubs.getVereinDaten(clubID);
    // Cuts each list down to two rows by a fold over all arguments. The small file keeps 300
    // rounds quick and makes it likelier that a random position hits something other than a
    // booking.
    const auto shorten = [](auto&... lists) { (lists.resize(2), ...); };
    shorten(small.BuchungList, small.KontoList, small.InventarList, small.AbrechnungList, small.PlanungList,
            small.EuerKontoList, small.EuerKontoMapList);
    writeBackup(small, backup);
    const int oldClub = importClub(write("alt.qir", oldBackup(14))).ID;
    const int nextYear = createClub().ID;

    // A fixed seed repeats the same damages in every run, so a round that fails can be looked at
    // again.
    std::mt19937 random(2013);
    auto books = allBooks();
    for (int round = 0; round < 300; ++round) {
        const bool isXml = round % 2 == 0;
        QByteArray content = isXml ? readFile(backup) : oldBackup(14);
        const qsizetype at = random() % (content.size() - 12);
        // In XML the position moves to just behind the next tag end, where the content of an
        // element starts, since damage in the middle of a tag would mostly test the parser. In the
        // old format any position will do.
        const qsizetype value = isXml ? content.indexOf('>', at) + 1 : at;
        // Of ten rounds two cut the file off, four overwrite one byte with a random one and four
        // insert a text that is too long, out of range or a separator.
        const bool cut = round % 10 < 2;
        const QByteArray insertions[] = {"99999999999999999999", "2147483647", "-", "1e300",
                                         QByteArray(600, 'x'),   "|||"};
        if (cut)
            content.truncate(at);
        else if (round % 10 < 6)
            content[value] = static_cast<char>(random());
        else
            content.insert(value, insertions[random() % std::size(insertions)]);

        const QString path = write(isXml ? "damaged.xqir" : "damaged.qir", content);
        // The rounds take turns between import, take-over and restore. A file in the old format is
        // restored where an XML file would be taken over, and each format is restored into its own
        // club.
        const QString refusal = round % 3 == 0            ? clubs.importFromFile(path)
                                : round % 3 == 1 && isXml ? clubs.uebernameFromFile(nextYear, path)
                                                          : clubs.loadFromFile(isXml ? clubID : oldClub, path);
        // exchange hands out the previous snapshot and keeps the new one for the next round,
        // because an accepted file may have changed the books rightly.
        const auto before = std::exchange(books, allBooks());
        // A refused file must not have changed anything. An accepted one is fine as long as it was
        // not cut: random damage can leave a readable file, but one with its end missing must be
        // refused.
        ASSERT_TRUE(refusal.isEmpty() ? !cut : books == before) << "round " << round << ": " << refusal;
    }
}

TEST_F(Backup, AKilledProcessLeavesBooksAndBackupWhollyOldOrNew)
{
    const VereinDatenDTO small = clubs.getVereinDaten(clubID);
    VereinDatenDTO large = small;
    // A thousand more bookings make the work last long enough for a kill to fall into it, and they
    // make old and new state easy to tell apart.
    for (int id = 1000; id < 2000; ++id)
        large.BuchungList.push_back({.ID = id, .Datum = {2012, 1, 1}, .Betrag = 1, .VereinID = clubID});
    const QString smallFile = folder.path("small.xqir"), largeFile = folder.path("large.xqir");
    writeBackup(small, smallFile);
    writeBackup(large, largeFile);

    // Takes a copy, because the two version fields are evened out first: a backup read from a file
    // carries them differently from the books in memory.
    const auto isWhole = [&](VereinDatenDTO data) {
        data.DateiVersion = small.DateiVersion;
        data.Version = small.Version;
        return data == small || data == large;
    };
    // Each pair first sets up the old state and then does the work that is killed: a restore of
    // the large books, a save over the small backup, and an import of a year that is not there.
    const struct {
        std::function<void()> prepare, work;
    } actions[] = {
        {[&] { clubs.loadFromFile(clubID, smallFile); }, [&] { clubs.loadFromFile(clubID, largeFile); }},
        {[&] { clubs.loadFromFile(clubID, largeFile), writeBackup(small, backup); }, [&] { clubs.saveToFile(clubID); }},
        {[&] { clubs.deleteVerein(clubID); }, [&] { clubs.importFromFile(largeFile); }},
    };
    // A valid backup has to exist from the start, since the loop reads it after every kill, also
    // for the two actions that do not write it.
    clubs.saveToFile(clubID);
    std::mt19937 random(28);
    for (const auto& [prepare, work] : actions) {
        // The moments are spread over the time that the action takes here.
        prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto takes =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        for (int round = 0; round < 5; ++round) {
            prepare();
            // Five rounds in steps of a quarter of the measured time: round 0 falls into the first
            // quarter, and round 4 lies at the end or up to a quarter beyond it.
            runAndKill(work, takes * (round * 100 + random() % 100) / 400);
            EXPECT_TRUE(isWhole(readBackup(backup)));
            // After a killed import the club is either there with all its rows or not there at
            // all. In the second case no booking may be left behind; the count goes over all
            // clubs, as this database holds no other.
            if (clubs.getVerein(clubID))
                EXPECT_TRUE(isWhole(clubs.getVereinDaten(clubID)));
            else
                EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM BUCHUNG"), 0);
        }
    }
}

TEST_F(Backup, AFullDiskLeavesTheOldBackup)
{
    // The content need not be a real backup: it only has to be recognisable, so that the last
    // check can show that the failed write did not touch it.
    replaceFile(backup, "old");
    const VereinDatenDTO data = clubs.getVereinDaten(clubID);
    rlimit unlimited;
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // A limit of 10.000 bytes for each file stands in for the full disk. The hard limit is kept as
    // it was, because a process without special rights could not raise it again.
    const rlimit limited{10'000, unlimited.rlim_max};
    // Writing beyond the limit raises a signal that would end the test process by default. Once it
    // is ignored, the write fails with an error, which is what the program has to report.
    ignoreFileSizeSignal();
    setrlimit(RLIMIT_FSIZE, &limited);
    const QString failure = failureOf([&] { writeBackup(data, backup); });
    // The limit holds for the whole process, so it is lifted again before the checks and before
    // anything else, such as the database or the test report, writes a file.
    setrlimit(RLIMIT_FSIZE, &unlimited);

    EXPECT_THAT(failure,
                HasText(QString("Die Datei %1 kann nicht geschrieben werden: Die Datei würde größer, als das System "
                                "erlaubt.")
                            .arg(backup)));
    EXPECT_EQ(readFile(backup), "old");
}

} // namespace
