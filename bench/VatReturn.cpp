// The VAT pre-return of a quarter, from the journal to the saved document.

#include "Bench.h"

#include "domain/ClubInWork.h"
#include "elster/XDBA_USTVoranmeldung.h"
#include "elster/bindings/XDB_Elster.h"
#include "platform/Error.h"

namespace {

const Measure vatReturn("vat_return", [] {
    return secondsOf([] {
        const Zeitraum quarter = ComputeZeitraum(QIRVerein->RegisterJahr, ZeitType::Quarter, 2);
        if (USTVoranmeldungXDBA::newUStVoranmeldung(quarter, false, Testmerker::Real).isEmpty())
            throw Error("The library refused the document.");
    });
});

} // namespace
