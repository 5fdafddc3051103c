/*
 * Checks the data that a new database is filled with, and the update scripts that bring older
 * clubs up to it. For each club type the chart of accounts and the asset classes are read through
 * the DAOs and held against rules on numbers, groups, shares and tax proposals. The lines of the
 * EÜR and their default accounts are checked against fixed lists. The update tests first set
 * tables back to an earlier state, then run the scripts of one version and compare the result with
 * the current proposals or with a club's own choices.
 */
#include "db/SchemaUpdate.h"
#include "domain/Accounts.h"
#include "support/ProgramFolder.h"

#include <QRegularExpression>

#include <map>
#include <set>

using testing::AnyOf;
using testing::Contains;
using testing::Pair;
using testing::UnorderedElementsAreArray;

namespace {

// Equal to the ID of a club type only by chance: in calls such as getKontoListe(Club, 7) the first
// number is the club and the second the type.
constexpr int Club = 7;
// The default assignments lie in the same table as those of the clubs, under this ID in place of a
// club's, so assignmentsOf reads both.
constexpr int Defaults = defaultAssignmentsID(2013);

using Chart = std::map<int, KontoDTO>;
using Assignments = std::vector<std::pair<int, QString>>;

/// The group of a number, from a table of each group's first number.
int groupOf(int number, const std::map<int, int>& firstNumbers)
{
    // upper_bound finds the first group that starts after the number, and the one before it holds
    // the number. With groups starting at 260 and 280, 279 finds 280 and steps back to 260. The
    // number must not lie below the first key, as there is nothing to step back to.
    return std::prev(firstNumbers.upper_bound(number))->second;
}

Assignments assignmentsOf(int club)
{
    // A list of pairs and not a map, because one account may stand on several lines, as 677 does
    // on 6005101 and 6000701.
    Assignments assignments;
    for (const EUERKontoMapDTO& map : DBXDAOFacotry->getEuerKontoDAO().getEuerKontoMapListe(club))
        assignments.emplace_back(map.KontoNummer, map.Kennzahl);
    return assignments;
}

void expectProposalsThatPassTheChecks(const KontoDTO& konto)
{
    // Account and rate are checked as a pair, so 910 with 7 percent fails although both values
    // occur in the list.
    EXPECT_THAT(
        std::pair(konto.USTKonto, konto.USTProzent),
        AnyOf(Pair(0, 0), Pair(909, 0), Pair(910, 19), Pair(911, 7), Pair(922, 0), Pair(925, 0), Pair(940, 100)));
    EXPECT_THAT(std::pair(konto.VSTKonto, konto.VSTProzent),
                AnyOf(Pair(0, 0), Pair(930, AnyOf(7, 19, 100)), Pair(939, AnyOf(7, 19)), Pair(940, 100)));
}

void expectSharesOfItsRange(const KontoDTO& konto)
{
    const bool nominal = Accounts::Nominal.contains(konto.Nummer) || konto.Nummer == Accounts::Inventory;
    // Accounts that are neither nominal nor the inventory account carry no shares at all, so their
    // sum is 0 and not 100.
    EXPECT_EQ(konto.IAnteil + konto.VAnteil + konto.ZAnteil + konto.WAnteil, nominal ? 100 : 0);
    // Each check reads "if the number lies in the sphere's range, its share is 100". Together with
    // the sum above, this leaves nothing for the other spheres. Nominal accounts outside the four
    // ranges may be split freely.
    for (const auto& [sphere, share] : {std::pair{Accounts::SphereI, konto.IAnteil},
                                        {Accounts::SphereV, konto.VAnteil},
                                        {Accounts::SphereZ, konto.ZAnteil},
                                        {Accounts::SphereW, konto.WAnteil}})
        EXPECT_TRUE(!sphere.contains(konto.Nummer) || share == 100);
}

void expectSpecialAccounts(const Chart& chart)
{
    // Both ends belong to a range, so {210, 214} stands for five accounts.
    const AccountRange special[]{{81, 81},   {88, 88},   {210, 214}, {255, 255}, {496, 498}, {596, 598},
                                 {614, 614}, {675, 679}, {713, 714}, {716, 718}, {724, 724}, {881, 881},
                                 {909, 926}, {929, 940}, {944, 948}, {950, 954}, {990, 990}, {999, 999}};
    for (const AccountRange range : special) {
        // ASSERT leaves this function at the first gap, though not the caller. The at() calls
        // below rely on that, since each number they use lies in one of the ranges and at() would
        // throw on a missing one.
        for (int number = range.first; number <= range.last; ++number)
            ASSERT_TRUE(chart.contains(number)) << number;
    }
    EXPECT_EQ(chart.at(81).Bezeichnung, "Manuell");
    EXPECT_EQ(chart.at(881).Bezeichnung, "AO Ertrag");
    // The booking window locks the tax fields of these, so nobody could correct a proposal.
    for (const int number : {255, 496, 497, 498, 596, 597, 598, 676, 677, 678})
        EXPECT_THAT(std::pair(chart.at(number).USTKonto, chart.at(number).VSTKonto), Pair(0, 0)) << number;
    // 675 is not among the accounts with locked fields, so it may propose input VAT; the check of
    // the pairs then requires a rate of 100 with 940.
    EXPECT_EQ(chart.at(675).VSTKonto, 940);
}

/// The accounts of each club type whose income is tax-free under § 4 UStG and so declared in Kz 48.
std::map<int, std::set<int>> taxFreeProposals()
{
    std::map<int, std::set<int>> numbers;
    for (const VereinTypeDTO& type : DBXDAOFacotry->getVereinTypeDAO().getVereinTypeList()) {
        // Makes an entry even for a type without such an account, which then shows up as an empty
        // set instead of being missing from the comparison.
        numbers[type.ID];
        for (const KontoDTO& konto : DBXDAOFacotry->getKontoPlanDAO().getKontoListe(Club, type.ID)) {
            if (konto.USTKonto == 922)
                numbers[type.ID].insert(konto.Nummer);
        }
    }
    return numbers;
}

class StartingData : public DatabaseTest {
protected:
    static bool exists(const QString& table, int id)
    {
        // A missing row and a row without a BEZEICHNUNG both give null, so either counts as not
        // there. The table name has to be joined into the text, since SQL takes parameters only
        // for values.
        return !database().scalar("SELECT BEZEICHNUNG FROM " + table + " WHERE ID = ?", {id}).isNull();
    }

