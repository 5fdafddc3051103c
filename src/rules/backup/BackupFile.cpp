/*
 * Writes a club's books to an XML file and reads them back, both driven by one table of lists. The
 * file holds the club's own fields directly under the root, then the lists, then the record of the
 * take-over. Reading goes through the root's children one after the other and gathers as club
 * fields what is neither a list nor the record, so the file version has to stand before the first
 * list, whose entries are converted by it. A damaged entry, a repeated key or a missing list ends
 * the reading with an Error that names the place, and the caller gets no half-read books.
 */
#include "rules/backup/BackupFile.h"

#include "base/QIRVariable.h"
#include "domain/DTOA_Adresse.h"
#include "domain/DTOA_Buchung.h"
#include "domain/DTOA_EUERKonto.h"
#include "domain/DTOA_Inventar.h"
#include "domain/DTOA_Konto.h"
#include "domain/DTOA_Kostenstelle.h"
#include "domain/DTOA_Spender.h"
#include "domain/DTOA_Verein.h"
#include "domain/FieldTable.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/GermanFormat.h"
#include "platform/xml/Reader.h"
#include "platform/xml/Writer.h"

#include <QFile>

namespace {

const QString RootName = "Verein";
/// After the lists, where readers of earlier versions pass it by: what the last take-over wrote into the year.
const QString RecordName = "Uebernahme";

// An empty record still writes its element, which reads back as an empty map. The one item is used
// for every pair, so its children are cleared first.
void writeTakeOverRecord(const std::map<QString, QString>& record, xml::Writer& writer)
{
    writer.begin(RecordName);
    xml::Element item{.name = "Wert"};
    for (const auto& [key, value] : record) {
        item.children.clear();
        item.add("Schluessel", key);
        item.add("Inhalt", value);
        writer.write(item);
    }
    writer.end();
}

// The emplace stands last in the condition, so it runs only when key and value are both there; it
// fails on a key that came before. The number in the message is the item's distance from the first
// plus one: 3 for the third.
std::map<QString, QString> readTakeOverRecord(const xml::Element& list)
{
    std::map<QString, QString> record;
    for (const xml::Element& item : list.children) {
        const xml::Element* key = item.find("Schluessel");
        const xml::Element* value = item.find("Inhalt");
        if (item.name != "Wert" || !key || !value || !record.emplace(key->text, value->text).second)
            throw Error(QString("Die Sicherung ist beschädigt. %1 Nr. %2 ist kein Wert, den eine Übernahme schrieb.")
                            .arg(RecordName)
                            .arg(&item - list.children.data() + 1));
    }
    return record;
}

/// "Buchung Nr. 5 (ID 17)", by the place in its list.
QString nameOf(const char* itemName, qsizetype index, const QString& id)
{
    // The ID may be raw text from the file, so it is cut to 20 characters to keep a damaged one
    // from flooding the message.
    return QString("%1 Nr. %2").arg(itemName).arg(index + 1) + (id.isEmpty() ? QString() : " (ID " + id.left(20) + ')');
}

// For the two EÜR types the plain overloads below win over this template; their empty result makes
// nameOf leave out the bracket.
QString idOf(const auto& entity)
{
    return QString::number(entity.ID);
}

QString idOf(const EUERKontoDTO&)
{
    return {};
}

QString idOf(const EUERKontoMapDTO&)
{
    return {};
}

/// One of the file's lists of entities.
struct List {
    // Entity is deduced from the member pointer and lives on only inside the two closures, which
    // lets lists of different types share one array. The closures capture the parameters, which
    // hide the members of the same name, and so hold no pointer to this object. They keep itemName
    // as a bare pointer, so it must outlive them, as a string literal does.
    template <class Entity>
    List(const char* name, const char* itemName, std::vector<Entity> VereinDatenDTO::*entities, int percent,
         void (*toElement)(const Entity&, xml::Element&), Entity (*fromElement)(const xml::Element&, int))
        : name(name), percent(percent),
          isEuer(std::is_same_v<Entity, EUERKontoDTO> || std::is_same_v<Entity, EUERKontoMapDTO>)
    {
        write = [=](const VereinDatenDTO& data, xml::Writer& writer) {
            xml::Element item{.name = itemName};
            for (const Entity& entity : data.*entities) {
                item.children.clear();
                toElement(entity, item);
                writer.write(item);
            }
        };
        // Expects data.DateiVersion to be set already, since it is handed to the conversion of
        // each entry.
        add = [=](VereinDatenDTO& data, const xml::Element& item, fields::UnreadTexts& unread, Keys& keys) {
            // Files of these versions hold no EÜR that could replace the club's, whatever their lists say.
            constexpr bool isEuer = std::is_same_v<Entity, EUERKontoDTO> || std::is_same_v<Entity, EUERKontoMapDTO>;
            if (isEuer && !data.hasEuer())
                return;
            std::vector<Entity>& list = data.*entities;
            // Taken as text before the conversion, so that the message can name the entry even
            // when converting it fails.
            const QString id = item.child("ID").text;
            // Read as this list's entity, another one would take what fields it shares and lose the rest.
            if (item.name != itemName)
                throw Error(QString("Die Sicherung ist beschädigt. In der Liste %1 steht an Stelle %2 \"%3\" statt "
                                    "\"%4\".")
                                .arg(name)
                                .arg(list.size() + 1)
                                .arg(item.name.left(40), itemName));
            // The name is built before the entry is added, so list.size() is its own index: with
            // four entries in the list, the new one is "Nr. 5".
            readRecord(unread, nameOf(itemName, list.size(), id),
                       [&] { list.push_back(fromElement(item, data.DateiVersion)); });
            // The entry just added is named by the ID as written in the file, an earlier one by
            // the ID it was read with.
            keys.addLast(list, [&](qsizetype index) {
                return nameOf(itemName, index, index + 1 == std::ssize(list) ? id : idOf(list[index]));
            });
        };
    }

