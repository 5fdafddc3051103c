// The one form that serves both the application for the deadline extension and the special prepayment.
#pragma once

#include "elster/XDBA_Sondervorauszahlung.h"
#include "reports/U_CustomDruckForm.h"

class TfdSondervorauszahlung : public TfrmCustomDruckForm {
public:
    TfdSondervorauszahlung() : TfrmCustomDruckForm("Sondervorauszahlung") {}
    print::Document GetDruckReport() const override;

    /// As the dialog or `load` has left them.
    const SondervorauszahlungXDBA values = SondervorauszahlungXDBA::getInstance();
};

class TfdDauerfristverlaengerung : public TfrmCustomDruckForm {
public:
    TfdDauerfristverlaengerung() : TfrmCustomDruckForm("Dauerfristverlängerung") {}
    print::Document GetDruckReport() const override;
};
