// The print buttons of the ELSTER windows, which reach the report centre through the navigator.

#include "app/Startup.h"
#include "elster/dialogs/U_ElsterDauerfristverlaengerung.h"
#include "elster/dialogs/U_ElsterSondervorauszahlung.h"
#include "elster/dialogs/U_ElsterUStVoranmeldung.h"
#include "support/ClubTest.h"
#include "support/Ui.h"

namespace {

using VatPrint = ClubTest;

TEST_F(VatPrint, EachElsterWindowShowsItsForm)
{
    connectLayers();
    expectWindow("frmElsterUStVoranmeldung", [] {
        // The report window is expected from within the ELSTER window, since the click that opens
        // it happens there.
        expectWindow("frmAuswertung", [] { EXPECT_EQ(textOf("stbDrucken"), "Seite1/2"); });
        click("btnDrucken");
    });
    TfrmElsterUStVoranmeldung::DoIt();

    // Serves the two windows that show the page count in a label of their own and open no report
    // window.
    const auto printBesideTheWindow = [] {
        // The dialog is fetched before the click, so the label is sought in the window that was
        // printed from.
        const QWidget& dialog = currentWindow();
        click("btnDrucken");
        const auto* status = dialog.findChild<QLabel*>("stbDrucken");
        // Ends the handler before a missing label would be dereferenced.
        ASSERT_TRUE(status && status->isVisible());
        EXPECT_EQ(status->text(), "Seite1/1");
    };
    expectWindow("frmElsterSondervorauszahlung", printBesideTheWindow);
    TfrmElsterSondervorauszahlung::DoIt();
    expectWindow("frmElsterDauerfristverlaengerung", printBesideTheWindow);
    TfrmElsterDauerfristverlaengerung::DoIt();
}

} // namespace
