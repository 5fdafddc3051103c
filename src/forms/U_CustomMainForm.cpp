/*
 * Builds a module's window from toolbar, grid, edit area and status bar, and runs the edit cycle
 * in it. Toolbar buttons made by moduleButton() end the window with a module code as its modal
 * result. The edit buttons switch the state through EnableEdit() and DisableEdit(), and saving
 * goes through checkAndSave(), which leaves the window editing so that its caller decides what
 * follows. Derived windows override the steps and add their fields in `panBottom`.
 */
#include "forms/U_CustomMainForm.h"

#include "forms/Navigator.h"

#include <QScreen>

namespace {

constexpr QSize MinimumSize{800, 600};
constexpr int ToolGlyphSize = 22;
const QString SaveAndNew = "Speichern && &Neu";

// Without a glyph name the button gets no picture, as with the three function buttons, whose glyph
// comes with setFunction().
TQIRButton* toolButton(const char* name, const QString& caption, const char* glyphName, std::function<void()> onClick)
{
    TQIRButton* made = button(name, caption, std::move(onClick));
    made->changeFace([](ButtonFace& face) { face.Layout = blGlyphTop; });
    made->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    if (glyphName)
        made->setGlyph(glyph(glyphName, ToolGlyphSize));
    return made;
}

} // namespace

