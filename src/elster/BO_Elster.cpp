/*
 * Wraps the ELSTER library: it looks up states and tax offices, forms and checks tax numbers,
 * builds transfer headers, and prints or sends documents. The library writes its answers into
 * buffers, which a `ReturnBuffer` holds for the length of one method. Printing goes straight to
 * `process`; testing and sending first pass through `transmit`, which opens the certificate and
 * keeps it open until `process` is done. Failures come back as codes, texts or empty results.
 */
#include "elster/BO_Elster.h"

#include "base/ProgramPaths.h"
#include "base/QIRUtils.h"
#include "domain/ClubInWork.h"
#include "elster/QO_Elster.h"
#include "elster/bindings/XDB_EricListen.h"
#include "platform/Encoding.h"
#include "platform/GermanFormat.h"
#include "platform/Log.h"

namespace {

constexpr int StateDigits = 2;
constexpr int OfficeDigits = 4;
/// The library takes the state of an office list in four bytes.
constexpr int StateArgumentLength = 3;

ElsterQO& eric()
{
    return ElsterQO::getInstance();
}

// Owns one answer buffer of the library and releases it at the end of the scope, so its content
// must be fetched before that.
class ReturnBuffer {
public:
    ReturnBuffer() = default;
    ~ReturnBuffer()
    {
        if (handle != 0)
            eric().RueckgabepufferFreigeben(handle);
    }
    // A copy would release the same handle a second time.
    Q_DISABLE_COPY_MOVE(ReturnBuffer)

    QByteArray bytes() const { return eric().RueckgabepufferInhalt(handle); }
    QString text() const { return decodeUnmarkedText(bytes()); }

    const EricBuffer handle = eric().RueckgabepufferErzeugen();
};

/// A certificate that is open, if `code` says so, for as long as this lives.
class OpenCertificate {
public:
    explicit OpenCertificate(const QString& path)
    {
        // Assigned in the body, not in an initializer: `code` is declared first, so the call would
        // otherwise run before `handle` and `pinInfo` get their 0, which would then overwrite what
        // the library had returned.
        code = ElsterBO::getInstance().GetHandleToCert(path, handle, pinInfo);
    }
    ~OpenCertificate()
    {
        // After a failed opening there is no handle to close.
        if (code == EricOk)
            ElsterBO::getInstance().CloseHandleToCert(handle);
    }
    Q_DISABLE_COPY_MOVE(OpenCertificate)

    bool needsPin() const { return pinInfo > 0; }

    EricCode code;
    CertHandle handle = 0;

private:
    std::int32_t pinInfo = 0;
};

/// How print, test and send appear in the log.
struct LogLines {
    const char* begin;
    // A function, so that sending can log the document at debug level while printing and testing
    // log it at info level.
    void (*logDocument)(const QString&);
    const char* end;
};

/// Without `encryption` the document is only printed.
EricOutcome process(const QByteArray& document, const eric_verschluesselungs_parameter_t* encryption,
                    const LogLines& log)
{
    // The print parameters hold only pointers into these byte arrays, so both need names and must
    // live until the library call is over.
    const QByteArray pdfName = QFile::encodeName(ElsterBO::printFile());
    const QByteArray footer = ("QIR Vorta " + GetProgramFileVersion()).toUtf8();
    const eric_druck_parameter_t print{.vorschau = encryption ? 0 : 1, .pdfName = pdfName, .fussText = footer};
    EricTransferHandle transfer = 0;

    log.logDocument(decodeText(document, Encoding::Iso8859_15));
    const ReturnBuffer result, serverAnswer;
    // The presence of `encryption` decides three things together: the flags, the preview setting
    // above and whether a transfer handle is passed. Printing gives null for both the encryption
    // and the handle.
    const EricCode code =
        eric().BearbeiteVorgang(document, encryption ? EricValidateSendAndPrint : EricValidateAndPrint, &print,
                                encryption, encryption ? &transfer : nullptr, result.handle, serverAnswer.handle);
    (code == EricOk ? Log::info : Log::error)("Elster RueckgabePuffer: " + result.text());
    Log::error("Elster Server Antwort: " + serverAnswer.text());
    Log::info(log.end);
    if (code == EricOk)
        return {};
    QStringList reasons{result.text().trimmed(), serverAnswer.text().trimmed()};
    // Drops the texts that are empty after trimming, so that no separator stands alone. If both
    // are empty, the code takes their place, such as "Fehlercode 5".
    reasons.removeAll({});
    return {code, reasons.isEmpty() ? QString("Fehlercode %1").arg(code) : reasons.join("\r")};
}

// If the certificate does not open, nothing is processed, and so no PDF is asked for either. The
// outcome then carries the library's code and a reason that names the path.
EricOutcome transmit(const QByteArray& document, const QString& certificatePath, const QString& pin,
                     const LogLines& log)
{
    Log::info(log.begin);
    const OpenCertificate certificate(certificatePath);
    if (certificate.code != EricOk) {
        const QString reason = "Das Zertifikat kann nicht geöffnet werden: " + certificatePath;
        Log::error(reason);
        return {certificate.code, QString("%1 (Fehlercode %2)").arg(reason).arg(certificate.code)};
    }
    // Kept in a variable because the encryption parameters only point to the bytes. A certificate
    // that needs no PIN gets null, whatever the user typed.
    const QByteArray pinBytes = pin.toUtf8();
    const eric_verschluesselungs_parameter_t encryption{.zertifikatHandle = certificate.handle,
                                                        .pin = certificate.needsPin() ? pinBytes.constData() : nullptr};
    return process(document, &encryption, log);
}

} // namespace

