/*
 * Converts accounts between database rows, backup elements, text records and KontoDTO. Static
 * field tables hold the mapping, so the conversion functions are little more than one call into a
 * table. kontoFields serves a club's own accounts in all three forms, while templateFields reads
 * rows of the template chart, whose columns are partly named differently. takeLaterNames works on
 * a whole chart that has already been read, because adding an account needs the numbers and IDs of
 * the others.
 */
#include "domain/DTOA_Konto.h"

#include "domain/FieldTable.h"
#include "platform/Decimal.h"

namespace {

using namespace fields;

// clang-format off
const FieldTable<KontoGroupDTO> groupFields{
    {&KontoGroupDTO::ID,          element("ID")},
    {&KontoGroupDTO::Bezeichnung, element("Bezeichnung")},
};

// Reading and writing share these entries, so a changed element name or piece number no longer
// fits existing backups or records. Pieces do not follow the order of the entries: ZAnteil is
// piece 6 and WAnteil piece 7. KontoGroup has two entries because rows and records carry just the
// group's ID, while an element nests the group through groupFields, which must therefore be
// defined above this table.
const FieldTable<KontoDTO> kontoFields{
    {&KontoDTO::ID,          column("ID"),               element("ID"),             piece(0)},
    {&KontoDTO::Nummer,      column("NUMMER"),           element("Nummer"),         piece(1)},
    {&KontoDTO::Bezeichnung, column("BEZEICHNUNG"),      element("Bezeichnung"),    piece(2)},
    {&KontoDTO::Status,      column("STATUS"),           element("Status"),         piece(3)},
    {&KontoDTO::IAnteil,     column("I_ANTEIL"),         element("IAnteil"),        piece(4)},
    {&KontoDTO::VAnteil,     column("V_ANTEIL"),         element("VAnteil"),        piece(5)},
    {&KontoDTO::WAnteil,     column("W_ANTEIL"),         element("WAnteil"),        piece(7)},
    {&KontoDTO::ZAnteil,     column("Z_ANTEIL"),         element("ZAnteil"),        piece(6)},
    {&KontoDTO::USTKonto,    column("UST_KONTO_NUMMER"), element("USTKontoNummer"), piece(8)},
    {&KontoDTO::USTProzent,  column("UST_PROZENT"),      element("USTPROZENT"),     piece(9)},
    {&KontoDTO::VSTKonto,    column("VST_KONTO_NUMMER"), element("VSTKontoNummer"), piece(10)},
    {&KontoDTO::VSTProzent,  column("VST_PROZENT"),      element("VSTProzent"),     piece(11)},
    {&KontoDTO::SollDrucken, column("SOLLDRUCKEN"),      element("SollDrucken"),    piece(13)},
    {&KontoDTO::IstManuell,  column("IST_MANUELL"),      element("IsManuell")},
    {&KontoDTO::VereinID,    column("VEREIN_ID"),        element("VereinID")},
    {&KontoDTO::KontoGroup, &KontoGroupDTO::ID, column("KONTO_GROUP_ID"), piece(12)},
    {&KontoDTO::KontoGroup, groupFields, element("KontoGroup")},
};

// Here the tax accounts end in _NR instead of _NUMMER, and GEAENDERT fills IstManuell. The
// template has no club column, so the caller of fromRow has to set VereinID.
const FieldTable<KontoDTO> templateFields{
    {&KontoDTO::ID,          column("ID")},
    {&KontoDTO::Nummer,      column("NUMMER")},
    {&KontoDTO::Bezeichnung, column("BEZEICHNUNG")},
    {&KontoDTO::Status,      column("STATUS")},
    {&KontoDTO::IAnteil,     column("I_ANTEIL")},
    {&KontoDTO::VAnteil,     column("V_ANTEIL")},
    {&KontoDTO::ZAnteil,     column("Z_ANTEIL")},
    {&KontoDTO::WAnteil,     column("W_ANTEIL")},
    {&KontoDTO::USTKonto,    column("UST_KONTO_NR")},
    {&KontoDTO::USTProzent,  column("UST_PROZENT")},
    {&KontoDTO::VSTKonto,    column("VST_KONTO_NR")},
    {&KontoDTO::VSTProzent,  column("VST_PROZENT")},
    {&KontoDTO::IstManuell,  column("GEAENDERT")},
    {&KontoDTO::KontoGroup, &KontoGroupDTO::ID, column("KONTO_GROUP_ID")},
};
// clang-format on

/// The names that later charts gave accounts of the template, with the first file version that carries them.
struct LaterName {
    int version;
    int nummer;
    const char* bezeichnung;
};
constexpr LaterName laterNames[] = {
    {21, 614, "Freibeträge § 3 Nr.26,26a /26b EStG"},
    {21, 713, "Geschenke §4Abs.5 Nr.1 S. 1 EStG"},
    {21, 714, "Geschenke §4Abs.5 Nr.1 S. 2"},
    {21, 716, "Bewirt. §4Abs.5 Nr.2 S. 1 EStG"},
    {21, 717, "Bewirt. §4Abs.5 Nr.2 S. 1 EStG"},
    {21, 724, "Bewirt. §4Abs. 5 .Nr5 EStG"},
    {22, 718, "Kranz und Grabgebinde"},
    // After a later wording of § 13b UStG.
    {25, 947, "And.Leist.e.i.Inl. ans Un §13bAbs.2Nr.4,5Bb+6-9"},
};

} // namespace

