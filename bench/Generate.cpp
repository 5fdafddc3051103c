/*
 * Builds a whole club year in memory: the club, its account plans, cost centres, bookings and
 * settlements. The plans come from the rule singletons, so the books must be open before
 * generateYear is called. It enters the opening balances first and then draws random bookings up
 * to the wanted count, while booking() derives the shares and tax of each one. The random numbers
 * are seeded with the year, so any added, dropped or reordered draw changes all bookings after it.
 */
#include "Bench.h"

#include "platform/Decimal.h"
#include "rules/BO_Buchung.h"
#include "rules/BO_EUER.h"
#include "rules/BO_Inventar.h"

#include <random>

namespace {

constexpr int Cash = 100;
constexpr int Bank = 110;
constexpr int CostCentres = 5;

BuchungDTO booking(int id, QDate date, int financial, const KontoDTO& counter, double amount)
{
    // The sign of the amount picks the side: income takes the USt account and rate of the counter
    // account, expense the VSt ones. A negative tax account number becomes 0.
    BuchungDTO b{.ID = id,
                 .BelegNr = id,
                 .Datum = date,
                 .Betrag = amount,
                 .GKontoNr = counter.Nummer,
                 .FKontoNr = financial,
                 .SKontoNR = std::max(0, amount > 0 ? counter.USTKonto : counter.VSTKonto),
                 .SProzent = amount > 0 ? counter.USTProzent : counter.VSTProzent,
                 .ISZAbzugfaehig = 1,
                 .Bemerkung = QString("Beleg %1 %2").arg(id).arg(counter.Bezeichnung).left(50),
                 .InventarZweck = NoLink,
                 .FBuchungID = NoLink,
                 .InventarID = NoLink,
                 .SpendenQuittungID = NoLink};
    for (const Sphere& sphere : Spheres) {
        b.*sphere.share = counter.*sphere.accountShare;
        b.*sphere.amount = roundToCents(amount * b.*sphere.share / 100);
        // The amount includes the tax, so the tax is taken out of it: 119 at 19 percent gives 119
        // * 19 / 119 = 19. Each sphere is rounded by itself, and SBetrag is the sum of the rounded
        // parts.
        b.*sphere.tax = roundToCents(b.*sphere.amount * b.SProzent / (100 + b.SProzent));
        b.SBetrag += b.*sphere.tax;
    }
    // Taken as the remainder instead of being computed from the rate, so that base and tax add up
    // to the amount.
    b.BemessungsGrundlage = amount - b.SBetrag;
    return b;
}

} // namespace

VereinDatenDTO generateYear(int year, int bookings)
{
    VereinDatenDTO data{.Verein = {.ID = year,
                                   .Name = "TSV Großverein e.V.",
                                   .Nummer = "1",
                                   .RegisterJahr = year,
                                   .VereinType = {1},
                                   .Stammdaten = {.WProzent = 100,
                                                  .IsEuerIZugeordnet = 1,
                                                  .IsEuerVZugeordnet = 1,
                                                  .IsEuerZZugeordnet = 1,
                                                  .IsEuerWZugeordnet = 1}}};
    data.Verein.giveFixedIDs();
    data.KontoList = BuchungBO::getInstance().getKontoPlanListe(year, 1);
    data.InventarKontoList = InventarBO::getInstance().getInventarKontoListe(year, 1);
    data.EuerKontoList = EuerBO::getInstance().getEuerKontoPlanListe(year);
    // The assignments are those of ProgramYear, whichever year is generated.
    data.EuerKontoMapList = EuerBO::getInstance().getEuerKontoMapListe(defaultAssignmentsID(ProgramYear));
    for (int number = 1; number <= CostCentres; ++number)
        data.KostenstelleList.push_back({number, number, QString("Veranstaltung %1").arg(number)});

    std::vector<KontoDTO> nominal;
    for (KontoDTO& konto : data.KontoList) {
        if (konto.Nummer == Cash || konto.Nummer == Bank) {
            konto.Status.clear();
            // The ID is the list size plus one, so the opening balances get 1 and 2 and the loop
            // below carries on from there. They count towards the wanted number of bookings.
            data.BuchungList.push_back(booking(std::ssize(data.BuchungList) + 1, data.Verein.firstDay(), konto.Nummer,
                                               {.Nummer = Accounts::OpeningBalance}, 1000));
        }
        if (Accounts::Nominal.contains(konto.Nummer) && konto.Bezeichnung != BezeichnungFrei)
            nominal.push_back(konto);
    }

    std::mt19937 random(year);
    for (int id = std::ssize(data.BuchungList) + 1; id <= bookings; ++id) {
        const KontoDTO& counter = nominal[random() % nominal.size()];
        // Allocatable accounts get expenses only. For them the second random number is not even
        // drawn.
        const bool income = !Accounts::Allocatable.contains(counter.Nummer) && random() % 2 == 0;
        const double amount = fromScaled(1 + random() % 50'000, 2) * (income ? 1 : -1);
        // Dates rise with the ID over 364 days: of 10000 bookings, number 5000 falls 182 days
        // after the first day. The product is formed in 64 bits because an int would overflow at
        // about 5.9 million bookings.
        data.BuchungList.push_back(booking(id, data.Verein.firstDay().addDays(qint64{id} * 364 / bookings),
                                           id % 50 == 0 ? Cash : Bank, counter, amount));
        // Every tenth booking is settled in full on one cost centre, in turn: booking 70 gives
        // settlement 7 on centre 1 + 7 % 5 = 3.
        if (id % 10 == 0)
            data.AbrechnungList.push_back({id / 10, 1 + id / 10 % CostCentres, {}, id, amount});
    }
    return data;
}
