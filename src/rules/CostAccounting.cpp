/*
 * Divides bookings among settlement lines, checks entered numbers, and maintains manual bookings
 * and plans. Allocation works purely on the two amounts it holds and compares them in cents. The
 * write functions do not call the checks, so a caller has to run those first and go on only with
 * an empty text. A manual booking starts in newManualBooking as an unsaved proposal, and
 * dropUnusedManualBooking later recognises it by the values set there.
 */
#include "rules/CostAccounting.h"

#include "domain/Accounts.h"
#include "platform/Decimal.h"
#include "platform/GermanFormat.h"
#include "rules/BO_BetriebWirtschaft.h"
#include "rules/BO_Buchung.h"
#include "rules/BO_Verein.h"

namespace {

constexpr int ManualBelegNr = 88;
const QString ImpossibleAmount = "Der Betrag ist nicht möglich!";

bool costCentreExists(int clubID, int nummer)
{
    return BetriebWirtschaftBO::getInstance().getKostenstelleByNummer(clubID, nummer).has_value();
}

QString checkAccount(int clubID, int nummer, const QString& typed, bool allowed)
{
    const auto konto = BuchungBO::getInstance().getKontoByNummer(clubID, nummer);
    // Having a row is not enough: a free number can have one too and still counts as not existing.
    // This is tested before `allowed`, so an unknown number is reported as missing rather than as
    // invalid.
    if (!konto || nummer == 0 || BuchungBO::getInstance().isFreeNumber(*konto))
        return QString("Das Konto \"%1\" existiert noch nicht.").arg(typed);
    return allowed ? QString() : QString("\"%1\" ist kein gültiges Konto.").arg(typed);
}

std::vector<PlanungDTO> sourceLines(const VereinDTO& club, const PlanCopy& copy)
{
    BetriebWirtschaftBO& costs = BetriebWirtschaftBO::getInstance();
    if (copy.source == PlanCopy::Source::Plan)
        return costs.getPlanungList(club.ID, copy.costCentre, copy.sourceYear);
    // Settled amounts hang on the club record of their own year, which has its own ID, so that
    // record is looked up by club number and type first. Without one the result is empty, as for a
    // year without lines.
    const auto settled = VereinBO::getInstance().getVerein(club.Nummer, club.VereinType.ID, copy.sourceYear);
    return settled ? costs.getPlanungList(settled->ID, copy.costCentre) : std::vector<PlanungDTO>();
}

} // namespace

double shareOf(double part, double booked)
{
    // Guards the division. Two negative amounts give a positive share: -25 of -200 is 12.5.
    return isZeroCents(booked) ? 0 : part * 100 / booked;
}

double amountOfShare(double percent, double booked)
{
    // Rounding means that the way back through shareOf may differ slightly: 33.3 % of 50.55 is
    // 16.83315 and becomes 16.83.
    return roundToCents(booked * percent / 100);
}

double Allocation::remainder() const
{
    // Turns negative for a positive booking whose other lines already take more than it has.
    return roundToCents(booked - elsewhere);
}

QString Allocation::checkAmount(double line) const
{
    // Absolute values let negative bookings work alike: with -100 booked and -60 elsewhere, -40
    // passes and -50 is refused, as 110 exceeds 100. The line's own sign is not looked at: -50 on
    // an otherwise unused booking of 100 passes here.
    return compareCents(std::abs(line + elsewhere), std::abs(booked)) > 0 ? ImpossibleAmount : QString();
}

QString Allocation::checkSignedAmount(double line) const
{
    // The product is negative only for opposite signs. A line of zero therefore goes on to
    // checkAmount.
    return compareCents(line, 0) * compareCents(booked, 0) < 0 ? ImpossibleAmount : checkAmount(line);
}

// `line` is an amount, not a percentage. Multiplying by the booking's sign turns the total
// positive for negative bookings: with -200 booked and -50 elsewhere, a line of -150 gives 200 and
// just passes.
QString Allocation::checkShare(double line) const
{
    // Decided on the amounts: some cents of a large booking do not show in a percentage.
    const double total = (line + elsewhere) * compareCents(booked, 0);
    if (compareCents(total, 0) >= 0 && compareCents(total, std::abs(booked)) <= 0)
        return {};
    // The upper limit is what the other lines leave: 50 of 200 elsewhere is 25 %, so 75 % is
    // named.
    return "Der Anteil muss zwischen 0% und " + formatFixed(100 - shareOf(elsewhere, booked)) + "% liegen";
}

QString checkCostCentreNumber(int clubID, int nummer, bool isNew)
{
    if (!Accounts::CostCentres.contains(nummer))
        return "Die von Ihnen eingegebe Kontonummer ist ungültig, es können nur Nummern zwischen 1 und 99 vergeben "
               "werden.";
    // Only a new cost centre can clash; one being edited is expected to be found under its number.
    return isNew && costCentreExists(clubID, nummer) ? "Die von Ihnen eingegebe Kontonummer existiert bereits!" : "";
}

