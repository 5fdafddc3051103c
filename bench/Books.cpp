// Measures of the rules, without windows.

#include "Bench.h"

#include "base/ProgramPaths.h"
#include "domain/ClubInWork.h"
#include "rules/BO_Buchung.h"
#include "rules/BO_EUER.h"
#include "rules/BO_Verein.h"

namespace {

const Measure importYear("import", [] {
    VereinBO& clubs = VereinBO::getInstance();
    // The backup holds this same year, so the year is removed before it is imported again. The
    // deletion is not timed.
    clubs.deleteVerein(QIRVerein->ID);
    database().scalar("SELECT COUNT(*) FROM BUCHUNG"); // has the engine clear the deleted rows away first
    return secondsOf([&] {
        if (const QString refusal = clubs.importFromFile(largeYearBackup()); !refusal.isEmpty())
            throw Error(refusal);
    });
});

const Measure backup("backup", [] { return secondsOf([] { VereinBO::getInstance().saveToFile(QIRVerein->ID); }); });

const Measure csv("csv", [] {
    return secondsOf(
        [] { VereinBO::getInstance().exportToFile(QIRVerein->ID, ProgramPaths::dataFile("journal.csv")); });
});

const Measure insertBooking("insert_booking", [] {
    constexpr int Count = 200;
    BuchungBO& journal = BuchungBO::getInstance();
    // The generated bookings 1 and 2 are the opening balances of cash and bank, so 3 is the first
    // ordinary one. It serves as the template for all inserts.
    BuchungDTO booking = journal.getBuchung(QIRVerein->ID, 3).value();
    const double seconds = secondsOf([&] {
        for (int i = 0; i < Count; ++i) {
            // Asking for the next number is part of every round, so its cost is included.
            booking.ID = journal.getNextBuchungID(QIRVerein->ID);
            journal.insertBuchung(booking);
        }
    });
    // The mean for one booking: 0.5 seconds for all 200 gives 0.0025.
    return seconds / Count;
});

const Measure yearResult("year_result", [] {
    // The sums are thrown away, as only the time to compute them matters. Balances are asked for
    // the financial accounts only, then income and expense of each sphere from the first to the
    // last day of the year.
    return secondsOf([] {
        const VereinDTO& club = *QIRVerein;
        for (const KontoDTO& konto : BuchungBO::getInstance().getKontoList(club.ID)) {
            if (Accounts::Financial.contains(konto.Nummer))
                BuchungBO::getInstance().getGesamteSaldo(club.ID, konto.Nummer);
        }
        for (const Sphere& sphere : Spheres) {
            BuchungBO::BereichEinnahme(club.ID, sphere.number, club.firstDay(), club.lastDay(), BuchungBO::AllAccounts);
            BuchungBO::BereichAusgabe(club.ID, sphere.number, club.firstDay(), club.lastDay(), BuchungBO::AllAccounts);
        }
    });
});

const Measure euer("euer", [] {
    return secondsOf([] {
        EuerBO& statement = EuerBO::getInstance();
        // Inside the timed part, so the refresh counts along with the sums of the lines.
        statement.refresh();
        for (const EUERKontoDTO& line : statement.getEuerKontoListe(QIRVerein->ID))
            statement.getEuerSumme(line);
    });
});

} // namespace
