/*
 * Turns the choice in the period dialog into a printable report or the ELSTER dialog, and builds
 * the prepayment report from its stored values.
 */
#include "reports/vat/VatEntries.h"

#include "elster/dialogs/U_ElsterUStVoranmeldung.h"
#include "reports/vat/UD_Sondervorauszahlung.h"
#include "reports/vat/UD_USteuerVoranmeldung.h"
#include "reports/vat/U_VormeldungZeitAuswaehlen.h"

Report chooseVatReturn(ZeitType kind)
{
    int zeitNr = 0;
    bool berichtigt = false;
    const int choice = TfrmVormeldungZeitAuswaehlen::DoIt(kind, zeitNr, berichtigt);
    if (choice == mrOk)
        return std::make_unique<TfdUSteuerVoranmeldung>(berichtigt,
                                                        ComputeZeitraum(QIRVerein->RegisterJahr, kind, zeitNr));
    if (choice == ModulCode::mcVoranmeldungElster)
        TfrmElsterUStVoranmeldung::DoIt(kind, zeitNr, berichtigt);
    return {};
}

Report savedPrepayment()
{
    // Loading has to come first, because the form copies the shared values when it is constructed.
    // A warning is shown but does not stop the report.
    if (const QString warning = SondervorauszahlungXDBA::getInstance().load(); !warning.isEmpty())
        showMessage(warning, mtWarning);
    return std::make_unique<TfdSondervorauszahlung>();
}
