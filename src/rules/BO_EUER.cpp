/*
 * Decides which accounts count on which line of the statement and hands out the amounts from a
 * cache. A request for an amount goes through currentAmounts, which runs refresh before it
 * computes, so merely reading a figure may write to the database. refresh takes off assignments
 * that do not count and fills the catch-all line; changeAssignments ends with it for that reason.
 * What refresh took off waits in changedOnReading, club by club, until takeChangesOnReading
 * fetches it.
 */
#include "rules/BO_EUER.h"

#include "db/SchemaUpdate.h"
#include "domain/ClubInWork.h"
#include "platform/Decimal.h"
#include "platform/GermanFormat.h"

#include <set>

void EuerBO::refresh()
{
    refresh(QIRVerein.value().ID);
}

void EuerBO::refresh(int pVereinID)
{
    // Books of older programs may hold an account on two lines of receipts or of expenses, where it counts on one
    // only, or on the input VAT, which counts the tax of every account. Those assignments go, so that no list of a
    // line shows an account that the line does not count.
    const std::vector<EUERKontoDTO> inFormOrder = getEuerKontoListe(pVereinID);
    std::vector<EUERKontoMapDTO> stored = getEuerKontoMapListe(pVereinID);
    // The key joins what a line counts with the account number, so one account may stand on a line
    // of receipts and on a line of expenses without either giving way.
    const auto counting = countingLines(inFormOrder, stored);
    std::map<QString, Counted> countedOn;
    for (const EUERKontoDTO& line : inFormOrder)
        countedOn.emplace(line.Kennzahl, countedBy(line));
    QStringList moved;
    // Here the list turns from all assignments into those to delete: true drops an entry from the
    // list and so keeps it in the database, false leaves it for the deletion below.
    std::erase_if(stored, [&](const EUERKontoMapDTO& assignment) {
        if (assignment.Kennzahl == InputTaxKennzahl) {
            moved << QString("Konto %1 steht nicht mehr auf Zeile %2, die die Vorsteuer aller Konten zählt.")
                         .arg(QString::number(assignment.KontoNummer), assignment.Kennzahl);
            return false;
        }
        const auto line = countedOn.find(assignment.Kennzahl);
        const auto counted =
            line == countedOn.end() ? counting.end() : counting.find({line->second, assignment.KontoNummer});
        // An assignment whose line or account is not found stays untouched; only one that loses to
        // another line goes.
        if (counted == counting.end() || counted->second == assignment.Kennzahl)
            return true;
        moved << QString("Konto %1 bleibt auf Zeile %2 und steht nicht mehr auf Zeile %3.")
                     .arg(QString::number(assignment.KontoNummer), counted->second, assignment.Kennzahl);
        return false;
    });
    deleteEuerKontoMapListe(stored);
    // A restore that fails after this keeps the assignments, and the next opening of the EÜR names them.
    if (!moved.isEmpty())
        database().afterCommit([this, pVereinID, moved] { changedOnReading[pVereinID] << moved; });

    std::vector<EUERKontoMapDTO> added;
    for (const int number : getNichtZugeordneteKonto(pVereinID))
        added.push_back({CatchAllKennzahl, number});
    insertEuerKontoMapListe(added, pVereinID);
}

QString EuerBO::takeChangesOnReading()
{
    // Taking the entry out of the map makes a second call return an empty text. The handle is
    // tested before its content, because mapped() on an empty handle is undefined.
    auto taken = changedOnReading.extract(QIRVerein.value().ID);
    if (taken.empty() || taken.mapped().isEmpty())
        return {};
    QStringList moved = std::move(taken.mapped());
    // refresh may have noted the same move more than once before the text is fetched.
    moved.removeDuplicates();
    return "Die EÜR zählt ein Konto auf einer Zeile der Einnahmen und auf einer der Ausgaben. Ältere Zuordnungen dieses "
           "Vereins führten Konten auf weiteren Zeilen; diese Zuordnungen wurden entfernt:\r\r"
           + moved.join("\r") + "\r\rWar die andere Zeile gemeint, ordnen Sie das Konto dort zu.";
}

// The order matters: the old assignments go before the scripts add the defaults, and the lines are
// read after the scripts, so that the loop writes back the rows as the scripts left them.
void EuerBO::zuruecksetzen()
{
    const VereinDTO& club = QIRVerein.value();
    sql::Transaction transaction(database());
    deleteEuerKontoMap(club.ID);
    updateTableDate(database(), 27, club.ID); // the club scripts from version 28 on add the default assignments
    for (EUERKontoDTO& line : getEuerKontoListe(club.ID)) {
        for (const Sphere& sphere : Spheres)
            line.*sphere.inEuerLine = club.Stammdaten.*sphere.inEuer;
        line.Betrag = 0;
        updateEuerKonto(line);
    }
    transaction.commit();
}

