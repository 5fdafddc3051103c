/*
 * Builds the EÜR window and passes every change on to EuerBO, which holds the lines and computes
 * the sums. The constructor turns the form definition into one Field per amount and puts the pages
 * side by side on a scrollable sheet, of which TabEuerChange shows one at a time. FormShow fills
 * in the amounts; after a change refreshPanels asks for all of them again. Whether an amount is
 * being edited is kept nowhere but in the read-only state of its edit, so the order of setEditing
 * and refreshPanels matters.
 */
#include "modules/euer/U_EUER.h"

#include "base/controls/MessageDialog.h"
#include "elster/XDBA_Einnahmenueberschussrechnung.h"
#include "forms/Navigator.h"
#include "modules/euer/EuerPanels.h"
#include "modules/euer/U_EuerKonto.h"
#include "rules/BO_EUER.h"
#include "rules/EuerAmounts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QShortcut>

namespace {

constexpr QSize WindowSize{1000, 720};
constexpr int PageWidth = 900;
constexpr QSize ButtonSize{26, 20};
constexpr int LineSpacing = 2;
// The register is the tab after the form pages: with three of them on tabs 0 to 2 this is 3. It
// holds only while the constructor adds the pages in that order.
constexpr int AssetTab = EuerPages.size();

/// With Shift the wheel scrolls sideways.
class PageScroller : public QScrollArea {
    void wheelEvent(QWheelEvent* event) override
    {
        if (!(event->modifiers() & Qt::ShiftModifier))
            return QScrollArea::wheelEvent(event);
        QScrollBar* bar = horizontalScrollBar();
        // One wheel step is 120 units, so with three lines per step a turn of 120 gives 3 lines
        // and -120 gives -3. Multiplying before dividing keeps part of a step: 40 * 3 / 120 is 1,
        // while 40 / 120 would already be 0.
        const int lines =
            event->angleDelta().y() * QApplication::wheelScrollLines() / QWheelEvent::DefaultDeltasPerStep;
        // Turning the wheel up gives positive lines and moves the sheet to the left. setValue
        // keeps the result within the range of the bar.
        bar->setValue(bar->value() - lines * bar->singleStep());
    }
};

} // namespace

// The refresh comes before the window is built, so that what it changed is reported first and the
// fields then show the new state.
int TfrmEUER::DoIt()
{
    EuerBO::getInstance().refresh();
    if (const QString changed = EuerBO::getInstance().takeChangesOnReading(); !changed.isEmpty())
        showMessage(changed);
    return TfrmEUER().ShowModal();
}

TfrmEUER::TfrmEUER()
    : TfrmElsterFiling("frmEUER", {.caption = "Einnahmenüberschussrechnung"},
                       {.pdfName = "Einnahmenüberschussrechnung",
                        .keepQuestion = "Wollen Sie die Elster Einnahmenüberschussrechnung speichern?"}),
      scbEUER(named<PageScroller>("scbEUER"))
{
    // The two stretches keep the visible page in the middle. addPage relies on the second one
    // being the last item of this layout.
    QWidget* sheet = panel("panSheet", row({stretch, stretch}));
    setBackground(sheet, clWindow);
    scbEUER->setWidget(sheet);
    scbEUER->setWidgetResizable(true);
    // The order of these calls sets the tab numbers, since pages and TabEuer grow together.
    // formPage also appends to fields, which therefore follow the order of the form.
    addPage("panelAnlage01", "EÜR – Seite  801 ", column({euerClubHeader(), formPage(EuerPages[0])}));
    addPage("PanelAnlage02", "EÜR – Seite  802 ", formPage(EuerPages[1]));
    addPage("panelAnlage03", "EÜR – Seite  803 ", formPage(EuerPages[2]));
    addPage("panelInventar", "EÜR - Anlageverzeichnis ", euerAssetRegister());
    // QTabBar emits currentChanged when it gets its first tab. Connected only now, TabEuerChange
    // does not run while the window is still being put together.
    addPageKeys();

    // The asset register needs the whole width.
    panLeft->hide();
    TabEuer->setDrawBase(false);
    QPalette warning = lblAfaVerteilung->palette();
    warning.setColor(QPalette::WindowText, Qt::darkRed);
    for (QLabel* notice : {lblKeinBereich, lblAfaVerteilung}) {
        notice->setTextFormat(Qt::PlainText);
        notice->setWordWrap(true);
        notice->setPalette(warning);
    }
    QVBoxLayout* tabs = column(
        {row({TabEuer, stretch, "Strg+Tab: nächste Seite    Eingabe: ändern, speichern    Esc: verwerfen  ", sbtHilfe}),
         lblKeinBereich,
         lblAfaVerteilung,
         {scbEUER, 1}});
    tabs->setSpacing(0);
    addContent({tabs, 1});

    BtnTest->setText("Senden &testen ");
    btnSend->setText("Senden an FA ");
    btnSend->setEnabled(false);
    addButtons({button(
                    "btnzuruecksetzen", "&Zurücksetzen", [this] { btnzuruecksetzenClick(); }, "discard"),
                BtnTest, btnSend, btnSeitenansicht, btnDrucken});
    moUpDn = true;
    resize(WindowSize);

    // A wheel step scrolls three lines of the form, as it scrolls three rows of a grid.
    const int linePitch = fields.front().edit->sizeHint().height() + LineSpacing;
    // The pitch is taken from the first field, so a form page must exist by now. PageScroller
    // multiplies the same step: with a field 22 pixels high it is 24, and three lines move the
    // sheet by 72.
    for (QScrollBar* bar : {scbEUER->verticalScrollBar(), scbEUER->horizontalScrollBar()})
        bar->setSingleStep(linePitch);
}

