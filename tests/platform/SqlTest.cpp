/*
 * Tests the database connection on a fresh table T: values and limits, nested transactions, cached
 * statements and new database files. The tests often repeat the same SQL text on purpose, since
 * the connection is expected to reuse a statement for equal text even while a cursor is open or
 * the schema changes. Errors are checked by the words that a user would read.
 */
#include "platform/Decimal.h"
#include "platform/sql/Connection.h"
#include "support/ProgramFolder.h"

namespace {

class Sql : public DatabaseTest {
protected:
    Sql()
    {
        db.execute("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(5), BETRAG NUMERIC(18,2), TAG DATE)");
    }

    void insert(int id) { db.execute("INSERT INTO T (ID) VALUES (?)", {id}); }
    std::vector<int> ids()
    {
        return db.list("SELECT ID FROM T ORDER BY ID", {}, [](const Row& row) { return row.integer("ID"); });
    }

    sql::Connection& db = database();
};

TEST_F(Sql, ValuesComeBackAsTheyWentIn)
{
    // The name has exactly the 5 characters allowed, though more bytes in UTF-8, and its trailing
    // blank must survive. The amount, 44.495, is stored as 44.50.
    db.execute("INSERT INTO T VALUES (?, ?, ?, ?)", {1, "ä€'ß ", 177.98 * 0.25, QDate(2012, 2, 29)});
    // An empty Value and an invalid QDate are both stored as NULL.
    db.execute("INSERT INTO T VALUES (?, ?, ?, ?)", {2, Value(), -90'071'992'547.41, QDate()});

    sql::Cursor rows = db.query("SELECT * FROM T ORDER BY ID");
    EXPECT_EQ(rows.columns()[1].maxLength, 5);
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.text("NAME"), "ä€'ß ");
    EXPECT_EQ(rows.number("BETRAG"), 44.5);
    EXPECT_EQ(rows.date("TAG"), QDate(2012, 2, 29));
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.number("BETRAG"), -90'071'992'547.41);
    EXPECT_TRUE(rows.isNull("NAME") && rows.isNull("TAG"));
    EXPECT_THROW(rows.value("NONE"), Error);
    EXPECT_FALSE(rows.next());
}

TEST_F(Sql, RejectedWritesAreReported)
{
    insert(1);
    EXPECT_THAT(failureOf([&] { insert(1); }), HasText("PRIMARY"));
    EXPECT_THAT(failureOf([&] { db.execute("UPDATE T SET NAME = ?", {"123456"}); }), HasText("erlaubt sind 5 Zeichen"));
    // 2^40 does not fit the 32-bit INTEGER column.
    EXPECT_THAT(failureOf([&] { db.execute("UPDATE T SET ID = ?", {qint64{1} << 40}); }), HasText("zu groß"));
    EXPECT_THAT(ids(), ElementsAre(1));
}

TEST_F(Sql, AnAmountIsStoredOnlyBelowTheLimitOfTheAmountFields)
{
    insert(1);
    // 999.999.999.999,995 is rounded to the cent before it is compared.
    for (const double amount : {1e12, -1e12, 999'999'999'999.995, 1e16, std::nan("")}) {
        EXPECT_THAT(failureOf([&] { db.execute("UPDATE T SET BETRAG = ?", {amount}); }),
                    HasText("erlaubt sind höchstens 999.999.999.999,99"))
            << amount;
    }
    for (const double amount : {999'999'999'999.99, -999'999'999'999.99, 999'999'999'999.994}) {
        db.execute("UPDATE T SET BETRAG = ?", {amount});
        EXPECT_EQ(db.scalar("SELECT BETRAG FROM T").toDouble(), roundTo(amount, 2, Tie::ToEven)) << amount;
    }
}

TEST_F(Sql, OnlyWhatEveryGuardCommitsStays)
{
    // The steps outside the database go with the writes that they follow.
    QStringList steps;
    const auto step = [&](int id) {
        insert(id);
        // Registers a step that runs only once the outermost transaction has committed. If a guard
        // around it ends without commit(), the step is dropped with the write.
        db.afterCommit([&steps, id] { steps << QString::number(id); });
    };
    {
        sql::Transaction outer(db);
        step(1);
        {
            // Ends without commit(), which takes back row 2 but leaves row 1 of the outer guard.
            const sql::Transaction abandoned(db);
            step(2);
        }
        {
            sql::Transaction inner(db);
            step(4);
            inner.commit();
        }
        EXPECT_THAT(ids(), ElementsAre(1, 4));
        // Row 4 is already visible on this connection, but its step still waits for the outer
        // commit.
        EXPECT_THAT(steps, IsEmpty());
        outer.commit();
    }
    EXPECT_THAT(steps, ElementsAre("1", "4"));
    {
        const sql::Transaction abandoned(db);
        sql::Transaction inner(db);
        step(3);
        // This commit is not final: the guard around it is abandoned, so row 3 and its step are
        // lost.
        inner.commit();
    }
    EXPECT_THAT(ids(), ElementsAre(1, 4));
    EXPECT_THAT(steps, ElementsAre("1", "4"));
}

TEST_F(Sql, OneStatementServesSeveralCursorsAndSurvivesTheirTransaction)
{
    insert(1);
    insert(2);
    int pairs = 0;
    // ids() runs the same SQL text while this cursor is still open. Two outer rows with two IDs
    // each make 4; a shared cursor would end the outer loop early or spoil its rows.
    for ([[maybe_unused]] const Row& row : db.query("SELECT ID FROM T ORDER BY ID"))
        pairs += std::ssize(ids());
    EXPECT_EQ(pairs, 4);

    {
        sql::Transaction transaction(db);
        // Still open when the transaction commits. The query in ids() has the same text and must
        // work afterwards nonetheless.
        sql::Cursor halfRead = db.query("SELECT ID FROM T ORDER BY ID");
        halfRead.next();
        transaction.commit();
    }
    EXPECT_THAT(ids(), ElementsAre(1, 2));
}

TEST_F(Sql, GeneratorsAndColumnsChangeWhileStatementsAreCached)
{
    const QString draw = "SELECT GEN_ID(G, 1) FROM RDB$DATABASE";
    {
        const sql::Transaction abandoned(db);
        db.execute("CREATE GENERATOR G");
        // Leaves a statement that refers to a generator which the rollback then removes. The same
        // text has to work again once G has been created anew.
        EXPECT_EQ(db.scalar(draw), 1);
    }
    EXPECT_FALSE(db.hasGenerator("G"));
    {
        sql::Transaction transaction(db);
        db.execute("CREATE GENERATOR G");
        EXPECT_EQ(db.scalar(draw), 1);
        transaction.commit();
    }
    // The value goes on from 1, so the committed generator is the one in use.
    EXPECT_EQ(db.scalar(draw), 2);
    db.execute("DROP GENERATOR G");
    EXPECT_THROW(db.scalar(draw), Error);

    // Puts a statement on T into the cache, which must not block the ALTER and DROP that follow.
    ids();
    db.execute("ALTER TABLE T ADD NEU INTEGER");
    EXPECT_TRUE(db.hasColumn("T", "NEU"));
    db.execute("DROP TABLE T");
    EXPECT_FALSE(db.hasTable("T"));
}

TEST_F(Sql, CreatingNeverReplacesAFile)
{
    using Mode = sql::Connection::Mode;
    // The blank and the umlaut check that the path reaches the database in the right encoding.
    const QString path = folder.path("neue Bücher.fdb");
    sql::Connection(path, {}, Mode::Create).execute("CREATE TABLE X (A INTEGER)");
    EXPECT_THROW(sql::Connection(path, {}, Mode::Create), Error);
    // The table from the first connection is still there, so the refused second creation did not
    // touch the file.
    EXPECT_TRUE(sql::Connection(path).hasTable("X"));
    // Firebird reads a colon in a database name as the end of a host name, so such a path is
    // refused.
    EXPECT_THAT(failureOf([&] { sql::Connection(folder.path("a:b.fdb")); }), HasText("Doppelpunkt"));
}

} // namespace
