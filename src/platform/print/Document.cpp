/*
 * Sends a list of page functions to a PDF writer or a printer through one common loop. Both
 * outputs get the same page layout and a painter scaled to 96 units an inch, so the page functions
 * need not know the device.
 */
#include "platform/print/Document.h"

#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/widgets/FileDialogs.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

namespace print {
namespace {

QPageLayout layoutOf(const Document& document)
{
    return {QPageSize(QPageSize::A4), document.paper == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait, {}};
}

void paintPages(const Document& document, QPagedPaintDevice& device, int first, int last)
{
    QPainter painter;
    bool fine = painter.begin(&device);
    // At 1200 dots per inch the factor is 12.5, which makes 96 units one inch.
    painter.scale(device.logicalDpiX() / 96.0, device.logicalDpiY() / 96.0);
    for (int index = first; fine && index <= last; ++index) {
        // The device begins with a page already open, so a new one is asked for only between
        // pages.
        fine = index == first || device.newPage();
        document.paint(painter, index);
    }
    if (!fine || !painter.end())
        throw Error("Der Ausdruck konnte nicht ausgegeben werden.");
}

} // namespace

void Document::paint(QPainter& painter, int index) const
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    Canvas canvas(painter);
    pages.at(index)(canvas);
}

void Document::savePdf(const QString& path, const QString& title) const
{
    replaceFile(path, [&](QIODevice& file) {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setPageLayout(layoutOf(*this));
        paintPages(*this, writer, 0, pageCount() - 1);
    });
}

void Document::print(const QString& title) const
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setFullPage(true);
    printer.setPageLayout(layoutOf(*this));

    QPrintDialog dialog(&printer, frontWindow());
    dialog.setObjectName("QPrintDialog");
    dialog.setMinMax(1, pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A last page of 0 means that no range was chosen. The dialog counts from 1 and the painting
    // from 0: pages 2 to 3 become 1 to 2. The clamp needs at least one page in the document.
    const int last = printer.toPage() > 0 ? std::min(printer.toPage(), pageCount()) : pageCount();
    paintPages(*this, printer, std::clamp(printer.fromPage(), 1, last) - 1, last - 1);
}

} // namespace print