// Lays out one page of the form and appends a Field for each of its amounts. A line takes one grid
// row, and a heading takes a row of its own above its line.
QLayout* TfrmEUER::formPage(const QString& page)
{
    enum Column { Line, Wording, Kennzahl, Amount, Buttons };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(LineSpacing);
    grid->setColumnStretch(Wording, 1);
    for (const EuerField& onForm : euerFields(page)) {
        if (!onForm.heading.isEmpty())
            grid->addWidget(euerHeading(onForm.heading), grid->rowCount(), Line, 1, -1);
        // The reference is to the element in the deque itself. buttonsOf fills in its button
        // pointers and hands it to the click handlers, so a copy here would leave the stored field
        // without buttons.
        Field& field = fields.emplace_back(Field{onForm.kennzahl, euerAmountEdit(onForm.kennzahl)});
        QLabel* wording = label(onForm.wording);
        wording->setBuddy(field.edit);
        setBold(wording, onForm.isTotal);
        setBold(field.edit, onForm.isTotal);

        // rowCount() is the first row below everything added so far. It is read once per line,
        // because after the first cell it would already name the next row and the five cells would
        // form a staircase.
        const int line = grid->rowCount();
        grid->addWidget(label(QString::number(onForm.zeile)), line, Line, Qt::AlignRight);
        grid->addWidget(wording, line, Wording);
        grid->addWidget(label(onForm.kennzahl), line, Kennzahl);
        grid->addWidget(digits(field.edit, 18), line, Amount);
        grid->addLayout(buttonsOf(field, onForm), line, Buttons);
    }
    grid->setColumnMinimumWidth(Line, 20);
    // Room for two buttons, 2 * 26 + 8 = 60 pixels, also on lines with one or none. The amounts
    // stay in one column and do not jump when editing swaps one button for two.
    grid->setColumnMinimumWidth(Buttons, 2 * ButtonSize.width() + 8);
    return grid;
}

// Gives a line the buttons its kind of entry needs. A line that is neither summed from accounts
// nor typed by hand gets none, and its pointers stay null; setEditing must not be called for it.
QLayout* TfrmEUER::buttonsOf(Field& field, const EuerField& onForm)
{
    QHBoxLayout* buttons = row({});
    const auto add = [&](const char* name, const char* glyphName, const QString& hint, std::function<void()> onClick) {
        TQIRButton* made = button(qPrintable(name + field.kennzahl), {}, std::move(onClick), glyphName);
        made->setFixedSize(ButtonSize);
        made->setToolTip(hint);
        // The button shows a picture and no caption, so a screen reader needs the hint and the
        // wording of the line to tell it from the same button on other lines.
        made->setAccessibleName(hint + ": " + onForm.wording);
        // The page scrolls by itself only when the focus comes from within it.
        onEnter(made, [this, made] { scbEUER->ensureWidgetVisible(made, 0, 0); });
        buttons->addWidget(made);
        return made;
    };
    const auto change = [this, &field] { btnAendernClick(field); };
    if (onForm.entry == EuerField::Entry::ByAccounts)
        field.btnAendern = add("btnAendern", "calculator", "Konten und Bereiche ändern", change);
    if (onForm.entry == EuerField::Entry::ByHand) {
        field.btnAendern = add("btnAendern", "edit", "Betrag eintragen", change);
        field.btnSpeichern = add("btnSpeichern", "save", "Speichern", [this, &field] { btnSpeichernClick(field); });
        field.btnVerwerfen = add("btnVerwerfen", "discard", "Verwerfen", [this, &field] { endEditing(field); });
        field.btnSpeichern->hide();
        field.btnVerwerfen->hide();
    }
    buttons->addStretch();
    return buttons;
}

