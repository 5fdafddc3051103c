/*
 * Turns the club in work and its EÜR lines into a tax document, and keeps the amounts of the asset
 * register by field number. Building goes from `vorsatz`, `clubFields` and `lineFields` into one
 * payload, which is wrapped with a transfer header and completed under the club's file name. The
 * register's values come either from the inventory, through `initAVEUER`, or from the saved
 * document, through `load`. Both fill the same map, so `get` answers from whichever ran last.
 */
#include "elster/XDBA_Einnahmenueberschussrechnung.h"

#include "base/ProgramPaths.h"
#include "base/QIRUtils.h"
#include "domain/ClubInWork.h"
#include "elster/AssetRegister.h"
#include "elster/bindings/XDB_Elster.h"
#include "platform/Files.h"
#include "platform/GermanFormat.h"
#include "platform/Log.h"
#include "platform/xml/Reader.h"
#include "rules/BO_EUER.h"
#include "rules/BO_Inventar.h"
#include "rules/EuerAmounts.h"
#include "rules/EuerForm.h"

#include <QDateTime>
#include <QFile>

namespace {

// Saving, finding and reading the document all use this suffix, so they must keep sharing it.
const QString& FileSuffix = ProgramPaths::ClubFile::Euer;
const QString Verfahren = "ElsterErklaerung";
// Names the payload when the document is built and finds it again on loading. If it changes,
// documents saved earlier count as unreadable.
const QString Payload = "Jahressteuererklaerung";

using Fields = std::vector<std::pair<QString, QString>>;

xml::Element vorsatz(const VereinDTO& club)
{
    const AdresseDTO& address = club.Vorsetzende.Adresse;
    // Read once, so that date and time below belong to the same moment even around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    return {.name = "Vorsatz",
            .attributes = {{"unterfallart", "77"}, {"ordNrArt", "S"}, {"vorgang", "01"}},
            .children = {{"StNr", club.Stammdaten.ElsterSteuerNummer},
                         {"Zeitraum", QString::number(club.RegisterJahr)},
                         {"Erstelldatum", now.toString("yyyyMMdd")},
                         {"Erstellzeit", now.toString("hhmmss")},
                         {"AbsName", club.Name},
                         {"AbsStr", address.STRASSE},
                         {"AbsPlz", address.PLZ},
                         {"AbsOrt", address.ORT},
                         {"Copyright", gSettings.imprint},
                         {.name = "Rueckuebermittlung",
                          .attributes = {{"bescheid", "nein"}},
                          .children = {{"ArtRueckuebermittlung"},
                                       {"SchluesselRueckuebermittlung"},
                                       {"AdresseRueckuebermittlung"}}}}};
}

Fields clubFields(const VereinDTO& club)
{
    const AdresseDTO& address = club.Vorsetzende.Adresse;
    return {{"6000602", QString::number(club.Stammdaten.RechtsformId)},
            {"6000016", club.Name},
            {"6000011", club.Name},
            {"6000023", address.STRASSE + ' ' + address.HAUSENUMMER},
            {"6000024", address.PLZ},
            {"6000025", address.ORT},
            {"6000026", club.Stammdaten.ElsterSteuerNummer},
            {"6000017", club.VereinType.Bezeichnung},
            {"6000302", "01.01."},
            {"6000303", formatDate(club.lastDay())},
            {"6000013", "5"},
            {"6000019", "2"},
            {"6000021", "X"}};
}

// Lines of the interest annex and blank amounts are left out altogether, so a missing field stands
// for no amount.
Fields lineFields(const VereinDTO& club)
{
    EuerBO& euer = EuerBO::getInstance();
    Fields fields;
    for (const EUERKontoDTO& line : euer.getEuerKontoListe(club.ID)) {
        const double amount = euer.getEuerSumme(line);
        if (line.SteuerType != InterestAnnex && !isBlankAmount(amount))
            fields.emplace_back(line.Kennzahl, formatFixed(amount));
    }
    // Orders by Kennzahl as text, not as number: "112" comes before "20".
    std::ranges::sort(fields);
    return fields;
}

// 0 marks a column without a field in a register row. It is also what `toInt` makes of text that
// is no number, so it must be ruled out before the search.
bool isAssetField(int field)
{
    // The fields are the same in every year.
    return field != 0 && std::ranges::any_of(assetRegister(QIRVerein->RegisterJahr), [=](const AssetRow& row) {
               return std::ranges::count(row.fields, field) > 0;
           });
}

// The reason goes only to the log; the user reads which file is affected and how to create it
// again. As it never returns, callers need no return value after it.
[[noreturn]] void throwUnreadable(const QString& reason)
{
    Log::error(reason);
    throw Error(QString("Die gespeicherte EÜR kann nicht gelesen werden:\r%1\r\rDie Seitenansicht im Fenster der EÜR "
                        "erstellt sie neu.")
                    .arg(elsterFile(FileSuffix)));
}

} // namespace