    static void checkChart(int type)
    {
        // Here -1 is a real group with its own row in KONTO_GROUP, not a mark for gaps: 910 falls
        // in the stretch from 899 to 989, gets -1 and must be in every chart. 990 alone is group
        // 7, and from 991 on it is -1 again.
        const std::map<int, int> groups{{0, 9},   {100, 1}, {200, 2},  {260, 3}, {280, 4},
                                        {500, 5}, {600, 6}, {899, -1}, {990, 7}, {991, -1}};
        Chart chart;
        for (const KontoDTO& konto : DBXDAOFacotry->getKontoPlanDAO().getKontoListe(Club, type)) {
            SCOPED_TRACE(konto.Nummer);
            // emplace gives false when the number is already there, so this finds an account that
            // occurs twice in one chart.
            EXPECT_TRUE(chart.emplace(konto.Nummer, konto).second);
            EXPECT_EQ(konto.KontoGroup.ID, groupOf(konto.Nummer, groups));
            EXPECT_TRUE(exists("KONTO_GROUP", konto.KontoGroup.ID));
            EXPECT_EQ(konto.Status, Accounts::Financial.contains(konto.Nummer) ? StatusNichtEroeffnet : "");
            expectSharesOfItsRange(konto);
            expectProposalsThatPassTheChecks(konto);
        }
        // Counts the accounts up to and including the highest bookable number; those above it,
        // however many, do not help to reach 120.
        EXPECT_GE(std::distance(chart.begin(), chart.upper_bound(Accounts::HighestBookable)), 120);
        expectSpecialAccounts(chart);
        // All club types share one set of defaults, so each account named there must exist in the
        // chart of every type.
        for (const auto& [number, line] : assignmentsOf(Defaults))
            EXPECT_TRUE(chart.contains(number)) << number << " on " << line;
    }

