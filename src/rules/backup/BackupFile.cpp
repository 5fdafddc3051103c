#include "rules/backup/BackupFile.h"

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

/// One of the file's lists of entities.
struct List {
    template <class Entity>
    List(const char* name, const char* itemName, std::vector<Entity> VereinDatenDTO::*entities, int percent,
         void (*toElement)(const Entity&, xml::Element&), Entity (*fromElement)(const xml::Element&, int))
        : name(name), percent(percent)
    {
        write = [=](const VereinDatenDTO& data, xml::Writer& writer) {
            xml::Element item{.name = itemName};
            for (const Entity& entity : data.*entities) {
                item.children.clear();
                toElement(entity, item);
                writer.write(item);
            }
        };
        add = [=](VereinDatenDTO& data, const xml::Element& item, fields::UnreadTexts& unread) {
            (data.*entities).push_back(fromElement(item, data.DateiVersion));
            const QString id = item.child("ID").text;
            refuseUnread(unread, QString("%1 Nr. %2").arg(item.name).arg((data.*entities).size())
                                     + (id.isEmpty() ? QString() : " (ID " + id.left(20) + ')'));
        };
    }

    QString name;
    /// The progress once it is written.
    int percent;
    std::function<void(const VereinDatenDTO&, xml::Writer&)> write;
    std::function<void(VereinDatenDTO&, const xml::Element&, fields::UnreadTexts&)> add;
};

using Data = VereinDatenDTO;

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

int fileVersionOf(const xml::Element& club)
{
    const auto version = parseInteger(club.child("DateiVersion").text);
    if (!version || *version < 0)
        throw Error("Die Datei nennt keine gültige Dateiversion.");
    return *version;
}

} // namespace

void refuseUnread(fields::UnreadTexts& unread, const QString& record)
{
    const std::vector<fields::Unread> texts = unread.take();
    if (!texts.empty())
        throw Error(QString("Die Sicherung ist beschädigt. %1, %2: \"%3\" %4.")
                        .arg(record, texts.front().element, texts.front().text, texts.front().reason));
}

void refuseYear(const VereinDTO& club)
{
    if (club.RegisterJahr < VereinDTO::FirstYear || club.RegisterJahr > VereinDTO::LastYear)
        throw Error(QString("Die Sicherung ist beschädigt. Verein, RegisterJahr: %1 ist kein Jahr, das das Programm "
                            "führen kann (%2 bis %3).")
                        .arg(club.RegisterJahr)
                        .arg(VereinDTO::FirstYear)
                        .arg(VereinDTO::LastYear));
}

bool isXmlBackup(const QString& path)
{
    return path.endsWith(".xqir") || path.endsWith(".XQIR");
}

void writeBackup(const VereinDatenDTO& data, const QString& path, const Progress& progress)
{
    progress(0);
    replaceFile(path, [&](QIODevice& file) {
        xml::Writer writer(file);
        writer.begin(RootName);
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
    while (reader.nextChild()) {
        const auto list =
            std::ranges::find_if(lists, [&](const List& candidate) { return candidate.name == reader.name(); });
        if (list == std::end(lists)) {
            club.children.push_back(reader.readElement());
            continue;
        }
        data.DateiVersion = fileVersionOf(club);
        while (reader.nextChild())
            list->add(data, reader.readElement(), unread);
    }
    reader.finish();

    data.DateiVersion = fileVersionOf(club);
    data.Version = club.child("Version").text;
    data.Verein = VereinDTOA::toVereinDTO(club, data.DateiVersion);
    refuseUnread(unread, "Verein");
    refuseYear(data.Verein);
    if (!data.hasEuer()) {
        data.EuerKontoList.clear();
        data.EuerKontoMapList.clear();
    }
    return data;
}
