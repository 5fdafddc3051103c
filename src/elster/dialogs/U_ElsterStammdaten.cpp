/*
 * Shows the club's ELSTER data read-only until the user chooses to change them. setEditing
 * switches all fields and buttons between the two states, and FormShow starts in the read-only
 * one. Saving and OK both run pruefen before speichern; saving returns to reading, OK closes the
 * window. Club fields and certificate live in QIRVerein and are written back through clubFields.
 */
#include "elster/dialogs/U_ElsterStammdaten.h"

#include "elster/dialogs/ElsterTexts.h"
#include "elster/dialogs/U_ZertifikatPasswort.h"

#include <QTextDocument>

// BtnZertifikat is made here rather than at its declaration, as it needs EditZertifkat, which is
// declared before it and so exists already.
TfrmElsterStammdaten::TfrmElsterStammdaten()
    : TfrmCustomDialog("frmElsterStammdaten",
                       {ElsterTexts::SettingsCaption, ElsterTexts::VatReturnTitle, ElsterTexts::VatReturn}),
      BtnZertifikat(chooserButton(
          "BtnZertifikat", EditZertifkat, [this] { chooseCertificate(*EditZertifkat); }, "folder"))
{
    addContent(clubFields);
    addContent(group("grbZertifikat", "Zertifikat",
                     labelsBeside({{"Zertifikat Pfad:", row({EditZertifkat, BtnZertifikat})},
                                   {"Zertifikat Pin:", digits(EditZertifikatPin, 24)}})));
    addContent(stretch);
    addButtons({btnAendern, btnSpeichern});

    EditZertifikatPin->setEchoMode(QLineEdit::Password);
    // setText raises textChanged too, so the path filled in by FormShow gets its tooltip as well.
    // The conversion keeps characters such as & or < in a path from being read as rich text.
    onAction(EditZertifkat, &QLineEdit::textChanged,
             [this] { EditZertifkat->setToolTip(Qt::convertFromPlainText(EditZertifkat->text())); });
}

void TfrmElsterStammdaten::FormShow()
{
    TfrmCustomDialog::FormShow();
    clubFields->anzeigen();
    EditZertifkat->setText(QIRVerein->Stammdaten.ElsterZertifikatPfad);
    EditZertifikatPin->setText(QIRVerein->Stammdaten.ElsterZertifikatPasswort);
    setEditing(false);
}

void TfrmElsterStammdaten::setEditing(bool on)
{
    // Exactly one of the two buttons is enabled at a time, and the certificate can be chosen only
    // while editing.
    editing = on;
    clubFields->setEditable(on);
    setFieldWritable(EditZertifkat, on);
    setFieldWritable(EditZertifikatPin, on);
    BtnZertifikat->setVisible(on);
    btnAendern->setEnabled(!on);
    btnSpeichern->setEnabled(on);
}

bool TfrmElsterStammdaten::pruefen()
{
    // The checks end at the first that fails, so the certificate is not tried while the club
    // fields are wrong. With an empty path the PIN is not checked either.
    if (!finishEntry())
        return false;
    checkEntries();
    // The certificate may be left out: every transmission asks for it.
    return clubFields->pruefen()
           && (EditZertifkat->text().isEmpty()
               || acceptCertificate(EditZertifkat->text(), EditZertifikatPin->text(),
                                    "Elster Zertifikat Pin ist nicht richtig."));
}

void TfrmElsterStammdaten::speichern()
{
    // The callback puts path and PIN into the same club record that clubFields is saving, so there
    // is no separate write for them.
    clubFields->speichern([this](VereinDTO& club) {
        club.Stammdaten.ElsterZertifikatPfad = EditZertifkat->text();
        club.Stammdaten.ElsterZertifikatPasswort = EditZertifikatPin->text();
    });
}

void TfrmElsterStammdaten::btnAendernClick()
{
    beginEntry(clubFields, [this] { setEditing(true); });
}

void TfrmElsterStammdaten::btnSpeichernClick()
{
    // A failed check leaves the editing state on, with the entries still in the fields.
    if (!pruefen())
        return;
    speichern();
    setEditing(false);
    // Comes after setEditing, which has just disabled the button that was pressed.
    focus(btnOK);
}

void TfrmElsterStammdaten::btnOKClick()
{
    // Checks and saves even when nothing was being edited, so a stored certificate that is no
    // longer accepted keeps the window open here too.
    if (!pruefen())
        return;
    speichern();
    done(mrOk);
}
