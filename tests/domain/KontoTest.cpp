/*
 * Checks how an account is written to XML, read back from XML or from an old record, and how a
 * whole chart of an older file version takes over later names. Reading is strict about the number
 * of pieces in a record but lenient about a share that is no number. The renaming works in place
 * on the vector and depends on the version, the account number and the name still found there.
 */
#include "domain/DTOA_Konto.h"
#include "support/OldRecord.h"
#include "support/Testing.h"

TEST(KontoDTOA, ElementCarriesEveryField)
{
    KontoDTO konto{7, 947, "Büro & Porto", "x", 10.5, 20, 30, 39.5, 910, 19, 930, 7, {6, "Zuteilbar"}, 1, 1, 17};
    xml::Element element;
    KontoDTOA::toKontoXMLNode(konto, element);

    EXPECT_EQ(element.child("IAnteil").text, "10,5");
    EXPECT_EQ(element.children.back().name, "KontoGroup");
    EXPECT_EQ(KontoDTOA::toKontoDTO(element, 25), konto);
    // The club's own name of 947 stays also in a file of a version whose chart named it otherwise.
    EXPECT_EQ(KontoDTOA::toKontoDTO(element, 24), konto);

    // Shares are written with a decimal comma and no thousands point. A text with both is not read
    // as 1234.5 but gives 0, without an error.
    element.find("IAnteil")->text = "1.234,5";
    EXPECT_EQ(KontoDTOA::toKontoDTO(element, 28).IAnteil, 0);
}

TEST(KontoDTOA, OldRecordHasZBeforeW)
{
    // The record has 25 before 75, and the DTO expects 75 before 25. The "x" among the shares
    // becomes 0, but a record of 13 instead of 14 pieces throws.
    QStringList pieces{"7", "610", "Porto", "", "0", "x", "25", "75", "910", "19", "930", "7", "6", "1"};
    const KontoDTO expected{7, 610, "Porto", "", 0, 0, 75, 25, 910, 19, 930, 7, {6}, 1, 0, 17};
    EXPECT_EQ(KontoDTOA::toKontoDTO(17, oldRecord(pieces)), expected);

    pieces.removeLast();
    EXPECT_THROW(KontoDTOA::toKontoDTO(17, oldRecord(pieces)), Error);
}

TEST(KontoDTOA, AnOldChartTakesTheLaterNamesOnlyWhereItStillCarriesTheTemplatesName)
{
    const auto account = [](int id, int nummer, const QString& bezeichnung, int byClub) {
        return KontoDTO{.ID = id, .Nummer = nummer, .Bezeichnung = bezeichnung, .WAnteil = 100, .IstManuell = byClub};
    };
    // Sorted by number, with the IDs out of order on purpose: the added 718 must land between 717
    // and 947, and its ID 10 is one above the highest, 9. Account 948 keeps its name at every
    // version, since it is not the one that gets replaced.
    const std::vector chart{account(3, 713, "Präsente für Ehrenamtliche", 1), account(1, 716, "Bewirtungskosten", 0),
                            account(9, 717, "Bewirtung Vorstand", 0), account(2, 947, "Bauleistungen", 0),
                            account(4, 948, "Bauleistungen 19 %", 0)};
    const QString hospitality = "Bewirt. §4Abs.5 Nr.2 S. 1 EStG";
    const QString construction = "And.Leist.e.i.Inl. ans Un §13bAbs.2Nr.4,5Bb+6-9";
    const struct {
        int version;
        std::vector<KontoDTO> expected;
    } cases[] = {
        {20,
         {account(3, 713, "Präsente für Ehrenamtliche", 1), account(1, 716, hospitality, 0),
          account(9, 717, hospitality, 0), account(10, 718, "Kranz und Grabgebinde", 0),
          account(2, 947, construction, 0), account(4, 948, "Bauleistungen 19 %", 0)}},
        {21,
         {chart[0], chart[1], chart[2], account(10, 718, "Kranz und Grabgebinde", 0), account(2, 947, construction, 0),
          chart[4]}},
        {24, {chart[0], chart[1], chart[2], account(2, 947, construction, 0), chart[4]}},
        {25, chart},
    };
    for (const auto& [version, expected] : cases) {
        SCOPED_TRACE(version);
        std::vector renamed = chart;
        KontoDTOA::takeLaterNames(renamed, version);
        EXPECT_EQ(renamed, expected);
    }

    // 718 of the club's own keeps its name; one of the template takes the new one.
    std::vector own{account(1, 716, "Bewirtungskosten", 0), account(2, 718, "Ehrungen langjähriger Mitglieder", 1)};
    KontoDTOA::takeLaterNames(own, 20);
    EXPECT_EQ(own,
              (std::vector{account(1, 716, hospitality, 0), account(2, 718, "Ehrungen langjähriger Mitglieder", 1)}));
    // An existing 718 is renamed, and no second one is added.
    std::vector wreaths{account(2, 718, "Kränze", 0)};
    KontoDTOA::takeLaterNames(wreaths, 21);
    EXPECT_EQ(wreaths.front().Bezeichnung, "Kranz und Grabgebinde");
}
