/*
 * Field tables drive the conversions here: an entry ties one member to its database column, its
 * element in a backup and, for old files, its piece of a text record, and a function hands the
 * work to the table of its type. adresseFields comes first because later tables nest it. One old
 * master-data string serves several tables, and each picks its own pieces from it. What a table
 * doesn't cover, such as the salutation of earlier files or the number of a donor's address, is
 * set after it has run. The functions at the end go one way only and build texts from finished
 * objects.
 */
#include "domain/DTOA_Adresse.h"

#include "base/QIRUtils.h"
#include "domain/FieldTable.h"

namespace {

using namespace fields;

/// Files before this version may give an address without its foreign postcode, country and post box.
constexpr int EarlierAddressParts = 28;
/// The file version from which the chairperson's salutation is the text the user chose, not the code's.
constexpr int SalutationText = 20;

// clang-format off
const FieldTable<AdresseDTO> adresseFields{
    {&AdresseDTO::ID,                 column("ID"),                 element("ID"),                unreadable(-1)},
    {&AdresseDTO::STRASSE,            column("STRASSE"),            element("Strasse")},
    {&AdresseDTO::HAUSENUMMER,        column("HAUSENUMMER"),        element("HauseNummer")},
    {&AdresseDTO::HAUSENUMMER_ZUSATZ, column("HAUSENUMMER_ZUSATZ"), element("HauseNummerZusatz")},
    {&AdresseDTO::ANSCHRIFTEN_ZUSATZ, column("ANSCHRIFTEN_ZUSATZ"), element("AnschriftZusatz")},
    {&AdresseDTO::PLZ,                column("PLZ"),                element("PLZ")},
    {&AdresseDTO::ORT,                column("ORT"),                element("Ort")},
    {&AdresseDTO::AUSLAND_PLZ,        column("AUSLAND_PLZ"),        element("AuslandPLZ"),  lackedBefore(EarlierAddressParts)},
    {&AdresseDTO::LAENDER_NAME,       column("LAENDER_NAME"),       element("LaenderName"), lackedBefore(EarlierAddressParts)},
    {&AdresseDTO::POSTFACH,           column("POSTFACH"),           element("Postfach"),    lackedBefore(EarlierAddressParts)},
    {&AdresseDTO::POSTFACH_ORT,       column("POSTFACH_ORT"),       element("PostfachOrt")},
    {&AdresseDTO::POSTFACH_PLZ,       column("POSTFACH_PLZ"),       element("PostfachPLZ")},
    {&AdresseDTO::GROSSKUNDEN_PLZ,    column("GROSSKUNDEN_PLZ"),    element("GrosskundenPLZ")},
    {&AdresseDTO::TELEFON_VORWAHL,    column("TELEFON_VORWAHL"),    element("TelefonVorwahl")},
    {&AdresseDTO::TELEFON_NUMMER,     column("TELEFON_NUMMER"),     element("TelefonNummer")},
    {&AdresseDTO::FAX_VORWAHL,        column("FAX_VORWAHL"),        element("FaxVorwahl")},
    {&AdresseDTO::FAX_NUMMER,         column("FAX_NUMMER"),         element("FaxNummer")},
    {&AdresseDTO::EMAIL,              column("EMAIL"),              element("Email")},
    {&AdresseDTO::MOBILE_VORWAHL,     column("MOBILE_VORWAHL"),     element("MobileVorwahl")},
    {&AdresseDTO::MOBILE_NUMMER,      column("MOBILE_NUMMER"),      element("MobileNummer")},
    {&AdresseDTO::ICQ,                column("ICQ"),                element("ICQ")},
    {&AdresseDTO::SKYPE,              column("SKYPE"),              element("Skype")},
    {&AdresseDTO::MSN,                column("MSN"),                element("MSN")},
    {&AdresseDTO::AIM,                column("AIM"),                element("AIM")},
    {&AdresseDTO::JABBER,             column("JABBER"),             element("Jabber")},
    {&AdresseDTO::HOMEPAGE,           column("HOMEPAGE"),           element("Homepage")},
    {&AdresseDTO::VereinID,           column("VEREIN_ID"),          element("VereinID")},
};

// In old files the addresses are parts of the master-data record and of the donors' records.
const FieldTable<AdresseDTO> clubAddressPieces{{
    {&AdresseDTO::ID,                inRecord(FixedIDs::ClubAddress)},
    {&AdresseDTO::STRASSE, piece(3)},
    {&AdresseDTO::ORT,     piece(4)},
    {&AdresseDTO::PLZ,     piece(5)},
}, PartOfRecord};

// The chairperson's address follows the chairperson in the same string: vorsitzendeFields takes
// pieces 6 to 8 and this table 9 to 14, while the club's address lies before both at 3 to 5. The
// town comes before the postcode, as in the club's address. No piece holds a number for this
// address, so it gets a fixed one.
const FieldTable<AdresseDTO> chairAddressPieces{{
    {&AdresseDTO::ID,                        inRecord(FixedIDs::ChairAddress)},
    {&AdresseDTO::STRASSE,        piece(9)},
    {&AdresseDTO::ORT,            piece(10)},
    {&AdresseDTO::PLZ,            piece(11)},
    {&AdresseDTO::TELEFON_NUMMER, piece(12)},
    {&AdresseDTO::FAX_NUMMER,     piece(13)},
    {&AdresseDTO::EMAIL,          piece(14)},
}, PartOfRecord};

// Piece 0 is the donor's number, not yet that of an address; toAdresseDTO shifts it after reading.
// Unlike in the master-data record, the postcode (5) stands before the town (6), so the two
// layouts must not be mixed up.
const FieldTable<AdresseDTO> donorAddressPieces{
    {&AdresseDTO::ID,             piece(0),  strictInRecord()},
    {&AdresseDTO::STRASSE,        piece(4)},
    {&AdresseDTO::PLZ,            piece(5)},
    {&AdresseDTO::ORT,            piece(6)},
    {&AdresseDTO::TELEFON_NUMMER, piece(7)},
    {&AdresseDTO::FAX_NUMMER,     piece(8)},
    {&AdresseDTO::EMAIL,          piece(9)},
    {&AdresseDTO::MOBILE_NUMMER,  piece(10)},
    {&AdresseDTO::ICQ,            piece(11)},
    {&AdresseDTO::SKYPE,          piece(12)},
    {&AdresseDTO::JABBER,         piece(13)},
    {&AdresseDTO::HOMEPAGE,       piece(14)},
};

// The old records of the tax office and the chairperson are parts of the master-data record.
const FieldTable<FinanzamtDTO> finanzamtFields{{
    {&FinanzamtDTO::ID, column("ID"), element("ID"), inRecord(FixedIDs::SubRecord)},
    {&FinanzamtDTO::Nummer,      column("NUMMER"),      element("Nummer")},
    {&FinanzamtDTO::Bezeichnung, column("BEZEICHNUNG"), element("Bezeichnung"), piece(2)},
    {&FinanzamtDTO::LandNummer,  column("LAND_NR"),     element("LandNummer")},
    {&FinanzamtDTO::LandName,    column("LAND_NAME"),   element("LandName")},
    {&FinanzamtDTO::Adresse, &AdresseDTO::ID, column("ADRESSE_ID")},
    {&FinanzamtDTO::Adresse, adresseFields, element("Address")},
}, PartOfRecord};

// Row and element treat the address differently: the row keeps just its number in ADRESSE_ID,
// while the element nests the whole address. After reading a row, the other members of the address
// still have to be fetched from the address's own row. There is no piece for the address because
// chairAddressPieces reads it from the old record.
const FieldTable<VorsitzendeDTO> vorsitzendeFields{{
    {&VorsitzendeDTO::ID,           column("ID"),           element("ID"),           piece(0), strictInRecord()},
    {&VorsitzendeDTO::Geschlecht,   column("GESCHLECHT"),   element("Geschlecht"),   piece(6)},
    // Earlier files name the salutation only by its code.
    {&VorsitzendeDTO::NameVorsatz,  column("NAME_VORSATZ"), element("NameVorsatz"), since(SalutationText)},
    {&VorsitzendeDTO::NameZusatz,   column("NAME_ZUSATZ"),  element("NameZusatz")},
    {&VorsitzendeDTO::Name,         column("NAME"),         element("Name"),         piece(7)},
    {&VorsitzendeDTO::Vorname,      column("VORNAME"),      element("Vorname"),      piece(8)},
    {&VorsitzendeDTO::Geburtsdatum, column("GEBURTSDATUM"), element("Geburtsdatum")},
    {&VorsitzendeDTO::Adresse, &AdresseDTO::ID, column("ADRESSE_ID")},
    {&VorsitzendeDTO::Adresse, adresseFields, element("Adresse")},
}, PartOfRecord};

// No entry names a piece, and accordingly BeraterDTOA offers no reading from an old record.
// NameVorsatz carries no version mark here, unlike the chairperson's, so it needs no repair after
// reading.
const FieldTable<BeraterDTO> beraterFields{
    {&BeraterDTO::ID,               column("ID"),                element("ID")},
    {&BeraterDTO::NameVorsatz,      column("NAME_VORSATZ"),      element("NameVorsatz")},
    {&BeraterDTO::NameZusatz,       column("NAME_ZUSATZ"),       element("NameZusatz")},
    {&BeraterDTO::Name,             column("NAME"),              element("Name")},
    {&BeraterDTO::Vorname,          column("VORNAME"),           element("Vorname")},
    {&BeraterDTO::Geburtsdatum,     column("GEBURTSDATUM"),      element("Geburtsdatum")},
    {&BeraterDTO::BerufBezeichnung, column("BERUF_BEZEICHNUNG"), element("BerufBezeichnung")},
    {&BeraterDTO::Mandant,          column("MANDANT"),           element("Mandant")},
    {&BeraterDTO::Adresse, &AdresseDTO::ID, column("ADRESSE_ID")},
    {&BeraterDTO::Adresse, adresseFields, element("Adresse")},
};
// clang-format on

} // namespace