ElsterBO& ElsterBO::getInstance()
{
    static ElsterBO gElsterBO;
    return gElsterBO;
}

std::vector<ElsterLandDTO> ElsterBO::getLands() const
{
    const ReturnBuffer answer;
    // A failure gives an empty list, which the caller cannot tell from a list without entries.
    if (eric().HoleFinanzamtLandNummern(answer.handle) != EricOk)
        return {};
    return readEricList<ElsterLandDTO>(answer.bytes(), EricStateList);
}

std::vector<ElsterFinanzamtDTO> ElsterBO::getFinanzamts(const QString& pLandNummer) const
{
    const ReturnBuffer answer;
    // Three bytes at most, which leaves the fourth for the terminating zero.
    if (eric().HoleFinanzaemter(pLandNummer.toUtf8().left(StateArgumentLength), answer.handle) != EricOk)
        return {};
    return readEricList<ElsterFinanzamtDTO>(answer.bytes(), EricOfficeList);
}

// Fetches the whole office list of the state on each call. An unknown number, or a list that could
// not be fetched, gives an office with default values.
ElsterFinanzamtDTO ElsterBO::getFinanzamt(const QString& pLandNummer, const QString& pFinanzamtNummer) const
{
    const auto offices = getFinanzamts(pLandNummer);
    const auto found = std::ranges::find(offices, pFinanzamtNummer, &ElsterFinanzamtDTO::Nummer);
    return found == offices.end() ? ElsterFinanzamtDTO{} : *found;
}

QString ElsterBO::getElsterNummer(const QString& pSteuernrBescheid, const QString& pLandesnr,
                                  const QString& pBundesfinanzamtsnr) const
{
    const ReturnBuffer number, error;
    const EricCode code =
        eric().MakeElsterStnr(pSteuernrBescheid.left(ElsterNumberLength).toUtf8(), pLandesnr.left(StateDigits).toUtf8(),
                              pBundesfinanzamtsnr.left(OfficeDigits).toUtf8(), number.handle, error.handle);
    // Both outcomes are plain text: on failure the caller receives the library's message in place
    // of a number.
    return code == EricOk ? number.text() : error.text();
}

bool ElsterBO::checkElsterNummer(const QString& pElsterSteuerNummer) const
{
    // The call requires both buffers, but only its code is used here.
    const ReturnBuffer oldCheckDigit, newCheckDigit;
    return eric().PruefeSteuernummer(pElsterSteuerNummer.toUtf8(), oldCheckDigit.handle, newCheckDigit.handle)
           == EricOk;
}

// Reports the first fault only. The number is checked first because state and office are then
// compared with its leading digits: a number that begins with "1121" fits state "11" and office
// "1121".
MasterDataFault ElsterBO::findFault(const VereinDTO& club) const
{
    const QString& number = club.Stammdaten.ElsterSteuerNummer;
    if (!checkElsterNummer(number) || number.isEmpty())
        return MasterDataFault::TaxNumber;
    // As numbers, so that the state "9" fits "09...".
    const auto state = parseInteger(club.Finanzamt.LandNummer);
    // Without the test for a missing value, two texts that both fail to parse would compare as
    // equal and pass.
    if (!state || state != parseInteger(number.left(StateDigits)))
        return MasterDataFault::State;
    // Compared as text, unlike the state, so a leading zero must be present in both.
    if (club.Finanzamt.Nummer != number.left(OfficeDigits))
        return MasterDataFault::TaxOffice;

    const VorsitzendeDTO& sender = club.Vorsetzende;
    const QStringList required{sender.Name,        sender.Vorname,         sender.Adresse.PLZ,
                               sender.Adresse.ORT, sender.Adresse.STRASSE, sender.Adresse.HAUSENUMMER};
    // Qt treats a null and an empty string as equal, so this finds either kind among the required
    // fields.
    return required.contains(QString()) ? MasterDataFault::Sender : MasterDataFault::None;
}

