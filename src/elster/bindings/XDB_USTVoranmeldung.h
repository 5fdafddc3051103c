// The document "Anmeldungssteuern", in which all three VAT filings travel. A builder adds only its return element.
#pragma once

#include "elster/bindings/XDB_Elster.h"

enum class VatFiling { Voranmeldung, Sondervorauszahlung, Dauerfristverlaengerung };

/// The document of the club in work, with `fields` as the content of the filing's return element.
xml::Element newAnmeldung(VatFiling filing, const QString& pTestmerker, std::vector<xml::Element> fields);
/// `completeDocument` for such a document.
QByteArray completeAnmeldung(const xml::Element& elster, const QString& pTestmerker, const QString& suffix);
/// The return element; nullptr when the document has none for that filing.
const xml::Element* findReturn(const xml::Element& elster, VatFiling filing);

/// The fields that all three filings have.
xml::Element yearField();
xml::Element taxNumberField();
xml::Element manufacturerField();
