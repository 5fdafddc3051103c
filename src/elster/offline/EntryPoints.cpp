// Our own `ericapi`: does what can be done without the tax administration, and refuses every transmission.

#include "elster/EricTypes.h"
#include "elster/offline/Certificate.h"
#include "elster/offline/Printout.h"
#include "elster/offline/TaxOffices.h"
#include "platform/Error.h"
#include "platform/xml/Reader.h"
#include "platform/xml/Writer.h"

#include <QFile>

#include <map>

using namespace offline;

namespace {

constexpr EricCode Refused = 1;
constexpr EricBuffer NoBuffer = 0;

std::uint32_t lastHandle = 0;
std::map<EricBuffer, QByteArray> buffers;
std::map<CertHandle, Certificate> certificates;

void put(EricBuffer buffer, const QByteArray& text)
{
    if (const auto found = buffers.find(buffer); found != buffers.end())
        found->second = text;
}

/// No exception may leave the library; its text goes into the error buffer.
EricCode attempt(EricBuffer errorText, const auto& work)
{
    try {
        work();
        return EricOk;
    } catch (const std::exception& error) {
        put(errorText, error.what());
        return Refused;
    }
}

xml::Element parseDocument(const char* text)
{
    xml::Element document = xml::parse(QByteArray(text));
    if (document.name != "Elster" || !document.find("DatenTeil"))
        throw Error("Das Dokument ist kein ELSTER-Dokument.");
    return document;
}

} // namespace

EricBuffer EricRueckgabepufferErzeugen()
{
    return buffers.try_emplace(++lastHandle).first->first;
}

EricCode EricRueckgabepufferFreigeben(EricBuffer buffer)
{
    return buffers.erase(buffer) > 0 ? EricOk : Refused;
}

const char* EricRueckgabepufferInhalt(EricBuffer buffer)
{
    return buffers.contains(buffer) ? buffers[buffer].constData() : "";
}

std::uint32_t EricRueckgabepufferLaenge(EricBuffer buffer)
{
    return qstrlen(EricRueckgabepufferInhalt(buffer));
}

EricCode EricHoleFinanzamtLandNummern(EricBuffer result)
{
    return attempt(result, [&] { put(result, stateList()); });
}

EricCode EricHoleFinanzaemter(const char* state, EricBuffer result)
{
    return attempt(result, [&] { put(result, officeList(state)); });
}

EricCode EricMakeElsterStnr(const char* numberOnNotice, const char* state, const char* office, EricBuffer result,
                            EricBuffer error)
{
    return attempt(error, [&] { put(result, makeElsterNumber(numberOnNotice, state, office).toUtf8()); });
}

EricCode EricPruefeSteuernummer(const char* elsterNumber, EricBuffer, EricBuffer)
{
    return attempt(NoBuffer, [&] { checkElsterNumber(elsterNumber); });
}

EricCode EricCreateTH(const char* document, const char* verfahren, const char* datenart, const char* vorgang,
                      const char* testmerker, const char* herstellerID, const char* datenlieferant,
                      const char* versionClient, const char* transportSchluessel, EricBuffer error, EricBuffer result)
{
    return attempt(error, [&] {
        const xml::Element header{
            .name = "TransferHeader",
            .attributes = {{"version", "8"}},
            .children = {{"Verfahren", verfahren},
                         {"DatenArt", datenart},
                         {"Vorgang", vorgang},
                         {"Testmerker", testmerker},
                         {"HerstellerID", herstellerID},
                         {"DatenLieferant", datenlieferant},
                         {.name = "Datei", .children = {{"TransportSchluessel", transportSchluessel}}},
                         {"VersionClient", versionClient}}};
        xml::Element root = parseDocument(document);
        root.children = {header, root.child("DatenTeil")};
        put(result, xml::serialize(root, Encoding::Iso8859_15));
    });
}

EricCode EricBearbeiteVorgang(const char* document, std::uint32_t flags, const eric_druck_parameter_t* print,
                              const eric_verschluesselungs_parameter_t*, EricTransferHandle*, EricBuffer result,
                              EricBuffer)
{
    return attempt(result, [&] {
        if (flags != EricValidateAndPrint || !print)
            throw Error("Nicht übermittelt: Diese Bibliothek hat keine Verbindung zur Finanzverwaltung.");
        printDocument(parseDocument(document), QFile::decodeName(print->pdfName), print->fussText);
        put(result, "Die Vorschau wurde gedruckt; es wurde nichts übermittelt.");
    });
}

EricCode EricGetHandleToCertificate(CertHandle* handle, std::int32_t* needsPin, const char* path)
{
    return attempt(NoBuffer, [&] {
        const auto opened = certificates.try_emplace(++lastHandle, QFile::decodeName(path)).first;
        *handle = opened->first;
        *needsPin = opened->second.needsPin() ? 1 : 0;
    });
}

/// Only checks the PIN: the program has no use for the key.
EricCode EricGetPublicKey(const eric_verschluesselungs_parameter_t* encryption, EricBuffer result)
{
    return attempt(result, [&] {
        const Certificate& certificate = certificates.at(encryption->zertifikatHandle);
        if (certificate.needsPin() && !certificate.opensWith(encryption->pin))
            throw Error("Die PIN passt nicht zu dem Zertifikat.");
    });
}

EricCode EricCloseHandleToCertificate(CertHandle handle)
{
    return certificates.erase(handle) > 0 ? EricOk : Refused;
}

// The program insists on finding these two, but never calls them.

EricCode EricChangePassword(const char*, const char*, const char*, EricBuffer error)
{
    put(error, "Diese Bibliothek kann die PIN nicht ändern.");
    return Refused;
}

EricCode EricGetPinStatus(CertHandle, std::int32_t*, std::int32_t)
{
    return Refused;
}