    static void checkAssetClasses(int type)
    {
        // Starts at 100, so a class with a lower number would break the precondition of groupOf.
        const std::map<int, int> groups{{100, 1}, {110, 2}, {120, 3}, {130, 4},  {150, 5},
                                        {190, 6}, {200, 7}, {900, 8}, {1000, 9}, {5000, 10}};
        std::set<int> numbers;
        for (const InventarKontoDTO& konto :
             DBXDAOFacotry->getInventarKontoPlanDAO().getInventarKontoListe(Club, type)) {
            SCOPED_TRACE(konto.InventarNr);
            EXPECT_TRUE(numbers.insert(konto.InventarNr).second);
            // Group 7 starts at 200 in the table above, yet its first twenty numbers must stay
            // free.
            EXPECT_FALSE((AccountRange{200, 219}.contains(konto.InventarNr)));
            EXPECT_EQ(konto.InventarGroup.ID, groupOf(konto.InventarNr, groups));
            EXPECT_TRUE(exists("INVENTAR_GROUP", konto.InventarGroup.ID));
            // The yearly rate times the years has to give the full 100 percent. The tolerance of 1
            // leaves room for rounded rates: 3 years at 33.33 make 99.99. A class with 0 years is
            // expected to give 0.
            EXPECT_NEAR(konto.AFA * konto.Jahre, konto.Jahre == 0 ? 0 : 100, 1);
            // Classes from 110 to 129 have no useful life, and by the check above their product of
            // rate and years is about 0 as well.
            EXPECT_TRUE(!(AccountRange{110, 129}.contains(konto.InventarNr)) || konto.Jahre == 0);
        }
        EXPECT_GE(numbers.size(), 40);
        EXPECT_THAT(numbers, testing::IsSupersetOf({5008, 5009, 5010, 5011, 5012, 5013}));
    }
};

TEST_F(StartingData, EveryClubTypeHasAChartAndAssetClassesToBookWith)
{
    const auto types = DBXDAOFacotry->getVereinTypeDAO().getVereinTypeList();
    // Stops the test on a wrong count, so front() below is not called on an empty list.
    ASSERT_EQ(types.size(), 9);
    EXPECT_EQ(types.front().Bezeichnung, "Sportverein");
    for (const VereinTypeDTO& type : types) {
        SCOPED_TRACE(type.Bezeichnung);
        checkChart(type.ID);
        checkAssetClasses(type.ID);
    }
    // Asked of the table itself, because a null QString equals "" and the comparison in checkChart
    // could let a NULL through.
    EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM KONTO_PLAN WHERE STATUS IS NULL").toInt(), 0);
    EXPECT_TRUE(exists("RECHTSFORMS", 12));
    EXPECT_TRUE(exists("RECHTSFORMS", 83));
}

TEST_F(StartingData, IncomeTaxFreeUnderParagraph4ProposesKz48AndWhatIsNotTaxableStaysOn925)
{
    // Rents and leases (§ 4 Nr. 12), courses and youth leisure (§ 4 Nr. 22, 25), and the care club's fees.
    const std::set<int> common{262, 291, 300, 305};
    // Builds the expected set of one type from the accounts common to all and its own, so
    // with({263}) stands for 262, 263, 291, 300 and 305.
    const auto with = [&](std::initializer_list<int> own) {
        std::set<int> numbers = common;
        numbers.insert(own);
        return numbers;
    };
    EXPECT_THAT(taxFreeProposals(), ElementsAre(Pair(1, common), Pair(2, common), Pair(3, with({263})), Pair(4, common),
                                                Pair(5, common), Pair(6, common), Pair(7, with({310, 311, 312, 313})),
                                                Pair(8, with({312})), Pair(9, common)));
    for (const VereinTypeDTO& type : DBXDAOFacotry->getVereinTypeDAO().getVereinTypeList()) {
        for (const KontoDTO& konto : DBXDAOFacotry->getKontoPlanDAO().getKontoListe(Club, type.ID)) {
            // Goes one way only: an account whose name cites such a paragraph must propose 922,
            // while one that proposes 922 need not cite it. The text between "Nr. " and " UStG" is
            // free, so "§ 4 Nr. 12a UStG" matches.
            if (konto.Bezeichnung.contains(QRegularExpression("§ 4 Nr\\. .* UStG"))) {
                EXPECT_EQ(konto.USTKonto, 922) << type.ID << ": " << konto.Nummer;
            }
        }
    }
    // Fees, donations, grants and interest are not taxable at all.
    const auto chart = DBXDAOFacotry->getKontoPlanDAO().getKontoListe(Club, 7);
    for (const int number : {200, 210, 212, 220, 222, 229, 260, 261, 269, 335}) {
        const auto konto = std::ranges::find(chart, number, &KontoDTO::Nummer);
        // An ASSERT, since the next line reads through the iterator, which must not point to the
        // end.
        ASSERT_NE(konto, chart.end()) << number;
        EXPECT_EQ(konto->USTKonto, 925) << number;
    }
}

TEST_F(StartingData, AClubOfAnEarlierVersionTakesTheNewProposalsWhereTheUserChangedNothing)
{
    // The club is of type 7, the only one whose chart proposes 922 on all of 310 to 313, so the
    // update has to go by the club's type to get these right.
    database().execute("INSERT INTO VEREIN (ID, NAME, REGISTER_JAHR, VEREIN_TYPE_ID, ADRESSE_ID) "
                       "VALUES (?, 'Krankenpflegeverein', 2013, 7, 0)",
                       {Club});
    createGenerator("KONTO", Club);
    KontoDAO& accounts = DBXDAOFacotry->getKontoDAO();
    accounts.insert(DBXDAOFacotry->getKontoPlanDAO().getKontoListe(Club, 7));
    // Taken before the tables are set back, so that the comparison after the update shows every
    // type restored exactly, with no account too many.
    const auto created = taxFreeProposals();

    // As the version before left them: 925 everywhere, and the user has changed 311 to his liking.
    database().execute("UPDATE KONTO_PLAN SET UST_KONTO_NR = 925 WHERE UST_KONTO_NR = 922");
    database().execute("UPDATE KONTO SET UST_KONTO_NUMMER = 925 WHERE UST_KONTO_NUMMER = 922");
    // Only the flag is set; 311 holds 925 like the others. The update therefore has to go by the
    // flag, as the value does not tell a chosen 925 from an old proposal.
    database().execute("UPDATE KONTO SET IST_MANUELL = 1 WHERE VEREIN_ID = ? AND NUMMER = 311", {Club});

    updateTable(database(), 28);
    EXPECT_EQ(taxFreeProposals(), created);
    std::map<int, int> proposals;
    for (const KontoDTO& konto : accounts.getKontoListe(Club))
        proposals[konto.Nummer] = konto.USTKonto;
    // 311 keeps the user's 925. On 200, 210 and 260 it is still the right proposal, so the update
    // must not turn every 925 into 922.
    for (const auto& [number, proposal] : {std::pair{262, 922},
                                           {291, 922},
                                           {300, 922},
                                           {305, 922},
                                           {310, 922},
                                           {311, 925},
                                           {312, 922},
                                           {313, 922},
                                           {200, 925},
                                           {210, 925},
                                           {260, 925}})
        EXPECT_EQ(proposals.at(number), proposal) << number;
}

TEST_F(StartingData, TheEuerHasEveryFieldAndCountsNoExpenseTwice)
{
    // clang-format off
    const std::map<int, std::vector<int>> fieldsByCalculation{
        {0, {6000401, 6000501, 6000601, 6001101, 6001201, 6001901, 6002001, 6002101, 6002201, 6002301, 6002401,
             6003302, 6005201, 6005301, 6005501, 6005601, 6006301, 6006302, 6006801, 6007002, 6007102, 6007202,
             6012201, 6012301, 6012403, 6012501, 6012601, 6012802, 6012901, 6013201, 6013202, 6013301, 6013401,
             6013502, 6013702, 6013801, 6013901}},
        {1, {6000701}},
        {2, {6000801, 6000901, 6001001}},
        {4, {6001401, 6001601, 6001701, 6001801, 6002701, 6003101, 6003201, 6003301, 6003901, 6004001, 6004002,
             6004003, 6004004, 6004101, 6004102, 6004202, 6004303, 6004304, 6004402, 6004501, 6004801, 6004901,
             6005001, 6005002, 6005101, 6005302, 6005303, 6005801, 6005903, 6006003, 6006103}},
        {9, {6000101, 6000201, 6000301, 6001501, 6003102, 6003702, 6003703, 6004301, 6004302, 6004804, 6005102,
             6005401, 6005402, 6005901, 6005902, 6006202, 6006401, 6006601, 6006701, 6006702, 6006703, 6006901,
             6006902, 6006903, 6012502, 6012602, 6012702, 6013001, 6013501, 6013601, 6013602, 6013802}},
    };
    // clang-format on
    std::map<int, std::vector<int>> found;
    // Two fields with the same tax type, line and column would cover each other on the form.
    std::set<std::tuple<QString, int, int>> places;
    for (const EUERKontoDTO& line : DBXDAOFacotry->getEuerKontoPlanDAO().getEuerKontoListe(Club)) {
        found[line.RechnungsWeise].push_back(line.Kennzahl.toInt());
        EXPECT_TRUE(places.emplace(line.SteuerType, line.Zeile, line.Spalte).second) << line.Kennzahl;
    }
    // The five lists above hold 37, 1, 3, 31 and 32 fields, together 104. As no place occurs
    // twice, this count also rules out fields with some other way of calculation, which the loop
    // below would not notice.
    EXPECT_EQ(places.size(), 104);
    for (const auto& [calculation, fields] : fieldsByCalculation)
        EXPECT_THAT(found[calculation], UnorderedElementsAreArray(fields)) << calculation;

    std::set<int> expenseAccounts;
    for (const auto& [number, line] : assignmentsOf(Defaults)) {
        // These two are not lines of expenses. An account may stand on one of them and on an
        // expense line too, as 677 does, without being counted twice as an expense.
        if (line == "6000701" || line == "6000801")
            continue;
        EXPECT_THAT(found[NetExpenses], Contains(line.toInt()));
        // Needs its own check because 6005001 is among the net expense fields and so passes the
        // line above.
        EXPECT_NE(line, "6005001") << "The input VAT ignores its accounts, so " << number << " would count nowhere";
        EXPECT_TRUE(Accounts::Nominal.contains(number)) << number;
        // Fails when an account stands on a second expense line, where its amount would reduce the
        // profit twice.
        EXPECT_TRUE(expenseAccounts.insert(number).second) << number;
    }
    // Without assignments the loop would check nothing and the test would pass.
    EXPECT_THAT(expenseAccounts, Not(IsEmpty()));
}

TEST_F(StartingData, TheClubScriptAddsTheDefaultsThatOneClubLacksAndMayRunTwice)
{
    createGenerator("KONTO", Club);
    auto chart = DBXDAOFacotry->getKontoPlanDAO().getKontoListe(Club, 1);
    // Leaves two accounts, so the script may assign defaults to these alone and must skip those
    // for accounts the club does not have.
    std::erase_if(chart, [](const KontoDTO& konto) { return konto.Nummer != 550 && konto.Nummer != 555; });
    DBXDAOFacotry->getKontoDAO().insert(chart);
    EuerKontoDAO& euer = DBXDAOFacotry->getEuerKontoDAO();
    // An amount of the club's own, which must still be 50 after both runs.
    euer.updateEuerKonto({.Kennzahl = "6004301", .Betrag = 50, .VereinId = Club});
    euer.insertEuerKontoMap({"6001701", 550, Club});
    // The neighbouring club lacks the same default for 555; as the script runs for the first club
    // only, nothing may be added here.
    euer.insertEuerKontoMap({"6001701", 550, Club + 1});

    for (int run = 0; run < 2; ++run) {
        updateTableDate(database(), 27, Club);
        // The 550 stored beforehand appears once, and 555 is the default that was missing. The
        // matcher takes no further pairs, so the second run fails the test if it adds anything
        // again.
        EXPECT_THAT(assignmentsOf(Club), testing::UnorderedElementsAre(Pair(550, "6001701"), Pair(555, "6001601")));
        EXPECT_THAT(assignmentsOf(Club + 1), ElementsAre(Pair(550, "6001701")));
        // The full number of lines, including 6004301, which the club had touched before the
        // script ran; a duplicate would make it 105.
        EXPECT_EQ(euer.getEuerKontenListe(Club).size(), 104);
        EXPECT_EQ(euer.getEuerKonto("6004301", Club).value().Betrag, 50);
    }
}

} // namespace

