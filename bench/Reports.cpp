// Reports from the click to the first page on the screen, and the export of a long one.

#include "Bench.h"

#include "platform/print/Viewer.h"
#include "reports/journals/UD_FKontoJournal.h"
#include "reports/statements/UD_Jahresabschluss.h"

#include <QTemporaryDir>

namespace {

void preview(const TfrmCustomDruckForm& report)
{
    print::Viewer viewer;
    viewer.resize(1200, 900);
    viewer.setDocument(report.GetDruckReport());
    viewer.grab();
}

TfdFKontoJournal yearJournal()
{
    return {0, ZeitType::Year, clubYear()};
}

const Measure annualStatement("annual_statement", [] { return secondsOf([] { preview(TfdJahresabschluss()); }); });

const Measure journalPreview("journal_preview", [] { return secondsOf([] { preview(yearJournal()); }); });

const Measure journalPdfPage("journal_pdf_page", [] {
    const print::Document journal = yearJournal().GetDruckReport();
    const QTemporaryDir folder;
    return secondsOf([&] { journal.savePdf(folder.filePath("journal.pdf"), "Journal"); }) / journal.pageCount();
});

} // namespace
