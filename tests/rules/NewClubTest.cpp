/*
 * Makes clubs and looks at the accounts they start with. One test inserts a club of each type and
 * compares its accounts and asset accounts with the lists for that type; the other takes over the
 * sample file and checks chosen accounts one by one. What is expected of the first comes mostly
 * from the rules themselves, that of the second is written out.
 */
#include "rules/BO_Buchung.h"
#include "rules/BO_EUER.h"
#include "rules/BO_Inventar.h"
#include "rules/BO_Verein.h"
#include "support/ClubTest.h"

using testing::SizeIs;
using testing::UnorderedElementsAreArray;

namespace {

using NewClub = ClubTest;

TEST_F(NewClub, GetsTheStartingDataOfItsTypeInAnyYear)
{
    VereinBO& clubs = VereinBO::getInstance();
    BuchungBO& journal = BuchungBO::getInstance();
    InventarBO& assets = InventarBO::getInstance();
    EuerBO& euer = EuerBO::getInstance();
    for (const VereinTypeDTO& type : DBXDAOFacotry->getVereinTypeDAO().getVereinTypeList()) {
        SCOPED_TRACE(type.Bezeichnung);
        const int id = clubs.getID();
        // The year differs with the ID of the type, so a type with ID 3 is entered for 2013. The
        // ID drawn above must be the one inserted, as the lists below are read by it.
        clubs.insertVerein(
            {.ID = id, .Name = "Neu", .Nummer = "1", .RegisterJahr = 2010 + type.ID, .VereinType = type});

        EXPECT_THAT(journal.getKontoList(id), UnorderedElementsAreArray(journal.getKontoPlanListe(id, type.ID)));
        EXPECT_THAT(assets.getInventarKontoList(id),
                    UnorderedElementsAreArray(assets.getInventarKontoListe(id, type.ID)));
        EXPECT_THAT(euer.getEuerKontoListe(id), SizeIs(104));
        EXPECT_THAT(euer.getEuerKontoMapListe(id), testing::Contains(EUERKontoMapDTO{"6001601", 550, id}));
    }
}

// A take-over copies only the name onto an account that exists, so the template's number must mean the same.
TEST_F(NewClub, KeepsFittingTaxesAndLinesWhenItTakesOverTheSample)
{
    // Stops here on a refusal, because the accounts read below would not be those of the sample.
    ASSERT_EQ(VereinBO::getInstance().uebernameFromFile(clubID, sampleFile()), "");

    const std::tuple<int, QString, int, QString> cases[]{
        {230, "Verbandsbeiträge", 0, "6004402"},     {350, "Übungsleiter", 0, "6001801"},
        {555, "Wareneinkauf Speisen", 7, "6001601"}, {560, "Werbekosten", 19, "6004501"},
        {620, "Bürobedarf", 19, "6004901"},          {640, "Wasser", 7, "6003301"},
        {650, "Telefon & Internet", 19, "6003901"}};
    for (const auto& [number, name, inputVat, line] : cases) {
        const KontoDTO konto = BuchungBO::getInstance().getKontoByNummer(clubID, number).value();
        EXPECT_EQ(konto.Bezeichnung, name);
        EXPECT_EQ(konto.VSTProzent, inputVat) << name;
        // Exactly one line may be left for the account; a second one kept from the template would
        // fail here.
        EXPECT_THAT(DBXDAOFacotry->getEuerKontoDAO().getEuerKontoMapListe(number, clubID),
                    ElementsAre(EUERKontoMapDTO{line, number, clubID}));
    }
}

} // namespace
