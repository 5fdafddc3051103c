/*
 * Walks the main dialog through chains of windows in which each window is left by the button that
 * should bring up the next. The chains stand in a table, and expectStop turns an entry into an
 * expected window with its click. All windows of a chain are expected before the menu button is
 * clicked, because that one click sets the whole chain off. The other two tests use the same
 * helper for windows that open from within another window's handler.
 */
#include "app/Startup.h"
#include "app/U_HauptDialog.h"
#include "support/ClubTest.h"
#include "support/Ui.h"

namespace {

/// A window that is to open, and the button by which it is left; without one it is closed.
struct Stop {
    const char* window;
    const char* button = nullptr;
};

// The stops stand in the order in which the windows are to open. A window may occur more than
// once, as frmAbrechnung does in the second route.
struct Route {
    const char* menuButton;
    std::vector<Stop> stops;
};

// clang-format off
const Route routes[] = {
    {"btnStammdaten", {{"frmStammdaten", "btnInventar"}, {"frmInventar", "btnSpend"},
                       {"frmSpendenVerwalten", "btnSpendenAnzeigen"}, {"frmSpend", "btnBuchung"}, {"frmFinanzkonten"}}},
    {"btnAbrechnung", {{"frmBKonten", "btnAbrechnung"}, {"frmAbrechnung", "btnFunction1"}, {"frmPlanung", "btnFunction1"},
                       {"frmAbrechnung", "btnInventar"}, {"frmInventar", "btnAbrechnung"}, {"frmBKonten", "btnPlanung"},
                       {"frmPlanung", "btnEnden"}}},
    {"btnInventar",   {{"frmInventar", "btnStammdaten"}, {"frmStammdaten", "btnEnden"}}},
    {"btnSpend",      {{"frmSpendenVerwalten", "btnOK"}, {"frmSpender"}}},
    {"btnSpend",      {{"frmSpendenVerwalten", "btnSpenderAnzeigen"}, {"frmSpender"}}},
    {"btnSpend",      {{"frmSpendenVerwalten", "btnSpnderAuswaehlen"}, {"frmSpenderListe", "btnOK"}, {"frmSpend"}}},
    {"btnSpend",      {{"frmSpendenVerwalten", "btnGeldSpendenAnlegen"}, {"frmSpend"}}},
    {"btnSpend",      {{"frmSpendenVerwalten", "btnSachSpendenAnlegen"}, {"frmSpend"}}},
    {"btnElster",     {{"frmElster", "btnOK"}, {"frmElsterUStVoranmeldung"}}},
    {"btnElster",     {{"frmElster", "btnSondervorauszahlung"}, {"frmElsterSondervorauszahlung"}}},
    {"btnElster",     {{"frmElster", "btnDauerfristverlaengerung"}, {"frmElsterDauerfristverlaengerung"}}},
    {"btnElster",     {{"frmElster", "QIRButton1"}, {"frmElsterStammdaten"}}},
    {"btnBuchhaltung", {{"frmFinanzkonten", "btnOK"}, {"frmBuchung", "btnStammdaten"}, {"frmStammdaten", "btnEnden"}}},
    {"btnAuswertung", {{"frmDrucken", "btnOK"}}},
    {"btnKontenplaene", {{"frmKontenplanPDF"}}},
    {"btnSicherung",  {{"frmDaten", "btnAbbrechen"}}},
};
// clang-format on

void expectStop(const Stop& stop)
{
    // The stop is captured by value: callers pass temporaries such as {"frmEUER"}, which are gone
    // before the later click opens the window.
    expectWindow(stop.window, [stop] {
        if (stop.button)
            click(stop.button);
    });
}

class Modules : public SampleClubTest {
protected:
    Modules()
    {
        // The member window is already constructed here; the layers are connected before it is
        // shown and clicked.
        connectLayers();
        window.Show();
    }

    TfrmHauptDialog window;
};

TEST_F(Modules, HandOverToEachOtherAndEndInTheMainMenu)
{
    for (const Route& route : routes) {
        std::ranges::for_each(route.stops, expectStop);
        click(route.menuButton);
    }
}

TEST_F(Modules, TheEuerOpensAfterItsNotice)
{
    // The notice is expected inside this handler, directly before the click on btnEUER that brings
    // it up.
    expectWindow("frmElster", [] {
        expectStop({"frmEUERInfo", "btnOK"});
        click("btnEUER");
    });
    expectStop({"frmEUER"});
    click("btnElster");
}

TEST_F(Modules, ChartsOpenFromTheMasterData)
{
    expectWindow("frmStammdaten", [] {
        // Here the button of a Stop is not the one that leaves its window: it is clicked in
        // frmKontenverwalten to open that chart. btnKostenstellenplan, for example, leads to
        // frmKostenstellen.
        for (const Stop& chart : {Stop{"frmKontenplan", "btnOK"},
                                  {"frmInventarplan", "btnInventarkontenplan"},
                                  {"frmKostenstellen", "btnKostenstellenplan"}}) {
            expectStop({"frmKontenverwalten", chart.button});
            expectStop({chart.window});
            click("btnFunction3");
        }
    });
    click("btnStammdaten");
}

} // namespace
