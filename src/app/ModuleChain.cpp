#include "app/ModuleChain.h"

#include "app/accounts/U_Finanzkonten.h"
#include "app/club/U_Stammdaten.h"
#include "elster/dialogs/U_Elster.h"
#include "elster/dialogs/U_ElsterDauerfristverlaengerung.h"
#include "elster/dialogs/U_ElsterSondervorauszahlung.h"
#include "elster/dialogs/U_ElsterStammdaten.h"
#include "elster/dialogs/U_ElsterUStVoranmeldung.h"

using namespace ModulCode;

void ModuleChain::run(int AktForm)
{
    for (;;) {
        switch (AktForm) {
        case mcBuchhaltung: AktForm = openBookkeeping(); break;
        case mcStammdaten: AktForm = TfrmStammdaten::DoIt(kommvon); break;
        default: return;
        }
    }
}

int ModuleChain::openBookkeeping()
{
    int account = -1;
    TfrmFinanzkonten::DoIt(account);
    return mrCancel;
}

void runElsterMenu()
{
    switch (TfrmElster::DoIt()) {
    case mcUStVoranmeldung: TfrmElsterUStVoranmeldung::DoIt(); break;
    case mcSondervorauszahlung: TfrmElsterSondervorauszahlung::DoIt(); break;
    case mcDauerfristverlaengerung: TfrmElsterDauerfristverlaengerung::DoIt(); break;
    case mcElsterStammdaten: TfrmElsterStammdaten::DoIt(); break;
    }
}
