/*
 * Checks the adapters that build DTOs from two kinds of input: XML elements read with a file
 * version, and old records whose fields are known only by their place. One test writes elements
 * with the adapters' own writers and reads them back under older versions, to pin the version from
 * which a field counts. The record test builds its input with one helper, so that an expected
 * number tells which piece it came from. The rest covers input that must fail the read and the
 * texts for ELSTER, which keep their separators or widths when fields are empty.
 */
#include "domain/DTOA_Adresse.h"
#include "domain/DTOA_Buchung.h"
#include "domain/DTOA_Inventar.h"
#include "domain/DTOA_Kostenstelle.h"
#include "domain/DTOA_Spender.h"
#include "domain/DTOA_Stammdaten.h"
#include "domain/DTOA_Verein.h"
#include "platform/xml/Reader.h"
#include "support/OldRecord.h"
#include "support/Testing.h"

namespace {

/// A record whose pieces say their own place, with some replaced.
QString numbered(int count, const std::map<int, QString>& replaced = {})
{
    QStringList pieces;
    // Piece i holds the text of i: numbered(6) gives "0" to "5", and a 4 in the expected DTO was
    // read from piece 4. Replacements are for pieces that must be a date, an amount, a mark or
    // otherwise special.
    for (int i = 0; i < count; ++i)
        pieces << (replaced.contains(i) ? replaced.at(i) : QString::number(i));
    return oldRecord(pieces);
}

TEST(Adapters, OlderFileVersionsLeaveLaterFieldsAtTheirOldMeaning)
{
    xml::Element club;
    VereinDTOA::toVereinXMLNode({.Vorsetzende = {.Geschlecht = 3, .NameVorsatz = "Herr"},
                                 .Stammdaten = {.ElsterSteuerNummer = "neu",
                                                .IsIAbzugfaehig = 1,
                                                .UStIdNr = "DE1",
                                                .IsPauschal = 1,
                                                .Vereinszweck = "Sport",
                                                .ElsterZertifikatPfad = "a.pfx",
                                                .RechtsformId = 5}},
                                club);
    // These elements stand beside what toVereinXMLNode has written, so one club answers for both
    // ages: below version 15 the reader must give "alt" and "2005", from 15 on "neu" and an empty
    // text.
    club.add("ElsterSteuernummer", "alt");
    club.add("Freistellungsbescheinigung").add("GueltigtFor", "2005");
    xml::Element booking;
    BuchungDTOA::toBuchungXMLNode({.ISIAbzugfaehig = 1, .IsInfo = 1, .UstIdNr = "AT1", .IsPauschal = 1}, booking);

    const auto master = [&](auto field) {
        return [&club, field](int v) { return Value(VereinDTOA::toVereinDTO(club, v).Stammdaten.*field); };
    };
    const auto booked = [&](auto field) {
        return [&booking, field](int v) { return Value(BuchungDTOA::toBuchungDTO(booking, v).*field); };
    };
    // Value takes texts and numbers alike, so that fields of different types fit into one table.
    const struct {
        int since;
        std::function<Value(int)> read;
        Value before, after;
    } gates[] = {
        {15, master(&StammdatenDTO::ElsterSteuerNummer), "alt", "neu"},
        {15, master(&StammdatenDTO::FreistellungGueltigtFor), "2005", ""},
        {16, master(&StammdatenDTO::IsIAbzugfaehig), 0, 1},
        {16, master(&StammdatenDTO::UStIdNr), "", "DE1"},
        {19, master(&StammdatenDTO::IsPauschal), 0, 1},
        {20, master(&StammdatenDTO::Vereinszweck), "", "Sport"},
        {24, master(&StammdatenDTO::ElsterZertifikatPfad), "", "a.pfx"},
        {26, master(&StammdatenDTO::RechtsformId), 12, 5},
        {28, master(&StammdatenDTO::IsZertifikatPinSpeihert), 1, 0},
        {28, master(&StammdatenDTO::IsEuerVZugeordnet), 1, 0},
        {20, [&](int v) { return VereinDTOA::toVereinDTO(club, v).Vorsetzende.NameVorsatz; }, "Geschäftsführer",
         "Herr"},
        {16, booked(&BuchungDTO::ISIAbzugfaehig), 0, 1},
        {16, booked(&BuchungDTO::IsInfo), 0, 1},
        {16, booked(&BuchungDTO::UstIdNr), "", "AT1"},
        {19, booked(&BuchungDTO::IsPauschal), 0, 1},
    };
    // Both sides of a boundary are read: RechtsformId must be 12 at version 25 and the written 5
    // at version 26. A gate that moves by one version breaks one of the two expectations.
    for (const auto& [since, read, before, after] : gates) {
        EXPECT_EQ(read(since - 1), before) << "gate " << since;
        EXPECT_EQ(read(since), after) << "gate " << since;
    }
}

TEST(Adapters, OldRecordsAreReadByPlace)
{
    const QDate day(2011, 2, 1);
    const QString date = "01.02.2011";
    // The DTO does not follow the order of the record: after piece 23 come 26, 27 and 28, and only
    // then 24 and 25. The 99 at the end is the first argument, not a piece.
    EXPECT_EQ(BuchungDTOA::toBuchungDTO(99, numbered(29, {{2, date}, {3, "-12,50"}})),
              (BuchungDTO{0,  1,  day, -12.5, 4,  5, 6,  7,  8,    9,  10, 11, 12, 13, 14, 15,
                          16, 17, 18,  19,    20, 0, 21, 22, "23", 26, 27, 28, 24, 25, -1, 99}));
    EXPECT_EQ(AbrechnungDTOA::toAbrechnungDTO(99, numbered(6)), (AbrechnungDTO{0, 2, "5", 1, 4, 99}));
    // The year is the argument 2012, and piece 8 is the mark that makes the record a plan line.
    // With "0" there the record may even lack piece 9 and still gives nullopt instead of an error.
    EXPECT_EQ(PlanungDTOA::toPlanungDTO(99, numbered(10, {{8, "1"}}), 2012), (PlanungDTO{0, 2012, 3, 9, 6, "7", 99}));
    // Lines that are no plan lines say so; any other mark is damage (the files' tests show it refused).
    EXPECT_EQ(PlanungDTOA::toPlanungDTO(99, numbered(9, {{8, "0"}}), 2012), std::nullopt);
    EXPECT_EQ(PlanungDTOA::toPlanungDTO(99, numbered(10, {{8, ""}}), 2012), std::nullopt);
    EXPECT_EQ(KostenstelleDTOA::toKostenstelleDTO(4711, numbered(4, {{3, "2013"}})),
              (KostenstelleDTO{0, 1, "2", {}, {}, 2013, 1311, 4711}));
    EXPECT_EQ(KostenstelleDTOA::toKostenstelleDTO(4711, numbered(4, {{3, "-1"}})).GVereinID, -1);
    EXPECT_EQ(InventarKontoDTOA::toInventarKontoDTO(99, numbered(8)),
              (InventarKontoDTO{0, 1, "2", 3, 4, 5, {6}, 7, 0, 99}));
    EXPECT_EQ(InventarDTOA::toInventarDTO(99, numbered(26, {{8, date}})),
              (InventarDTO{0,  1,  2,  "4", 5,  6,  7,  day, 9,  {}, 11, {}, 13, {}, 15, {}, std::nullopt,
                           17, {}, 19, 20,  21, 22, 23, 25,  24, 99}));
    // A donor's record also holds the address: the donor takes its first pieces, and the address
    // read further down takes pieces 4 to 14. The date is in no piece and becomes today's.
    EXPECT_EQ(SpenderDTOA::toSpenderDTO(99, numbered(15)),
              (SpenderDTO{0, 1, "", "", "2", "3", QDate::currentDate(), -1, 99}));
    EXPECT_EQ(SpendQuittungDTOA::toSpendQuittungDTO(99, numbered(23, {{3, date}})),
              (SpendQuittungDTO{0, 2, day, 4,  "5", "6", "7", "8",  "9",  {}, {}, "11", 1,
                                1, 1, 13,  14, 15,  16,  1,   "19", "20", 22, 21, 99}));
    EXPECT_EQ(StammdatenDTOA::toStammdatenDTO(99, numbered(25, {{17, date}})),
              (StammdatenDTO{0,   "1",  "", {}, "16", 19, 20, 21, 22, 0, 23, 24, day,
                             day, "18", "", 0,  "",   "", "", 12, 1,  1, 1,  1,  1}));
    EXPECT_EQ(AdresseDTOA::toAdresseDTO(99, numbered(15, {{0, "7"}}), AdresseDTOA::Art::Donor),
              (AdresseDTO{.ID = 10,
                          .STRASSE = "4",
                          .PLZ = "5",
                          .ORT = "6",
                          .TELEFON_NUMMER = "7",
                          .FAX_NUMMER = "8",
                          .EMAIL = "9",
                          .MOBILE_NUMMER = "10",
                          .ICQ = "11",
                          .SKYPE = "12",
                          .JABBER = "13",
                          .HOMEPAGE = "14"}));
}

TEST(Adapters, StrictFieldsFailTheRead)
{
    // The same nearly empty element serves readers of both kinds: planning and inventory throw,
    // while the settlement comes back as a default DTO and the address with ID -1.
    const xml::Element empty = xml::parse(QString("<A><VereinID/></A>"));
    EXPECT_THROW(PlanungDTOA::toPlanungDTO(empty, 28), Error);
    EXPECT_THROW(InventarDTOA::toInventarDTO(empty, 28), Error);
    EXPECT_THROW(KostenstelleDTOA::toKostenstelleDTO(1, numbered(4, {{3, "abc"}})), Error);
    EXPECT_THROW(StammdatenDTOA::toStammdatenDTO(1, numbered(25, {{0, ""}})), Error);
    EXPECT_EQ(AbrechnungDTOA::toAbrechnungDTO(empty, 28), AbrechnungDTO{});
    EXPECT_EQ(AdresseDTOA::toAdresseDTO(empty, 28).ID, -1);
}

TEST(Adapters, ElsterTextsKeepTheirSeparatorsAndWidths)
{
    const VorsitzendeDTO chair{.NameVorsatz = "Frau",
                               .Name = "Größl",
                               .Adresse = {.STRASSE = "Weg", .HAUSENUMMER = "12", .TELEFON_NUMMER = "5"}};
    // Empty fields keep their "; ", so the place of a value in the text does not shift.
    EXPECT_EQ(VorsitzendeDTOA::toVorsitzendeString(chair), "Frau Größl; Weg; 12; ; ; ; ; /5; ");
    const QString fixed = VorsitzendeDTOA::toVorsitzendeElsterString("TSV", chair);
    EXPECT_EQ(fixed.size(), 493);
    // The house number 12 begins at position 213 whatever the length of the texts before it,
    // because they are brought to fixed widths.
    EXPECT_EQ(fixed.mid(213, 9), "120000000");
    EXPECT_EQ(BeraterDTOA::toBeraterElsterString({}).size(), 463);
}

} // namespace