QString checkCostCentre(int clubID, int nummer)
{
    if (!Accounts::CostCentres.contains(nummer))
        return "Die Kostenstelle muss zwischen 1 und 99 liegen!";
    return costCentreExists(clubID, nummer) ? QString()
                                            : QString("Die Kostenstelle %1 existiert noch nicht! ").arg(nummer);
}

QString checkPlanAccount(int clubID, int nummer, const QString& typed)
{
    return checkAccount(clubID, nummer, typed, Accounts::Nominal.contains(nummer));
}

QString checkManualAccount(int clubID, int nummer, const QString& typed)
{
    // The counter account is let in besides the nominal ones because newManualBooking proposes it
    // as GKontoNr.
    return checkAccount(clubID, nummer, typed, Accounts::Nominal.contains(nummer) || nummer == Accounts::ManualCounter);
}

BuchungDTO newManualBooking(const VereinDTO& club)
{
    // FKontoNr and IsInfo are the marks that dropUnusedManualBooking tests. Changing either here
    // without changing the test would leave bookings behind.
    return {.ID = BuchungBO::getInstance().getNextBuchungID(club.ID),
            .BelegNr = ManualBelegNr,
            .Datum = QDate::currentDate(),
            .GKontoNr = Accounts::ManualCounter,
            .FKontoNr = Accounts::ManualFinancial,
            .InventarZweck = NoLink,
            .FBuchungID = NoLink,
            .InventarID = NoLink,
            .SpendenQuittungID = NoLink,
            .VereinID = club.ID,
            .IsInfo = 1,
            .UstIdNr = club.Stammdaten.UStIdNr};
}

void dropUnusedManualBooking(int clubID, int bookingID)
{
    BuchungBO& journal = BuchungBO::getInstance();
    const std::optional<BuchungDTO> booking = journal.getBuchung(clubID, bookingID);
    if (booking && booking->FKontoNr == Accounts::ManualFinancial && booking->IsInfo == 1
        && BetriebWirtschaftBO::getInstance().getAbrechnungListByBuchungID(clubID, bookingID).empty())
        journal.deleteBuchung(clubID, bookingID);
}

void deleteSettlementLine(int clubID, int lineID)
{
    BetriebWirtschaftBO& costs = BetriebWirtschaftBO::getInstance();
    sql::Transaction transaction(database());
    // The line is read before it is deleted because its BuchungID is still needed afterwards. An
    // unknown ID changes nothing.
    if (const std::optional<AbrechnungDTO> line = costs.getAbrechung(clubID, lineID)) {
        costs.deleteAbrechnung(clubID, lineID);
        // Must come after the deletion: while the line is stored, the booking counts as held and
        // would stay.
        dropUnusedManualBooking(clubID, line->BuchungID);
    }
    transaction.commit();
}

std::map<int, double> plannedByAccount(int clubID, int costCentre, int year, int besides)
{
    std::map<int, double> planned;
    for (const PlanungDTO& line : BetriebWirtschaftBO::getInstance().getPlanungList(clubID, costCentre, year)) {
        if (line.ID != besides)
            planned[line.KontoNummer] = roundToCents(planned[line.KontoNummer] + line.PlanBetrag);
    }
    return planned;
}

QString copyPlans(const VereinDTO& club, const PlanCopy& copy)
{
    // Read first: the source may be among the years that are dropped or replaced.
    std::vector<PlanungDTO> lines = sourceLines(club, copy);
    // With no target years an empty source is fine, since the call then only drops the plans of
    // yearsWithoutPlan.
    if (lines.empty() && !copy.targetYears.empty())
        return QString("Für das Jahr %1 gibt es keine %2 dieser Kostenstelle.\rEs wurde nichts geändert.")
            .arg(copy.sourceYear)
            .arg(copy.source == PlanCopy::Source::Plan ? "Planung" : "Abrechnung");

    BetriebWirtschaftBO& costs = BetriebWirtschaftBO::getInstance();
    sql::Transaction transaction(database());
    for (const int year : copy.yearsWithoutPlan)
        costs.deletePlanung(club.ID, copy.costCentre, year);
    for (const int year : copy.targetYears) {
        costs.deletePlanung(club.ID, copy.costCentre, year);
        // The same lines are restamped for each target year, so only the amounts and accounts
        // carry over. VereinID has to be set too, as settled lines can come from another year's
        // club record.
        for (PlanungDTO& line : lines) {
            line.ID = costs.getNextPlanungID(club.ID);
            line.Jahr = year;
            line.VereinID = club.ID;
        }
        costs.insertPlanungList(club.ID, lines);
    }
    transaction.commit();
    return {};
}
