/*
 * Puts a grid over `cdsDaten` into the dialog's content and routes its double click, search button
 * and key presses to the methods here. FormShow() opens the dataset just before the window
 * appears, and FormClose() cancels a pending edit. Changes of the dataset reach derived dialogs
 * through dscDatenDataChange().
 */
#include "forms/U_CustomGridDialog.h"

#include "forms/U_Suchen.h"

#include <QKeyEvent>

TfrmCustomGridDialog::TfrmCustomGridDialog(const char* name, const Texts& texts) : TfrmCustomDialog(name, texts)
{
    addContent({fraGrid, 1});
    fraGrid->dbgDaten->setMinimumSize(440, 220);
    resize(800, 520);

    // Calls the virtual method at the time of the click, so a derived dialog's own btnOKClick()
    // runs.
    fraGrid->OnDblClick = [this] { btnOKClick(); };
    fraGrid->btnSuchen->OnClick = [this] { fraGridbtnSuchenClick(); };
    fraGrid->dbgDaten->OnKeyDown = [this](const QKeyEvent& key) { return fraGriddbgDatenKeyDown(key); };
    // The watcher can be called while the dataset is inactive too; the check spares derived
    // dialogs from reading a row then.
    cdsDaten.watch(this, [this](const Dataset::Change&) {
        if (cdsDaten.isActive())
            dscDatenDataChange();
    });
}

void TfrmCustomGridDialog::FormShow()
{
    TfrmCustomDialog::FormShow();
    cdsDaten.open();
    if (enterLeadsToOK)
        setTabSequence({fraGrid->dbgDaten, btnOK, btnAbbrechen});
    focus(fraGrid->dbgDaten);
}

void TfrmCustomGridDialog::FormClose()
{
    cdsDaten.cancel();
}

// "Ja" in the message asks for a new search. A hit or a cancelled search dialog returns at once,
// "Nein" runs `onNo` or refreshes, and cancel leaves the list as it is.
void TfrmCustomGridDialog::fraGridbtnSuchenClick()
{
    const char* number = cdsDaten.hasField("KONTONR") ? "KONTONR" : "NUMMER";
    const char* name = cdsDaten.hasField("KONTOBEZ") ? "KONTOBEZ" : "BEZEICHNUNG";
    SearchRequest request;
    const auto matches = [&](const Row& row) {
        return (!request.nachKontoNr || row.integer(number) == request.kontoNr)
               && (!request.nachKontoBez || row.text(name).startsWith(request.kontoBez));
    };

    int answer = mrYes;
    while (answer == mrYes) {
        if (TfrmSuchen::DoIt(search.subject, request) != mrOk || cdsDaten.locate(matches))
            return;
        answer = StyledMessageDialog(search.notFound, mtInformation, {mbYes, mbNo, mbCancel});
    }
    if (answer == mrNo)
        search.onNo ? search.onNo() : cdsDaten.refresh();
}

bool TfrmCustomGridDialog::fraGriddbgDatenKeyDown(const QKeyEvent& key)
{
    // The integer division finds the hundred: key 4 gives digit 4, and a row with NUMMER 412
    // matches, as 412 / 100 is 4. A digit without such a row still returns true.
    const int digit = key.key() - Qt::Key_0;
    if (digit < 1 || digit > 9 || cdsDaten.isEditing() || !cdsDaten.hasField("NUMMER"))
        return false;
    cdsDaten.locate([digit](const Row& row) { return row.integer("NUMMER") / 100 == digit; });
    return true;
}
