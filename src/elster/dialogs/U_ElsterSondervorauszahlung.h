// Takes the values of the special prepayment, and previews, tests, sends or prints its registration.
#pragma once

#include "elster/dialogs/U_ElsterFiling.h"

class TfrmElsterSondervorauszahlung : public TfrmElsterFiling {
public:
    static int DoIt() { return TfrmElsterSondervorauszahlung().ShowModal(); }

private:
    TfrmElsterSondervorauszahlung();
    void FormShow() override;
    QByteArray build(const QString& pTestmerker) override;
    void btnDruckenClick() override;
    void btnOKClick() override;

    QLayout* formSection();
    void aktualisieren();
    /// Hands the entries to the adapter and writes its local copy.
    void speichern(const QString& pTestmerker);

    TQIREdit* EditKZX = named<TQIREdit>("EditKZX");
    TQIREdit* EditKZ38 = named<TQIREdit>("EditKZ38");
    QCheckBox* chkKZ10 = named<QCheckBox>("chkKZ10");
    QCheckBox* chkKZ26 = named<QCheckBox>("chkKZ26");
    QCheckBox* chkKZ29 = named<QCheckBox>("chkKZ29");
};