AdresseDTO AdresseDTOA::toAdresseDTO(const Row& pAdresseEO)
{
    return adresseFields.fromRow(pAdresseEO);
}

// pVersion decides which elements may be missing: a file of version 27 may lack AuslandPLZ,
// LaenderName and Postfach, a file of version 28 no longer has that allowance.
AdresseDTO AdresseDTOA::toAdresseDTO(const xml::Element& pXMLNode, int pVersion)
{
    return adresseFields.fromElement(pXMLNode, pVersion);
}

void AdresseDTOA::toAdresseEO(int pVereinID, const AdresseDTO& pAdresse, WritableRow& pAdresseEO)
{
    adresseFields.toClubRow(pVereinID, pAdresse, pAdresseEO);
}

void AdresseDTOA::toAdresseXMLNode(const AdresseDTO& pAdresse, xml::Element& pXMLNode)
{
    adresseFields.toElement(pAdresse, pXMLNode);
}

// Of the address, the row supplies the number alone, from ADRESSE_ID.
FinanzamtDTO FinanzamtDTOA::toFinanzamtDTO(const Row& pFinanzamtEO)
{
    return finanzamtFields.fromRow(pFinanzamtEO);
}

// The office nests its address under "Address", whereas chairperson and adviser use "Adresse". The
// name serves reading and writing alike, so making it uniform would cut existing backups off from
// their office address.
FinanzamtDTO FinanzamtDTOA::toFinanzamtDTO(const xml::Element& pXMLNode, int pVersion)
{
    return finanzamtFields.fromElement(pXMLNode, pVersion);
}