// Checks the club in work; an empty text means that no fault was found.
QString ElsterBO::checkStammdaten() const
{
    switch (findFault(QIRVerein.value())) {
    case MasterDataFault::TaxNumber: return "Steuernummer ist nicht korrekt!";
    case MasterDataFault::State: return "Ihr Bundesland Nummer ist nicht korrekt!";
    case MasterDataFault::TaxOffice: return "Ihr Finanzamt Nummer ist nicht korrekt!";
    case MasterDataFault::Sender: return "Angabe des Absenders ist leer !";
    case MasterDataFault::None: break;
    }
    return {};
}

QByteArray ElsterBO::CreateTH(const QByteArray& document, const TransferHeaderValues& values) const
{
    // The library takes the error buffer before the result here. Both handles have the same type,
    // so a swap would compile.
    const ReturnBuffer error, result;
    const EricCode code =
        eric().CreateTH(document, values.Verfahren.toUtf8(), values.Datenart.toUtf8(), values.Vorgang.toUtf8(),
                        values.Testmerker.toUtf8(), values.HerstellerId.toUtf8(), values.Datenlieferant.toUtf8(),
                        values.VersionClient.toUtf8(), values.TransportSchl.toUtf8(), error.handle, result.handle);
    Log::error("Create TH Reuckgabe: " + result.text());
    Log::error("Create TH Fehler Text: " + error.text());
    // An empty array stands for failure; the reason is found only in the log.
    return code == EricOk ? result.bytes() : QByteArray();
}

EricOutcome ElsterBO::print(const QByteArray& pDaten) const
{
    constexpr LogLines log{"begin Elster print ... ", Log::info, "end Elster print ..."};
    Log::info(log.begin);
    return process(pDaten, nullptr, log);
}

// Runs the same library call as `sendAuth`, with the same flags. Nothing here marks the
// transmission as a test, so any such mark has to be in the document itself.
EricOutcome ElsterBO::testAuth(const QByteArray& pDaten, const QString& pZertifikatPfad, const QString& pPin) const
{
    return transmit(pDaten, pZertifikatPfad, pPin, {"begin Elster test...", Log::info, "end Elster test"});
}

EricOutcome ElsterBO::sendAuth(const QByteArray& pDaten, const QString& pZertifikatPfad, const QString& pPin) const
{
    return transmit(pDaten, pZertifikatPfad, pPin, {"begin Elster send ...", Log::debug, "end Elster send "});
}

// Each print, test and send names this same path for its PDF.
QString ElsterBO::printFile()
{
    return ProgramPaths::inProgramFolder("ericprint.pdf");
}

CertificateCheck ElsterBO::checkCertificate(const QString& path, const QString& pin) const
{
    const OpenCertificate certificate(path);
    if (certificate.code != EricOk)
        return CertificateCheck::NoCertificate;
    // The PIN is tried out by reading the public key, without sending anything. If the certificate
    // needs none, the PIN is not looked at; otherwise a failure of any kind counts as a wrong PIN.
    const bool fits = !certificate.needsPin() || getPublicKey(certificate.handle, pin) == EricOk;
    return fits ? CertificateCheck::Ok : CertificateCheck::WrongPin;
}

EricCode ElsterBO::GetHandleToCert(const QString& pCertPfad, CertHandle& pCertHandle,
                                   std::int32_t& pPinRequirdInfo) const
{
    return eric().GetHandleToCert(&pCertHandle, &pPinRequirdInfo, QFile::encodeName(pCertPfad));
}

// The certificate must already be open, and it stays open: closing it is left to the caller.
EricCode ElsterBO::getPublicKey(CertHandle pCertHandle, const QString& pPasswort) const
{
    const QByteArray pin = pPasswort.toUtf8();
    const eric_verschluesselungs_parameter_t encryption{.zertifikatHandle = pCertHandle, .pin = pin};
    const ReturnBuffer answer;
    const EricCode code = eric().GetPublicKey(&encryption, answer.handle);
    if (code != EricOk)
        Log::error(answer.text());
    return code;
}

EricCode ElsterBO::CloseHandleToCert(CertHandle pCertHandle) const
{
    return eric().CloseHandleToCert(pCertHandle);
}
