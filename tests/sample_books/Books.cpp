// The club, its balances and sums, the numbers of its rows, and its journal export.

#include "base/ProgramPaths.h"
#include "domain/ClubInWork.h"
#include "platform/Files.h"
#include "rules/BO_BetriebWirtschaft.h"
#include "rules/BO_Buchung.h"
#include "rules/BO_Inventar.h"
#include "rules/BO_Verein.h"
#include "sample_books/SampleBooks.h"

#include <numeric>

namespace {

// Walks the keys of the expected JSON and asks the callback for the figure of each. What the
// sample does not list goes unchecked, and a value that is no object has no keys, so nothing is
// compared.
void expectEach(const QJsonValue& figures, const QString& name, const std::function<double(const QString& key)>& actual)
{
    for (const QString& key : figures.toObject().keys())
        expectFigure(name + ' ' + key, actual(key), figures[key]);
}

// Compares figures that were worked out beforehand, by name. A name that the sample lists but the
// map lacks makes at() throw; a name that only the map has is passed over.
void expectNamed(const QJsonValue& figures, const QString& name, const std::map<QString, double>& actual)
{
    for (const QString& key : figures.toObject().keys()) {
        // Nested objects are no single figures: "Gewinnermittlung" under a sphere is compared by
        // the check of the result by sphere.
        if (!figures[key].isObject())
            expectFigure(name + ' ' + key, actual.at(key), figures[key]);
    }
}

// Defining the constant is what registers the check, as its constructor stores the lambda under
// the name. The lambda runs later, when a sample's club is in QIRVerein.
const SampleCheck club("club", [](const Sample& sample) {
    const QJsonValue expected = sample.expected["club"];
    EXPECT_EQ(QIRVerein->ID, expected["ID"].toInt());
    EXPECT_EQ(QIRVerein->Name, expected["Name"].toString());
    EXPECT_EQ(QIRVerein->Nummer, expected["Nummer"].toString());
    EXPECT_EQ(QIRVerein->RegisterJahr, expected["RegisterJahr"].toInt());
});

// Compares balances by account, sums by cost centre, by sphere and for the EÜR, and the
// depreciation. The sums by sphere and for the EÜR are limited to the club's first to last day.
const SampleCheck sums("sums", [](const Sample& sample) {
    const int id = QIRVerein->ID;
    const QDate from = QIRVerein->firstDay(), to = QIRVerein->lastDay();
    // The keys are account numbers, and below those of cost centres, written as text; toInt turns
    // them back into the number to ask for.
    expectEach(sample.expected["balances"]["getGesamteSaldo"], "balance",
               [&](const QString& key) { return BuchungBO::getInstance().getGesamteSaldo(id, key.toInt()); });
    expectEach(sample.expected["cost_centres"]["getKostenstelleGesamtSaldo"], "cost centre", [&](const QString& key) {
        return BetriebWirtschaftBO::getInstance().getKostenstelleGesamtSaldo(id, key.toInt());
    });

    // Read once, since the loops below go through the same bookings for each sphere and each of
    // the two account choices.
    const std::vector<BuchungDTO> journal = BuchungBO::getInstance().getBuchungList(id);
    for (const Sphere& s : Spheres) {
        std::map<QString, double> actual;
        for (const int account : {BookingSums::AllAccounts, Accounts::Inventory}) {
            // The account's number in brackets is part of the key, so both rounds of the loop fill
            // one map without overwriting each other.
            const QString of = QString("(%1)").arg(account);
            actual["BereichEinnahme" + of] = BuchungBO::BereichEinnahme(id, s.number, from, to, account);
            actual["BereichAusgabe" + of] = BuchungBO::BereichAusgabe(id, s.number, from, to, account);
            // The input VAT deducted on the shared accounts and the inventory, information bookings included: that of
            // a purchase under § 13b UStG lies on the booking it generated, not on its own.
            actual["inputVatDeducted" + of] =
                std::accumulate(journal.begin(), journal.end(), 0.0, [&](double sum, const BuchungDTO& b) {
                    // AllAccounts stands for a range, not for one account: every counter account
                    // from the first allocatable one upwards, except the opening balance. Any
                    // other value has to match the counter account exactly.
                    const bool counted =
                        account == BookingSums::AllAccounts
                            ? b.GKontoNr >= Accounts::Allocatable.first && b.GKontoNr != Accounts::OpeningBalance
                            : b.GKontoNr == account;
                    // Both ends of the period count. A booking that is left out hands the sum on
                    // unchanged; the start value 0.0 keeps the sum a double, where a plain 0 would
                    // cut off the cents at each step.
                    return counted && Accounts::Financial.first <= b.FKontoNr && from <= b.Datum && b.Datum <= to
                               ? sum + figuresOf(b).spheres[s.index()].inputVatDeducted
                               : sum;
                });
        }
        expectNamed(sample.expected["spheres"][QString(s.letter)], s.name, actual);
    }

    const PerSphere<int> all{1, 1, 1, 1};
    using EuerSum = BookingSums::EuerSum;
    // All four sums take the same club, period and spheres and differ only in the kind of sum
    // asked for.
    expectNamed(
        sample.expected["euer"], "EÜR",
        {{"getEUEREinnahme", BuchungBO::getEUERSumme(EuerSum::Einnahme, id, from, to, all)},
         {"getEUERSteuerFreiUmsatz", BuchungBO::getEUERSumme(EuerSum::SteuerFreiUmsatz, id, from, to, all)},
         {"getEUERSteuerPflichtigNetto", BuchungBO::getEUERSumme(EuerSum::SteuerPflichtigNetto, id, from, to, all)},
         {"getEUERSteuerPflichtigSteuer", BuchungBO::getEUERSumme(EuerSum::SteuerPflichtigSteuer, id, from, to, all)}});
    expectNamed(sample.expected["depreciation"], "depreciation",
                {{"getGesamtAbschreibung", DBXDAOFacotry->getInventarDAO().getGesamtAbschreibung(id)},
                 {"getJahresabschluss", InventarBO::getInstance().getJahresabschluss(id)}});
});

// Counts the rows that the database holds for the club, so rows lost or doubled by the import or
// the restore show up.
const SampleCheck rows("rows", [](const Sample& sample) {
    // The sample's own backup is read only for its EÜR lists; the other counts come from the
    // database.
    const VereinDatenDTO file = readBackup(sample.stem + ".xqir");
    const VereinDatenDTO stored = VereinBO::getInstance().getVereinDaten(QIRVerein->ID);
    // A file without an EÜR leaves the template's lines in the club.
    const VereinDatenDTO& euer = file.hasEuer() ? stored : file;
    // The sizes become doubles because expectNamed compares every figure as an amount.
    const auto count = [](const auto& list) { return static_cast<double>(list.size()); };
    expectNamed(sample.expected["rows"], "rows of",
                {{"Buchungs", count(stored.BuchungList)},
                 {"Kontos", count(stored.KontoList)},
                 {"Inventars", count(stored.InventarList)},
                 {"InventarKontos", count(stored.InventarKontoList)},
                 {"Abrechnungs", count(stored.AbrechnungList)},
                 {"Planungs", count(stored.PlanungList)},
                 {"Kostenstelles", count(stored.KostenstelleList)},
                 {"SpendQuittungs", count(stored.SpendQuittungList)},
                 {"Spenders", count(stored.SpenderList)},
                 {"Adresses", count(stored.AdresseList)},
                 {"EuerKonten", count(euer.EuerKontoList)},
                 {"EuerKontoMaps", count(euer.EuerKontoMapList)}});
});

// Exports the journal and compares it byte for byte with the sample's .csv, so encoding,
// separators and a carriage return before the line feed count too.
const SampleCheck csv("csv", [](const Sample& sample) {
    const QString path = ProgramPaths::dataFile("journal.csv");
    VereinBO::getInstance().exportToFile(QIRVerein->ID, path);
    // A file that ends in a line feed yields an empty last element, so a missing final line feed
    // changes the number of lines.
    const QByteArrayList actual = readFile(path).split('\n');
    const QByteArrayList expected = readFile(sample.stem + ".csv").split('\n');
    // Stops here when the counts differ, as the loop indexes both lists by the same number.
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i)
        EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
});

} // namespace
