/*
 * Runs Dataset against a real table T with three rows of club 1 and one of club 2. The tests
 * change the table through db, past the dataset, and check what rows shows before and after it
 * sorts, refreshes or applies an edit. The current row matters throughout: after open() it is the
 * first one, and later expectations build on where it has moved.
 */
#include "platform/dataset/Dataset.h"
#include "platform/GermanFormat.h"
#include "support/ProgramFolder.h"

namespace {

class DatasetTest : public DatabaseTest {
protected:
    DatasetTest()
    {
        db.execute(
            "CREATE TABLE T (VEREIN_ID INTEGER NOT NULL, ID INTEGER NOT NULL, NAME VARCHAR(8), BETRAG NUMERIC(18,2))");
        for (const sql::Params& row :
             {sql::Params{1, 1, "Zelt", 5}, {1, 2, "Ähre", -1234.5}, {1, 3, "ball", Value()}, {2, 2, "Fremd", 0}})
            db.execute("INSERT INTO T VALUES (?, ?, ?, ?)", row);
        rows.setQuery([] { return sql::Query{"SELECT * FROM T WHERE VEREIN_ID = ? ORDER BY ID", {1}}; });
        // Looks up the row's own ID among the rows of club 2. That club has just ID 2, so "Ähre"
        // gets "Fremd" and the other two rows get an empty text.
        rows.addLookup("PARTNER", "ID", [] { return sql::Query{"SELECT ID, NAME FROM T WHERE VEREIN_ID = 2"}; });
        rows.setNumberFormat(formatSignedAmount);
        rows.open();
    }

    QStringList shown(std::string_view field) const
    {
        QStringList texts;
        for (int i = 0; i < rows.count(); ++i)
            texts << rows.displayTextAt(i, field);
        return texts;
    }

    sql::Connection& db = database();
    Dataset rows{db};
};

TEST_F(DatasetTest, RowsReadOnDemandBehaveLikeOthers)
{
    for (int id = 4; id <= 600; ++id)
        db.execute("INSERT INTO T VALUES (1, ?, ?, ?)", {id, QString("n%1").arg(id), id});
    rows.readOnDemand({"BETRAG"});
    rows.open();
    rows.last();
    rows.edit();
    EXPECT_EQ(rows.text("NAME"), "n600");
    rows.cancel();

    // Goes past the dataset, yet the sort is expected to show the new name. The row with ID 600
    // stays current while it moves from the end to the front.
    db.execute("UPDATE T SET NAME = 'aaa' WHERE ID = 600");
    rows.sort("NAME", false);
    EXPECT_EQ(rows.integer("ID"), 600);
    // As text, "n10" is the first of the names n4 to n600.
    EXPECT_THAT(shown("NAME").first(4), ElementsAre("aaa", "Ähre", "ball", "n10"));
    EXPECT_THAT(shown("VEREIN_ID"), testing::Each("1"));
}

TEST_F(DatasetTest, SortsAndRefreshesWithoutLosingTheRow)
{
    EXPECT_THAT(shown("BETRAG"), ElementsAre("+5,00", "-1.234,50", ""));
    EXPECT_THAT(shown("PARTNER"), ElementsAre("", "Fremd", ""));
    EXPECT_FALSE(rows.locate("NAME", "Ball"));
    ASSERT_TRUE(rows.locate("NAME", "ball"));

    rows.sort("NAME", false);
    // The second sort runs in descending order and brings "Fremd" to the top. The two rows with an
    // empty partner tie and keep their order by name from the first sort.
    rows.sort("PARTNER", true);
    EXPECT_THAT(shown("NAME"), ElementsAre("Ähre", "ball", "Zelt"));
    db.execute("DELETE FROM T WHERE NAME = 'Ähre'");
    rows.refresh();
    EXPECT_THAT(shown("NAME"), ElementsAre("ball", "Zelt"));
    EXPECT_EQ(rows.integer("ID"), 3);
}

TEST_F(DatasetTest, OneRowIsRefreshedAlone)
{
    db.execute("UPDATE T SET NAME = 'Neu'");
    db.execute("DELETE FROM T WHERE ID = 1");
    db.execute("INSERT INTO T VALUES (1, 4, 'Vier', 4)");
    // The three calls cover a row that is new, one that has changed and one that is gone. Row 3 is
    // not refreshed and therefore still shows "ball", although its name in the table is "Neu" as
    // well. The current row was ID 1, so its successor, ID 2, takes over.
    for (const int id : {4, 2, 1})
        rows.refreshRow(id);
    EXPECT_THAT(shown("NAME"), ElementsAre("Neu", "ball", "Vier"));
    EXPECT_EQ(rows.integer("ID"), 2);
}

TEST_F(DatasetTest, AChangeStaysPendingUntilAppliedOrCancelled)
{
    EXPECT_THROW(rows.set("NAME", "x"), Error);
    rows.next();
    rows.edit();
    // The product is 44.495, which the field rounds to its two decimals at once, before anything
    // is written.
    rows.set("BETRAG", 177.98 * 0.25);
    EXPECT_EQ(rows.number("BETRAG"), 44.5);
    EXPECT_THROW(rows.set("NAME", "123456789"), Error);
    // Moving to another row is refused while an edit is open.
    EXPECT_THROW(rows.first(), Error);
    rows.cancel();
    EXPECT_EQ(rows.number("BETRAG"), -1234.5);

    rows.edit();
    rows.set("NAME", "Korn");
    rows.applyUpdates("T");
    EXPECT_THAT(shown("NAME"), ElementsAre("Zelt", "Korn", "ball"));
    EXPECT_EQ(rows.text("PARTNER"), "Fremd");

    rows.append();
    rows.set("VEREIN_ID", 1);
    EXPECT_EQ(rows.missingField(), "ID");
    EXPECT_THROW(rows.applyUpdates("T"), Error);
    // Zero counts as a value, unlike a field not yet set. It also puts the new row first in the
    // order by ID, hence position 0.
    rows.set("ID", 0);
    rows.applyUpdates("T");
    EXPECT_EQ(rows.count(), 4);
    EXPECT_EQ(rows.position(), 0);
}

} // namespace