KontoDTO KontoDTOA::toKontoDTO(const Row& pKontoEO)
{
    return kontoFields.fromRow(pKontoEO);
}

KontoDTO KontoDTOA::toKontoDTO(const xml::Element& pXMLNode, int pVersion)
{
    return kontoFields.fromElement(pXMLNode, pVersion);
}

void KontoDTOA::takeLaterNames(std::vector<KontoDTO>& chart, int pVersion)
{
    // An account that the club made or changed is marked as the user's; any other carries the template's name.
    const auto fromTemplate = [](const KontoDTO& konto) { return konto.IstManuell == 0; };
    for (KontoDTO& konto : chart) {
        for (const auto& [version, nummer, bezeichnung] : laterNames) {
            // The comparison is strict: a backup of version 21 already has the names marked 21 and
            // takes just those of 718 and 947, while one of version 20 takes them all.
            if (pVersion < version && konto.Nummer == nummer && fromTemplate(konto))
                konto.Bezeichnung = bezeichnung;
        }
    }
    // The chart of version 22 added 718 beside 716, with its shares and taxes.
    constexpr int Wreaths = 718;
    // From version 22 on, a chart without 718 stays without it. The search for the number keeps a
    // second run, or a club's own 718, from leading to a duplicate.
    if (pVersion >= 22 || std::ranges::find(chart, Wreaths, &KontoDTO::Nummer) != chart.end())
        return;
    // Without 716 there is nothing to copy shares and taxes from, so no account is added.
    const auto hospitality = std::ranges::find(chart, 716, &KontoDTO::Nummer);
    if (hospitality == chart.end())
        return;
    // This must be a copy, since the insertion below can move the vector's elements and leave the
    // iterator dangling.
    KontoDTO wreaths = *hospitality;
    // The chart holds at least 716 here, so the maximum exists. With 212 as the highest ID the new
    // account gets 213.
    wreaths.ID = std::ranges::max(chart, {}, &KontoDTO::ID).ID + 1;
    wreaths.Nummer = Wreaths;
    // The result is dereferenced unchecked, so laterNames must keep its entry for 718.
    wreaths.Bezeichnung = std::ranges::find(laterNames, Wreaths, &LaterName::nummer)->bezeichnung;
    // In a chart sorted by number, 716, 717, 720 becomes 716, 717, 718, 720. If no number is
    // higher, the account goes to the end.
    chart.insert(std::ranges::find_if(chart, [](const KontoDTO& konto) { return konto.Nummer > Wreaths; }), wreaths);
}

KontoDTO KontoDTOA::toKontoDTO(int pVereinID, const QString& pKontoString)
{
    return kontoFields.fromRecord(pVereinID, pKontoString);
}

void KontoDTOA::toKontoEO(int pVereinID, const KontoDTO& pKontoDTO, WritableRow& pKontoEO)
{
    kontoFields.toClubRow(pVereinID, pKontoDTO, pKontoEO);
}

void KontoDTOA::toKontoXMLNode(const KontoDTO& pKontoDTO, xml::Element& pXMLNode)
{
    kontoFields.toElement(pKontoDTO, pXMLNode);
}

bool KontoDTOA::equal(const KontoDTO& a, const KontoDTO& b)
{
    // The list deduces one pointer type, so a member of another type cannot join it. These values
    // go through sameCents instead of ==.
    const auto percentages = {&KontoDTO::IAnteil, &KontoDTO::VAnteil,    &KontoDTO::ZAnteil,
                              &KontoDTO::WAnteil, &KontoDTO::USTProzent, &KontoDTO::VSTProzent};
    return a.Nummer == b.Nummer && a.Bezeichnung == b.Bezeichnung && a.USTKonto == b.USTKonto
           && a.VSTKonto == b.VSTKonto
           && std::ranges::all_of(percentages, [&](auto field) { return sameCents(a.*field, b.*field); });
}

KontoDTO KontoPlanDTOA::toKontoDTO(int pVereinID, const Row& pKontoEO)
{
    KontoDTO konto = templateFields.fromRow(pKontoEO);
    konto.VereinID = pVereinID;
    return konto;
}
