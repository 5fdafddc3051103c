/*
 * Converts cost centres, plan lines and settlement lines between rows, backup elements, text
 * records and their DTOs through one field table per type. Most functions hand straight over to
 * their table. The record readers for cost centres and plan lines do more: the first works out the
 * club of the parent reference, the second decides whether the record is a plan line at all and
 * takes the year from its caller. Both throw an Error with a German message when a piece cannot be
 * understood.
 */
#include "domain/DTOA_Kostenstelle.h"

#include "domain/FieldTable.h"
#include "platform/Error.h"
#include "platform/GermanFormat.h"

namespace {

using namespace fields;

// clang-format off
const FieldTable<KostenstelleDTO> kostenstelleFields{
    {&KostenstelleDTO::ID,                 column("ID"),                    element("ID"),              piece(0)},
    {&KostenstelleDTO::Nummer,             column("NUMMER"),                element("Nummer"),          piece(1)},
    {&KostenstelleDTO::Bezeichnung,        column("BEZEICHNUNG"),           element("Bezeichnung"),     piece(2)},
    {&KostenstelleDTO::DatumBegin,         column("DATUM_START"),           element("DatumBegin")},
    {&KostenstelleDTO::DatumEnde,          column("DATUM_ENDE"),            element("DatumEnde")},
    {&KostenstelleDTO::GKostenstelleNmmer, column("G_KOSTENSTELLE_NUMMER"), element("GKostenstelleID"), piece(3),
     strictInRecord()},
    {&KostenstelleDTO::GVereinID,          column("G_VEREIN_ID"),           element("GVereinID")},
    {&KostenstelleDTO::VereinID,           column("VEREIN_ID"),             element("VereinID")},
};

// A record that is no plan line may end before the cost centre.
const FieldTable<PlanungDTO> planungFields{{
    {&PlanungDTO::ID,                 column("ID"),                  element("ID"),                 piece(0)},
    {&PlanungDTO::Jahr,               column("JAHR"),                element("Jahr")},
    {&PlanungDTO::KontoNummer,        column("KONTO_NUMMER"),        element("KontoNummer"),        piece(3)},
    {&PlanungDTO::KostenstelleNummer, column("KOSTENSTELLE_NUMMER"), element("KostenstelleNummer"), piece(9)},
    {&PlanungDTO::PlanBetrag,         column("PLAN_BETRAG"),         element("PlanBetrag"),         piece(6), decimals(6)},
    {&PlanungDTO::Bemerkung,          column("BEMERKUNG"),           element("Bemerkung"),          piece(7)},
    {&PlanungDTO::VereinID, column("VEREIN_ID"), element("VereinID"), strictInElement()},
}, RecordSize{9, 10}};

// Pieces are numbered from 0 and stand in another order than the entries: BuchungID is piece 1,
// ahead of KostenstelleNummer at 2. Piece 3 is not read.
const FieldTable<AbrechnungDTO> abrechnungFields{
    {&AbrechnungDTO::ID,                 column("ID"),                  element("ID"),                 piece(0)},
    {&AbrechnungDTO::KostenstelleNummer, column("KOSTENSTELLE_NUMMER"), element("KostenstelleNummer"), piece(2)},
    {&AbrechnungDTO::Bemerkung,          column("BEMERKUNG"),           element("Bemerkung"),          piece(5)},
    {&AbrechnungDTO::BuchungID,          column("BUCHUNG_ID"),          element("BuchungID"),          piece(1)},
    {&AbrechnungDTO::Betrag,             column("BETRAG"),              element("Betrag"),             piece(4)},
    {&AbrechnungDTO::VereinID,           column("VEREIN_ID"),           element("VereinID")},
};
// clang-format on

} // namespace

KostenstelleDTO KostenstelleDTOA::toKostenstelleDTO(const Row& pKostenstelleEO)
{
    return kostenstelleFields.fromRow(pKostenstelleEO);
}

KostenstelleDTO KostenstelleDTOA::toKostenstelleDTO(const xml::Element& pXMLNode, int pVersion)
{
    return kostenstelleFields.fromElement(pXMLNode, pVersion);
}

