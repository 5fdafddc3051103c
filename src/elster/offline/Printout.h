// Prints the filled fields of an ELSTER document as a PDF file. Every page says that nothing was transmitted.
#pragma once

#include "platform/xml/Element.h"

namespace offline {

void printDocument(const xml::Element& document, const QString& pdfPath, const QString& footer);

} // namespace offline