FinanzamtDTO FinanzamtDTOA::toFinanzamtDTO(int pVereinID, const QString& pString)
{
    FinanzamtDTO office = finanzamtFields.fromRecord(pString);
    // Replaces the whole address: members not named here take their defaults. The record has no
    // piece for an office address, so the office begins with a fixed number and its club and
    // nothing else.
    office.Adresse = {.ID = FixedIDs::TaxOfficeAddress, .VereinID = pVereinID};
    return office;
}

void FinanzamtDTOA::toFinanzamtEO(int pVereinID, const FinanzamtDTO& pFinanzamt, WritableRow& pFinanzamtEO)
{
    finanzamtFields.toClubRow(pVereinID, pFinanzamt, pFinanzamtEO);
}

void FinanzamtDTOA::toFinanzamtXMLNode(const FinanzamtDTO& pFinanzamt, xml::Element& pXMLNode)
{
    finanzamtFields.toElement(pFinanzamt, pXMLNode);
}

VorsitzendeDTO VorsitzendeDTOA::toVorsitzendeDTO(const Row& pVorsitzendeEO)
{
    return vorsitzendeFields.fromRow(pVorsitzendeEO);
}

VorsitzendeDTO VorsitzendeDTOA::toVorsitzendeDTO(const xml::Element& pXMLNode, int pVersion)
{
    VorsitzendeDTO chair = vorsitzendeFields.fromElement(pXMLNode, pVersion);
    // Versions up to 19 go through here: the salutation is looked up from the code in Geschlecht,
    // which fromElement must have filled before, and a code without an entry gives "Frau". From
    // version 20 on the text in the file stands, even where it differs from the code's. The
    // NameVorsatz entry in the table uses the same constant, so both change over at the same
    // version.
    if (pVersion < SalutationText)
        chair.NameVorsatz = Salutations.value(chair.Geschlecht, "Frau");
    return chair;
}

