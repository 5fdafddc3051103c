// The module windows hand over to each other: each ends with the code of the one that is to be opened next.
#pragma once

class ModuleChain {
public:
    /// Opens the module with this code, and the ones that follow, until a window returns to the main menu.
    void run(int AktForm);

private:
    int openBookkeeping();
    int openCostAccounting(int AktForm);
    int openDonations();

    /// The code of the module that was left last.
    int kommvon = 0;
    /// The cost centre that list, settlement and plan pass among them.
    int fBKontoNr = 0;
};

/// The ELSTER menu and the window chosen in it.
void runElsterMenu();
