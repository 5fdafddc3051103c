// Lists all clubs and years, to open one or to delete it.
#pragma once

#include "forms/U_CustomDialog.h"
#include "platform/widgets/DataGrid.h"

class TfrmVereinsverwalten : public TfrmCustomDialog {
public:
    /// With mrOk the caller is to switch to `pVerein`, which is none when no club is left. Deleting the club in work
    /// empties `QIRVerein`, and then the result is always mrOk.
    static int DoIt(std::optional<VereinDTO>& pVerein);

private:
    TfrmVereinsverwalten();

    void FormShow() override;
    void btnOKClick() override;
    void btnAbbrechenClick() override;
    void reject() override { btnAbbrechenClick(); }
    void btnLoeschenClick();
    void offerTakeOver(const VereinDTO& club);

    Dataset cdsJahr{database(), this};
    DataGrid* dbgVereinsdaten = named<DataGrid>("dbgVereinsdaten", cdsJahr);
};
