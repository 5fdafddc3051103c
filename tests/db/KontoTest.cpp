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
    dao.update(konto(1, 6, 611, "Not there"));
    EXPECT_THAT(dao.getKontoListe(1), ElementsAre(konto(1, 5, 610, "Geändert")));

    dao.deleteByNummer(1, 610);
    EXPECT_EQ(dao.getKontoByNummer(1, 610), std::nullopt);
    dao.deleteAll(1);
    EXPECT_EQ(dao.getKontoByNummer(2, 610), konto(2, 5, 610));
}

TEST_F(KontoTable, AListGoesInWhollyOrNotAtAll)
{
    EXPECT_THROW(dao.insert(std::vector{konto(1, 1, 610), konto(1, 2, 611, QString(51, 'x'))}), Error);
    EXPECT_THAT(dao.getKontoListe(1), IsEmpty());

    dao.insert(std::vector{konto(1, 5, 610), konto(1, 9, 611), konto(1, 7, 612)});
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
    EXPECT_EQ(dao.getID(1), 10);
}

TEST_F(KontoTable, OldChartsGetTheirNewNamesWhereTheyStillCarryTheTemplatesName)
{
    const auto fromTemplate = [](int club, int id, int nummer, const QString& bezeichnung = "Konto") {
        KontoDTO made = konto(club, id, nummer, bezeichnung);
        made.IstManuell = 0;
        return made;
    };
    dao.insert(std::vector{fromTemplate(1, 1, 716), konto(1, 3, 713, "Präsente für Ehrenamtliche")});
    dao.insert(std::vector{fromTemplate(2, 1, 716)});

    dao.updateKontoTable(1, 22);
    EXPECT_THAT(dao.getKontoListe(1),
                ElementsAre(konto(1, 3, 713, "Präsente für Ehrenamtliche"), fromTemplate(1, 1, 716)));
    dao.updateKontoTable(1, 20);
    // The club's own name of 713 stays; 718 is made from 716 as it stands.
    EXPECT_THAT(dao.getKontoListe(1), ElementsAre(konto(1, 3, 713, "Präsente für Ehrenamtliche"),
                                                  fromTemplate(1, 1, 716, "Bewirt. §4Abs.5 Nr.2 S. 1 EStG"),
                                                  fromTemplate(1, 4, 718, "Kranz und Grabgebinde")));
    EXPECT_THAT(dao.getKontoListe(2), ElementsAre(fromTemplate(2, 1, 716)));

    // Where the club has 718 under a name of its own, that name stays too.
    createGenerator("KONTO", 3);
    dao.insert(
        std::vector{fromTemplate(3, 1, 716, "Bewirtungskosten"), konto(3, 2, 718, "Ehrungen langjähriger Mitglieder")});
    dao.updateKontoTable(3, 20);
    EXPECT_THAT(dao.getKontoListe(3), ElementsAre(fromTemplate(3, 1, 716, "Bewirt. §4Abs.5 Nr.2 S. 1 EStG"),
                                                  konto(3, 2, 718, "Ehrungen langjähriger Mitglieder")));
}

} // namespace
