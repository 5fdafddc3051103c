/*
 * Asks for certificate and PIN before a test or a send, and offers two helpers that the master
 * data window uses as well: one to choose the file, one to check it. The window starts from the
 * values in QIRVerein and closes with mrOk only after the check has passed. By then the club
 * record holds the new values, which the filing reads from there.
 */
#include "elster/dialogs/U_ZertifikatPasswort.h"

#include "elster/BO_Elster.h"
#include "platform/widgets/FileDialogs.h"
#include "rules/BO_Verein.h"

#include <QFileInfo>

namespace {

const QString WhatHappens = "Ihre Steuerdatei wird authentifiziert über Elster an die Finanzverwaltung übertragen.";

// A function rather than a constant, so that gSettings is read when the window is built. Without a
// supportWeb the last paragraph is left out.
QString explanation()
{
    const QString duty =
        "Seit dem 01.01.2013 müssen Steuerdaten authentifiziert übertragen werden. Dafür müssen Sie sich "
        "vorher bei ELSTER registrieren; dabei erhalten Sie das Zertifikat für diesen Computer.";
    return gSettings.supportWeb.isEmpty() ? duty : duty + "\r\rEine Anleitung finden Sie unter " + gSettings.supportWeb;
}

} // namespace

void chooseCertificate(QLineEdit& pathField)
{
    // An empty path means that nothing was chosen, and the field keeps what it had.
    const QString path = chooseFileToOpen("Zertifikat", "Zertifikat (*.pfx)", pathField.text());
    if (!path.isEmpty())
        pathField.setText(path);
}

// Shows the message itself, so callers need only stop on false. The wording for a wrong PIN comes
// from the caller; any other failure is reported as an invalid path.
bool acceptCertificate(const QString& path, const QString& pin, const QString& wrongPinMessage)
{
    const CertificateCheck check = ElsterBO::getInstance().checkCertificate(path, pin);
    if (check != CertificateCheck::Ok)
        showMessage(check == CertificateCheck::WrongPin ? wrongPinMessage
                                                        : path + " ist keinen gültigen Zertifikat Pfad",
                    mtError);
    return check == CertificateCheck::Ok;
}

TfrmZertifkatPasswort::TfrmZertifkatPasswort()
    : TfrmCustomDialog("frmZertifkatPasswort", {.caption = "Authentifizierte Übertragung der Steuerdaten in Elster!",
                                                .title = "Authentifizierte Übertragung",
                                                .explanation = explanation()})
{
    addContent(digits(
        paragraph(
            WhatHappens
                + " \r\rSofern Ihr Zertifikat und Ihre Pin schon eingetragen sind, überprüfen Sie diese bitte auf  "
                  "Richtigkeit\r\rSofern Sie das Zertifikat schon in den Stammdaten eingetragen haben, wird es hierher "
                  "automatisch übernommen.  überprüfen Sie diese bitte auf  Richtigkeit \r\rNach dem Klick auf   - OK -    "
                  "werden die Daten an die Finanzverwaltung authentifiziert übertragen. Sollte die Übertragung nicht "
                  "möglich sein, überprüfen Sie bitte die Angaben in Elster.",
            "Label2"),
        80));
    auto* BtnZertifikat = button(
        "BtnZertifikat", "Aus&wählen", [this] { chooseCertificate(*editZertifikatPfad); }, "folder");
    addContent(group("grbZertifikat", "Bitte laden Sie hier das Zertifikat hoch!",
                     labelsBeside({{"Datei", EditZertifikat}, {"Pfad", row({editZertifikatPfad, BtnZertifikat})}})));
    addContent(group("grbPin", "Bitte tragen Sie hier Ihre Pin ein!",
                     row({digits(editZertifkatPasswort, 24), chbPinSpeichert, stretch})));
    addContent(column({bold(label("Datenübertragung:", "Label4")), label(WhatHappens, "Label5"),
                       label("Bitte überprüfen Sie die Eintragungen!", "Label6"), stretch}));

    // This field only shows the file name taken from the path, so it is not writable. A path
    // ending in /certs/club.pfx shows club.pfx.
    setFieldWritable(EditZertifikat, false);
    editZertifkatPasswort->setEchoMode(QLineEdit::Password);
    // Connected before FormShow sets the path, so the stored certificate shows its file name at
    // once.
    onAction(editZertifikatPfad, &QLineEdit::textChanged,
             [this] { EditZertifikat->setText(QFileInfo(editZertifikatPfad->text()).fileName()); });
}

void TfrmZertifkatPasswort::FormShow()
{
    TfrmCustomDialog::FormShow();
    const StammdatenDTO& stored = QIRVerein->Stammdaten;
    editZertifikatPfad->setText(stored.ElsterZertifikatPfad);
    chbPinSpeichert->setChecked(stored.IsZertifikatPinSpeihert == 1);
    // The PIN is filled in only when the user asked for it to be remembered; otherwise the field
    // stays empty and has to be typed for each transmission.
    if (chbPinSpeichert->isChecked())
        editZertifkatPasswort->setText(stored.ElsterZertifikatPasswort);
    // With the path known, the PIN is the next thing to type or confirm.
    if (!stored.ElsterZertifikatPfad.isEmpty())
        focus(editZertifkatPasswort);
}

void TfrmZertifkatPasswort::btnOKClick()
{
    if (!acceptCertificate(editZertifikatPfad->text(), editZertifkatPasswort->text(), "Pin ist nicht richtig."))
        return;
    // Works on a copy, and QIRVerein is replaced only after updateVerein has returned. If that
    // call throws, the club in work keeps its old values.
    VereinDTO club = QIRVerein.value();
    club.Stammdaten.ElsterZertifikatPfad = editZertifikatPfad->text();
    // Set whether or not the box is ticked, because the filing takes the PIN from the club record.
    // The flag below decides only whether the next FormShow fills it in.
    club.Stammdaten.ElsterZertifikatPasswort = editZertifkatPasswort->text();
    club.Stammdaten.IsZertifikatPinSpeihert = chbPinSpeichert->isChecked() ? 1 : 0;
    VereinBO::getInstance().updateVerein(club);
    // Has to precede done: once the window reports mrOk, the caller reads path and PIN from
    // QIRVerein.
    QIRVerein = club;
    done(mrOk);
}
