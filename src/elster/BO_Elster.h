// Everything the program asks of the ELSTER library. Each call releases its buffers and certificates on every path.
// The library's own texts go to the log; when it cannot be loaded, every call throws.
#pragma once

#include "domain/DTO_Verein.h"
#include "elster/EricTypes.h"

#include <vector>

/// Whatever else `getElsterNummer` returns is an error text.
constexpr int ElsterNumberLength = 13;

/// The first thing that keeps a club from filing.
enum class MasterDataFault { None, TaxNumber, State, TaxOffice, Sender };

enum class CertificateCheck { Ok, NoCertificate, WrongPin };

struct TransferHeaderValues {
    QString Verfahren;
    QString Datenart;
    QString Vorgang;
    QString Testmerker;
    QString HerstellerId;
    QString Datenlieferant;
    QString VersionClient;
    QString TransportSchl;
};

/// "91 Bayern": a state or a tax office as lists show it.
QString elsterListText(const auto& stateOrOffice)
{
    return stateOrOffice.Nummer + ' ' + stateOrOffice.Name;
}

/// What the library answered to a document: its code, and where it failed, why, as the treasurer is to read it.
struct EricOutcome {
    EricCode code = EricOk;
    QString reason;

    friend bool operator==(const EricOutcome& outcome, EricCode code) { return outcome.code == code; }
};

class ElsterBO {
public:
    static ElsterBO& getInstance();

    /// The lists are empty when the library refuses.
    std::vector<ElsterLandDTO> getLands() const;
    std::vector<ElsterFinanzamtDTO> getFinanzamts(const QString& pLandNummer) const;
    /// An empty entry for an office that is not listed.
    ElsterFinanzamtDTO getFinanzamt(const QString& pLandNummer, const QString& pFinanzamtNummer) const;

    /// The ELSTER form of the tax number on the notice, or the library's error text.
    QString getElsterNummer(const QString& pSteuernrBescheid, const QString& pLandesnr,
                            const QString& pBundesfinanzamtsnr) const;
    bool checkElsterNummer(const QString& pElsterSteuerNummer) const;

    MasterDataFault findFault(const VereinDTO& club) const;
    /// The fault of the club in work as a message; empty when there is none.
    QString checkStammdaten() const;

    /// The document with the library's transfer header; empty when it refuses.
    QByteArray CreateTH(const QByteArray& document, const TransferHeaderValues& values) const;

    /// Each leaves its PDF as `printFile()` when it succeeds. Only the document's marker tells a test from the real
    /// thing.
    EricOutcome print(const QByteArray& pDaten) const;
    EricOutcome testAuth(const QByteArray& pDaten, const QString& pZertifikatPfad, const QString& pPin) const;
    EricOutcome sendAuth(const QByteArray& pDaten, const QString& pZertifikatPfad, const QString& pPin) const;
    static QString printFile();

    /// Opens the certificate, tries the PIN if it needs one, and closes it again.
    CertificateCheck checkCertificate(const QString& path, const QString& pin) const;
    EricCode GetHandleToCert(const QString& pCertPfad, CertHandle& pCertHandle, std::int32_t& pPinRequirdInfo) const;
    EricCode getPublicKey(CertHandle pCertHandle, const QString& pPasswort) const;
    EricCode CloseHandleToCert(CertHandle pCertHandle) const;
};
