/*
 * Shows the index window, a grid of buttons that each open one of the finished PDF documents from
 * the program folder. Nothing is generated here: the paths are put together from the same name
 * constants under which writeShippedDocuments saves the files.
 */
#include "reports/charts/U_KontenplanPDF.h"

#include "base/ProgramPaths.h"
#include "platform/widgets/Shell.h"
#include "reports/charts/ShippedDocuments.h"

namespace {

// The click handler keeps the bare pointer, not a copy of the text. Pass only strings that outlive
// the window, such as the constants in ShippedDocuments.h.
TQIRButton* documentButton(const char* document)
{
    TQIRButton* made = button(
        document, document,
        [=] { openDocument(ProgramPaths::inProgramFolder("kontenplan") + '/' + document + ".pdf"); }, "report");
    made->changeFace([](ButtonFace& face) { face.Alignment = Qt::AlignLeft; });
    return made;
}

} // namespace

TfrmKontenplanPDF::TfrmKontenplanPDF()
    : TfrmCustomDialog("frmKontenplanPDF",
                       {.caption = "Inhaltsverzeichnis Kontenpläne Jahr " + QString::number(ChartYear),
                        .title = "Kontenpläne",
                        .explanation = "Die Vorlagen für jede Vereinsart zum Ansehen und Ausdrucken. Ein Klick öffnet "
                                       "das Dokument in Ihrem PDF-Programm."})
{
    // Nothing to confirm here: the window is only closed.
    btnOK->hide();
    btnAbbrechen->setText("&Schließen");
    auto* index = new QGridLayout;
    // Counts the grid rows: the nine chart pairs take 0 to 8, the gap is row 9, VAT table and
    // checklist share row 10, and the cover letter stands in row 11. It moves on after the second
    // column is filled.
    int line = 0;
    for (const ChartDocuments& charts : ShippedCharts) {
        index->addWidget(documentButton(charts.accounts), line, 0);
        index->addWidget(documentButton(charts.assetClasses), line++, 1);
    }
    index->setRowMinimumHeight(line++, 12);
    index->addWidget(documentButton(VatTableDocument), line, 0);
    index->addWidget(documentButton(ChecklistDocument), line++, 1);

    TQIRButton* btnAnschreiben = documentButton(CoverLetterDocument);
    btnAnschreiben->setObjectName("btnAnschreiben");
    // Changes only the caption. The button still opens the file named by CoverLetterDocument,
    // without the year.
    btnAnschreiben->setText("Anschreiben " + QString::number(ChartYear));
    index->addWidget(btnAnschreiben, line, 0);
    addContent(index);
}
