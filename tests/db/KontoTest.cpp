/*
 * Checks that accounts are kept apart by club, that a list is stored as a whole, and that new IDs
 * lie above those already given.
 */
#include "db/DAO_Konto.h"
#include "support/ProgramFolder.h"

namespace {

KontoDTO konto(int club, int id, int nummer, const QString& bezeichnung = "Konto")
{
    return {id, nummer, bezeichnung, "", 10.5, 20, 30, 39.5, 910, 19, 930, 7, {6}, 1, 1, club};
}

class KontoTable : public DatabaseTest {
protected:
    KontoTable()
    {
        createGenerator("KONTO", 1);
        createGenerator("KONTO", 2);
    }

    KontoDAO& dao = DBXDAOFacotry->getKontoDAO();
};

TEST_F(KontoTable, ClubsWithEqualIDsNeverSeeEachOther)
{
    dao.insert(konto(1, 5, 610));
    dao.insert(konto(2, 5, 610));

    dao.update(konto(1, 5, 610, "Geändert"));
    // An update of an ID that is not stored must not add a row; the list below still has one
    // account.
    dao.update(konto(1, 6, 611, "Not there"));
    EXPECT_THAT(dao.getKontoListe(1), ElementsAre(konto(1, 5, 610, "Geändert")));

    dao.deleteByNummer(1, 610);
    EXPECT_EQ(dao.getKontoByNummer(1, 610), std::nullopt);
    dao.deleteAll(1);
    EXPECT_EQ(dao.getKontoByNummer(2, 610), konto(2, 5, 610));
}

TEST_F(KontoTable, AListGoesInWhollyOrNotAtAll)
{
    // The name of 51 characters makes the second account fail, and the valid first one must go
    // with it.
    EXPECT_THROW(dao.insert(std::vector{konto(1, 1, 610), konto(1, 2, 611, QString(51, 'x'))}), Error);
    EXPECT_THAT(dao.getKontoListe(1), IsEmpty());

    dao.insert(std::vector{konto(1, 5, 610), konto(1, 9, 611), konto(1, 7, 612)});
    // The next ID follows the highest, 9 + 1, not the last inserted, 7.
    EXPECT_EQ(dao.getID(1), 10);
    EXPECT_EQ(dao.getID(2), 1);
}

TEST_F(KontoTable, IDsStayUniqueAfterARestoreWasRolledBack)
{
    dao.insert(std::vector{konto(1, 2, 610), konto(1, 9, 611)});
    {
        const sql::Transaction abandoned(database());
        dao.deleteAll(1);
        dao.insert(std::vector{konto(1, 1, 610)});
    }
    // The transaction ended without a commit, so ID 9 is back; going on from the restore's ID 1
    // would collide.
    EXPECT_EQ(dao.getID(1), 10);
}

} // namespace
