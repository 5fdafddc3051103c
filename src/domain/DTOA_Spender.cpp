/*
 * Converts donors and donation receipts between rows, backup elements, text records and their
 * DTOs. Each type has one field table that names the column, element and record piece of its
 * members, and the functions pass their arguments on to it. A donor read from a text record is the
 * exception, as its date of birth is filled in afterwards. Donor and receipt are converted
 * independently; the receipt refers to its donor by SpenderID and to its booking by BuchungID.
 */
#include "domain/DTOA_Spender.h"

#include "domain/FieldTable.h"

namespace {

using namespace fields;

// clang-format off
// The donor's record goes on with the donor's address.
const FieldTable<SpenderDTO> spenderFields{{
    {&SpenderDTO::ID,           column("ID"),           element("ID"),           piece(0)},
    {&SpenderDTO::SpenderNr,    column("NUMMER"),       element("SpenderNr"),    piece(1)},
    {&SpenderDTO::NameVorsatz,  column("NAME_VORSATZ"), element("NameVorsatz")},
    {&SpenderDTO::NameZusatz,   column("NAME_ZUSATZ"),  element("NameZusatz")},
    {&SpenderDTO::Name,         column("NAME"),         element("Name"),         piece(2)},
    {&SpenderDTO::Vorname,      column("VORNAME"),      element("Vorname"),      piece(3)},
    {&SpenderDTO::Geburtsdatum, column("GEBURTSDATUM"), element("Geburtsdatum")},
    {&SpenderDTO::AdresseID,    column("ADRESSE_ID"),   element("AddressID"),              inRecord(-1)},
    {&SpenderDTO::VereinID,     column("VEREIN_ID"),    element("VereinID")},
}, RecordSize{15, 15}};

// Columns and elements cover every member, but the text record does not. Foerderung1 to
// Foerderung3 and Erstattung have no piece and name the value 1 for records instead, and
// FreistellungGueltigtAb and VereinID have neither. Pieces 1, 12, 17 and 18 are not read, so the
// numbers after them must not be closed up. The last two references stand in reverse: BuchungID is
// piece 21 and SpenderID piece 22.
const FieldTable<SpendQuittungDTO> quittungFields{
    {&SpendQuittungDTO::ID, column("ID"), element("ID"), piece(0)},
    {&SpendQuittungDTO::SpendArt, column("SPEND_ART"), element("SpendArt"), piece(2)},
    {&SpendQuittungDTO::Datum, column("DATUM"), element("Datum"), piece(3)},
    {&SpendQuittungDTO::Betrag, column("BETRAG"), element("Betrag"), piece(4)},
    {&SpendQuittungDTO::Buchstaben, column("BUCHSTABEN"), element("Buchstaben"), piece(5)},
    {&SpendQuittungDTO::VereinName, column("VEREIN_NAME"), element("VereinName"), piece(6)},
    {&SpendQuittungDTO::Vorsitzende, column("VORSITZENDE"), element("Vorsitzende"), piece(7)},
    {&SpendQuittungDTO::Steuernummer, column("STEUERNUMMER"), element("Steuernummer"), piece(8)},
    {&SpendQuittungDTO::Finanzamt, column("FINANZAMT"), element("Finanzamt"), piece(9)},
    {&SpendQuittungDTO::FreistellungErstelltAm,
     column("FREISTELLUNG_ERSTELLT_AM"),
     element("FreistellungErstelltAm"),
     piece(10)},
    {&SpendQuittungDTO::FreistellungGueltigtAb, column("FREISTELLUNG_GUELTIGT_AB"), element("FreistellungGueltigtAb")},
    {&SpendQuittungDTO::FreistellungGueltigtFor,
     column("FREISTELLUNG_GUELTIGT_FOR"),
     element("FreistellungGueltigtFor"),
     piece(11)},
    {&SpendQuittungDTO::Foerderung1, column("FOERDERUNG1"), element("Foerderung1"), inRecord(1)},
    {&SpendQuittungDTO::Foerderung2, column("FOERDERUNG2"), element("Foerderung2"), inRecord(1)},
    {&SpendQuittungDTO::Foerderung3, column("FOERDERUNG3"), element("Foerderung3"), inRecord(1)},
    {&SpendQuittungDTO::Entnahme1, column("ENTNAHME1"), element("Entnahme1"), piece(13)},
    {&SpendQuittungDTO::Entnahme2, column("ENTNAHME2"), element("Entnahme2"), piece(14)},
    {&SpendQuittungDTO::Entnahme3, column("ENTNAHME3"), element("Entnahme3"), piece(15)},
    {&SpendQuittungDTO::Entnahme4, column("ENTNAHME4"), element("Entnahme4"), piece(16)},
    {&SpendQuittungDTO::Erstattung, column("ERSTATTUNG"), element("Erstattung"), inRecord(1)},
    {&SpendQuittungDTO::SachBezeichnung, column("SACHBEZEICHNUNG"), element("SachBezeichnung"), piece(19)},
    {&SpendQuittungDTO::Bemerkung, column("BEMERKUNG"), element("Bemerkung"), piece(20)},
    {&SpendQuittungDTO::SpenderID, column("SPENDER_ID"), element("SpenderID"), piece(22)},
    {&SpendQuittungDTO::BuchungID, column("BUCHUNG_ID"), element("BuchungID"), piece(21)},
    {&SpendQuittungDTO::VereinID,                column("VEREIN_ID"),                 element("VereinID")},
};
// clang-format on

} // namespace

