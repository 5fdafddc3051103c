// Fixtures with a club in work.
#pragma once

#include "domain/ClubInWork.h"
#include "support/ProgramFolder.h"

/// tests/samples/sportverein-2012.xqir
QString sampleFile();

/// Creates a Sportverein with complete master data.
VereinDTO createClub(const QString& nummer = "101-21-1", int year = ProgramYear);
/// Imports a backup and returns its club.
VereinDTO importClub(const QString& path);

/// A new Sportverein of 2013 without bookings is in work. It is the sample club's following year.
class ClubTest : public DatabaseTest {
protected:
    ClubTest() : ClubTest([] { return createClub(); }) {}
    explicit ClubTest(const std::function<VereinDTO()>& makeClub) : clubID((QIRVerein = makeClub())->ID) {}
    ~ClubTest() override { QIRVerein.reset(); }

    /// Opens a cash or bank account with that balance.
    void openAccount(int nummer, double balance = 0) const;
    /// Changes the master data of the club in work, and stores them.
    static void changeStammdaten(const std::function<void(StammdatenDTO&)>& change);

    const int clubID;
};

/// The sample club's year 2012 is in work.
class SampleClubTest : public ClubTest {
protected:
    SampleClubTest() : ClubTest([] { return importClub(sampleFile()); }) {}
};