void TfrmEUER::addPage(const char* name, const QString& caption, QLayout* content)
{
    QWidget* page = panel(name, column({content, stretch}));
    page->layout()->setContentsMargins(8, 10, 8, 10);
    page->setFixedWidth(PageWidth);
    auto* sheet = static_cast<QBoxLayout*>(scbEUER->widget()->layout());
    // Inserts before the closing stretch. The sheet starts with two stretches, so the first page
    // goes to index 1 and the next to 2.
    sheet->insertWidget(sheet->count() - 1, page);
    disableEdit(page);
    pages << page;
    TabEuer->addTab(caption);
}

void TfrmEUER::addPageKeys()
{
    onAction(TabEuer, &QTabBar::currentChanged, [this] { TabEuerChange(); });
    // Qt reports Shift+Tab as Key_Backtab, hence the different key for the way back.
    const std::pair<QKeyCombination, int> keys[] = {{Qt::CTRL | Qt::Key_Tab, 1},
                                                    {Qt::CTRL | Qt::Key_PageDown, 1},
                                                    {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
                                                    {Qt::CTRL | Qt::Key_PageUp, -1}};
    for (const auto& [key, step] : keys) {
        onAction(new QShortcut(QKeySequence(key), this), &QShortcut::activated, [this, step] {
            // Wraps around at both ends. With four tabs, back from 0 gives (0 - 1 + 4) % 4 = 3;
            // without the added count the remainder would be -1. Forward from 3 gives 8 % 4 = 0.
            TabEuer->setCurrentIndex((TabEuer->currentIndex() + step + TabEuer->count()) % TabEuer->count());
        });
    }
}

void TfrmEUER::FormShow()
{
    TfrmElsterFiling::FormShow();
    TabEuerChange();
    refreshPanels();
    // An amount typed while the club was a small business counts no more once it declares VAT: its field shows 0,00.
    QStringList reasons;
    for (const char* kennzahl : {"6000101", "6000201"}) {
        if (const auto line = EuerBO::getInstance().getEuerKonto(kennzahl))
            reasons << EuerBO::getInstance().typedRefusal(*line);
    }
    // typedRefusal answers with an empty text where it has no objection. These go out first, or
    // join would put blank lines into the message or show an empty one.
    reasons.removeAll({});
    if (!reasons.isEmpty())
        showMessage(reasons.join("\r\r"));
}

// The focus goes to the tab bar before the pages are hidden, as Qt would otherwise pass it on from
// a hidden field to some other control. A field being edited on the page left behind stays in
// editing.
void TfrmEUER::TabEuerChange()
{
    focus(TabEuer);
    for (QWidget* page : std::as_const(pages))
        page->hide();
    pages[TabEuer->currentIndex()]->show();
    scbEUER->verticalScrollBar()->setValue(0);
}

void TfrmEUER::refreshPanels()
{
    // A new club counts no sphere yet, and its EÜR would be empty without a word.
    const bool countsNone =
        std::ranges::none_of(Spheres, [](const Sphere& sphere) { return QIRVerein->Stammdaten.*sphere.inEuer == 1; });
    lblKeinBereich->setText(countsNone ? QString("Die EÜR rechnet keinen Vereinsbereich mit und bleibt daher leer. Die "
                                                 "Bereiche I, V, Z und W wählen Sie unter \"Vereinsbereiche in der "
                                                 "EÜR\" im Fenster \"EÜR Info\", das sich vor der EÜR öffnet "
                                                 "(Elster, \"EÜR - Einnahmenüberschussrechnung\").")
                                       : QString());
    lblKeinBereich->setVisible(countsNone);
    const QString notice = unsharedDepreciationNotice(*QIRVerein);
    lblAfaVerteilung->setText(notice);
    lblAfaVerteilung->setVisible(!notice.isEmpty());
    for (const Field& field : fields) {
        // A field in editing keeps what was typed, for instance when the accounts of another line
        // are changed meanwhile. All others are read anew, because one changed line can also
        // change totals.
        if (!field.isEditing())
            field.edit->setValue(EuerBO::getInstance().getEuerSumme(field.kennzahl));
    }
}

// Needs a field with all three buttons. btnAendern is shown before the focus moves, since a hidden
// button could not take it.
void TfrmEUER::setEditing(const Field& field, bool on)
{
    setFieldWritable(field.edit, on);
    // The focus moves first, or hiding its button would push it on to the next line.
    field.btnAendern->show();
    focus(on ? static_cast<QWidget*>(field.edit) : field.btnAendern);
    field.btnAendern->setVisible(!on);
    field.btnSpeichern->setVisible(on);
    field.btnVerwerfen->setVisible(on);
    // Several fields can be in editing at once, so the flag is worked out over all of them: with
    // two open, ending one leaves it true.
    editing = std::ranges::any_of(fields, &Field::isEditing);
}

void TfrmEUER::endEditing(const Field& field)
{
    // Editing ends first, because refreshPanels skips a field that is still writable. In this
    // order a discarded entry gives way to the stored amount.
    setEditing(field, false);
    refreshPanels();
}

void TfrmEUER::btnAendernClick(const Field& field)
{
    const auto line = EuerBO::getInstance().getEuerKonto(field.kennzahl);
    if (!line)
        return;
    // The stored line decides here, not the form. The check of btnSpeichern in the second branch
    // keeps setEditing away from a field that has only one button.
    if (takesAccounts(*line)) {
        TfrmEuerKonto::DoIt(field.kennzahl);
        // Also after cancel: the editor may have stored switches and assignments before.
        refreshPanels();
    } else if (line->RechnungsWeise == EnteredByHand && field.btnSpeichern) {
        setEditing(field, true);
    }
}

void TfrmEUER::btnSpeichernClick(const Field& field)
{
    EuerBO& euer = EuerBO::getInstance();
    EUERKontoDTO line = euer.getEuerKonto(field.kennzahl).value();
    // Enter presses the save button through click(), which leaves the focus in the field. The
    // entry is therefore finished explicitly before its value is read.
    field.edit->finishEntry();
    line.Betrag = field.edit->Value();
    // On a refusal nothing is stored, and the field stays writable with the typed amount, ready to
    // be corrected.
    if (const QString refusal = euer.typedRefusal(line); !refusal.isEmpty()) {
        showMessage(refusal, mtError);
        return focus(field.edit);
    }
    euer.updateEuerKonto(line);
    endEditing(field);
}

void TfrmEUER::btnzuruecksetzenClick()
{
    if (!askYesNo(EuerBO::getInstance().zuruecksetzenQuestion(
            "Wollen Sie die EÜR zurücksetzen?\r\rJede Zeile erhält die Bereiche der Stammdaten.")))
        return;
    EuerBO::getInstance().zuruecksetzen();
    // Open entries are dropped before the refresh, or they would outlast the reset on the screen.
    // Fields not in editing are left out because they may lack the buttons that setEditing uses.
    for (const Field& field : fields) {
        if (field.isEditing())
            setEditing(field, false);
    }
    refreshPanels();
}

void TfrmEUER::btnDruckenClick()
{
    // The "manuell" entries are disabled until a document has been saved.
    const QString annex = TabEuer->currentIndex() == AssetTab ? "Anlage AVEÜR" : "Anlage EÜR";
    navigator.showReport(ModulCode::mcEUER,
                         annex + (EinnahmenueberschussrechnungXDBA::hasManuell() ? " manuell" : " automatik"), "EÜR");
}

bool TfrmEUER::prepareFiling()
{
    // The document carries what the books count; the treasurer learns before it is shown or sent what it leaves out.
    if (const QString notice = unsharedDepreciationNotice(*QIRVerein); !notice.isEmpty())
        showMessage(notice, mtWarning);
    return true;
}

QByteArray TfrmEUER::build(const QString& pTestmerker)
{
    return EinnahmenueberschussrechnungXDBA::newEinnahmenueberschussrechnung(pTestmerker);
}

void TfrmEUER::keyPressEvent(QKeyEvent* event)
{
    // Looks for the field that has the focus. With the focus on a button or the tab bar there is
    // no match, and the key goes to the base class.
    const auto field = std::ranges::find(fields, focusWidget(), &Field::edit);
    const bool isTyping = field != fields.end() && field->isEditing();
    // Return and the Enter key of the number pad both save. Going through the buttons gives the
    // keys the same checks as a mouse click.
    if (isTyping && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        field->btnSpeichern->click();
    else if (isTyping && event->key() == Qt::Key_Escape)
        field->btnVerwerfen->click();
    else
        TfrmElsterFiling::keyPressEvent(event);
}