TfrmCustomMainForm::TfrmCustomMainForm(const char* name, const QString& formCaption) : TfrmBasicForm(name, formCaption)
{
    // Creates `tlbTop`, which the layout further down needs.
    buildToolbar();
    panMittel = panel("panMittel", middle);
    fraGrid->btnSuchen->hide();
    // Goes through the button and not straight to btnAendernClick(): click() does nothing on a
    // disabled button, so a double click during editing starts nothing.
    fraGrid->OnDblClick = [this] { btnAendern->click(); };
    cdsDaten.watch(this, [this](const Dataset::Change&) {
        if (cdsDaten.isActive())
            dscDatenDataChange();
    });

    // As wide as its longer caption, so that the buttons do not jump.
    btnNeu->setMinimumWidth(buttonContentSize(fontMetrics(), SaveAndNew, btnNeu->face()).width() + 16);
    QLayout* buttons =
        row({btnNeu, btnAendern, btnSpeichern, btnVerwerfen, btnLoeschen, ownButtons, stretch, btnOK, btnAbbrechen});
    // Fields and edit buttons share this panel, which setEditing() makes writable or read-only as
    // a whole.
    panBottom = panel("panBottom", column({{editArea, 1}, buttons}));
    stbBottom->setSizeGripEnabled(false);

    setLayout(column({tlbTop, {panMittel, 1}, panBottom, stbBottom}));
    layout()->setContentsMargins(8, 8, 8, 0);
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setMinimumSize(MinimumSize);
    // The available area of the screen is also the size the window has when it is no longer
    // maximized.
    setGeometry(screen()->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

TQIRButton* TfrmCustomMainForm::moduleButton(const char* name, const QString& caption, const char* glyphName, int code)
{
    // ShowModal() returns the code given to done(), which tells the caller which module was
    // chosen.
    return toolButton(name, caption, glyphName, [this, code] { done(code); });
}

void TfrmCustomMainForm::buildToolbar()
{
    // These buttons call the navigator or the help and, unlike those of moduleButton(), do not
    // call done() themselves.
    btnAuswertung = toolButton("btnAuswertung", "&Auswert-\rungen", "report", [] { navigator.showReportChooser(); });
    btnSicherung = toolButton("btnSicherung", "&Daten-\rsicherung", "backup", [] { navigator.showBackupDialog(); });
    btnHilfe = toolButton("btnHilfe", "Programm\r&Hilfe", "help", showHelp);
    tlbTop =
        panel("tlbTop", row({btnFunction1, btnFunction2, btnFunction3, stretch, btnAbrechnung, btnBuchung, btnInventar,
                             btnSpend, btnStammdaten, btnAuswertung, btnSicherung, btnHilfe, btnEnden}));
    tlbTop->layout()->setSpacing(3);
    // They stay hidden until setFunction() gives them a caption, a glyph and an action of their
    // own, in place of the module code they were created with.
    for (TQIRButton* function : {btnFunction1, btnFunction2, btnFunction3})
        function->hide();
}

void TfrmCustomMainForm::addEditArea(const LayoutItem& item)
{
    editArea->addLayout(column({item}), item.share);
}

void TfrmCustomMainForm::addButtons(const QWidgetList& buttons)
{
    for (QWidget* added : buttons)
        ownButtons->addWidget(added);
}

void TfrmCustomMainForm::setFunction(TQIRButton* function, const QString& caption, const char* glyphName,
                                     std::function<void()> onClick)
{
    function->setText(caption);
    function->setGlyph(glyph(glyphName, ToolGlyphSize));
    function->OnClick = std::move(onClick);
    function->show();
}

void TfrmCustomMainForm::setStatus(int panel, const QString& text)
{
    // Panels count from 0 and are added on demand: setStatus(2, ...) on an empty bar creates
    // stbPanel0 to stbPanel2 and fills the last one.
    while (std::ssize(statusPanels) <= panel) {
        QLabel* added = label({}, qPrintable(QString("stbPanel%1").arg(statusPanels.size())));
        // With the width hint ignored and equal shares, a long text neither widens the window nor
        // takes room from the other panels.
        added->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        stbBottom->addWidget(added, 1);
        statusPanels.push_back(added);
    }
    statusPanels[panel]->setText(QString(text).replace('\r', ' '));
}

void TfrmCustomMainForm::FormClose()
{
    // Closing in the middle of an edit discards the record. The list is not refreshed here, unlike
    // in btnVerwerfenClick().
    if (editing) {
        DisableEdit();
        verwerfen();
    }
}

void TfrmCustomMainForm::EnableEdit()
{
    setEditing(true);
}

void TfrmCustomMainForm::DisableEdit()
{
    // Has to come before focus(): btnAendern is disabled while editing, and focus() does nothing
    // for a disabled control. isVisibleTo() asks whether the grid itself is hidden, whatever the
    // state of the window.
    setEditing(false);
    // Enter then starts the next record; the cursor keys, from the grid, walk the list.
    focus(fraGrid->isVisibleTo(this) ? static_cast<QWidget*>(fraGrid->dbgDaten) : btnAendern);
}

void TfrmCustomMainForm::setEditing(bool value)
{
    // Disabling the focused control moves the focus; without the freeze that would run the field
    // handlers halfway through the switch.
    const FocusFreeze freeze(*this);
    editing = value;
    tlbTop->setEnabled(!editing);
    // btnNeu stays enabled in both states, and its caption tells which of its two jobs a click
    // does.
    btnNeu->setText(editing ? SaveAndNew : "&Neu");
    btnAendern->setEnabled(!editing);
    btnLoeschen->setEnabled(!editing);
    btnSpeichern->setEnabled(editing);
    btnVerwerfen->setEnabled(editing);
    editing ? enableEdit(panBottom) : disableEdit(panBottom);
}

// Each step runs only if the ones before it passed, and KetteRel() follows a successful save.
// `editing` is not touched, so after a failure the user is still in the record.
bool TfrmCustomMainForm::checkAndSave()
{
    if (!finishEntry())
        return false;
    // A text that a field cannot take says why the field is still empty or unchanged.
    checkEntries();
    if (!requitedField())
        return false;
    if (!speichern())
        return false;
    KetteRel();
    return true;
}

void TfrmCustomMainForm::btnNeuClick()
{
    // While browsing this starts an edit. While editing it saves the current record first and goes
    // straight on to the next one, with the fields still writable; if saving fails, no new record
    // is begun.
    if (!editing)
        EnableEdit();
    else if (!checkAndSave())
        return;
    beginEntry(panBottom, [this] { erzeugen(); });
}

void TfrmCustomMainForm::btnAendernClick()
{
    // An open but empty list has no row to edit. A window that leaves `cdsDaten` closed passes
    // this check and goes on to its own aenderen().
    if (cdsDaten.isActive() && cdsDaten.isEmpty())
        return;
    EnableEdit();
    beginEntry(panBottom, [this] { aenderen(); });
}

void TfrmCustomMainForm::btnSpeichernClick()
{
    if (checkAndSave())
        DisableEdit();
}

void TfrmCustomMainForm::btnVerwerfenClick()
{
    DisableEdit();
    verwerfen();
    cdsDaten.refresh();
}

void TfrmCustomMainForm::btnLoeschenClick()
{
    // As in btnAendernClick(), a closed dataset does not count as empty, so loeschen() still runs
    // for it.
    if (cdsDaten.isActive() && cdsDaten.isEmpty())
        return;
    loeschen();
    cdsDaten.refresh();
}

void TfrmCustomMainForm::btnOKClick()
{
    if (editing) {
        // A failed save returns before done(), so the window stays open with the record in
        // editing.
        if (!checkAndSave())
            return;
        DisableEdit();
    }
    done(mrOk);
}

void TfrmCustomMainForm::btnAbbrechenClick()
{
    // Nothing is discarded here; FormClose() does that for a record still being edited.
    done(mrCancel);
}