SpenderDTO SpenderDTOA::toSpenderDTO(const Row& pSpenderEO)
{
    return spenderFields.fromRow(pSpenderEO);
}

SpenderDTO SpenderDTOA::toSpenderDTO(const xml::Element& pXMLNode, int pVersion)
{
    return spenderFields.fromElement(pXMLNode, pVersion);
}

// Takes four pieces of the record: ID, number, name and first name. The address that follows in
// the same record is not read here, and AdresseID gets -1, so the caller has to store the address
// and link it.
SpenderDTO SpenderDTOA::toSpenderDTO(int pVereinID, const QString& pString)
{
    SpenderDTO donor = spenderFields.fromRecord(pVereinID, pString);
    // The record has no date of birth, so the day of the import stands in. Two imports of one
    // record on different days therefore give different donors if this field is compared.
    donor.Geburtsdatum = QDate::currentDate();
    return donor;
}

// The club is passed beside the donor, so the row is written for the club named by the caller, and
// the donor itself is taken by const reference and stays unchanged.
void SpenderDTOA::toSpenderEO(int pVereinID, const SpenderDTO& pSpender, WritableRow& pSpenderEO)
{
    spenderFields.toClubRow(pVereinID, pSpender, pSpenderEO);
}

void SpenderDTOA::toSpenderXMLNode(const SpenderDTO& pSpender, xml::Element& pXMLNode)
{
    spenderFields.toElement(pSpender, pXMLNode);
}

SpendQuittungDTO SpendQuittungDTOA::toSpendQuittungDTO(const Row& pSpendQuittungEO)
{
    return quittungFields.fromRow(pSpendQuittungEO);
}

SpendQuittungDTO SpendQuittungDTOA::toSpendQuittungDTO(const xml::Element& pXMLNode, int pVersion)
{
    return quittungFields.fromElement(pXMLNode, pVersion);
}

// The club is not among the pieces and has to be passed in. SpenderID and BuchungID come back as
// the record has them, so they refer to the donor and booking IDs of the same old data.
SpendQuittungDTO SpendQuittungDTOA::toSpendQuittungDTO(int pVereinID, const QString& pString)
{
    return quittungFields.fromRecord(pVereinID, pString);
}

void SpendQuittungDTOA::toSpendQuittungEO(int pVereinID, const SpendQuittungDTO& pSpendQuittung,
                                          WritableRow& pSpendQuittungEO)
{
    quittungFields.toClubRow(pVereinID, pSpendQuittung, pSpendQuittungEO);
}

// Uses the same element names as the reader above, so a name changed in quittungFields changes
// both directions at once and no longer fits backups written before.
void SpendQuittungDTOA::toSpendQuittungXMLNode(const SpendQuittungDTO& pSpendQuittung, xml::Element& pXMLNode)
{
    quittungFields.toElement(pSpendQuittung, pXMLNode);
}
