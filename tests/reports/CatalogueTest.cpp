/*
 * Prints the reports of the catalogue to PDF and drives the report centre through paging, zoom,
 * export and printing. The catalogue is walked once on the sample club and once on an empty one,
 * with the global QIRVerein deciding which club the reports read. The tests of the centre work
 * backwards from what a reader expects: the handler for a window is registered first, and the call
 * that opens the window comes last. A handler or message must therefore be queued before the click
 * or DoIt that brings it up.
 */
#include "platform/Files.h"
#include "platform/widgets/Shell.h"
#include "reports/centre/U_Auswertung.h"
#include "reports/journals/UD_FKontoJournal.h"
#include "support/ClubTest.h"
#include "support/Pdf.h"
#include "support/Ui.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>

namespace {

using testing::AllOf;
using testing::Not;

/// Takes "all" where a parameter dialog offers it, else what the dialog proposes.
void acceptAnyDialog()
{
    // The year in the name keeps pictures of one dialog apart when clubs of different years show
    // it.
    screenshot(QString("%1-%2").arg(currentWindow().objectName()).arg(QIRVerein->RegisterJahr));
    // The anchored pattern takes btnAll and btnAlle and nothing longer.
    for (QAbstractButton* button : currentWindow().findChildren<QAbstractButton*>(QRegularExpression("^btnAlle?$"))) {
        if (button->isVisible() && button->isEnabled())
            click(button->objectName());
    }
    // Asked for afresh, because a click on the button for all may have closed the dialog already.
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        auto* ok = dialog->findChild<QAbstractButton*>("btnOK");
        // A dialog without an enabled btnOK is rejected, so that its modal loop ends and the walk
        // goes on.
        ok && ok->isEnabled() ? ok->click() : dialog->reject();
    }
}

// Goes depth first: the children of an entry are printed before the entry itself. hasData tells
// whether a report may fail to come about, as on the empty club, where a dialog can have nothing
// to choose.
void printAll(const std::vector<CatalogueEntry>& menu, const QString& path, bool hasData)
{
    for (const CatalogueEntry& entry : menu) {
        // Under the path "sample" a caption "&GV Rechnung" gives "sample-GV_Rechnung", which names
        // both the trace and the PDF.
        const QString name = path + '-' + QString(entry.caption).remove('&').simplified().replace(' ', '_');
        printAll(entry.children, name, hasData);
        // A mere heading has no make. Its children are printed by now, so skipping it loses none
        // of them.
        if (!entry.make || (entry.isEnabled && !entry.isEnabled()))
            continue;
        // Set after the recursion, so a failure in a child does not carry the names of its parents
        // as extra traces.
        SCOPED_TRACE(name);
        const Report report = entry.make();
        // A receipt cannot be chosen where there is none.
        ASSERT_TRUE(report || !hasData);
        if (report) {
            const QString fileName = report->documentName();
            EXPECT_TRUE(fileName == fileName.simplified() && !fileName.isEmpty() && !fileName.contains(" - - ")
                        && !fileName.startsWith("- ") && !fileName.endsWith(" -"))
                << fileName.toStdString();
            // A small negative remainder such as -0.004 would print as "-0,00".
            EXPECT_THAT(pdfText(report->GetDruckReport(), name),
                        AllOf(HasText(QString::number(QIRVerein->RegisterJahr)), Not(HasText("-0,00"))));
        }
    }
}

TEST(ReportTitle, NamesItsDocumentWithoutRunsOfBlanksAndEmptyParts)
{
    // Returns an empty document, since only the name derived from the title matters here.
    struct Titled : TfrmCustomDruckForm {
        explicit Titled(const QString& title) : TfrmCustomDruckForm(title, {{}, {}}) {}
        print::Document GetDruckReport() const override { return {}; }
    };
    // Title and expected name. Runs of blanks shrink to one and empty parts vanish with their
    // dash, while a slash or a tab becomes an underscore.
    const std::pair<QString, QString> cases[] = {
        {"Journal Finanzkonten 100 bis 199      -      monatlich      -      ",
         "Journal Finanzkonten 100 bis 199 - monatlich"},
        {"  -  Kostenverteilung 200-899 -  - jährlich", "Kostenverteilung 200-899 - jährlich"},
        {"Einnahmen/Ausgaben\tKasse", "Einnahmen_Ausgaben_Kasse"},
        {"Gewinnermittlung nach § 4 Abs. 3 EStG", "Gewinnermittlung nach § 4 Abs. 3 EStG"},
    };
    for (const auto& [title, name] : cases)
        EXPECT_EQ(Titled(title).documentName(), name) << title.toStdString();
}

TEST_F(SampleClubTest, EveryReportPrintsOnTheSampleAndOnAnEmptyClub)
{
    const AnyWindow answers(acceptAnyDialog);
    printAll(reportCatalogue(), "sample", true);
    // The catalogue is fetched again after the switch, so its entries are judged against the empty
    // club.
    QIRVerein = createClub();
    printAll(reportCatalogue(), "empty", false);
}

