/*
 * Builds the application from year, tax number and manufacturer alone, and passes the same test
 * marker to both steps, first to create the document, then to complete it.
 */
#include "elster/XDBA_Dauerfristverlaengerung.h"

#include "base/ProgramPaths.h"
#include "elster/bindings/XDB_USTVoranmeldung.h"

QByteArray DauerfristverlaengerungXDBA::newDauerfristverlaengerung(const QString& pTestmerker)
{
    const xml::Element document = newAnmeldung(VatFiling::Dauerfristverlaengerung, pTestmerker,
                                               {yearField(), taxNumberField(), manufacturerField()});
    return completeAnmeldung(document, pTestmerker, ProgramPaths::ClubFile::Extension);
}
