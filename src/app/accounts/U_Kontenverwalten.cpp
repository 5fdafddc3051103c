/*
 * Offers three buttons, each of which stores the code of one chart and closes the dialog. DoIt
 * then hands the stored code to the caller.
 */
#include "app/accounts/U_Kontenverwalten.h"

int TfrmKontenverwalten::DoIt(int& aPlanNr)
{
    TfrmKontenverwalten form;
    const int result = form.ShowModal();
    // Copied whatever the result was: only a chosen button changes the initial 0.
    aPlanNr = form.fPlanNr;
    return result;
}

TfrmKontenverwalten::TfrmKontenverwalten()
    : TfrmCustomDialog("frmKontenverwalten", {.caption = "Kontenpläne verwalten",
                                              .title = "Kontenpläne verwalten",
                                              .explanation = "Wählen sie hier bitte den gewünschten Bereich aus"})
{
    const auto choose = [this](int plan) {
        // The plan is captured by value because the handler runs long after choose has returned.
        return [this, plan] {
            fPlanNr = plan;
            done(mrOk);
        };
    };
    btnOK->setText("&Kontenplan");
    btnOK->setGlyph(glyph("accounts"));
    // Replaces the usual OK action, which would not record a plan.
    btnOK->OnClick = choose(ModulCode::mcKontenplan);

    addMenu({btnOK,
             button("btnInventarkontenplan", "&Inventarkontenplan", choose(ModulCode::mcInventarplan), "inventory"),
             button("btnKostenstellenplan", "Kosten&stellenplan", choose(ModulCode::mcKostenstellenplan), "costs")});
}
