// Previews, tests, sends or prints the application for the deadline extension.
#pragma once

#include "elster/dialogs/U_ElsterFiling.h"

class TfrmElsterDauerfristverlaengerung : public TfrmElsterFiling {
public:
    static int DoIt() { return TfrmElsterDauerfristverlaengerung().ShowModal(); }

private:
    TfrmElsterDauerfristverlaengerung();
    QByteArray build(const QString& pTestmerker) override;
    void btnDruckenClick() override;
    void btnOKClick() override;
};
