/*
 * Builds the clubs that the fixtures put in work, and changes the one in work. A club is either
 * filled in field by field or imported from a backup, and in both cases the caller gets the record
 * as VereinBO reads it back, not the input. The two ClubTest members act on the global QIRVerein
 * and on clubID, so they need the fixture's constructor to have run.
 */
#include "support/ClubTest.h"

#include "rules/BO_Buchung.h"
#include "rules/BO_Verein.h"
#include "support/Folders.h"

QString sampleFile()
{
    return sourcePath("tests/samples/sportverein-2012.xqir");
}

VereinDTO createClub(const QString& nummer, int year)
{
    VereinBO& clubs = VereinBO::getInstance();
    const AdresseDTO address{.STRASSE = "Mühlweg",
                             .HAUSENUMMER = "23",
                             .PLZ = "99990",
                             .ORT = "Grünwiesen",
                             .LAENDER_NAME = "Deutschland",
                             .TELEFON_VORWAHL = "09999",
                             .TELEFON_NUMMER = "555103",
                             .EMAIL = "vorsitz@example.org"};
    // The ID is drawn before the insert, because it is also the key by which the stored club is
    // read back below.
    const VereinDTO club{
        .ID = clubs.getID(),
        .Name = "TSV Grünwiesen e.V.",
        .Nummer = nummer,
        .RegisterJahr = year,
        .VereinType = {1},
        .Vorsetzende = {.NameVorsatz = "Vorsitzende", .Name = "Größl", .Vorname = "Käthe", .Adresse = address},
        .Finanzamt = {.Nummer = "9198", .Bezeichnung = "Grünwiesen-Süd", .LandNummer = "91", .LandName = "Bayern"},
        .Stammdaten = {.SteuerNummer = "198/113/10010",
                       .ElsterSteuerNummer = "9198011310010",
                       .WProzent = 100,
                       .FreistellungErstelltAm = {2011, 5, 17},
                       .FreistellungGueltigtAb = {2011, 1, 1},
                       .FreistellungGueltigtFor = "2008 bis 2010",
                       .Vereinszweck = "Förderung des Sports",
                       .IsEuerIZugeordnet = 1,
                       .IsEuerVZugeordnet = 1,
                       .IsEuerZZugeordnet = 1,
                       .IsEuerWZugeordnet = 1},
        .Adresse = address};
    clubs.insertVerein(club);
    return clubs.getVerein(club.ID).value();
}

VereinDTO importClub(const QString& path)
{
    VereinBO& clubs = VereinBO::getInstance();
    // The import hands back only a text, not an ID, so the new club is found by comparing the
    // lists before and after.
    const std::vector<VereinDTO> before = clubs.getVereinList();
    // An empty text means success; anything else is the message of the failure.
    if (const QString refusal = clubs.importFromFile(path); !refusal.isEmpty())
        throw Error(refusal);
    std::vector<VereinDTO> added = clubs.getVereinList();
    // Whole records are compared. With clubs A and B before and A, B and C after, only C stays.
    std::erase_if(added, [&](const VereinDTO& club) { return std::ranges::count(before, club) > 0; });
    // at() throws when the import added nothing, so no caller goes on with an undefined club.
    return added.at(0);
}

void ClubTest::openAccount(int nummer, double balance) const
{
    BuchungBO& journal = BuchungBO::getInstance();
    KontoDTO konto = journal.getKontoByNummer(clubID, nummer).value();
    // An empty Status is what makes the account open. It is stored before the opening balance is
    // set.
    konto.Status.clear();
    journal.updateKonto(konto);
    journal.setOpeningBalance(*QIRVerein, nummer, balance);
}

void ClubTest::changeStammdaten(const std::function<void(StammdatenDTO&)>& change)
{
    // The change is made in the global club itself, so memory and database agree once the update
    // has run.
    change(QIRVerein->Stammdaten);
    VereinBO::getInstance().updateStammdaten(QIRVerein->ID, QIRVerein->Stammdaten);
}
