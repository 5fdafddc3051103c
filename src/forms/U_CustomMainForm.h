// A module's full-screen window: the toolbar that leads to the other modules, the list, the edit area with the buttons
// of the edit cycle, and a status bar. It is either browsing or editing; derived windows fill in the steps.
#pragma once

#include "forms/F_Grid.h"
#include "forms/U_BasicForm.h"

#include <QStatusBar>

class TfrmCustomMainForm : public TfrmBasicForm {
protected:
    TfrmCustomMainForm(const char* name, const QString& formCaption);

    /// Adds to the edit area in `panBottom`, below what is there.
    void addEditArea(const LayoutItem& item);
    /// Adds buttons after those of the edit cycle.
    void addButtons(const QWidgetList& buttons);
    /// Shows one of the three toolbar buttons that each window has for itself.
    static void setFunction(TQIRButton* function, const QString& caption, const char* glyphName,
                            std::function<void()> onClick);
    /// The status bar has as many panels as are used.
    void setStatus(int panel, const QString& text);

    void FormClose() override;
    /// Runs whenever another row is current, the rows were read, or the row was changed.
    virtual void dscDatenDataChange() {}

    // The steps of the cycle
    virtual void Aktualisieren() { updateCaption(); }
    virtual void EnableEdit();
    virtual void DisableEdit();
    virtual void verwerfen() {}
    virtual void erzeugen() {}
    virtual void aenderen() {}
    virtual void loeschen() {}
    /// After a successful save.
    virtual void KetteRel() {}
    /// The check before saving, and the save; false keeps the window editing.
    virtual bool requitedField() { return true; }
    virtual bool speichern() { return true; }

    // What the buttons do
    virtual void btnNeuClick();
    virtual void btnAendernClick();
    virtual void btnSpeichernClick();
    virtual void btnVerwerfenClick();
    /// Deletes and refreshes.
    virtual void btnLoeschenClick();
    virtual void btnOKClick();
    virtual void btnAbbrechenClick();

    /// Checks and saves; true when it succeeded. The window is still editing afterwards.
    virtual bool checkAndSave();

    Dataset cdsDaten{database(), this};
    TfraGrid* fraGrid = named<TfraGrid>("fraGrid", cdsDaten);

    QWidget* tlbTop;
    /// Holds the grid; a window may add to its box layout.
    QWidget* panMittel;
    QVBoxLayout* middle = column({{fraGrid, 1}});
    QWidget* panBottom;
    QStatusBar* stbBottom = named<QStatusBar>("stbBottom");

    TQIRButton* btnFunction1 = moduleButton("btnFunction1", {}, nullptr, ModulCode::mcAbrechnung);
    TQIRButton* btnFunction2 = moduleButton("btnFunction2", {}, nullptr, ModulCode::mcAbrechnung);
    TQIRButton* btnFunction3 = moduleButton("btnFunction3", {}, nullptr, ModulCode::mcAbrechnung);
    TQIRButton* btnAbrechnung =
        moduleButton("btnAbrechnung", "Betriebs-\r&wirtschaft", "costs", ModulCode::mcAbrechnung);
    TQIRButton* btnBuchung = moduleButton("btnBuchung", "&Buch-\rhaltung", "journal", ModulCode::mcBuchhaltung);
    TQIRButton* btnInventar = moduleButton("btnInventar", "&Inventar\rverwalten", "inventory", ModulCode::mcInventar);
    TQIRButton* btnSpend = moduleButton("btnSpend", "Spenden-\r&quittung", "donation", ModulCode::mcSpenden);
    TQIRButton* btnStammdaten = moduleButton("btnStammdaten", "Sta&mm-\rdaten", "club", ModulCode::mcStammdaten);
    TQIRButton* btnAuswertung;
    TQIRButton* btnSicherung;
    TQIRButton* btnHilfe;
    TQIRButton* btnEnden = moduleButton("btnEnden", "zurück zum\rHauptm&enü", "home", mrCancel);

    TQIRButton* btnNeu = button(
        "btnNeu", "&Neu", [this] { btnNeuClick(); }, "new");
    TQIRButton* btnAendern = button(
        "btnAendern", "&Ändern", [this] { btnAendernClick(); }, "edit");
    TQIRButton* btnSpeichern = button(
        "btnSpeichern", "&Speichern", [this] { btnSpeichernClick(); }, "save");
    TQIRButton* btnVerwerfen = button(
        "btnVerwerfen", "&Verwerfen", [this] { btnVerwerfenClick(); }, "discard");
    TQIRButton* btnLoeschen = button(
        "btnLoeschen", "&Löschen", [this] { btnLoeschenClick(); }, "delete");
    TQIRButton* btnOK = button(
        "btnOK", "&OK", [this] { btnOKClick(); }, "ok");
    // The A belongs to the reports button of the toolbar above.
    TQIRButton* btnAbbrechen = button(
        "btnAbbrechen", "Abbre&chen", [this] { btnAbbrechenClick(); }, "cancel");

private:
    /// A toolbar button that ends the window with a module code.
    TQIRButton* moduleButton(const char* name, const QString& caption, const char* glyphName, int code);
    void buildToolbar();
    void setEditing(bool value);

    QVBoxLayout* editArea = column({});
    QHBoxLayout* ownButtons = row({});
    std::vector<QLabel*> statusPanels;
};
