// The frame that all ELSTER documents of the club in work share, and their way through the library into the data
// folder. Elements stand in the order in which they are added.
#pragma once

#include "platform/xml/Element.h"

/// A document's marker is all that tells a test from a real filing. Previews carry the real one.
namespace Testmerker {
inline const QString Real = "000000000";
inline const QString Test = "700000004";
} // namespace Testmerker

/// The chairperson, as headers name the supplier of the data.
QString dataSupplierText();
QString clientVersion();

/// The root with its two headers, around the payload.
xml::Element NewElster(xml::Element transferHeader, const QString& nutzdatenTicket, const QString& datenLieferant,
                       xml::Element payload);
/// The element "Nutzdaten"; an empty one when the document has none.
const xml::Element& nutzdatenOf(const xml::Element& elster);

/// The path under which the document of the club year is written: "data/2013_1_123" and the suffix. A document of
/// another club year that an earlier version put under this name first moves to that club year's own name.
QString elsterFileToWrite(const QString& suffix);
/// The path of the saved document of the club year, for reading. One that an earlier version saved under the name
/// that it gave is found there while it is this club year's.
QString elsterFile(const QString& suffix);
/// Writes the document as it is, and returns what was written.
QByteArray saveDocument(const xml::Element& elster, const QString& suffix);
/// Has the library add its transfer header, saves the result and returns it. When the library refuses, the result is
/// empty and the saved file stays as it was.
QByteArray completeDocument(const xml::Element& elster, const QString& verfahren, const QString& datenart,
                            const QString& pTestmerker, const QString& suffix);
