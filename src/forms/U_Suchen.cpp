/*
 * Shows a modal dialog that asks for a number or the beginning of a name, and returns the answer
 * as a SearchRequest. The static DoIt() creates the dialog, waits for it and reads the controls
 * before the dialog goes out of scope.
 */
#include "forms/U_Suchen.h"

#include "platform/GermanFormat.h"

int TfrmSuchen::DoIt(const QString& aUeberschrift, SearchRequest& request)
{
    TfrmSuchen form(aUeberschrift);
    const int result = form.ShowModal();
    // Clears the request on cancel too, so a caller finds no values of an earlier search in it.
    request = {};
    if (result == mrOk) {
        // The values follow the member order of SearchRequest. A number that cannot be parsed
        // becomes 0, and spaces around the name are dropped.
        request = {form.rbtKontoNr->isChecked(), form.rbtKontoBez->isChecked(),
                   parseInteger(form.editKontoNr->text()).value_or(0), form.editKontoBez->text().trimmed()};
    }
    return result;
}

TfrmSuchen::TfrmSuchen(const QString& aUeberschrift)
    : TfrmCustomDialog(
        "frmSuchen",
        {.caption = "Konto Suchen",
         .title = (aUeberschrift + " suchen").trimmed(),
         .explanation = "Hier können Sie ein Konto entweder nach der Kontonummer oder der Kontobezeichnung suchen.\r\r"
                        "Die Nummer geben Sie vollständig ein.\r\r"
                        "Von der Bezeichnung genügt der Anfang; achten Sie auf Groß- und Kleinschreibung."})
{
    auto* choices = new QGridLayout;
    choices->addWidget(rbtKontoNr, 0, 0);
    choices->addWidget(digits(editKontoNr, 8), 0, 1, Qt::AlignLeft);
    choices->addWidget(rbtKontoBez, 1, 0);
    choices->addWidget(digits(editKontoBez, 36), 1, 1);
    addContent(group("grbSuchen", "Suchen nach", choices));
    addContent(stretch);

    // Agrees with the field that gets the focus below, so that a search by number can be typed at
    // once.
    rbtKontoNr->setChecked(true);
    btnOK->Default = true;
    // Typing into a field says what to search by.
    onAction(editKontoNr, &QLineEdit::textEdited, [this] { rbtKontoNr->setChecked(true); });
    // textEdited reports typing by the user and not setText(), so filling a field from code leaves
    // the choice alone.
    onAction(editKontoBez, &QLineEdit::textEdited, [this] { rbtKontoBez->setChecked(true); });
    editKontoNr->setFocus();
}