QString EuerBO::zuruecksetzenQuestion(const QString& pWhy)
{
    QStringList typed;
    for (const EUERKontoDTO& line : getEuerKontoListe(QIRVerein.value().ID)) {
        // The reset sets the amount of every line to 0, but only on a line entered by hand is a
        // typed figure lost, so only those are named.
        if (line.RechnungsWeise == EnteredByHand && !isZeroCents(line.Betrag))
            typed << QString("%1: %2").arg(line.Kennzahl, formatAmount(line.Betrag));
    }
    return pWhy
           + "\r\rDie eigenen Zuordnungen von Konten zu den Zeilen gehen verloren: Jede Zeile erhält die Konten "
             "der Vorgabe."
           + (typed.isEmpty() ? QString()
                              : "\r\rDiese von Hand eingegebenen Beträge werden gelöscht:\r" + typed.join("\r"));
}

std::optional<EUERKontoDTO> EuerBO::getEuerKonto(const QString& pKennzahl)
{
    return getEuerKonto(pKennzahl, QIRVerein.value().ID);
}

// Text that is no integer raises an error here, whereas getEuerBuchungen turns it into 0 through
// toInt.
double EuerBO::getEuerSumme(const QString& pKennenzahl)
{
    const auto kennzahl = parseInteger(pKennenzahl);
    if (!kennzahl)
        throw Error(QString("\"%1\" ist keine gültige Kennzahl.").arg(pKennenzahl));
    return currentAmounts().of(*kennzahl);
}

// Rebuilds the amounts when there are none yet, when the database has another revision, or when
// they belong to another club. The reference holds only until the next rebuild, since emplace
// destroys the earlier object.
EuerAmounts& EuerBO::currentAmounts()
{
    if (!amounts || revision != database().revision() || !amounts->isFor(QIRVerein.value())) {
        refresh();
        amounts.emplace(*QIRVerein);
        // Read after refresh, whose own writes would otherwise make the amounts look outdated at
        // the next call.
        revision = database().revision();
    }
    return *amounts;
}

// An account that stands only on a line of receipts, or only on the input VAT line, is still
// returned, and refresh then puts it on the catch-all line too.
std::vector<int> EuerBO::getNichtZugeordneteKonto(int pVereinID)
{
    std::set<int> assigned;
    for (const EUERKontoMapDTO& assignment : lines().getZugeordnetEuerKontoMapListe(NetExpenses, pVereinID)) {
        if (assignment.Kennzahl != InputTaxKennzahl)
            assigned.insert(assignment.KontoNummer);
    }

    std::vector<int> numbers;
    for (const KontoDTO& konto : DBXDAOFacotry->getKontoDAO().getKontoListe(pVereinID)) {
        if (AccountRange{Accounts::Nominal.first, Accounts::HighestBookable}.contains(konto.Nummer)
            && !assigned.contains(konto.Nummer))
            numbers.push_back(konto.Nummer);
    }
    return numbers;
}

std::vector<KontoDTO> EuerBO::getMapKontoList(const QString& pKennzahl)
{
    return DBXDAOFacotry->getKontoDAO().getKontoListe(pKennzahl, QIRVerein.value().ID);
}

// Offers the nominal accounts and the inventory account, less those already on this line. Accounts
// on other lines are offered as well; changeAssignments takes them off there.
std::vector<KontoDTO> EuerBO::getGegenMapKontoList(const QString& pKennzahl)
{
    const std::vector<KontoDTO> assigned = getMapKontoList(pKennzahl);
    std::vector<KontoDTO> candidates = DBXDAOFacotry->getKontoDAO().getKontoListe(QIRVerein.value().ID);
    std::erase_if(candidates, [&](const KontoDTO& konto) {
        return (!Accounts::Nominal.contains(konto.Nummer) && konto.Nummer != Accounts::Inventory)
               || std::ranges::count(assigned, konto) > 0;
    });
    return candidates;
}

void EuerBO::deleteEuerKontoMapListe(std::span<const EUERKontoMapDTO> pList)
{
    sql::Transaction transaction(database());
    for (const EUERKontoMapDTO& assignment : pList)
        lines().deleteEuerKontoMap(assignment);
    transaction.commit();
}

// Removal comes before insertion, so an account in both lists ends up on the line. An account
// taken off the catch-all line returns to it through refresh unless another expense line holds it.
void EuerBO::changeAssignments(const EUERKontoDTO& line, std::span<const EUERKontoMapDTO> removed,
                               std::span<const EUERKontoMapDTO> added)
{
    sql::Transaction transaction(database());
    deleteEuerKontoMapListe(removed);
    if (countedBy(line) != Counted::Nothing) {
        for (const EUERKontoDTO& other : getEuerKontoListe(line.VereinId)) {
            if (countedBy(other) != countedBy(line) || other.Kennzahl == line.Kennzahl)
                continue;
            // Only lines that count the same thing give the account up: added to a line of
            // expenses, it leaves the other expense lines but keeps its line of receipts.
            for (const EUERKontoMapDTO& assignment : added)
                lines().deleteEuerKontoMap({other.Kennzahl, assignment.KontoNummer, line.VereinId});
        }
    }
    insertEuerKontoMapListe(added, line.VereinId);
    refresh(line.VereinId);
    transaction.commit();
}
