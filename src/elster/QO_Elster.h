// The program's only contact with the ELSTER library `ericapi`: loads it by name on first use and holds its entry
// points. `ElsterBO` is its only user.
#pragma once

#include "elster/EricTypes.h"

#include <QLibrary>

#include <memory>

class ElsterQO {
public:
    /// Throws when the library or one of its entry points is missing; the next call tries again.
    static ElsterQO& getInstance();
    ~ElsterQO() { ericapi.unload(); }

    decltype(&EricBearbeiteVorgang) BearbeiteVorgang = nullptr;
    decltype(&EricRueckgabepufferErzeugen) RueckgabepufferErzeugen = nullptr;
    decltype(&EricRueckgabepufferFreigeben) RueckgabepufferFreigeben = nullptr;
    decltype(&EricRueckgabepufferInhalt) RueckgabepufferInhalt = nullptr;
    decltype(&EricRueckgabepufferLaenge) RueckgabepufferLaenge = nullptr;
    decltype(&EricHoleFinanzamtLandNummern) HoleFinanzamtLandNummern = nullptr;
    decltype(&EricHoleFinanzaemter) HoleFinanzaemter = nullptr;
    decltype(&EricPruefeSteuernummer) PruefeSteuernummer = nullptr;
    decltype(&EricChangePassword) ChangePassword = nullptr;
    decltype(&EricCreateTH) CreateTH = nullptr;
    decltype(&EricGetHandleToCertificate) GetHandleToCert = nullptr;
    decltype(&EricGetPinStatus) GetPinStatus = nullptr;
    decltype(&EricGetPublicKey) GetPublicKey = nullptr;
    decltype(&EricMakeElsterStnr) MakeElsterStnr = nullptr;
    decltype(&EricCloseHandleToCertificate) CloseHandleToCert = nullptr;

private:
    ElsterQO() = default;
    bool LoadEricApi();

    QLibrary ericapi;
};

/// Empty until the library has been loaded.
inline std::unique_ptr<ElsterQO> gElsterQO;
