/*
 * Turns PDF files into text with the external program pdftotext; documents are saved to a file
 * first, and every variant ends in pdfPages(path).
 */
#include "support/Pdf.h"

#include "platform/Error.h"

QStringList pdfPages(const QString& path)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", path, "-"});
    // Also fails when the program cannot be started or does not finish in time.
    if (!reader.waitForFinished() || reader.exitCode() != 0)
        throw Error("pdftotext cannot read " + path + ": " + reader.readAllStandardError());
    QStringList pages =
        QString::fromUtf8(reader.readAllStandardOutput()).replace(QRegularExpression(" +"), " ").split('\f');
    // A form feed ends each page, so "A\fB\f" splits into A, B and an empty piece.
    pages.removeLast();
    return pages;
}

QStringList pdfPages(const print::Document& document, const QString& name)
{
    // Deletes its folder on return, so the file must be read before that.
    const QTemporaryDir temporary;
    const QString shots = qEnvironmentVariable("VORTA_SHOTS");
    const QString path =
        shots.isEmpty() || name.isEmpty() ? temporary.filePath("report.pdf") : shots + '/' + name + ".pdf";
    document.savePdf(path, name);
    return pdfPages(path);
}

QString pdfText(const print::Document& document, const QString& name)
{
    return pdfPages(document, name).join('\n');
}

QString pdfText(const QString& path)
{
    return pdfPages(path).join('\n');
}
