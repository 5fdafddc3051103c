#include "app/ModuleChain.h"

#include "app/accounts/U_Finanzkonten.h"
#include "app/club/U_Stammdaten.h"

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
