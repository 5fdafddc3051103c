// Asks whose collective receipt is to be printed.
#pragma once

#include "forms/U_CustomGridDialog.h"

class TfrmSpenderSelector : public TfrmCustomGridDialog {
public:
    /// After OK: one donor, or none for all.
    static int DoIt(std::optional<int>& pSpenderID);

private:
    TfrmSpenderSelector();

    void dscDatenDataChange() override { btnOK->setEnabled(!cdsDaten.isEmpty()); }
    void btnOKClick() override;

    std::optional<int> chosen;
};