// One object for the whole run, so computed or loaded values stay until the next computation or
// load.
EinnahmenueberschussrechnungXDBA& EinnahmenueberschussrechnungXDBA::getInstance()
{
    static EinnahmenueberschussrechnungXDBA gEinnahmenueberschussrechnungXDBA;
    return gEinnahmenueberschussrechnungXDBA;
}

QByteArray EinnahmenueberschussrechnungXDBA::newEinnahmenueberschussrechnung(const QString& pTestmerker)
{
    const VereinDTO& club = QIRVerein.value();
    xml::Element payload{.name = Payload, .attributes = {{"version", "2"}}, .children = {vorsatz(club)}};
    // The club's fields come first and keep their order; only the lines after them are sorted.
    for (const Fields& fields : {clubFields(club), lineFields(club)}) {
        for (const auto& [nr, wert] : fields)
            payload.add("Feld").attributes = {{"nr", nr}, {"lfdNr", "00001"}, {"index", "01"}, {"wert", wert}};
    }
    const xml::Element header{.name = "TransferHeader",
                              .children = {{"Verfahren", Verfahren},
                                           {"Vorgang", "send-Auth"},
                                           {"Testmerker", pTestmerker},
                                           {"HerstellerID", gSettings.herstellerID},
                                           {"DatenLieferant", dataSupplierText()}}};
    return completeDocument(NewElster(header, "xyz", dataSupplierText(), std::move(payload)), Verfahren, "EUER",
                            pTestmerker, FileSuffix);
}

// No file gives an empty result, while a file that cannot be parsed or has no payload throws.
std::optional<xml::Element> EinnahmenueberschussrechnungXDBA::loadEinnahmenueberschussrechnung()
{
    if (!hasManuell())
        return {};
    try {
        const xml::Element document = xml::parse(readFile(elsterFile(FileSuffix)));
        // Returns a copy, since the parsed document ends with this block.
        if (const xml::Element* payload = nutzdatenOf(document).find(Payload))
            return *payload;
    } catch (const Error& error) {
        throwUnreadable(errorText(error));
    }
    // Stands outside the try block, so its error is not caught and logged a second time.
    throwUnreadable("Das Dokument enthält keine Jahressteuererklärung.");
}

// Tests only that the file exists; loading it can still throw.
bool EinnahmenueberschussrechnungXDBA::hasManuell()
{
    return QFile::exists(elsterFile(FileSuffix));
}

void EinnahmenueberschussrechnungXDBA::initAVEUER()
{
    const std::vector<InventarDTO> assets = InventarBO::getInstance().getInventarListAsFiled(QIRVerein->ID);
    // The register states the part of the assets that the EÜR counts, as its depreciation lines do.
    const double share = euerDepreciationShare(*QIRVerein);
    for (const AssetRow& row : assetRegister(QIRVerein->RegisterJahr)) {
        for (std::size_t column = 0; column < AssetColumns.size(); ++column) {
            const int field = row.fields[column];
            // The form has no field for this column in this row. Without the skip, an entry under
            // 0 would appear in the map.
            if (field == 0)
                continue;
            double sum = 0;
            // The row decides which assets count, the column which of their amounts is added.
            for (const InventarDTO& asset : assets)
                sum += row.covers(asset) ? asset.*AssetColumns[column].amount : 0;
            // Rounded once, after summing: two assets of 10.01 at a share of 0.3 give 6.006 and so
            // 6.01, whereas rounding each to 3.00 would give 6.00. Sums of zero are stored too.
            values[field] = roundToCents(share * sum);
            Log::info(QString("Kennzahl %1: %2").arg(field).arg(FormatElsterAmount(sum)));
        }
    }
}

// True means that a document was read, not that it held register fields; `hasValues` tells that.
bool EinnahmenueberschussrechnungXDBA::load()
{
    const auto saved = loadEinnahmenueberschussrechnung();
    if (saved)
        loadEUER(*saved);
    return saved.has_value();
}

void EinnahmenueberschussrechnungXDBA::loadEUER(const xml::Element& pEUERNode)
{
    // Cleared first, so that a field the document lacks reads as 0 and not as its earlier value.
    // If an amount below cannot be read, only the fields before it are left.
    values.clear();
    for (const xml::Element& child : pEUERNode.children) {
        const int field = child.attribute("nr").toInt();
        // Skipping comes before parsing because other fields may hold text, such as the club's
        // name in 6000016, which would otherwise be reported as an unreadable amount.
        if (child.name != "Feld" || !isAssetField(field))
            continue;
        const auto amount = parseNumber(child.attribute("wert"));
        if (!amount)
            throwUnreadable(QString("Das Feld %1 enthält keinen Betrag.").arg(field));
        values[field] = *amount;
    }
}
