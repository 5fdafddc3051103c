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
    EXPECT_THAT(KontoDTOA::toKontoDTO(element, 24).Bezeichnung, HasText("§13bAbs.2"));

    element.find("IAnteil")->text = "1.234,5";
    EXPECT_EQ(KontoDTOA::toKontoDTO(element, 28).IAnteil, 0);
}

TEST(KontoDTOA, OldRecordHasZBeforeW)
{
    QStringList pieces{"7", "610", "Porto", "", "0", "x", "25", "75", "910", "19", "930", "7", "6", "1"};
    const KontoDTO expected{7, 610, "Porto", "", 0, 0, 75, 25, 910, 19, 930, 7, {6}, 1, 0, 17};
    EXPECT_EQ(KontoDTOA::toKontoDTO(17, oldRecord(pieces)), expected);

    pieces.removeLast();
    EXPECT_THROW(KontoDTOA::toKontoDTO(17, oldRecord(pieces)), Error);
}