VorsitzendeDTO VorsitzendeDTOA::toVorsitzendeDTO(int pVereinID, const QString& pString)
{
    VorsitzendeDTO chair = vorsitzendeFields.fromRecord(pString);
    // The same whole string goes through a second table, which takes pieces 9 to 14. Without this
    // step the address would have neither its contents nor its fixed number.
    chair.Adresse = chairAddressPieces.fromRecord(pVereinID, pString);
    return chair;
}

void VorsitzendeDTOA::toVorsitzendeEO(int pVereinID, const VorsitzendeDTO& pVorsitzende, WritableRow& pVorsitzendeEO)
{
    vorsitzendeFields.toClubRow(pVereinID, pVorsitzende, pVorsitzendeEO);
}

// The element contains the full address and not its ADRESSE_ID entry, which has a column but no
// element name.
void VorsitzendeDTOA::toVorsitzendeXMLNode(const VorsitzendeDTO& pVorsitzende, xml::Element& pXMLNode)
{
    vorsitzendeFields.toElement(pVorsitzende, pXMLNode);
}

BeraterDTO BeraterDTOA::toBeraterDTO(const Row& pBeraterEO)
{
    return beraterFields.fromRow(pBeraterEO);
}

BeraterDTO BeraterDTOA::toBeraterDTO(const xml::Element& pXMLNode, int pVersion)
{
    return beraterFields.fromElement(pXMLNode, pVersion);
}

void BeraterDTOA::toBeraterEO(int pVereinID, const BeraterDTO& pBerater, WritableRow& pBeraterEO)
{
    beraterFields.toClubRow(pVereinID, pBerater, pBeraterEO);
}

void BeraterDTOA::toBeraterXMLNode(const BeraterDTO& pBerater, xml::Element& pXMLNode)
{
    beraterFields.toElement(pBerater, pXMLNode);
}

