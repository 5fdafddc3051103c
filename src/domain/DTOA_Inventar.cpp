/*
 * Asset classes and the assets themselves each have a table that serves rows, backup elements and
 * old records, and a third table reads the template from which a club's classes can be made. The
 * functions pass their input to the table of their type; only the template's needs values added
 * afterwards. A class holds a group object but stores no more than its number, while an asset
 * holds that number directly. Writing goes to rows and elements, never back to an old record.
 */
#include "domain/DTOA_Inventar.h"

#include "domain/FieldTable.h"

namespace {

using namespace fields;

/// Files of this version and later name the special depreciation of the years before; older ones may lack it.
constexpr int EarlierSpecialDepreciationRecorded = 31;

// clang-format off
const FieldTable<InventarKontoDTO> classFields{
    {&InventarKontoDTO::ID,          column("ID"),          element("ID"),          piece(0)},
    {&InventarKontoDTO::InventarNr,  column("NUMMER"),      element("InventarNr"),  piece(1)},
    {&InventarKontoDTO::Bezeichnung, column("BEZEICHNUNG"), element("Bezeichnung"), piece(2)},
    {&InventarKontoDTO::AFA,         column("AFA"),         element("AFA"),         piece(3)},
    {&InventarKontoDTO::Jahre,       column("JAHRE"),       element("Jahre"),       piece(4)},
    {&InventarKontoDTO::Art,         column("ART"),         element("Art"),         piece(5)},
    {&InventarKontoDTO::InventarGroup,
     &InventarGroupDTO::ID,
     column("INVENTAR_GROUP_ID"),
     element("InventarGroupID"),
     piece(6)},
    {&InventarKontoDTO::SollDrucken, column("SOLLDRUCKEN"), element("SollDrucken"), piece(7)},
    {&InventarKontoDTO::IstManuell,  column("IST_MANUELL"), element("IstManuell")},
    {&InventarKontoDTO::VereinID,    column("VEREIN_ID"),   element("VereinID"),              strictInElement()},
};

// The class number is in INVENTAR_NR here but in NUMMER in the club's own rows, so classFields
// can't read a template row. SollDrucken, IstManuell and VereinID have no column in the template.
const FieldTable<InventarKontoDTO> templateFields{
    {&InventarKontoDTO::ID,          column("ID")},
    {&InventarKontoDTO::InventarNr,  column("INVENTAR_NR")},
    {&InventarKontoDTO::Bezeichnung, column("BEZEICHNUNG")},
    {&InventarKontoDTO::AFA,         column("AFA")},
    {&InventarKontoDTO::Jahre,       column("JAHRE")},
    {&InventarKontoDTO::Art,         column("ART")},
    {&InventarKontoDTO::InventarGroup, &InventarGroupDTO::ID, column("INVENTAR_GROUP_ID")},
};

// Pieces 0 to 25 of the old record are used except 3, which no entry reads, and the last two are
// listed in reverse, 25 before 24. The asset's Nummer has the element name "InventarKontoNummer",
// not "Nummer" as its column suggests.
const FieldTable<InventarDTO> inventarFields{
    {&InventarDTO::ID,              column("ID"),                element("ID"),                  piece(0)},
    {&InventarDTO::Nummer,          column("NUMMER"),            element("InventarKontoNummer"), piece(1)},
    {&InventarDTO::TeilNr,          column("TEIL_NR"),           element("TeilNr"),              piece(2)},
    {&InventarDTO::Beschreibung,    column("BESCHREIBUNG"),      element("Beschreibung"),        piece(4)},
    {&InventarDTO::AFA,             column("AFA"),               element("AFA"),                 piece(5)},
    {&InventarDTO::Jahre,           column("JAHRE"),             element("Jahre"),               piece(6)},
    {&InventarDTO::ABetrag,         column("A_BETRAG"),          element("ABetrag"),             piece(7)},
    {&InventarDTO::ADatum,          column("A_DATUM"),           element("ADatum"),              piece(8)},
    {&InventarDTO::BBetrag,         column("B_BETRAG"),          element("BBetrag"),             piece(9)},
    {&InventarDTO::BDatum,          column("B_DATUM"),           element("BDatum"),              piece(10)},
    {&InventarDTO::EBetrag,         column("E_BETRAG"),          element("EBetrag"),             piece(11)},
    {&InventarDTO::EDatum,          column("E_DATUM"),           element("EDatum"),              piece(12)},
    {&InventarDTO::ZBetrag,         column("Z_BETRAG"),          element("ZBetrag"),             piece(13)},
    {&InventarDTO::ZDatum,          column("Z_DATUM"),           element("ZDatum"),              piece(14)},
    {&InventarDTO::SBetrag,         column("S_BETRAG"),          element("SBetrag"),             piece(15)},
    {&InventarDTO::SDatum,          column("S_DATUM"),           element("SDatum"),              piece(16)},
    {&InventarDTO::SBetragVorjahre, column("S_VORJAHRE"),        element("SBetragVorjahre"),     inRecord({}),
     lackedBefore(EarlierSpecialDepreciationRecorded)},
    {&InventarDTO::VBetrag,         column("V_BETRAG"),          element("VBetrag"),             piece(17)},
    {&InventarDTO::VDatum,          column("V_DATUM"),           element("VDatum"),              piece(18)},
    {&InventarDTO::Abschreibung,    column("ABSCHREIBUNG"),      element("Abschreibung"),        piece(19)},
    {&InventarDTO::AbschreibungArt, column("ABSCHREIBUNG_ART"),  element("AbschreibungArt"),     piece(20)},
    {&InventarDTO::Gebraucht,       column("GEBRAUCHT"),         element("Gebraucht"),           piece(21)},
    {&InventarDTO::Geaendert,       column("GEAENDERT"),         element("Geaendert"),           piece(22)},
    {&InventarDTO::Verkauft,        column("VERKAUFT"),          element("Verkauft"),            piece(23)},
    {&InventarDTO::InventarAltID,   column("INVENTAR_ALT_ID"),   element("InventarAltID"),       piece(25)},
    {&InventarDTO::InventarGroupID, column("INVENTAR_GROUP_ID"), element("InventarGroupID"),     piece(24)},
    {&InventarDTO::VereinID, column("VEREIN_ID"), element("VereinID"), strictInElement()},
};
// clang-format on

} // namespace

