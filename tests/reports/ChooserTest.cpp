/*
 * Drives the report chooser frmDrucken and the index of charts frmKontenplanPDF as a user would.
 * The chooser is tested for the way it unfolds its groups and hands reports to a single centre,
 * and, by a walk through the whole catalogue, for its keyboard accelerators. The index is tested
 * by clicking its buttons and reading the documents that they open.
 */
#include "base/QIRVariable.h"
#include "platform/print/Viewer.h"
#include "reports/centre/Catalogue.h"
#include "reports/centre/U_Drucken.h"
#include "reports/charts/U_KontenplanPDF.h"
#include "support/ClubTest.h"
#include "support/Pdf.h"
#include "support/Ui.h"

#include <QTest>

namespace {

TEST_F(SampleClubTest, TheChooserUnfoldsAndOpensTheCentreAboveItself)
{
    expectWindow("frmDrucken", [] {
        QWidget& chooser = currentWindow();
        // The control exists from the start and is merely hidden until its group unfolds.
        EXPECT_FALSE(control("Kostenstelle").isVisible());
        click("Gewinnermittlung");
        click("GV Rechnung");
        screenshot("report-chooser");
        // Searched beside its own entry, because a button named "monatlich" may belong to other
        // entries too.
        QAbstractButton& monthly = *control("GV Rechnung").parentWidget()->findChild<QAbstractButton*>("monatlich");

        expectWindow("frmGVZeitAuswaehlen", [] { click("btnAbbrechen"); });
        monthly.click();
        // Cancelling the choice of the period must not leave a centre behind.
        EXPECT_EQ(chooser.findChild<QDialog*>("frmAuswertung"), nullptr);

        expectWindow("frmGVZeitAuswaehlen", [] {
            screenshot("income-statement-period");
            click("btnOK");
        });
        monthly.click();
        EXPECT_TRUE(chooser.findChild<QDialog*>("frmAuswertung")->isVisible());

        // A centre that is open shows the next report too.
        chooser.activateWindow();
        // Activation arrives asynchronously from the window system, so the test waits for it
        // before it clicks.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&chooser));
        chooser.findChild<QAbstractButton*>("Titel Jahresabschluss")->click();
        const auto centres = chooser.findChildren<QDialog*>("frmAuswertung");
        // One centre after two reports shows that the second went into the window already open.
        ASSERT_EQ(centres.size(), 1);
        const auto& preview = dynamic_cast<print::Viewer&>(*centres[0]->findChild<QWidget*>("ppvPreview"));
        EXPECT_THAT(pdfText(preview.document()), HasText("Vereinsnummer:"));
    });
    TfrmDrucken::DoIt();
}

TEST_F(SampleClubTest, EveryEntryThatTheChooserShowsHasAnAcceleratorOfItsOwn)
{
    expectWindow("frmDrucken", [] {
        QWidget& chooser = currentWindow();
        const auto unfold = [&](const CatalogueEntry& entry, int depth) {
            QAbstractButton* shown = nullptr;
            // The group of the charts and its first entry have the same name; only an entry leads on with ">>".
            for (QAbstractButton* button : chooser.findChildren<QAbstractButton*>(QString(entry.caption).remove('&'))) {
                // The first visible button is taken, and a later one replaces it if its ">>" fits
                // the depth: none for a group at depth 0, one for an entry below.
                if (button->isVisibleTo(&chooser) && (!shown || button->text().contains(">>") == (depth > 0)))
                    shown = button;
            }
            ASSERT_NE(shown, nullptr) << entry.caption;
            shown->click();
            // Checked after each click, since unfolding changes which buttons are visible and thus
            // which accelerators can collide.
            EXPECT_THAT(sharedAccelerators(chooser), IsEmpty()) << entry.caption;
            EXPECT_THAT(withoutAccelerator(chooser), IsEmpty()) << entry.caption;
            EXPECT_THAT(unreachableAccelerators(chooser), IsEmpty()) << entry.caption;
        };
        // A std::function, because the lambda calls itself by name.
        std::function<void(const std::vector<CatalogueEntry>&, int)> walk = [&](const auto& entries, int depth) {
            for (const CatalogueEntry& entry : entries) {
                // Entries without children are not clicked, as they would open a report; they are
                // checked when their parent unfolds.
                if (!entry.children.empty()) {
                    unfold(entry, depth);
                    walk(entry.children, depth + 1);
                }
            }
        };
        walk(reportCatalogue(), 0);
    });
    TfrmDrucken::DoIt();
}

TEST_F(ClubTest, EveryButtonOfTheIndexOpensADocumentAndItsOwnClosesIt)
{
    const QString program = gProgrammPfad;
    expectWindow("frmKontenplanPDF", [&] {
        screenshot("chart-index");
        for (const QAbstractButton* button : findControl("panRight").findChildren<QAbstractButton*>()) {
            // The closing button is left for the end, as it would take the index away in the
            // middle of the loop.
            if (button->isVisible() && button->objectName() != "btnAbbrechen")
                click(button->objectName());
        }
        // A wrong program path makes the file impossible to find. It is global, so it is restored
        // right after the click.
        gProgrammPfad += "elsewhere/";
        expectMessage("Checkliste.pdf wurde nicht gefunden");
        click("Checkliste");
        gProgrammPfad = program;

        // Becomes null when the window is deleted, so the check below holds for a hidden and for a
        // destroyed index.
        const QPointer<QWidget> index = &currentWindow();
        EXPECT_EQ(textOf("btnAbbrechen"), "&Schließen");
        click("btnAbbrechen");
        EXPECT_TRUE(!index || !index->isVisible());
    });
    TfrmKontenplanPDF::DoIt();
    ASSERT_EQ(openedUrls().size(), 21);
    // A document that opens but holds hardly any text fails here.
    for (const QString& path : openedUrls())
        EXPECT_GT(pdfText(path).size(), 700) << path;
}

} // namespace
