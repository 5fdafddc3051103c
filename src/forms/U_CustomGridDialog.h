// A dialog around a list: sorting, searching, a digit to jump to the next hundred, and a double click for OK.
#pragma once

#include "forms/F_Grid.h"
#include "forms/U_CustomDialog.h"

class TfrmCustomGridDialog : public TfrmCustomDialog {
protected:
    TfrmCustomGridDialog(const char* name, const Texts& texts);

    /// Opens `cdsDaten` and focuses the grid.
    void FormShow() override;
    void FormClose() override;

    /// Runs whenever another row is current, the rows were read, or the row was changed.
    virtual void dscDatenDataChange() {}

    struct Search {
        /// What is searched, for the dialog's title.
        QString subject = "Konto";
        QString notFound =
            "Das gesuchte Konto wurde nicht gefunden!\r\rWenn Sie weiter suchen wollen, klicken Sie bitte \"Ja\".\r"
            "Wenn Sie ein neues Konto anlegen wollen, klicken Sie bitte \"Nein\".";
        /// What "Nein" does; without it, the list is refreshed.
        std::function<void()> onNo;
    };
    /// What the grid's search button does. It looks at KONTONR and KONTOBEZ, or at NUMMER and BEZEICHNUNG.
    Search search;
    /// OK follows the list in the tab order, ahead of the dialog's own buttons: Enter, Enter chooses a row.
    bool enterLeadsToOK = true;

    Dataset cdsDaten{database(), this};
    TfraGrid* fraGrid = named<TfraGrid>("fraGrid", cdsDaten);

private:
    void fraGridbtnSuchenClick();
    bool fraGriddbgDatenKeyDown(const QKeyEvent& key);
};
