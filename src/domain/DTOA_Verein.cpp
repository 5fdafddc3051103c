/*
 * Maps a club to and from its database row and the XML element of a backup. The club's plain
 * fields go through a field table, and each nested entity goes through the functions of its own
 * type. Reading depends on the file version: files before version 15 hold some tax data directly
 * in the club element, and these are moved into the master data last.
 */
#include "domain/DTOA_Verein.h"

#include "base/QIRUtils.h"
#include "domain/DTOA_Adresse.h"
#include "domain/DTOA_Stammdaten.h"
#include "domain/FieldTable.h"

namespace {

using namespace fields;

// clang-format off
const FieldTable<VereinTypeDTO> typeFields{
    {&VereinTypeDTO::ID,          element("ID")},
    {&VereinTypeDTO::Bezeichnung, element("Bezeichnung")},
};

// The type and address have only a column here, so a row carries just their IDs. ReadBeside lists
// the elements that other code reads from the same node, so that one standing there twice is noted
// although no field of this table claims it.
const FieldTable<VereinDTO> vereinFields{{
    {&VereinDTO::ID,           column("ID"),            element("ID"), unreadable(-1)},
    {&VereinDTO::Name,         column("NAME"),          element("Name")},
    {&VereinDTO::Nummer,       column("NUMMER"),        element("Nummer")},
    {&VereinDTO::RegisterJahr, column("REGISTER_JAHR"), element("RegisterJahr")},
    {&VereinDTO::Importiert,   column("IMPORTIERT"),    element("Importiert")},
    {&VereinDTO::VereinType, &VereinTypeDTO::ID, column("VEREIN_TYPE_ID")},
    {&VereinDTO::Adresse,    &AdresseDTO::ID,    column("ADRESSE_ID")},
}, ReadBeside{{"Version", "DateiVersion", "VereinType", "Finanzamt", "Vorsitzend", "Stammdaten", "Berater", "Adresse"}}};

// What files before version 15 held in the club element; later ones keep it in the master data.
const FieldTable<StammdatenDTO> earlyClubFields{{
    {&StammdatenDTO::ElsterSteuerNummer, element("ElsterSteuernummer")},
}, ReadBeside{{"Freistellungsbescheinigung"}}};
// clang-format on

VereinTypeDTO readType(const xml::Element& node, int pVersion)
{
    return typeFields.fromElement(node, pVersion);
}

/// A nested entity of the club, so that what cannot be read is named by its path.
template <class Entity>
void readChild(const xml::Element& node, const char* name, int pVersion, Entity& nested,
               Entity (*fromElement)(const xml::Element&, int))
{
    // Has to live until the nested read returns: an unreadable ID of the club type is then noted
    // as "VereinType/ID", not as a bare "ID" that could be the club's own.
    const WithinElement within(name);
    nested = fromElement(node.child(name), pVersion);
}

} // namespace

VereinDTO VereinDTOA::toVereinDTO(const Row& pVereinEO)
{
    return vereinFields.fromRow(pVereinEO);
}

VereinDTO VereinDTOA::toVereinDTO(const xml::Element& node, int pVersion)
{
    VereinDTO club = vereinFields.fromElement(node, pVersion);
    readChild(node, "VereinType", pVersion, club.VereinType, readType);
    readChild(node, "Finanzamt", pVersion, club.Finanzamt, FinanzamtDTOA::toFinanzamtDTO);
    readChild(node, "Vorsitzend", pVersion, club.Vorsetzende, VorsitzendeDTOA::toVorsitzendeDTO);
    readChild(node, "Stammdaten", pVersion, club.Stammdaten, StammdatenDTOA::toStammdatenDTO);
    readChild(node, "Berater", pVersion, club.Berater, BeraterDTOA::toBeraterDTO);
    readChild(node, "Adresse", pVersion, club.Adresse, AdresseDTOA::toAdresseDTO);

    // Must follow the reading of "Stammdaten", which replaces the whole struct and would wipe
    // these values. A file of version 14 gets the four fields from the club element; one of
    // version 15 keeps what its master data said.
    if (pVersion < 15) {
        FreistellungsbescheinigungDTO notice;
        readChild(node, "Freistellungsbescheinigung", pVersion, notice,
                  FreistellungsbescheinigungDTOA::toFreistellungsbescheinigungDTO);
        club.Stammdaten.FreistellungErstelltAm = notice.ErstelltAm;
        club.Stammdaten.FreistellungGueltigtAb = notice.GueltigtAb;
        club.Stammdaten.FreistellungGueltigtFor = notice.GueltigtFor;
        // The table yields a whole StammdatenDTO in which only this field was read, so just this
        // one is copied; assigning all of it would reset the rest of the master data.
        club.Stammdaten.ElsterSteuerNummer = earlyClubFields.fromElement(node, pVersion).ElsterSteuerNummer;
    }
    return club;
}

void VereinDTOA::toVereinEO(const VereinDTO& pVereinDTO, WritableRow& pVereinEO)
{
    vereinFields.toRow(pVereinDTO, pVereinEO);
}

void VereinDTOA::toVereinXMLNode(const VereinDTO& club, xml::Element& node)
{
    // The element names written here and below must match those that the reader asks for,
    // including "Vorsitzend", which differs from the member's name.
    vereinFields.toElement(club, node);
    node.add("Version", GetProgramFileVersion());
    node.add("DateiVersion", QString::number(CurrentDateiVersion));
    typeFields.toElement(club.VereinType, node.add("VereinType"));
    FinanzamtDTOA::toFinanzamtXMLNode(club.Finanzamt, node.add("Finanzamt"));
    VorsitzendeDTOA::toVorsitzendeXMLNode(club.Vorsetzende, node.add("Vorsitzend"));
    StammdatenDTOA::toStammdateXMLNode(club.Stammdaten, node.add("Stammdaten"));
    BeraterDTOA::toBeraterXMLNode(club.Berater, node.add("Berater"));
    AdresseDTOA::toAdresseXMLNode(club.Adresse, node.add("Adresse"));
}
