#include "elster/bindings/XDB_Elster.h"

#include "base/ProgramPaths.h"
#include "domain/ClubInWork.h"
#include "domain/DTOA_Adresse.h"
#include "elster/BO_Elster.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/xml/Reader.h"
#include "platform/xml/Writer.h"
#include "rules/BO_Verein.h"

#include <QFileInfo>

namespace {

const QString ProductName = "QIR Vereins-Vorta";
constexpr Encoding DocumentEncoding = Encoding::Iso8859_15;

QString ownName(const VereinDTO& club, const QString& suffix)
{
    return ProgramPaths::clubFileName(club.RegisterJahr, club.VereinType.ID, club.Nummer, suffix);
}

/// The tax number that a saved document names; empty where it names none or cannot be read.
QString taxNumberIn(const QString& path)
{
    const std::function<QString(const xml::Element&)> search = [&](const xml::Element& element) -> QString {
        if (element.name == "StNr" || element.name == "Steuernummer")
            return element.text;
        for (const xml::Element& child : element.children) {
            if (QString found = search(child); !found.isEmpty())
                return found;
        }
        return {};
    };
    try {
        return search(xml::parse(readFile(path)));
    } catch (const Error&) {
        return {};
    }
}

/// The club year whose document lies under that path: the only one that could have written it, under its own name or
/// under the one that earlier versions gave it, or else the one of them whose tax number it names. Nothing where that
/// cannot be told.
std::optional<VereinDTO> ownerOf(const QString& path, const QString& suffix)
{
    const QString name = QFileInfo(path).fileName();
    std::vector<VereinDTO> writers = VereinBO::getInstance().getVereinList();
    std::erase_if(writers, [&](const VereinDTO& club) {
        return ownName(club, suffix) != name
               && ProgramPaths::earlierClubFileName(club.RegisterJahr, club.VereinType.ID, club.Nummer, suffix) != name;
    });
    if (writers.size() > 1) {
        const QString taxNumber = taxNumberIn(path);
        std::erase_if(writers, [&](const VereinDTO& club) {
            return taxNumber.isEmpty() || club.Stammdaten.ElsterSteuerNummer != taxNumber;
        });
    }
    return writers.size() == 1 ? std::optional(writers.front()) : std::nullopt;
}

} // namespace

QString dataSupplierText()
{
    return VorsitzendeDTOA::toVorsitzendeString(QIRVerein->Vorsetzende);
}

QString clientVersion()
{
    return ProductName + ' ' + gIniVersion;
}

xml::Element NewElster(xml::Element transferHeader, const QString& nutzdatenTicket, const QString& datenLieferant,
                       xml::Element payload)
{
    xml::Element elster{.name = "Elster", .attributes = {{"xmlns", "http://www.elster.de/2002/XMLSchema"}}};
    elster.children.push_back(std::move(transferHeader));
    xml::Element& block = elster.add("DatenTeil").add("Nutzdatenblock");

    xml::Element& header = block.add("NutzdatenHeader");
    header.setAttribute("version", "10");
    header.add("NutzdatenTicket", nutzdatenTicket);
    header.add("Empfaenger", QIRVerein->Finanzamt.Nummer).setAttribute("id", "F");
    header.add("Hersteller").children = {{"ProduktName", ProductName}, {"ProduktVersion", gIniVersion}};
    header.add("DatenLieferant", datenLieferant);

    block.add("Nutzdaten").children.push_back(std::move(payload));
    return elster;
}

const xml::Element& nutzdatenOf(const xml::Element& elster)
{
    return elster.child("DatenTeil").child("Nutzdatenblock").child("Nutzdaten");
}

QString elsterFileToWrite(const QString& suffix)
{
    const VereinDTO& club = QIRVerein.value();
    const QString own = ProgramPaths::dataFile(ownName(club, suffix));
    if (ProgramPaths::nameMayBeAnotherClubsEarlierName(club.Nummer) && QFileInfo(own).isFile()) {
        if (const auto owner = ownerOf(own, suffix); owner && owner->ID != club.ID)
            ProgramPaths::moveToOwnName(own, ownName(*owner, suffix));
    }
    return own;
}

QString elsterFile(const QString& suffix)
{
    const VereinDTO& club = QIRVerein.value();
    const QString own = elsterFileToWrite(suffix);
    const QString earlier = ProgramPaths::dataFile(
        ProgramPaths::earlierClubFileName(club.RegisterJahr, club.VereinType.ID, club.Nummer, suffix));
    if (earlier != own && !QFileInfo(own).isFile() && QFileInfo(earlier).isFile()) {
        if (const auto owner = ownerOf(earlier, suffix); owner && owner->ID == club.ID)
            return earlier;
    }
    return own;
}

QByteArray saveDocument(const xml::Element& elster, const QString& suffix)
{
    const QByteArray document = xml::serialize(elster, DocumentEncoding);
    replaceFile(elsterFileToWrite(suffix), document);
    return document;
}

QByteArray completeDocument(const xml::Element& elster, const QString& verfahren, const QString& datenart,
                            const QString& pTestmerker, const QString& suffix)
{
    const TransferHeaderValues values{.Verfahren = verfahren,
                                      .Datenart = datenart,
                                      .Vorgang = "send-Auth",
                                      .Testmerker = pTestmerker,
                                      .HerstellerId = gSettings.herstellerID,
                                      .Datenlieferant = dataSupplierText(),
                                      .VersionClient = clientVersion()};
    const QByteArray document = ElsterBO::getInstance().CreateTH(xml::serialize(elster, DocumentEncoding), values);
    if (!document.isEmpty())
        replaceFile(elsterFileToWrite(suffix), document);
    return document;
}
