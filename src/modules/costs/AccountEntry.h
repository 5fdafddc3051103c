// The counter account of a manual amount or a plan line: its number, the way to the account picker, and its name.
#pragma once

#include "forms/Widgets.h"

class AccountEntry : public QWidget {
public:
    /// As checkPlanAccount().
    using Check = QString (*)(int clubID, int nummer, const QString& typed);

    AccountEntry(Dataset& dataset, const char* field, Check check);

    /// Why the account cannot be used; empty when it can.
    QString problem() const;
    void mark();

    DataEdit* const number;

private:
    void choose();

    Dataset& dataset;
    const char* field;
    Check check;
};