    QString name;
    /// The progress once it is written.
    int percent;
    /// Files of the versions before the EÜR lists hold none.
    bool isEuer;
    std::function<void(const VereinDatenDTO&, xml::Writer&)> write;
    std::function<void(VereinDatenDTO&, const xml::Element&, fields::UnreadTexts&, Keys&)> add;
};

using Data = VereinDatenDTO;

// The order here is the order of writing; reading finds a list by its name and takes them in any
// order. The percentages must not fall from row to row, or the progress would run backwards. A row
// added here becomes a list that every file must have: readBackup refuses a file without it,
// unless the row is one of the EÜR and the file's version has none.
const List lists[] = {
    {"Buchungs", "Buchung", &Data::BuchungList, 15, BuchungDTOA::toBuchungXMLNode, BuchungDTOA::toBuchungDTO},
    {"Kontos", "Konto", &Data::KontoList, 30, KontoDTOA::toKontoXMLNode, KontoDTOA::toKontoDTO},
    {"Inventars", "Inventar", &Data::InventarList, 35, InventarDTOA::toInventarXMLNode, InventarDTOA::toInventarDTO},
    {"InventarKontos", "InventarKonto", &Data::InventarKontoList, 55, InventarKontoDTOA::toInventarKontoXMLNode,
     InventarKontoDTOA::toInventarKontoDTO},
    {"Abrechnungs", "Abrechnung", &Data::AbrechnungList, 65, AbrechnungDTOA::toAbrechnungXMLNode,
     AbrechnungDTOA::toAbrechnungDTO},
    {"Planungs", "Planung", &Data::PlanungList, 75, PlanungDTOA::toPlanungXMLNode, PlanungDTOA::toPlanungDTO},
    {"Kostenstelles", "Kostenstelle", &Data::KostenstelleList, 85, KostenstelleDTOA::toKostenstelleXMLNode,
     KostenstelleDTOA::toKostenstelleDTO},
    {"SpendQuittungs", "SpendQuittung", &Data::SpendQuittungList, 90, SpendQuittungDTOA::toSpendQuittungXMLNode,
     SpendQuittungDTOA::toSpendQuittungDTO},
    {"Spenders", "Spender", &Data::SpenderList, 95, SpenderDTOA::toSpenderXMLNode, SpenderDTOA::toSpenderDTO},
    {"Adresses", "Adresse", &Data::AdresseList, 95, AdresseDTOA::toAdresseXMLNode, AdresseDTOA::toAdresseDTO},
    {"EuerKonten", "EuerKonto", &Data::EuerKontoList, 95, EUERKontoDTOA::toEUERKontoXMLNode,
     EUERKontoDTOA::toEUERKontoDTO},
    {"EuerKontoMaps", "EuerKontoMap", &Data::EuerKontoMapList, 95, EUERKontoMapDTOA::toEUERKontoMapXMLNode,
     EUERKontoMapDTOA::toEUERKontoMapDTO},
};

// Accepts 0 up to and including CurrentDateiVersion; a negative number or a text that is no
// integer is refused.
int fileVersionOf(const xml::Element& club)
{
    const auto version = parseInteger(club.child("DateiVersion").text);
    if (!version || *version < 0)
        throw Error("Die Datei nennt keine gültige Dateiversion.");
    // A later program may write what this one does not know, and would lose it without a word.
    if (*version > CurrentDateiVersion)
        throw Error(QString("Die Sicherung hat die Dateiversion %1 und ist von einer neueren Programmversion "
                            "geschrieben. Dieses Programm liest Sicherungen bis zur Dateiversion %2.")
                        .arg(*version)
                        .arg(CurrentDateiVersion));
    return *version;
}

} // namespace

