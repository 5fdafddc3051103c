// Takes an amount for a settlement that is not in this year's books, and stores it as an information booking.
#pragma once

#include "forms/U_CustomDialog.h"
#include "modules/costs/AccountEntry.h"
#include "rules/CostAccounting.h"

class TfrmAbrechnungManuell : public TfrmCustomDialog {
public:
    /// `pBuchungID` is the new booking, or 0 after a cancel.
    static int DoIt(int pKostenstelleNummer, const QString& pKostenstelleBezeichnung, int& pBuchungID);

private:
    TfrmAbrechnungManuell(int pKostenstelleNummer, const QString& pKostenstelleBezeichnung);

    void FormShow() override;
    void btnOKClick() override;

    Dataset cdsDaten{database(), this};
    AccountEntry* gegenkonto = new AccountEntry(cdsDaten, "G_KONTO_NR", checkManualAccount);
};
