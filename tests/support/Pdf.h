// Reads a PDF file back.
#pragma once

#include "platform/Error.h"

#include <QProcess>

/// The text, laid out in lines as on the page; a form feed ends each page.
inline QString pdfText(const QString& path)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", path, "-"});
    if (!reader.waitForFinished() || reader.exitCode() != 0)
        throw Error("pdftotext cannot read " + path);
    return reader.readAllStandardOutput();
}
