/*
 * Puts the common ELSTER frame around a payload and moves documents between memory and the club's
 * files. NewElster builds the tree, and saveDocument serializes it as it is, while
 * completeDocument first sends it through CreateTH. Both write through elsterFileToWrite, which
 * clears another club year's document out of the way, and elsterFile uses the same step before it
 * looks for a file to read. All of it depends on QIRVerein holding a club.
 */
#include "elster/bindings/XDB_Elster.h"

#include "base/ProgramPaths.h"
#include "base/QIRUtils.h"
#include "domain/ClubInWork.h"
#include "domain/DTOA_Adresse.h"
#include "elster/BO_Elster.h"
#include "platform/Files.h"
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

} // namespace

QString dataSupplierText()
{
    return VorsitzendeDTOA::toVorsitzendeString(QIRVerein->Vorsetzende);
}

QString clientVersion()
{
    return ProductName + ' ' + GetProgramFileVersion();
}

xml::Element NewElster(xml::Element transferHeader, const QString& nutzdatenTicket, const QString& datenLieferant,
                       xml::Element payload)
{
    xml::Element elster{.name = "Elster", .attributes = {{"xmlns", "http://www.elster.de/2002/XMLSchema"}}};
    elster.children.push_back(std::move(transferHeader));
    xml::Element& block = elster.add("DatenTeil").add("Nutzdatenblock");

    // This reference points into the vector of block's children, so the header has to be complete
    // before "Nutzdaten" is added to block; that addition may move the elements and leave the
    // reference dangling.
    xml::Element& header = block.add("NutzdatenHeader");
    header.setAttribute("version", "10");
    header.add("NutzdatenTicket", nutzdatenTicket);
    header.add("Empfaenger", QIRVerein->Finanzamt.Nummer).setAttribute("id", "F");
    header.add("Hersteller").children = {{"ProduktName", ProductName}, {"ProduktVersion", GetProgramFileVersion()}};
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
    // The owner is looked up only when the name is ambiguous and a file really lies there. A file
    // whose owner is unknown, or is this club year itself, stays in place and is what the next
    // write replaces.
    if (ProgramPaths::nameMayBeAnotherClubsEarlierName(club.Nummer) && QFileInfo(own).isFile()) {
        if (const auto owner = VereinBO::getInstance().ownerOfDocument(own, suffix); owner && owner->ID != club.ID)
            ProgramPaths::moveToOwnName(own, ownName(*owner, suffix));
    }
    return own;
}

QString elsterFile(const QString& suffix)
{
    const VereinDTO& club = QIRVerein.value();
    // Going through the writing path first moves a foreign document away, so what is then found
    // under the own name is not taken for this club year's by mistake.
    const QString own = elsterFileToWrite(suffix);
    if (!QFileInfo(own).isFile()) {
        if (QString earlier = VereinBO::getInstance().earlierDocument(club, suffix); !earlier.isEmpty())
            return earlier;
    }
    // With neither an own nor an earlier document this path names no existing file, so a reader
    // has to check for it, as SondervorauszahlungXDBA::load does.
    return own;
}

QByteArray saveDocument(const xml::Element& elster, const QString& suffix)
{
    const QByteArray document = xml::serialize(elster, DocumentEncoding);
    // The path is worked out at the moment of writing, so a foreign document under this name is
    // moved before it could be replaced.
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
    // The library gets the whole serialized document together with the header values, and its
    // answer is a new document; the tree in `elster` keeps its placeholder header.
    const QByteArray document = ElsterBO::getInstance().CreateTH(xml::serialize(elster, DocumentEncoding), values);
    if (!document.isEmpty())
        replaceFile(elsterFileToWrite(suffix), document);
    return document;
}