KostenstelleDTO KostenstelleDTOA::toKostenstelleDTO(int pVereinID, const QString& pString)
{
    // The table fills GKostenstelleNmmer from piece 3 but has no piece for GVereinID, which is
    // derived below from that same piece.
    KostenstelleDTO centre = kostenstelleFields.fromRecord(pVereinID, pString);
    // Old club IDs begin with the two digits of their year; the reference holds that year in full.
    const QString reference = recordPieces(pString)[3];
    // A reference of -1 gives club -1. Otherwise the third and fourth characters of the reference
    // replace the first two digits of the current club's ID: reference 2013007 and club 12345 give
    // 13 and 345, so 13345.
    const auto club = reference == "-1" ? -1 : parseInteger(reference.mid(2, 2) + QString::number(pVereinID).mid(2));
    // This tests whether there is a number, not its value, so the -1 from above passes. Just text
    // that does not parse as an integer is refused.
    if (!club)
        throw Error(QString("\"%1\" ist kein gültiger Verweis einer Kostenstelle.").arg(reference));
    centre.GVereinID = *club;
    return centre;
}

void KostenstelleDTOA::toKostenstelleEO(int pVereinID, const KostenstelleDTO& pKostenstelle,
                                        WritableRow& pKostenstelleEO)
{
    kostenstelleFields.toClubRow(pVereinID, pKostenstelle, pKostenstelleEO);
}

void KostenstelleDTOA::toKostenstelleXMLNode(const KostenstelleDTO& pKostenstelle, xml::Element& pXMLNode)
{
    kostenstelleFields.toElement(pKostenstelle, pXMLNode);
}

PlanungDTO PlanungDTOA::toPlanungDTO(const Row& pPlanungEO)
{
    return planungFields.fromRow(pPlanungEO);
}

PlanungDTO PlanungDTOA::toPlanungDTO(const xml::Element& pXMLNode, int pVersion)
{
    return planungFields.fromElement(pXMLNode, pVersion);
}

void PlanungDTOA::toPlanungEO(int pVereinID, const PlanungDTO& pPlanung, WritableRow& pPlanungEO)
{
    planungFields.toClubRow(pVereinID, pPlanung, pPlanungEO);
}

void PlanungDTOA::toPlanungXMLNode(const PlanungDTO& pPlanung, xml::Element& pXMLNode)
{
    planungFields.toElement(pPlanung, pXMLNode);
}

AbrechnungDTO AbrechnungDTOA::toAbrechnungDTO(const Row& pAbrechnungEO)
{
    return abrechnungFields.fromRow(pAbrechnungEO);
}

AbrechnungDTO AbrechnungDTOA::toAbrechnungDTO(const xml::Element& pXMLNode, int pVersion)
{
    return abrechnungFields.fromElement(pXMLNode, pVersion);
}

AbrechnungDTO AbrechnungDTOA::toAbrechnungDTO(int pVereinID, const QString& pString)
{
    return abrechnungFields.fromRecord(pVereinID, pString);
}

void AbrechnungDTOA::toAbrechnungEO(int pVereinID, const AbrechnungDTO& pAbrechnung, WritableRow& pAbrechnungEO)
{
    abrechnungFields.toClubRow(pVereinID, pAbrechnung, pAbrechnungEO);
    // NUMMER is not in abrechnungFields, so it is set here with a fixed -1 and is not read back
    // into the DTO.
    pAbrechnungEO.set("NUMMER", -1);
}

void AbrechnungDTOA::toAbrechnungXMLNode(const AbrechnungDTO& pAbrechnung, xml::Element& pXMLNode)
{
    abrechnungFields.toElement(pAbrechnung, pXMLNode);
}

// An empty result means a record to skip, while a malformed one throws, so callers can pass each
// line of a block and keep those that return a value.
std::optional<PlanungDTO> PlanungDTOA::toPlanungDTO(int pVereinID, const QString& pString, int pPlanungJahr)
{
    constexpr int IsPlanLine = 8;
    const QStringList pieces = recordPieces(pString);
    // This comes before the mark is looked at, so that an overlong record is refused even if its
    // mark would have it skipped. A surplus separator could have shifted the mark itself.
    planungFields.refuseLongerRecord(pieces);
    // The mark tells the plan lines from the other lines of the block. Any other text is a separator lost nearby,
    // which would drop the plan line without a word.
    if (pieces.size() > IsPlanLine) {
        // A record of eight pieces or fewer has no mark; it skips this block and is left to
        // fromRecord to judge.
        const QString mark = pieces[IsPlanLine].trimmed();
        if (mark.isEmpty() || mark == "0")
            return {};
        // The message counts fields from 1, so piece 8 is reported as field 9, and quotes at most
        // 40 characters of the text found.
        if (mark != "1")
            throw Error(
                QString("Feld %1 ist \"%2\" statt 1 (Planzeile) oder 0.").arg(IsPlanLine + 1).arg(mark.left(40)));
    }
    PlanungDTO line = planungFields.fromRecord(pVereinID, pString);
    // The record has no piece for the year, so it has to come from the caller.
    line.Jahr = pPlanungJahr;
    return line;
}
