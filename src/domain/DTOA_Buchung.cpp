/*
 * One table carries a booking in every direction offered here: from a row, a backup element or an
 * old record, and back to a row or an element. An entry holds the names for all forms together, so
 * a new member needs one entry, with since() if earlier backups don't know it. The pieces of the
 * old record run from 0 to 28, but the table doesn't list them in order: 24 and 25 stand behind
 * 28. The table is constant and the functions keep no state, so they can be called in any order.
 */
#include "domain/DTOA_Buchung.h"

#include "domain/FieldTable.h"

namespace {

using namespace fields;

// clang-format off
const FieldTable<BuchungDTO> buchungFields{
    {&BuchungDTO::ID,                  column("ID"),                   element("ID"),                  piece(0)},
    {&BuchungDTO::BelegNr,             column("BELEG_NR"),             element("BelegNr"),             piece(1)},
    {&BuchungDTO::Datum,               column("DATUM"),                element("Datum"),               piece(2)},
    {&BuchungDTO::Betrag,              column("BETRAG"),               element("Betrag"),              piece(3)},
    {&BuchungDTO::GKontoNr,            column("G_KONTO_NR"),           element("GKontoNr"),            piece(4)},
    {&BuchungDTO::FKontoNr,            column("F_KONTO_NR"),           element("FKontoNr"),            piece(5)},
    {&BuchungDTO::SKontoNR,            column("S_KONTO_NR"),           element("SKontoNr"),            piece(6)},
    {&BuchungDTO::SProzent,            column("S_PROZENT"),            element("SProzent"),            piece(7)},
    {&BuchungDTO::SBetrag,             column("S_BETRAG"),             element("SBetrag"),             piece(8)},
    {&BuchungDTO::IAnteil,             column("I_ANTEIL"),             element("IAnteil"),             piece(9)},
    {&BuchungDTO::VAnteil,             column("V_ANTEIL"),             element("VAnteil"),             piece(10)},
    {&BuchungDTO::ZAnteil,             column("Z_ANTEIL"),             element("ZAnteil"),             piece(11)},
    {&BuchungDTO::WAnteil,             column("W_ANTEIL"),             element("WAnteil"),             piece(12)},
    {&BuchungDTO::IBetrag,             column("I_BETRAG"),             element("IBetrag"),             piece(13)},
    {&BuchungDTO::VBetrag,             column("V_BETRAG"),             element("VBetrag"),             piece(14)},
    {&BuchungDTO::ZBetrag,             column("Z_BETRAG"),             element("ZBetrag"),             piece(15)},
    {&BuchungDTO::WBetrag,             column("W_BETRAG"),             element("WBetrag"),             piece(16)},
    {&BuchungDTO::ISteuer,             column("I_STEUER"),             element("ISteuer"),             piece(17)},
    {&BuchungDTO::VSteuer,             column("V_STEUER"),             element("VSteuer"),             piece(18)},
    {&BuchungDTO::ZSteuer,             column("Z_STEUER"),             element("ZSteuer"),             piece(19)},
    {&BuchungDTO::WSteuer,             column("W_STEUER"),             element("WSteuer"),             piece(20)},
    {&BuchungDTO::ISIAbzugfaehig, column("IS_I_ABZUGFAEHIG"), element("ISIAbzugfaehig"), since(16)},
    {&BuchungDTO::ISVAbzugfaehig,      column("IS_V_ABZUGFAEHIG"),     element("ISVAbzugfaehig"),      piece(21)},
    {&BuchungDTO::ISZAbzugfaehig,      column("IS_Z_ABZUGFAEHIG"),     element("ISZAbzugfaehig"),      piece(22)},
    {&BuchungDTO::Bemerkung,           column("BEMERKUNG"),            element("Bemerkung"),           piece(23)},
    {&BuchungDTO::InventarZweck,       column("INVENTAR_ZWECK"),       element("InventarZweck"),       piece(26)},
    {&BuchungDTO::InventarBetrag,      column("INVENTAR_BETRAG"),      element("InventarBetrag"),      piece(27)},
    {&BuchungDTO::MitVstAbzug,         column("MIT_VST_ABZUG"),        element("MitVstAbzug"),         piece(28)},
    {&BuchungDTO::FBuchungID,          column("FBUCHUNG_ID"),          element("FBuchungID"),          piece(24)},
    {&BuchungDTO::InventarID,          column("INVENTAR_ID"),          element("InventarID"),          piece(25)},
    {&BuchungDTO::SpendenQuittungID, column("SPENDQUITTUNG_ID"), element("SpendenQuittungID"), inRecord(NoLink)},
    {&BuchungDTO::VereinID,            column("VEREIN_ID"),            element("VereinID")},
    {&BuchungDTO::BemessungsGrundlage, column("BEMESSUNGS_GRUNDLAGE"), element("BemessungsGrundlage")},
    {&BuchungDTO::USTBetrag,           column("UST_BETRAG"),           element("USTBetrag")},
    {&BuchungDTO::VSTBetrag,           column("VST_BETRAG"),           element("VSTBetrag")},
    {&BuchungDTO::IsManuell,           column("IS_MANUELL"),           element("IsManuell")},
    {&BuchungDTO::IsInfo, column("IS_INFO"), element("IsInfo"), since(16)},
    {&BuchungDTO::UstIdNr, column("UST_ID_NR"), element("UstIdNr"), since(16)},
    {&BuchungDTO::IsPauschal, column("IS_PAUSCHAL"), element("IsPauschal"), since(19)},
};
// clang-format on

} // namespace

// Column names don't always follow the members: SpendenQuittungID is in SPENDQUITTUNG_ID, while
// its element has the full name. A query that feeds this function must deliver the names of the
// table.
BuchungDTO BuchungDTOA::toBuchungDTO(const Row& pBuchungEO)
{
    return buchungFields.fromRow(pBuchungEO);
}

// pVersion matters for the members that came later. A file of version 17 supplies ISIAbzugfaehig,
// IsInfo and UstIdNr, which count from 16, but not IsPauschal, which counts from 19; a file of
// version 15 supplies none of the four.
BuchungDTO BuchungDTOA::toBuchungDTO(const xml::Element& pXMLNode, int pVersion)
{
    return buchungFields.fromElement(pXMLNode, pVersion);
}

// The record has no piece for the club, so the caller has to name it. USTBetrag, VSTBetrag,
// BemessungsGrundlage and IsManuell have no piece either, and SpendenQuittungID is given as NoLink
// instead of being read.
BuchungDTO BuchungDTOA::toBuchungDTO(int pVereinID, const QString& pString)
{
    return buchungFields.fromRecord(pVereinID, pString);
}

// Writes through the columns that reading a row uses, so a renamed column changes both directions
// at once and the database has to change with it.
void BuchungDTOA::toBuchungEO(int pVereinID, const BuchungDTO& pBuchung, WritableRow& pBuchungEO)
{
    buchungFields.toClubRow(pVereinID, pBuchung, pBuchungEO);
}

// Takes no version, unlike the reading: the version marks describe older files, while a new one is
// written from the table as it stands. The element names must stay as they are for existing
// backups to remain readable.
void BuchungDTOA::toBuchungXMLNode(const BuchungDTO& pBuchung, xml::Element& pXMLNode)
{
    buchungFields.toElement(pBuchung, pXMLNode);
}
