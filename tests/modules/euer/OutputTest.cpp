// The EÜR's document, asset register, annexes and journal.

#include "EuerBooks.h"
#include "elster/AssetRegister.h"
#include "elster/XDBA_Einnahmenueberschussrechnung.h"
#include "elster/bindings/XDB_Elster.h"
#include "reports/centre/Catalogue.h"
#include "reports/euer/UD_EUERJournal.h"
#include "support/FilingClub.h"
#include "support/Pdf.h"
#include "support/ScriptedEric.h"
#include "support/Ui.h"

#include <numeric>

namespace {

using Adapter = EinnahmenueberschussrechnungXDBA;

class EuerOutput : public EuerBooks {
protected:
    EuerOutput() { makeReadyToFile(*QIRVerein); }

    // Finds the report by its caption under "EÜR", lets the catalogue entry make it and returns
    // the text of its PDF. The entry is used unchecked, so the caption must be one the catalogue
    // knows. A window or message that comes up while printing has to be registered before the
    // call.
    static QString printed(const QString& caption)
    {
        return pdfText(FindReportMenuItem(caption, "EÜR")->make()->GetDruckReport(), caption);
    }

    // Replaces the saved document with the bare path of elements down to the fields, without
    // transfer header or Vorsatz. The fields go in as raw text, so a test can pass broken XML too.
    static void saveWith(const QByteArray& fields)
    {
        replaceFile(elsterFile("_EUER.xml"),
                    "<Elster><DatenTeil><Nutzdatenblock><Nutzdaten><Jahressteuererklaerung>" + fields
                        + "</Jahressteuererklaerung></Nutzdaten></Nutzdatenblock></DatenTeil></Elster>");
    }
};

TEST_F(EuerOutput, TheDocumentCarriesTheClubAndSurvivesARefusal)
{
    book(591, -80);
    // Asked before the first document is made, because making one also writes _EUER.xml, as the
    // comparison at the end shows.
    EXPECT_FALSE(Adapter::hasManuell());
    const QByteArray document = Adapter::newEinnahmenueberschussrechnung(Testmerker::Real);
    // The comparison is on bytes: in ISO-8859-15 the ü is the single byte FC. The escape ends
    // there only because n is no hex digit.
    for (const char* part :
         {"ISO-8859-15", "<AbsOrt>M\xFCnchen</AbsOrt>", R"(<Vorsatz unterfallart="77" ordNrArt="S" vorgang="01">)",
          R"(<Feld nr="6000303" lfdNr="00001" index="01" wert="31.12.2013"></Feld>)",
          R"(<Feld nr="6007202" lfdNr="00001" index="01" wert="-80,00"></Feld>)"})
        EXPECT_TRUE(document.contains(part)) << part;
    EXPECT_FALSE(document.contains("6012403")) << "the annex on interest is not filed";

    ScriptedEric eric;
    // The second attempt fails at CreateTH: it returns an empty document, and the file must still
    // hold the first one byte for byte.
    eric.refuse(&ElsterQO::CreateTH);
    EXPECT_TRUE(Adapter::newEinnahmenueberschussrechnung(Testmerker::Test).isEmpty());
    EXPECT_EQ(readFile(elsterFile("_EUER.xml")), document);
}

TEST_F(EuerOutput, TheDavonOfASmallBusinessGoesIntoTheDocumentAsAPartOfItsReceipts)
{
    // 1.500,00 free of VAT, of which 800,00 typed as the small business's receipts: the "davon" is 800,00 too.
    book(200, 1'000, 0, {100, 0, 0, 0});
    book(500, 500);
    EUERKontoDTO line = EuerBO::getInstance().getEuerKonto("6000101").value();
    line.Betrag = 800;
    EuerBO::getInstance().updateEuerKonto(line);
    const QByteArray document = Adapter::newEinnahmenueberschussrechnung(Testmerker::Real);
    for (const char* part : {R"(<Feld nr="6000101" lfdNr="00001" index="01" wert="800,00"></Feld>)",
                             R"(<Feld nr="6000201" lfdNr="00001" index="01" wert="800,00"></Feld>)"})
        EXPECT_TRUE(document.contains(part)) << part;
    // Nor does the journal list the 1.500,00 of bookings under it.
    EXPECT_TRUE(EuerBO::getInstance().getEuerBuchungen("6000201").empty());
    // With 0 the line counts as not typed, so the bookings decide again and both are listed.
    line.Betrag = 0;
    EuerBO::getInstance().updateEuerKonto(line);
    EXPECT_EQ(EuerBO::getInstance().getEuerBuchungen("6000201").size(), 2);
}

TEST_F(EuerOutput, AssetsFallIntoTheRowsOfTheirClass)
{
    // The depreciations are powers of two, so a sum tells its assets: 3 can only be 925 and 930,
    // and 240 only the four of 50xx. The other values follow from addAsset: ten times for the
    // cost, eight for the beginning, seven for the end.
    for (const auto& [nummer, depreciation] :
         {std::pair{925, 1}, {930, 2}, {112, 4}, {145, 8}, {5013, 16}, {5011, 32}, {5009, 64}, {5000, 128}})
        addAsset(nummer, depreciation);
    Adapter& adapter = Adapter::getInstance();
    adapter.initAVEUER();

    std::map<int, double> values;
    for (const AssetRow& row : assetRegister(2013)) {
        for (const int field : row.fields) {
            if (field != 0)
                values[field] = adapter.get(field);
        }
    }
    // Counted before the zeros go, so that fields without an amount are covered too; the table
    // below then names only the others. Its 1.600 for the pool of 2011 is 320 of 5011 and 1.280 of
    // 5000.
    EXPECT_EQ(values.size(), 92);
    std::erase_if(values, [](const auto& value) { return value.second == 0; });
    // The pool of the club's own year has no cost and no value at the beginning in the form. Class 5000 names no year:
    // its asset of 2011 joins the pool of 2011.
    // clang-format off
    EXPECT_EQ(values, (std::map<int, double>{
        {6007333, 10},  {6007335, 8},   {6007341, 1},  {6007345, 7},
        {6007353, 20},  {6007355, 16},  {6007361, 2},  {6007365, 14},  {6007372, 3},
        {6007413, 40},  {6007415, 32},                 {6007423, 28},  {6007513, 40}, {6007519, 28},
        {6007133, 80},  {6007135, 64},  {6007139, 8},  {6007143, 56},  {6007151, 8},
                                        {6007394, 16}, {6007395, 112},
        {6017395, 1600}, {6017396, 1280}, {6017397, 160}, {6017398, 1120},
        {6017404, 640}, {6017405, 512}, {6017406, 64},                 {6017399, 240}}));
    // clang-format on
    const auto depreciation = [&](std::initializer_list<int> fields) {
        // The start value 0.0 makes accumulate add in double; a plain 0 would cut each partial sum
        // to an int.
        return std::accumulate(fields.begin(), fields.end(), 0.0,
                               [&](double sum, int field) { return sum + euer.getEuerSumme(QString::number(field)); });
    };
    // 16 for 2013, 160 for 2011 and 64 for 2009 make 240. Reading with [] puts erased fields back
    // as 0, so this must follow the comparison of the whole map.
    EXPECT_EQ(values[6007394] + values[6017393] + values[6017397] + values[6017402] + values[6017406], values[6017399]);
    EXPECT_EQ(depreciation({6002101, 6002201, 6002301, 6003302}), 3 + 240);
    EXPECT_EQ(depreciation({6003302}), values[6017399]);

    EXPECT_THAT(printed("Anlage AVEÜR automatik"),
                testing::AllOf(HasText("Sammelposten 2013 16,00 112,00"), HasText("Sammelposten 2012"),
                               HasText("Sammelposten 2011 1.600,00 1.280,00 160,00 1.120,00"),
                               HasText("Sammelposten 2009 640,00 512,00 64,00"), HasText("Summe 240,00"),
                               Not(HasText("Sammelposten 2008"))));

    // Where the EÜR counts a part of the depreciation, the register states that part.
    for (const Sphere& sphere : Spheres) {
        // Each sphere takes a quarter but only W counts, so 25 % remains: 40 of the 160 for 2011,
        // and 60 of the 240 for all pools.
        QIRVerein->Stammdaten.*sphere.depreciationShare = 25;
        QIRVerein->Stammdaten.*sphere.inEuer = sphere.letter == 'W';
    }
    adapter.initAVEUER();
    EXPECT_EQ(adapter.get(6017397), 40);
    EXPECT_EQ(adapter.get(6017399), depreciation({6003302}));
    EXPECT_EQ(adapter.get(6017399), 60);
    EXPECT_EQ(adapter.get(6007372), depreciation({6002101, 6002301}));
}

TEST_F(EuerOutput, TheManualAnnexPrintsSavedValuesAndReportsAnUnreadableDocument)
{
    bookYear();
    EXPECT_THAT(printed("Anlage SZE"), testing::AllOf(HasText("6012403 26.910,00"), HasText("6013901 0,00")));
    // The saved 6007341 differs from the calculated 400,00 on purpose: the automatic annex goes by
    // the assets, the manual one by the file. The text in 6000016 must not disturb the reading of
    // amounts.
    saveWith(R"(<Feld nr="6007341" wert="-1234,50"/><Feld nr="6000016" wert="Name"/>)");
    EXPECT_THAT(printed("Anlage AVEÜR automatik"), HasText("400,00"));
    EXPECT_THAT(printed("Anlage AVEÜR manuell"),
                testing::AllOf(HasText("Bueroausstattung -1.234,50"), Not(HasText("400,00"))));

    // An empty amount in well-formed XML, and a tag that never closes, which spoils the whole
    // document.
    for (const char* damage : {R"(<Feld nr="6007341" wert=""/>)", "<Feld"}) {
        saveWith(damage);
        EXPECT_THAT(failureOf([] { printed("Anlage AVEÜR manuell"); }), HasText("kann nicht gelesen werden"));
        // These two take nothing from the document, so they print all the same.
        for (const auto& [annex, amount] :
             {std::pair{"Anlage SZE", "6012403 26.910,00"}, {"Anlage EÜR manuell", "6007202 26.910,00"}}) {
            expectMessage("Die Seitenansicht im Fenster der EÜR erstellt sie neu.");
            EXPECT_THAT(printed(annex), HasText(amount)) << annex;
        }
    }
}

TEST_F(EuerOutput, TheJournalListsEachBookingWhereTheFormCountsIt)
{
    bookYear();
    // Sphere I deducts no input VAT, and the line does not count V: 595,00 + 300,00.
    book(550, -1'190, 930, {50, 20, 0, 30});
    book(550, -77, 0, {0, 0, 0, 100}, 1);
    book(550, -100, 913);
    book(990, -500);
    book(990, 200);
    book(678, 100, 0, {0, 0, 50, 50});
    book(550, 119, 930);
    EUERKontoDTO goods = euer.getEuerKonto("6001601").value();
    goods.VZuordnung = 0;
    euer.updateEuerKonto(goods);
    // The input VAT counts the spheres of the master data, whatever its own switches say.
    EUERKontoDTO inputTax = euer.getEuerKonto("6005001").value();
    inputTax.VZuordnung = 0;
    euer.updateEuerKonto(inputTax);

    // Maps each Kennzahl to the net sum of its group and checks that sum against the EÜR's own.
    // The journal keeps the sign of the bookings while getEuerSumme gives expenses as positive,
    // hence abs.
    const auto linesOf = [this](const TfdEuerJournal& journal) {
        std::map<QString, double> lines;
        for (const auto& group : journal.groups) {
            lines[group.line.Kennzahl] = group.netto();
            EXPECT_NEAR(std::abs(group.netto()), euer.getEuerSumme(group.line), 0.005) << group.line.Kennzahl;
        }
        return lines;
    };
    // Not the catch-all line of the expenses for the receipts, and not the line of disposals for a purchase.
    EXPECT_EQ(linesOf(TfdEuerJournal(NetReceipts)),
              (std::map<QString, double>{
                  {"6000401", 20'000}, {"6000501", 5'000}, {"6000601", 3'800}, {"6000701", 100}, {"6000801", 200}}));
    // 1.895 is 1.000 + 895 + 100 less the refund of 100. 228 is 190 plus W's 57, which is 30 % of
    // 190, less the 19 refunded. The 400 of depreciation has no booking and so no entry.
    EXPECT_EQ(linesOf(TfdEuerJournal(NetExpenses)),
              (std::map<QString, double>{{"6001601", -1'895}, {"6004901", -300}, {"6005001", -228}}));

    for (const auto& group : TfdEuerJournal(NetExpenses).groups) {
        for (const auto& entry : group.entries) {
            if (group.line.Kennzahl == "6005001") {
                EXPECT_EQ(entry.anteil, 100) << entry.booking.ID;
            }
        }
    }

    expectWindow("frmEuerJournalSelector", [] { click("btnOK"); });
    EXPECT_THAT(printed("EÜR Journal"),
                testing::AllOf(HasText("EÜR Ausgabe Netto Journal"), HasText("100 550 930 19,00 -1.190,00 -895,00"),
                               HasText("Betrag -595,00 -238,00 0,00 -357,00 -952,00"),
                               HasText("100 550 913 19,00 -100,00 -100,00"),
                               HasText("100 550 930 19,00 +119,00 100,00"),
                               HasText("Kennzahl 6001601 Zeile 23 -1.895,00")));
}

TEST_F(EuerOutput, ALineOfManyPagesKeepsEachBookingWithItsSplit)
{
    for (int i = 0; i < 50; ++i)
        book(591, -10);
    const QStringList pages = pdfPages(TfdEuerJournal(NetExpenses).GetDruckReport());
    EXPECT_GT(pages.size(), 2);
    // book writes "Vereinsfest" into each booking. A page break between a booking and its split
    // would make the counts of a page differ; totals over the whole report would hide that.
    for (const QString& page : pages)
        EXPECT_EQ(page.count("Vereinsfest"), page.count("Abzugfähig"));
}

} // namespace
