// A list dialog with an edit area below the grid. It is either browsing or editing; derived dialogs fill in the steps.
#pragma once

#include "forms/U_CustomGridDialog.h"

class TfrmCustomGridEditDialog : public TfrmCustomGridDialog {
protected:
    TfrmCustomGridEditDialog(const char* name, const Texts& texts);

    /// Gives the edit area its title and its fields.
    void setEditArea(const QString& title, QLayout* fields);

    /// Opens the list, in browsing state.
    void FormShow() override;

    // The steps of the cycle
    using TfrmBasicForm::disableEdit;
    using TfrmBasicForm::enableEdit;
    virtual void enableEdit();
    virtual void disableEdit();
    virtual void verwerfen() { cdsDaten.cancel(); }
    virtual void erzeugen() { cdsDaten.append(); }
    virtual void aenderen() { cdsDaten.edit(); }
    /// The check before saving; false keeps the dialog editing.
    virtual bool requitedField() { return true; }
    /// Writes the row to `tableName`; false keeps the dialog editing.
    virtual bool speichern();

    // What the buttons do
    virtual void btnNeuClick();
    virtual void btnAendernClick();
    virtual void btnSpeichernClick() { actSpeichern(); }
    virtual void btnVerwerfenClick();
    void btnOKClick() override;
    void btnAbbrechenClick() override;

    /// Checks, saves and goes back to browsing; false when it is still editing.
    bool actSpeichern();

    /// For the base speichern().
    QString tableName;

    QGroupBox* grbInhalt = named<QGroupBox>("grbInhalt");
    TQIRButton* btnNeu = button(
        "btnNeu", "&Neu", [this] { btnNeuClick(); }, "new");
    TQIRButton* btnAendern = button(
        "btnAendern", "&Ändern", [this] { btnAendernClick(); }, "edit");
    TQIRButton* btnSpeichern = button(
        "btnSpeichern", "&Speichern", [this] { btnSpeichernClick(); }, "save");
    TQIRButton* btnVerwerfen = button(
        "btnVerwerfen", "&Verwerfen", [this] { btnVerwerfenClick(); }, "discard");

private:
    void setEditing(bool value);
};
