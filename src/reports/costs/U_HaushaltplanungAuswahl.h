// Asks which budget plans to print: some years of one cost centre, or everything.
#pragma once

#include "forms/U_CustomGridDialog.h"
#include "forms/YearControls.h"

class TfrmHaushaltplanungAuswahl : public TfrmCustomGridDialog {
public:
    /// "Alle" gives -1 and no years.
    static int DoIt(int& pKostenstelleNummer, std::vector<int>& pJahrList);

private:
    TfrmHaushaltplanungAuswahl();

    void dscDatenDataChange() override;
    void btnOKClick() override;

    int iKostenstelleNummer;
    std::vector<int> iJahrList;
    YearList* ListAvailableJahre = named<YearList>("ListAvailableJahre");
    YearList* ListUebnehmenPlanungen = named<YearList>("ListUebnehmenPlanungen");
};
