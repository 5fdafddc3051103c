// What crosses the border to the ELSTER library, as this program expects it. Texts are zero-terminated: documents in
// the encoding they declare, everything else in UTF-8.
#pragma once

#include <cstdint>

/// 0 is success; no other value has a meaning for the program.
using EricCode = std::int32_t;
constexpr EricCode EricOk = 0;

/// A buffer of the library, into which it writes a text.
using EricBuffer = std::uint32_t;
using CertHandle = std::uint32_t;
using EricTransferHandle = std::uint32_t;

/// What `EricBearbeiteVorgang` is to do with a document.
constexpr std::uint32_t EricValidateAndPrint = 34;
constexpr std::uint32_t EricValidateSendAndPrint = 50;

struct eric_druck_parameter_t {
    std::int32_t vorschau;
    std::int32_t ersteSeite;
    const char* pdfName;
    const char* fussText;
};

struct eric_verschluesselungs_parameter_t {
    CertHandle zertifikatHandle;
    /// Null for a certificate that needs none.
    const char* pin;
    const char* abrufCode;
};

// The library's entry points. The program takes only their types from here, since it looks them up at run time.
#pragma GCC visibility push(default)
extern "C" {
EricCode EricBearbeiteVorgang(const char* document, std::uint32_t flags, const eric_druck_parameter_t* print,
                              const eric_verschluesselungs_parameter_t* encryption, EricTransferHandle* transfer,
                              EricBuffer result, EricBuffer serverAnswer);
EricBuffer EricRueckgabepufferErzeugen();
EricCode EricRueckgabepufferFreigeben(EricBuffer buffer);
const char* EricRueckgabepufferInhalt(EricBuffer buffer);
std::uint32_t EricRueckgabepufferLaenge(EricBuffer buffer);
EricCode EricHoleFinanzamtLandNummern(EricBuffer result);
EricCode EricHoleFinanzaemter(const char* state, EricBuffer result);
EricCode EricPruefeSteuernummer(const char* elsterNumber, EricBuffer oldCheckDigit, EricBuffer newCheckDigit);
EricCode EricChangePassword(const char* path, const char* oldPin, const char* newPin, EricBuffer error);
EricCode EricCreateTH(const char* document, const char* verfahren, const char* datenart, const char* vorgang,
                      const char* testmerker, const char* herstellerID, const char* datenlieferant,
                      const char* versionClient, const char* transportSchluessel, EricBuffer error, EricBuffer result);
EricCode EricGetHandleToCertificate(CertHandle* handle, std::int32_t* needsPin, const char* path);
EricCode EricGetPinStatus(CertHandle handle, std::int32_t* status, std::int32_t keyType);
EricCode EricGetPublicKey(const eric_verschluesselungs_parameter_t* encryption, EricBuffer result);
EricCode EricMakeElsterStnr(const char* numberOnNotice, const char* state, const char* office, EricBuffer result,
                            EricBuffer error);
EricCode EricCloseHandleToCertificate(CertHandle handle);
}
#pragma GCC visibility pop
