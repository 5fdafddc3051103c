/*
 * Converts a club's master data between rows, backup elements, text records and StammdatenDTO
 * through one field table, and reads exemption notices from backup elements through a second. The
 * table also records from which file version an element exists and, for some members, which value
 * applies before that or in a text record. Both writers send the data through withoutPin first, so
 * the certificate password is blank in what they write. Reading a row additionally replaces a
 * legal form of 0.
 */
#include "domain/DTOA_Stammdaten.h"

#include "domain/FieldTable.h"

namespace {

using namespace fields;

// clang-format off
const FieldTable<StammdatenDTO> stammdatenFields{
    {&StammdatenDTO::ID, column("ID"), element("ID"), piece(0), strictInRecord()},
    {&StammdatenDTO::SteuerNummer, column("STEUERNUMMER"), element("Steuernummer"), piece(1)},
    {&StammdatenDTO::ElsterSteuerNummer, column("ELSTERSTEUERNUMMER"), element("ElsterSteuernummer"), since(15)},
    {&StammdatenDTO::ErstelltAm, column("ERSTELLT_AM"), element("ErstelltAm"), piece(15)},
    {&StammdatenDTO::ErstelltVom, column("ERSTELLT_VOM"), element("ErstelltVom"), piece(16)},
    {&StammdatenDTO::IProzent, column("I_PROZENT"), element("IProzent"), piece(19)},
    {&StammdatenDTO::VProzent, column("V_PROZENT"), element("VProzent"), piece(20)},
    {&StammdatenDTO::ZProzent, column("Z_PROZENT"), element("ZProzent"), piece(21)},
    {&StammdatenDTO::WProzent, column("W_PROZENT"), element("WProzent"), piece(22)},
    {&StammdatenDTO::IsIAbzugfaehig, column("IS_I_ABZUGFAEHIG"), element("IsIAbzugfaehig"), since(16)},
    {&StammdatenDTO::IsZAbzugfaehig, column("IS_Z_ABZUGFAEHIG"), element("IsZAbzugfaehig"), piece(23)},
    {&StammdatenDTO::IsVAbzugfaehig, column("IS_V_ABZUGFAEHIG"), element("IsVAbzugfaehig"), piece(24)},
    {&StammdatenDTO::FreistellungErstelltAm,
     column("FREISTELLUNG_ERSTELLT_AM"),
     element("FreistellungErstelltAm"),
     piece(17),
     since(15)},
    {&StammdatenDTO::FreistellungGueltigtAb,
     column("FREISTELLUNG_GUELTIGT_AB"),
     element("FreistellungGueltigtAb"),
     piece(17),
     since(15)},
    {&StammdatenDTO::FreistellungGueltigtFor, column("GUELTIGT_FOR"), element("FreistellungGueltigtFor"), piece(18),
     since(15)},
    {&StammdatenDTO::UStIdNr, column("UST_ID_NR"), element("UStIdNr"), since(16)},
    {&StammdatenDTO::IsPauschal, column("IS_PAUSCHAL"), element("ISPauschal"), since(19)},
    {&StammdatenDTO::Vereinszweck, column("VEREINSZWECK"), element("Vereinszweck"), since(20)},
    {&StammdatenDTO::ElsterZertifikatPfad, column("ZERTIFIKAT_PFAD"), element("ElsterZertifikatPfad"), since(24)},
    {&StammdatenDTO::ElsterZertifikatPasswort, column("ZERTIFIKAT_PASSWORT"), element("ElsterZertifikatPasswort"),
     since(24)},
    {&StammdatenDTO::RechtsformId, column("RECHTSFORM_ID"), element("RechtsformID"), since(26, 12), inRecord(12)},
    {&StammdatenDTO::IsZertifikatPinSpeihert, column("IS_ZERTIFIKAT_PIN_SPEICHERT"), element("IsZertifikatPinSpeichert"),
     since(28, 1), inRecord(1)},
    {&StammdatenDTO::IsEuerIZugeordnet, column("IS_EUER_I_ZUGEORDNET"), element("IsEuerIZugeordnet"),
     since(28, 1), inRecord(1)},
    {&StammdatenDTO::IsEuerVZugeordnet, column("IS_EUER_V_ZUGEORDNET"), element("IsEuerVZugeordnet"),
     since(28, 1), inRecord(1)},
    {&StammdatenDTO::IsEuerZZugeordnet, column("IS_EUER_Z_ZUGEORDNET"), element("IsEuerZZugeordnet"),
     since(28, 1), inRecord(1)},
    {&StammdatenDTO::IsEuerWZugeordnet, column("IS_EUER_W_ZUGEORDNET"), element("IsEuerWZugeordnet"),
     since(28, 1), inRecord(1)},
};

// Notices have element names but no columns or pieces, so this table can serve backups alone.
const FieldTable<FreistellungsbescheinigungDTO> noticeFields{
    {&FreistellungsbescheinigungDTO::ID,          element("ID")},
    {&FreistellungsbescheinigungDTO::ErstelltAm,  element("ErstelltAm")},
    {&FreistellungsbescheinigungDTO::GueltigtAb,  element("GueltigtAb")},
    {&FreistellungsbescheinigungDTO::GueltigtFor, element("GueltigtFor")},
};
// clang-format on

StammdatenDTO withoutPin(StammdatenDTO stammdaten)
{
    // The parameter is a copy, so the caller's object keeps its password and can go on using it
    // after saving. All other members pass through unchanged.
    stammdaten.ElsterZertifikatPasswort.clear();
    return stammdaten;
}

} // namespace

StammdatenDTO StammdatenDTOA::toStammdatenDTO(const Row& pStammdatenEO)
{
    StammdatenDTO stammdaten = stammdatenFields.fromRow(pStammdatenEO);
    // A row can hold 0 where no legal form was chosen. Backups and text records need no such step,
    // because the table names 12 for elements before version 26 and for records.
    if (stammdaten.RechtsformId == 0)
        stammdaten.RechtsformId = DefaultRechtsform;
    return stammdaten;
}

StammdatenDTO StammdatenDTOA::toStammdatenDTO(const xml::Element& pXMLNode, int pVersion)
{
    return stammdatenFields.fromElement(pXMLNode, pVersion);
}

// The club ID is accepted but not used: the table has no member for the club, so fromRecord is
// called without it. Piece 17 fills both FreistellungErstelltAm and FreistellungGueltigtAb, so the
// two dates are equal after reading a record.
StammdatenDTO StammdatenDTOA::toStammdatenDTO(int, const QString& pString)
{
    return stammdatenFields.fromRecord(pString);
}

void StammdatenDTOA::toStammdatenEO(int pVereinID, const StammdatenDTO& pStammdaten, WritableRow& pStammdatenEO)
{
    // The club reaches the row through this argument alone, as StammdatenDTO has no club entry in
    // the table. The password column is written from the blanked copy.
    stammdatenFields.toClubRow(pVereinID, withoutPin(pStammdaten), pStammdatenEO);
}

void StammdatenDTOA::toStammdateXMLNode(const StammdatenDTO& pStammdaten, xml::Element& pXMLNode)
{
    // The element is still written, but from the blanked copy, so restoring such a backup brings
    // no password back and the user has to enter it again.
    stammdatenFields.toElement(withoutPin(pStammdaten), pXMLNode);
}

FreistellungsbescheinigungDTO
FreistellungsbescheinigungDTOA::toFreistellungsbescheinigungDTO(const xml::Element& pXMLNode, int pVersion)
{
    return noticeFields.fromElement(pXMLNode, pVersion);
}
