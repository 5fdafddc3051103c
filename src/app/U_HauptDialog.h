// The main window: the menu of the modules and the list of clubs. It lives from the start of the program to its end.
#pragma once

#include "app/ModuleChain.h"
#include "app/StatusLine.h"
#include "forms/Pictures.h"
#include "forms/U_BasicForm.h"

class TfrmHauptDialog : public TfrmBasicForm {
public:
    TfrmHauptDialog();

    /// Restores the window and raises it, with whatever is open above it.
    void bringToFront();

private:
    void FormShow() override;
    bool FormCloseQuery() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QLayout* buildClubChoice();
    QLayout* buildMenu();
    TQIRButton* menuButton(const char* name, const QString& caption, const char* glyphName, std::function<void()> open);

    /// Shows the clubs and the one in work. Without any club the user creates one, or the program ends.
    void aktualisieren();
    /// Any window may have changed the clubs, also one that failed half-way.
    void runAndRefresh(const std::function<void()>& action);
    void cmbVereinChange();
    void btnJahrverwaltenClick();
    void switchTo(int pVereinID, const QString& during, const QString& after);

    ModuleChain chain;

    Backdrop* imgHinterground = named<Backdrop>("imgHinterground");
    QLabel* imglogo = label({}, "imglogo");
    QComboBox* cmbVerein = named<QComboBox>("cmbVerein");
    QLabel* lblVereinsType = label({}, "lblVereinsType");
    StatusLine* stbHauptmenue = named<StatusLine>("stbHauptmenue", "gagHauptDialog", "QIR Vorta auswählen");
};