TEST_F(SampleClubTest, TheCentreTurnsPagesZoomsAndExports)
{
    // Has no extension: the question about plan.pdf below shows that the export adds it.
    const QString target = folder.path("plan");
    expectWindow("frmAuswertung", [&] {
        screenshot("report-centre");
        click("LastPage");
        EXPECT_EQ(textOf("stbDrucken"), "Seite3/3");
        enter("mskPreviewPage", "2\n");
        click("ToolButton5");
        EXPECT_EQ(textOf("stbDrucken") + ' ' + textOf("mskPreviewPercentage"), "Seite2/3 90 %");

        // The name of the file and of the print job is the title without its blanks and empty parts.
        expectWindow("QFileDialog", [] {
            EXPECT_EQ(textOf("fileNameEdit"), "Journal Finanzkonten 100 bis 199 - jährlich.pdf");
            // The first export only checks the proposed name and is then cancelled.
            static_cast<QDialog&>(currentWindow()).reject();
        });
        click("B_PDF");
        // An existing file provokes the question whether to overwrite; its content tells
        // afterwards whether the answer was obeyed.
        replaceFile(target + ".pdf", "old");
        expectFileDialog(target);
        expectMessage("plan.pdf existiert bereits", mrNo);
        click("B_PDF");
        EXPECT_EQ(readFile(target + ".pdf"), "old");
        // Given with its extension this time, which must not be added twice.
        expectFileDialog(target + ".pdf");
        expectMessage("plan.pdf existiert bereits", mrYes);
        click("B_PDF");

        expectWindow("QPrintDialog", [&] {
            auto& dialog = dynamic_cast<QPrintDialog&>(currentWindow());
            // Under X11 the dialog proposes the file of a print to file from it.
            EXPECT_EQ(dialog.printer()->docName(), "Journal Finanzkonten 100 bis 199 - jährlich");
            control<QLineEdit>("filename").setText(folder.path("printed.pdf"));
            // Without the range option the two page numbers below would not limit the print.
            control<QAbstractButton>("printRange").setChecked(true);
            control<QSpinBox>("from").setValue(2);
            control<QSpinBox>("to").setValue(2);
            dialog.accept();
        });
        click("Print");
    });
    TfrmAuswertung::DoIt(0, TfdFKontoJournal(0, ZeitType::Year, clubYear()));

    // Exactly one file is opened: neither the cancelled nor the declined export, nor the print to
    // a file, may add one.
    EXPECT_THAT(openedUrls(), ElementsAre(target + ".pdf"));
    EXPECT_THAT(pdfPages(target + ".pdf").at(1), testing::AllOf(HasText("Buchungstext"), HasText("2 von 3")));
    EXPECT_THAT(pdfPages(folder.path("printed.pdf")), ElementsAre(HasText("2 von 3")));
}

TEST_F(SampleClubTest, APdfThatNoProgramOpensIsReportedAsSaved)
{
    // Stands in for a desktop on which no program takes the file.
    setDesktopOpener([](const QUrl&) { return false; });
    const QString target = folder.path("plan.pdf");
    expectWindow("frmAuswertung", [&] {
        expectFileDialog(target);
        expectWindow("frmMessage", [&] {
            EXPECT_EQ(currentWindow().windowTitle(), "Informationen");
            EXPECT_EQ(textOf("lblMessage"),
                      "Die Datei wurde unter " + target
                          + " gespeichert.\nEs wurde kein Programm gefunden, das sie öffnen kann.");
            screenshot("saved-no-program");
            type("\n");
        });
        click("B_PDF");
    });
    TfrmAuswertung::DoIt(0, TfdFKontoJournal(0, ZeitType::Year, clubYear()));
    // The file has to be there all the same, as the message claims.
    EXPECT_THAT(pdfPages(target), Not(IsEmpty()));
}

TEST_F(SampleClubTest, AFailedSaveFromTheCentreOfTheChooserShowsItsErrorInFrontOfTheCentre)
{
    // The chooser stays modal while the centre that it opened beside itself takes the input.
    QDialog chooser;
    chooser.setObjectName("frmChooser");
    expectWindow("frmChooser", [&] {
        // Called while the chooser runs its own loop, so it has to return with the centre still
        // open for the lines below.
        TfrmAuswertung::DoIt(0, [] { return std::make_unique<TfdFKontoJournal>(0, ZeitType::Year, clubYear()); });
        auto* centre = chooser.findChild<TfrmAuswertung*>("frmAuswertung");
        ASSERT_NE(centre, nullptr);
        // The folder "missing" is not created here, so writing the file fails.
        expectFileDialog(folder.path("missing/plan.pdf"));
        expectWindow("frmMessage", [&] {
            EXPECT_THAT(textOf("lblMessage"), HasText("kann nicht geschrieben werden"));
            // With the centre as its parent the message stays in front of it.
            EXPECT_EQ(currentWindow().parentWidget(), centre);
            type("\n");
        });
        centre->findChild<QAbstractButton*>("B_PDF")->click();
    });
    chooser.exec();
}

} // namespace
