// The frame of every dialog: title and explanation at the left, the content and the bar of buttons at the right.
#pragma once

#include "forms/U_BasicForm.h"

class TfrmCustomDialog : public TfrmBasicForm {
protected:
    struct Texts {
        /// For the title bar.
        QString caption;
        QString title;
        QString explanation;
    };

    TfrmCustomDialog(const char* name, const Texts& texts);

    virtual void btnOKClick() { done(mrOk); }
    virtual void btnAbbrechenClick() { done(mrCancel); }

    /// Adds to the content, below what is there.
    void addContent(const LayoutItem& item);
    void addContentAbove(const LayoutItem& item) { content->insertLayout(0, column({item}), item.share); }
    /// Adds buttons at the left of the bar; OK and cancel stay at the right.
    void addButtons(const QWidgetList& buttons);
    /// Adds the buttons to the content as a menu, one below the other. OK may be among them, and then leaves the bar.
    void addMenu(const std::vector<TQIRButton*>& choices);
    /// Adds "Alle", which closes the dialog like OK with `all` set: the choice of every account rather than one.
    void addAllButton(bool& all);

    QLabel* lblTitel = paragraph({}, "lblTitel");
    QLabel* lblInhalt = paragraph({}, "lblInhalt");
    TQIRSpeedButton* sbtHilfe = named<TQIRSpeedButton>("sbtHilfe");
    TQIRButton* btnOK = button(
        "btnOK", "&OK", [this] { btnOKClick(); }, "ok");
    TQIRButton* btnAbbrechen = button(
        "btnAbbrechen", "&Abbrechen", [this] { btnAbbrechenClick(); }, "cancel");
    QWidget* panLeft;
    QWidget* panRight;
    QWidget* panBottom;

private:
    QVBoxLayout* content = column({});
    QHBoxLayout* ownButtons = row({});
};
