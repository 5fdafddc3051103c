/*
 * Adds an edit cycle to the list dialog: setEditing() switches buttons, fields and grid between
 * browsing and editing. btnNeuClick() and btnAendernClick() enter the editing state, and
 * actSpeichern() or btnVerwerfenClick() leaves it. Derived dialogs override the steps in between
 * and set `tableName` if they use the base speichern().
 */
#include "forms/U_CustomGridEditDialog.h"

TfrmCustomGridEditDialog::TfrmCustomGridEditDialog(const char* name, const Texts& texts)
    : TfrmCustomGridDialog(name, texts)
{
    enterLeadsToOK = false;
    addContent(grbInhalt);
    addButtons({btnNeu, btnAendern, btnSpeichern, btnVerwerfen});
    resize(900, 600);
}

void TfrmCustomGridEditDialog::setEditArea(const QString& title, QLayout* fields)
{
    grbInhalt->setTitle(title);
    fields->setContentsMargins(8, 6, 8, 8);
    grbInhalt->setLayout(fields);
}

void TfrmCustomGridEditDialog::FormShow()
{
    TfrmCustomGridDialog::FormShow();
    // The base has opened the list by now; this brings buttons and fields in line with the
    // browsing state.
    disableEdit();
}

void TfrmCustomGridEditDialog::enableEdit()
{
    setEditing(true);
}

void TfrmCustomGridEditDialog::disableEdit()
{
    setEditing(false);
    // Comes after setEditing(), which enables the grid again: focus() does nothing for a disabled
    // control.
    focus(fraGrid->dbgDaten);
}

void TfrmCustomGridEditDialog::setEditing(bool value)
{
    // Switching off the control that has the focus pushes the focus elsewhere, which would
    // otherwise run enter and exit handlers.
    const FocusFreeze freeze(*this);
    editing = value;
    btnNeu->setEnabled(!editing);
    btnAendern->setEnabled(!editing);
    btnSpeichern->setEnabled(editing);
    btnVerwerfen->setEnabled(editing);
    editing ? enableEdit(grbInhalt) : disableEdit(grbInhalt);
    fraGrid->grbGrid->setEnabled(!editing);
}

bool TfrmCustomGridEditDialog::speichern()
{
    cdsDaten.applyUpdates(tableName);
    return true;
}

void TfrmCustomGridEditDialog::btnNeuClick()
{
    enableEdit();
    // The fields have to be writable by now, since beginEntry() looks for the first writable one.
    beginEntry(grbInhalt, [this] { erzeugen(); });
}

void TfrmCustomGridEditDialog::btnAendernClick()
{
    if (cdsDaten.isEmpty())
        return;
    enableEdit();
    beginEntry(grbInhalt, [this] { aenderen(); });
}

// The dialog returns to browsing after speichern() has succeeded. A step that returns false or
// throws before that leaves the record in editing, with its input.
bool TfrmCustomGridEditDialog::actSpeichern()
{
    if (!finishEntry())
        return false;
    // A text that a field cannot take says why the field is still empty or unchanged.
    checkEntries();
    if (!requitedField())
        return false;
    if (!speichern())
        return false;
    disableEdit();
    cdsDaten.refresh();
    return true;
}

void TfrmCustomGridEditDialog::btnVerwerfenClick()
{
    disableEdit();
    verwerfen();
    cdsDaten.refresh();
}

void TfrmCustomGridEditDialog::btnOKClick()
{
    // While browsing, the dialog closes without saving; while editing, a failed save keeps it
    // open.
    if (!editing || actSpeichern())
        done(mrOk);
}

void TfrmCustomGridEditDialog::btnAbbrechenClick()
{
    if (editing)
        btnVerwerfenClick();
    done(mrCancel);
}
