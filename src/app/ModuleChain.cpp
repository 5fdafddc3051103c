/*
 * Opens the module windows one after another in a loop instead of nesting them. Each step returns
 * the code of the next module, and run() goes on until it gets a code it has no case for, such as
 * mrCancel. The windows are handed kommvon to know where the user comes from, and it also decides
 * whether cost accounting starts with its list. The chosen cost centre stays in the object from
 * one run to the next.
 */
#include "app/ModuleChain.h"

#include "app/accounts/U_Finanzkonten.h"
#include "app/booking/U_Buchung.h"
#include "app/club/U_Stammdaten.h"
#include "elster/dialogs/U_Elster.h"
#include "elster/dialogs/U_ElsterDauerfristverlaengerung.h"
#include "elster/dialogs/U_ElsterSondervorauszahlung.h"
#include "elster/dialogs/U_ElsterStammdaten.h"
#include "elster/dialogs/U_ElsterUStVoranmeldung.h"
#include "modules/costs/U_Abrechnung.h"
#include "modules/costs/U_BKonten.h"
#include "modules/costs/U_Planung.h"
#include "modules/donations/U_Spend.h"
#include "modules/donations/U_SpendenVerwalten.h"
#include "modules/donations/U_Spender.h"
#include "modules/donations/U_SpenderListe.h"
#include "modules/euer/U_EUER.h"
#include "modules/inventory/U_Inventar.h"

using namespace ModulCode;

void ModuleChain::run(int AktForm)
{
    // A chain from the main menu starts afresh. A mcPlanung left over from the last run would make
    // cost accounting skip its list.
    kommvon = 0;
    for (;;) {
        switch (AktForm) {
        case mcBuchhaltung: AktForm = openBookkeeping(); break;
        case mcAbrechnung:
        case mcPlanung: AktForm = openCostAccounting(AktForm); break;
        case mcInventar: AktForm = TfrmInventar::DoIt(kommvon); break;
        case mcSpenden: AktForm = openDonations(); break;
        case mcStammdaten: AktForm = TfrmStammdaten::DoIt(kommvon); break;
        default: return;
        }
    }
}

int ModuleChain::openBookkeeping()
{
    int account = -1;
    // Any answer of the account list other than mcBuchhaltung ends the chain.
    return TfrmFinanzkonten::DoIt(account) == mcBuchhaltung ? TfrmBuchung::DoIt(kommvon, account) : mrCancel;
}

int ModuleChain::openCostAccounting(int AktForm)
{
    // Settlement and plan hand over to each other without the list in between.
    if (kommvon != mcAbrechnung && kommvon != mcPlanung)
        AktForm = TfrmBKonten::DoIt(fBKontoNr);
    if (AktForm == mcAbrechnung)
        AktForm = TfrmAbrechnung::DoIt(kommvon, fBKontoNr);
    // Not an else: when the settlement returns mcPlanung, the plan opens right away. Any other
    // code falls through to run().
    if (AktForm == mcPlanung)
        AktForm = TfrmPlanung::DoIt(kommvon, fBKontoNr);
    return AktForm;
}

int ModuleChain::openDonations()
{
    const int choice = TfrmSpendenVerwalten::DoIt();
    // The donation windows do not take kommvon, so it is set here; a module that follows sees mrOk
    // as its caller.
    kommvon = mrOk;
    int donor = -1;
    switch (choice) {
    case mcSpendenAnzeigen: return TfrmSpend::DoID(donor);
    // The two kinds of donation are passed in place of a donor number.
    case mcSachspende: return TfrmSpend::DoID(DonationInKind);
    case mcGeldspende: return TfrmSpend::DoID(MoneyDonation);
    case mcSpenderAuswaehlen: return TfrmSpenderListe::DoIt(donor) == mcSpenden ? TfrmSpend::DoID(donor) : mrCancel;
    // The donor windows lead nowhere else: after them the chain ends, whereas the result of
    // TfrmSpend can name a next module.
    case mcSpenderAnzeigen: TfrmSpender::DoIt(donor, TfrmSpender::Start::Browse); break;
    case mcSpenderAnlegen: TfrmSpender::DoIt(donor, TfrmSpender::Start::New); break;
    }
    return mrCancel;
}

void runElsterMenu()
{
    // The results of these windows are not followed up, and a code without a case opens nothing.
    switch (TfrmElster::DoIt()) {
    case mcUStVoranmeldung: TfrmElsterUStVoranmeldung::DoIt(); break;
    case mcEUER: TfrmEUER::DoIt(); break;
    case mcSondervorauszahlung: TfrmElsterSondervorauszahlung::DoIt(); break;
    case mcDauerfristverlaengerung: TfrmElsterDauerfristverlaengerung::DoIt(); break;
    case mcElsterStammdaten: TfrmElsterStammdaten::DoIt(); break;
    }
}