// Of InventarGroup only the ID is filled, from INVENTAR_GROUP_ID. Code that needs more of the
// group has to look it up by that number.
InventarKontoDTO InventarKontoDTOA::toInventarKontoDTO(const Row& pInventarKontoEO)
{
    return classFields.fromRow(pInventarKontoEO);
}

InventarKontoDTO InventarKontoDTOA::toInventarKontoDTO(const xml::Element& pXMLNode, int pVersion)
{
    return classFields.fromElement(pXMLNode, pVersion);
}

// An old record has pieces 0 to 7 and none for the club, which is why the caller supplies it.
// IstManuell has no piece either.
InventarKontoDTO InventarKontoDTOA::toInventarKontoDTO(int pVereinID, const QString& pString)
{
    return classFields.fromRecord(pVereinID, pString);
}

void InventarKontoDTOA::toInventarKontoEO(int pVereinID, const InventarKontoDTO& pInventarKonto,
                                          WritableRow& pInventarKontoEO)
{
    classFields.toClubRow(pVereinID, pInventarKonto, pInventarKontoEO);
}

// Writes the group as its bare number in "InventarGroupID". The group's other members are not part
// of this element, so a backup must hold them elsewhere if they are to survive.
void InventarKontoDTOA::toInventarKontoXMLNode(const InventarKontoDTO& pInventarKonto, xml::Element& pXMLNode)
{
    classFields.toElement(pInventarKonto, pXMLNode);
}

InventarDTO InventarDTOA::toInventarDTO(const Row& pInventarEO)
{
    return inventarFields.fromRow(pInventarEO);
}

// A file of version 30 may lack SBetragVorjahre, since it is required only from 31 on. The other
// entries have no version mark.
InventarDTO InventarDTOA::toInventarDTO(const xml::Element& pXMLNode, int pVersion)
{
    return inventarFields.fromElement(pXMLNode, pVersion);
}

// SBetragVorjahre has no piece: its entry gives an empty value for old records, so an amount from
// earlier years can't be taken from them. The club comes from the caller here too.
InventarDTO InventarDTOA::toInventarDTO(int pVereinID, const QString& pString)
{
    return inventarFields.fromRecord(pVereinID, pString);
}

// pInventar has a VereinID of its own, yet the club is passed separately, so a caller who copies
// an asset to another club must name the target here.
void InventarDTOA::toInventarEO(int pVereinID, const InventarDTO& pInventar, WritableRow& pInventarEO)
{
    inventarFields.toClubRow(pVereinID, pInventar, pInventarEO);
}

void InventarDTOA::toInventarXMLNode(const InventarDTO& pInventar, xml::Element& pXMLNode)
{
    inventarFields.toElement(pInventar, pXMLNode);
}

// Takes the club before the row, the other way round from EUERKontoPlanDTOA. The result keeps the
// ID of the template row, so it is not yet a number given out for this club.
InventarKontoDTO InventarKontoPlanDTOA::toInventarKontoDTO(int pVereinID, const Row& pInventarKontoEO)
{
    InventarKontoDTO assetClass = templateFields.fromRow(pInventarKontoEO);
    // The template has no column for this, so a class made from it is set to be printed from the
    // start, whatever the default is.
    assetClass.SollDrucken = 1;
    // Template rows belong to no club; without this line the new class would not be tied to the
    // one it is made for.
    assetClass.VereinID = pVereinID;
    return assetClass;
}
