// The confirmation that shows a booking once more before it is stored.
#pragma once

#include "domain/DTO_Kostenstelle.h"
#include "forms/U_BasicForm.h"

/// "+ 1.234,50", "-3,00" and "0,00": how balances and net amounts are shown.
QString formatWithPlus(double amount);

class TfrmBuchungInfo final : public TfrmBasicForm {
public:
    /// Shows the row that `booking` is editing, and what goes to a cost centre. mrOk: book it.
    static int DoIt(Dataset& booking, const std::optional<KostenstelleDTO>& aBKonto, double aBBetrag);

private:
    TfrmBuchungInfo(Dataset& booking, const std::optional<KostenstelleDTO>& aBKonto, double aBBetrag);
};
