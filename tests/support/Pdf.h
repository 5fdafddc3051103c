// Reads printed pages back, as a reader of the PDF file would see them.
#pragma once

#include "platform/print/Document.h"

/// The text of each page, line by line as it stands on the page, with runs of blanks reduced to one.
QStringList pdfPages(const QString& path);
/// The same for a document. With $VORTA_SHOTS set and a name given, it also leaves the file <name>.pdf there.
QStringList pdfPages(const print::Document& document, const QString& name = {});
/// All pages as one text.
QString pdfText(const QString& path);
QString pdfText(const print::Document& document, const QString& name = {});
