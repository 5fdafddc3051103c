/*
 * Three tables serve two types: the lines of a club, the lines of the template they can be made
 * from, and the assignments of account numbers to lines. Lines and assignments go both ways
 * between objects, rows and backup elements; the template is only read. There are no pieces, hence
 * no reading from old records. On the way to a row, the club passed by the caller has the last
 * word over the one in the object.
 */
#include "domain/DTOA_EUERKonto.h"

#include "domain/FieldTable.h"

namespace {

using namespace fields;

// clang-format off
const FieldTable<EUERKontoDTO> lineFields{
    {&EUERKontoDTO::Kennzahl,       column("KENNZAHL"),       element("Kennzahl")},
    {&EUERKontoDTO::KurzKennzahl,   column("KURZKENNZAHL"),   element("KurzKennzahl")},
    {&EUERKontoDTO::Bezeichnung,    column("BEZEICHNUNG"),    element("Bezeichnung")},
    {&EUERKontoDTO::Zeile,          column("ZEILE"),          element("Zeile")},
    {&EUERKontoDTO::Spalte,         column("SPALTE"),         element("Spalte")},
    {&EUERKontoDTO::SteuerType,     column("STEUER_TYPE"),    element("SteuerType")},
    {&EUERKontoDTO::IZuordnung,     column("I_ZUORDNUNG"),    element("IZuordnung")},
    {&EUERKontoDTO::VZuordnung,     column("V_ZUORDNUNG"),    element("VZuordnung")},
    {&EUERKontoDTO::ZZuordnung,     column("Z_ZUORDNUNG"),    element("ZZuordnung")},
    {&EUERKontoDTO::WZuordnung,     column("W_ZUORDNUNG"),    element("WZuordnung")},
    {&EUERKontoDTO::RechnungsWeise, column("RECHNUNG_WEISE"), element("Rechnungsweise")},
    // Files before 28 may give a line without its counter line.
    {&EUERKontoDTO::GegenKennzahl,  column("GEGEN_KENNZAHL"), element("GegenKennzahl"), lackedBefore(28)},
    {&EUERKontoDTO::Betrag,         column("BETRAG"),         element("Betrag"),        decimals(6)},
    {&EUERKontoDTO::VereinId,       column("VEREIN_ID"),      element("VereinID")},
};

// The template has no columns for the four assignments, the amount and the club. EUERKontoPlanDTOA
// fills in the assignments and the club after reading, and the amount keeps its default.
const FieldTable<EUERKontoDTO> templateFields{
    {&EUERKontoDTO::Kennzahl,       column("KENNZAHL")},
    {&EUERKontoDTO::KurzKennzahl,   column("KURZKENNZAHL")},
    {&EUERKontoDTO::Bezeichnung,    column("BEZEICHNUNG")},
    {&EUERKontoDTO::Zeile,          column("ZEILE")},
    {&EUERKontoDTO::Spalte,         column("SPALTE")},
    {&EUERKontoDTO::SteuerType,     column("STEUER_TYPE")},
    {&EUERKontoDTO::RechnungsWeise, column("RECHNUNG_WEISE")},
    {&EUERKontoDTO::GegenKennzahl,  column("GEGEN_KENNZAHL")},
};

// An assignment is just a Kennzahl and a KontoNummer within one club. No entry has a version mark.
const FieldTable<EUERKontoMapDTO> mapFields{
    {&EUERKontoMapDTO::Kennzahl,    column("KENNZAHL"),     element("Kennzahl")},
    {&EUERKontoMapDTO::KontoNummer, column("KONTO_NUMMER"), element("KontoNummer")},
    {&EUERKontoMapDTO::VereinId,    column("VEREIN_ID"),    element("VereinID")},
};
// clang-format on

} // namespace

EUERKontoDTO EUERKontoDTOA::toEUERKontoDTO(const Row& pEUERKontoEO)
{
    return lineFields.fromRow(pEUERKontoEO);
}

// A file of version 27 may have a line without GegenKennzahl; from 28 on that allowance ends.
EUERKontoDTO EUERKontoDTOA::toEUERKontoDTO(const xml::Element& pXMLNode, int pVersion)
{
    return lineFields.fromElement(pXMLNode, pVersion);
}

void EUERKontoDTOA::toEUERKontoEO(int pVereinID, const EUERKontoDTO& pEUERKonto, WritableRow& pEUERKontoEO)
{
    lineFields.toRow(pEUERKonto, pEUERKontoEO);
    // Must follow toRow: VEREIN_ID is also in the table and would otherwise carry the object's own
    // VereinId, such as that of the club a backup came from.
    pEUERKontoEO.set("VEREIN_ID", pVereinID);
}

void EUERKontoDTOA::toEUERKontoXMLNode(const EUERKontoDTO& pEUERKonto, xml::Element& pXMLNode)
{
    lineFields.toElement(pEUERKonto, pXMLNode);
}

EUERKontoMapDTO EUERKontoMapDTOA::toEUERKontoMapDTO(const Row& pEUERKontoMapEO)
{
    return mapFields.fromRow(pEUERKontoMapEO);
}

EUERKontoMapDTO EUERKontoMapDTOA::toEUERKontoMapDTO(const xml::Element& pXMLNode, int pVersion)
{
    return mapFields.fromElement(pXMLNode, pVersion);
}

void EUERKontoMapDTOA::toEUERKontoMapEO(int pVereinID, const EUERKontoMapDTO& pEUERKontoMap,
                                        WritableRow& pEUERKontoMapEO)
{
    mapFields.toRow(pEUERKontoMap, pEUERKontoMapEO);
    // Comes after toRow for the same reason as with the lines: pVereinID has to replace the
    // object's VereinId.
    pEUERKontoMapEO.set("VEREIN_ID", pVereinID);
}

void EUERKontoMapDTOA::toEUERKontoMapXMLNode(const EUERKontoMapDTO& pEUERKontoMap, xml::Element& pXMLNode)
{
    mapFields.toElement(pEUERKontoMap, pXMLNode);
}

EUERKontoDTO EUERKontoPlanDTOA::toEUERKontoDTO(const Row& pEUERKontoEO, int pVereinID)
{
    EUERKontoDTO line = templateFields.fromRow(pEUERKontoEO);
    // The value 1 switches on all four assignments, for which the template has no columns.
    line.IZuordnung = line.VZuordnung = line.ZZuordnung = line.WZuordnung = 1;
    line.VereinId = pVereinID;
    return line;
}
