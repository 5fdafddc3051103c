/*
 * Binds the ELSTER library at run time and shares one set of its entry points with the whole
 * program. The first `getInstance` call creates a binding, lets `LoadEricApi` load the library and
 * look up each function by name, and stores the result in `gElsterQO`. Only a complete binding
 * gets there, so callers can use its pointers without testing them for null.
 */
#include "elster/QO_Elster.h"

#include "base/QIRVariable.h"
#include "platform/Error.h"
#include "platform/Log.h"

namespace {

const QString LibraryName = "ericapi";

template <class Function>
bool resolve(QLibrary& library, const char* name, Function& entryPoint)
{
    // The lookup returns an untyped address, and the cast takes its type from the member passed
    // in. A name paired with the wrong member would still compile and fail only when called.
    entryPoint = reinterpret_cast<Function>(library.resolve(name));
    return entryPoint != nullptr;
}

} // namespace

ElsterQO& ElsterQO::getInstance()
{
    if (!gElsterQO) {
        // Held locally until complete: the throw below destroys it and leaves `gElsterQO` empty.
        std::unique_ptr<ElsterQO> binding(new ElsterQO);
        if (!binding->LoadEricApi()) {
            Log::error(binding->ericapi.errorString());
            throw Error("ELSTER Telemodul DLL's not found");
        }
        gElsterQO = std::move(binding);
    }
    return *gElsterQO;
}

bool ElsterQO::LoadEricApi()
{
    // The program folder first, then wherever the system looks for libraries.
    const auto load = [this](const QString& name) {
        ericapi.setFileName(name);
        return ericapi.load();
    };
    // Stops at the first failure, leaving the later pointers null. A copy in the program folder
    // that loads but lacks an entry point fails the whole call; the system's copy is not tried
    // then.
    return (load(gProgrammPfad + LibraryName) || load(LibraryName))
           && resolve(ericapi, "EricBearbeiteVorgang", BearbeiteVorgang)
           && resolve(ericapi, "EricRueckgabepufferErzeugen", RueckgabepufferErzeugen)
           && resolve(ericapi, "EricRueckgabepufferFreigeben", RueckgabepufferFreigeben)
           && resolve(ericapi, "EricRueckgabepufferInhalt", RueckgabepufferInhalt)
           && resolve(ericapi, "EricRueckgabepufferLaenge", RueckgabepufferLaenge)
           && resolve(ericapi, "EricHoleFinanzamtLandNummern", HoleFinanzamtLandNummern)
           && resolve(ericapi, "EricHoleFinanzaemter", HoleFinanzaemter)
           && resolve(ericapi, "EricPruefeSteuernummer", PruefeSteuernummer)
           && resolve(ericapi, "EricChangePassword", ChangePassword) && resolve(ericapi, "EricCreateTH", CreateTH)
           && resolve(ericapi, "EricGetHandleToCertificate", GetHandleToCert)
           && resolve(ericapi, "EricGetPinStatus", GetPinStatus) && resolve(ericapi, "EricGetPublicKey", GetPublicKey)
           && resolve(ericapi, "EricMakeElsterStnr", MakeElsterStnr)
           && resolve(ericapi, "EricCloseHandleToCertificate", CloseHandleToCert);
}