// Brings two kinds of failure into one form: an Error thrown by `read`, and texts that the
// conversion could not read and only noted in `unread`. As the notes are taken after each record,
// they belong to the one named here. Only the first is reported.
void readRecord(fields::UnreadTexts& unread, const QString& record, const std::function<void()>& read)
{
    const QString damaged = "Die Sicherung ist beschädigt. " + record;
    try {
        read();
    } catch (const Error& error) {
        throw Error(damaged + ": " + errorText(error));
    }
    const std::vector<fields::Unread> texts = unread.take();
    if (texts.empty())
        return;
    const fields::Unread& first = texts.front();
    // A null text means that there is nothing to quote; an empty one that is not null is shown as
    // "".
    throw Error(first.text.isNull()
                    ? QString("%1, %2 %3.").arg(damaged, first.element, first.reason)
                    : QString("%1, %2: \"%3\" %4.").arg(damaged, first.element, first.text, first.reason));
}

// The separator keeps different pairs apart: 600 with account 11 gives "600_11" and 6001 with
// account 1 gives "6001_1", which would both be "60011" without it.
QString Keys::keyOf(const EUERKontoMapDTO& assignment)
{
    return assignment.Kennzahl + '_' + QString::number(assignment.KontoNummer);
}

QString Keys::describe(const EUERKontoDTO& line)
{
    return "Kennzahl " + line.Kennzahl;
}

QString Keys::describe(const EUERKontoMapDTO& assignment)
{
    return QString("Kennzahl %1 und KontoNummer %2").arg(assignment.Kennzahl).arg(assignment.KontoNummer);
}

// True if the ID is new: the set grows only then, and inserting one it already holds leaves its
// size as it was.
bool Keys::insert(int id)
{
    const qsizetype before = ids.size();
    ids.insert(id);
    return ids.size() > before;
}

bool Keys::insert(const QString& key)
{
    const qsizetype before = texts.size();
    texts.insert(key);
    return texts.size() > before;
}

// The key is put right after "dieselbe", so it has to bring its own noun, as describe() does with
// "Kennzahl 6005001".
void Keys::refuse(const QString& record, const QString& key, const QString& earlier)
{
    throw Error(QString("Die Sicherung ist beschädigt. %1 hat dieselbe %2 wie %3.").arg(record, key, earlier));
}

// FirstYear and LastYear themselves are allowed.
void refuseYear(const VereinDTO& club)
{
    if (club.RegisterJahr < VereinDTO::FirstYear || club.RegisterJahr > VereinDTO::LastYear)
        throw Error(QString("Die Sicherung ist beschädigt. Verein, RegisterJahr: %1 ist kein Jahr, das das Programm "
                            "führen kann (%2 bis %3).")
                        .arg(club.RegisterJahr)
                        .arg(VereinDTO::FirstYear)
                        .arg(VereinDTO::LastYear));
}

