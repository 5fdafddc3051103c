#include "elster/bindings/XDB_Elster.h"

#include "base/ProgramPaths.h"
#include "domain/ClubInWork.h"
#include "domain/DTOA_Adresse.h"
#include "elster/BO_Elster.h"
#include "platform/Files.h"
#include "platform/xml/Writer.h"

namespace {

const QString ProductName = "QIR Vereins-Vorta";
constexpr Encoding DocumentEncoding = Encoding::Iso8859_15;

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

QString elsterFile(const QString& suffix)
{
    return ProgramPaths::dataFile(QString("%1_%2_").arg(QIRVerein->RegisterJahr).arg(QIRVerein->VereinType.ID)
                                  + QIRVerein->Nummer + suffix);
}

QByteArray saveDocument(const xml::Element& elster, const QString& suffix)
{
    const QByteArray document = xml::serialize(elster, DocumentEncoding);
    replaceFile(elsterFile(suffix), document);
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
        replaceFile(elsterFile(suffix), document);
    return document;
}