// Each kind has its own record layout, so the string must match pAddresseArt; whatever is not Club
// is read as a donor's. pVereinID goes into the club's address only.
AdresseDTO AdresseDTOA::toAdresseDTO(int pVereinID, const QString& pString, Art pAddresseArt)
{
    if (pAddresseArt == Art::Club)
        return clubAddressPieces.fromRecord(pVereinID, pString);
    // A donor's address is numbered after the donor, behind the club's fixed ones.
    AdresseDTO address = donorAddressPieces.fromRecord(pString);
    // Donor 7 gets ChairAddress + 7, so a donor number above 0 can't meet the chairperson's fixed
    // number. The sum is formed in 64 bits because the number comes from a file and may lie near
    // the limit of int, where an int addition would overflow.
    address.ID = Value(qint64{address.ID} + FixedIDs::ChairAddress).toInt();
    return address;
}

// Gives nine parts with eight separators whatever is empty, so a part keeps its place: number 5,
// no addition and postcode 12345 read "5; ; 12345". An empty telephone still leaves its "/", and
// the blank between salutation and name stays too. The first name is not part of the text.
QString VorsitzendeDTOA::toVorsitzendeString(const VorsitzendeDTO& chair)
{
    const AdresseDTO& a = chair.Adresse;
    return QStringList{chair.NameVorsatz + ' ' + chair.Name,
                       a.STRASSE,
                       a.HAUSENUMMER,
                       a.HAUSENUMMER_ZUSATZ,
                       a.PLZ,
                       a.ORT,
                       a.LAENDER_NAME,
                       a.TELEFON_VORWAHL + '/' + a.TELEFON_NUMMER,
                       a.EMAIL}
        .join("; ");
}

// Works for a type that has the four name members and an address, here chairperson and adviser.
// Nothing separates the columns, so a field is found by its position alone: the widths add up to
// 443, and the street starts at offset 130 (20 + 20 + 60 + 30). Changing a width or the order
// moves everything behind it.
static QString fixedColumns(const auto& person)
{
    const AdresseDTO& a = person.Adresse;
    // HAUSENUMMER, PLZ, POSTFACH_PLZ and GROSSKUNDEN_PLZ are filled with zeros, the other columns
    // with blanks, AUSLAND_PLZ among them. Area code, slash and number share one column of 20.
    return PadRightBlanks(person.NameVorsatz, 20) + PadRightBlanks(person.NameZusatz, 20)
           + PadRightBlanks(person.Name, 60) + PadRightBlanks(person.Vorname, 30) + PadRightBlanks(a.STRASSE, 33)
           + PadRightZeros(a.HAUSENUMMER, 9) + PadRightBlanks(a.HAUSENUMMER_ZUSATZ, 15)
           + PadRightBlanks(a.ANSCHRIFTEN_ZUSATZ, 40) + PadRightBlanks(a.ORT, 34) + PadRightZeros(a.PLZ, 5)
           + PadRightBlanks(a.AUSLAND_PLZ, 13) + PadRightBlanks(a.LAENDER_NAME, 20) + PadRightBlanks(a.POSTFACH_ORT, 34)
           + PadRightBlanks(a.POSTFACH, 10) + PadRightZeros(a.POSTFACH_PLZ, 5) + PadRightZeros(a.GROSSKUNDEN_PLZ, 5)
           + PadRightBlanks(a.TELEFON_VORWAHL + '/' + a.TELEFON_NUMMER, 20) + PadRightBlanks(a.EMAIL, 70);
}

// The club's name takes 50 columns before the person's 443, which makes 493 and puts the street at
// offset 180.
QString VorsitzendeDTOA::toVorsitzendeElsterString(const QString& pVereinName, const VorsitzendeDTO& pVorsitzendeDTO)
{
    return PadRightBlanks(pVereinName, 50) + fixedColumns(pVorsitzendeDTO);
}

// The occupation takes 20 columns before the person's 443, which makes 463. The person's columns
// thus start 30 earlier than in the chairperson's text, and the two need different offsets.
QString BeraterDTOA::toBeraterElsterString(const BeraterDTO& pBeraterDTO)
{
    return PadRightBlanks(pBeraterDTO.BerufBezeichnung, 20) + fixedColumns(pBeraterDTO);
}