TEST_F(StartingData, VatOfEarlierYearsIsPaidOnLine45AndRefundedOnLine15AndTheOlderDefaultsOfAClubFollow)
{
    // Keeps only 676 to 678, so that other defaults a script adds to the club do not disturb the
    // comparison.
    const auto vatAccounts = [](int club) {
        Assignments assignments = assignmentsOf(club);
        std::erase_if(assignments,
                      [](const auto& assignment) { return assignment.first < 676 || assignment.first > 678; });
        return assignments;
    };
    // 6005101 takes what is paid and 6000701 what is refunded. 676 is missing here because the
    // clubs below are given only 677 and 678.
    const auto onBothLines = testing::UnorderedElementsAre(Pair(677, "6005101"), Pair(677, "6000701"),
                                                           Pair(678, "6005101"), Pair(678, "6000701"));
    EXPECT_THAT(vatAccounts(Defaults),
                testing::UnorderedElementsAre(Pair(676, "6005101"), Pair(676, "6000701"), Pair(677, "6005101"),
                                              Pair(677, "6000701"), Pair(678, "6005101"), Pair(678, "6000701")));

    // As the version before left its defaults: on line 15 alone, which put a payment among the other expenses.
    EuerKontoDAO& euer = DBXDAOFacotry->getEuerKontoDAO();
    // Only 677 and 678 lose the line; 676 keeps both, as the older defaults had it.
    database().execute("DELETE FROM MAP_EUER_KONTEN WHERE VEREIN_ID = ? AND KENNZAHL = '6005101' AND KONTO_NUMMER "
                       "IN (677, 678)",
                       {Defaults});
    const struct {
        int club;
        std::vector<EUERKontoMapDTO> assigned;
        std::vector<std::pair<int, QString>> expected;
    } clubs[] = {
        {Club, {{"6000701", 677}, {"6004901", 677}, {"6000701", 678}}, {}},
        // The treasurer's own choice stays: 677 on another line of expenses, 678 on line 45 alone.
        {Club + 1,
         {{"6000701", 677}, {"6004801", 677}, {"6005101", 678}},
         {{677, "6000701"}, {677, "6004801"}, {678, "6005101"}}},
    };
    for (const auto& c : clubs) {
        // Copied on purpose: the table's rows carry no club, and through the const reference they
        // could not be given one.
        for (EUERKontoMapDTO assignment : c.assigned) {
            assignment.VereinId = c.club;
            euer.insertEuerKontoMap(assignment);
        }
    }
    updateTable(database(), 29);
    for (const auto& c : clubs) {
        updateTableDate(database(), 29, c.club);
        if (c.expected.empty())
            EXPECT_THAT(vatAccounts(c.club), onBothLines);
        else
            EXPECT_THAT(vatAccounts(c.club), UnorderedElementsAreArray(c.expected));
    }
    // Checks only that the deleted pairs are back; the complete list of defaults was compared at
    // the start of the test.
    EXPECT_THAT(vatAccounts(Defaults), testing::IsSupersetOf({Pair(677, "6005101"), Pair(678, "6005101")}));

    // The defaults of two versions before, on both lines, come through the version before unchanged.
    updateTableDate(database(), 28, Club);
    EXPECT_THAT(vatAccounts(Club), onBothLines);
}