// Goes by the name alone; whether the content is a backup shows only when readBackup looks at the
// root element.
bool isXmlBackup(const QString& path)
{
    return path.endsWith(".xqir") || path.endsWith(".XQIR");
}

// The whole document, including its closing, is written inside the callback, and 100 is reported
// only once replaceFile has returned. An exception on the way therefore leaves the progress short
// of 100.
void writeBackup(const VereinDatenDTO& data, const QString& path, const Progress& progress)
{
    progress(0);
    replaceFile(path, [&](QIODevice& file) {
        xml::Writer writer(file);
        writer.begin(RootName);
        // Serves only as a container: its children are written straight under the root, without an
        // element of their own around them. They must precede the lists, because readBackup needs
        // the DateiVersion among them at the first list.
        xml::Element club;
        VereinDTOA::toVereinXMLNode(data.Verein, club);
        for (const xml::Element& child : club.children)
            writer.write(child);
        progress(5);

        for (const List& list : lists) {
            writer.begin(list.name);
            list.write(data, writer);
            writer.end();
            progress(list.percent);
        }
        writeTakeOverRecord(data.Uebernahme, writer);
        writer.finish();
    });
    progress(100);
}

VereinDatenDTO readBackup(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("Die Datei kann nicht gelesen werden: " + file.errorString());
    xml::Reader reader(file);
    if (!reader.nextChild() || reader.name() != RootName)
        throw Error("Die Datei ist keine Sicherung eines Vereins.");

    VereinDatenDTO data;
    xml::Element club;
    fields::UnreadTexts unread;
    // One set of keys for each list, at the same index as in `lists`: an ID may occur in two
    // lists, but not twice in one.
    Keys keys[std::size(lists)];
    bool present[std::size(lists)] = {};
    bool recordSeen = false;
    while (reader.nextChild()) {
        if (reader.name() == RecordName) {
            if (recordSeen)
                throw Error(QString("Die Sicherung ist beschädigt. %1 steht zweimal.").arg(RecordName));
            recordSeen = true;
            data.Uebernahme = readTakeOverRecord(reader.readElement());
            continue;
        }
        // Whatever names no list is kept as a field of the club, to be converted once all of them
        // are gathered.
        const auto list =
            std::ranges::find_if(lists, [&](const List& candidate) { return candidate.name == reader.name(); });
        if (list == std::end(lists)) {
            club.children.push_back(reader.readElement());
            continue;
        }
        present[list - std::begin(lists)] = true;
        // Taken from the club fields read so far, before the first entry is added. The entries are
        // then read one at a time, so a long list is never held as XML in full.
        data.DateiVersion = fileVersionOf(club);
        while (reader.nextChild())
            list->add(data, reader.readElement(), unread, keys[list - std::begin(lists)]);
    }
    reader.finish();

    // Determined again from all club fields, which also covers a file without any list; the check
    // below needs it to tell whether the EÜR lists may be absent.
    data.DateiVersion = fileVersionOf(club);
    // The writer gives every list its element, also an empty one; without it a restore would empty that list of the
    // books.
    for (const List& list : lists) {
        if (!present[&list - std::begin(lists)] && (data.hasEuer() || !list.isEuer))
            throw Error(QString("Die Sicherung ist beschädigt. Die Liste %1 fehlt.").arg(list.name));
    }
    data.Version = club.child("Version").text;
    // Only now are the club's fields complete, as some may stand between or after the lists.
    // Errors in them are reported as for any entry, under the name "Verein".
    readRecord(unread, "Verein", [&] { data.Verein = VereinDTOA::toVereinDTO(club, data.DateiVersion); });
    refuseYear(data.Verein);
    KontoDTOA::takeLaterNames(data.KontoList, data.DateiVersion);
    if (!data.hasEuer()) {
        data.EuerKontoList.clear();
        data.EuerKontoMapList.clear();
    }
    return data;
}
