// Asks for the certificate and its PIN before a transmission, and keeps both with the club in work.
#pragma once

#include "forms/U_CustomDialog.h"

/// Lets the user pick a certificate file, whose path then stands in the field.
void chooseCertificate(QLineEdit& pathField);
/// True when the file is a certificate that the PIN opens; otherwise the user has been told.
bool acceptCertificate(const QString& path, const QString& pin, const QString& wrongPinMessage);

class TfrmZertifkatPasswort : public TfrmCustomDialog {
public:
    /// mrOk when the master data of the club in work hold a certificate and the PIN that opens it.
    static int DoIt() { return TfrmZertifkatPasswort().ShowModal(); }

private:
    TfrmZertifkatPasswort();
    void FormShow() override;
    void btnOKClick() override;

    QLineEdit* EditZertifikat = named<QLineEdit>("EditZertifikat");
    QLineEdit* editZertifikatPfad = named<QLineEdit>("editZertifikatPfad");
    QLineEdit* editZertifkatPasswort = named<QLineEdit>("editZertifkatPasswort");
    QCheckBox* chbPinSpeichert = named<QCheckBox>("chbPinSpeichert", "Pin Speichern");
};
