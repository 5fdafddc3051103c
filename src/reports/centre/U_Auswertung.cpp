/*
 * Shows reports in a print preview with zooming, paging, printing and export as PDF. The three
 * DoIt overloads lead in: one runs modally with a finished report, one makes the report first and
 * shows it in a window owned by the caller, and one looks up a menu entry and hands its closure to
 * the second. They all end in ShowReportForm, as does the centre's own menu, which replaces the
 * pages and the document name together. The preview reports changes through OnPageChange, which
 * refreshes the page field, the percentage and the status line.
 */
#include "reports/centre/U_Auswertung.h"

#include "base/controls/SavedDocument.h"
#include "platform/widgets/FileDialogs.h"

#include <QMenuBar>
#include <QRegularExpressionValidator>
#include <QScreen>

namespace {

constexpr int ZoomStep = 10;
constexpr int ZoomGroup = 1;

/// The hourglass, for as long as it lives.
struct Busy {
    // Qt stacks override cursors, so each push needs exactly one pop; the destructor sees to that
    // even when an exception leaves the scope.
    Busy() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Busy() { QGuiApplication::restoreOverrideCursor(); }
};

TQIRSpeedButton* tool(const char* name, const QString& caption, const char* glyphName, const QString& hint,
                      QKeySequence key, std::function<void()> onClick)
{
    auto* made = named<TQIRSpeedButton>(name, caption);
    made->setColorStyle(lcsAqua);
    if (glyphName)
        made->setGlyph(glyph(glyphName));
    made->setShortcut(key);
    made->setToolTip(hint + " (" + key.toString(QKeySequence::NativeText) + ')');
    // Measured last, once caption and glyph are set, and never smaller than 26 by 26.
    made->setFixedSize(made->minimumSizeHint().expandedTo({26, 26}));
    made->OnClick = std::move(onClick);
    return made;
}

} // namespace

int TfrmAuswertung::DoIt(int aKommvon, const TfrmCustomDruckForm& report)
{
    TfrmAuswertung centre(aKommvon);
    // The report is needed only for this call, since its pages do not refer to it.
    centre.ShowReportForm(report);
    return centre.ShowModal();
}

int TfrmAuswertung::DoIt(int aKommvon, const MakeReport& make)
{
    // As the child of the modal window that asks, the centre takes input although that window stays open.
    const QPointer<QWidget> caller = frontWindow();
    // The window in front is noted before this call, because making the report may open a dialog
    // of its own. The QPointer turns null should that window be destroyed in the meantime.
    const Report report = make();
    if (!report)
        return mrCancel;

    // The object name identifies a centre this caller already has, so a second report replaces the
    // pages there instead of opening another window. The search is limited to direct children, so
    // that a centre belonging to a nested window is not taken.
    auto* centre = dynamic_cast<TfrmAuswertung*>(
        caller ? caller->findChild<QDialog*>("frmAuswertung", Qt::FindDirectChildrenOnly) : nullptr);
    if (!centre) {
        centre = new TfrmAuswertung(aKommvon);
        // The flags are passed again because setParent with a parent alone would clear them and
        // embed the centre in the caller instead of leaving it a window.
        centre->setParent(caller, centre->windowFlags());
    }
    centre->ShowReportForm(*report);
    if (!centre->isVisible())
        centre->Show();
    centre->raise();
    centre->activateWindow();
    return mrOk;
}

int TfrmAuswertung::DoIt(int aKommvon, const QString& aCaption, const QString& aParentCaption)
{
    const CatalogueEntry* entry = FindReportMenuItem(aCaption, aParentCaption);
    if (!entry) {
        showMessage("No form found.", mtWarning);
        return mrCancel;
    }
    // The lookup returns only entries that can make a report, so the closure is never empty here.
    return DoIt(aKommvon, entry->make);
}

TfrmAuswertung::TfrmAuswertung(int aKommvon) : TfrmBasicForm("frmAuswertung", "Auswertung")
{
    kommvon = aKommvon;
    auto* mnuAuswertung = named<QMenuBar>("mnuAuswertung");
    for (const CatalogueEntry& top : reportCatalogue())
        addMenu(*mnuAuswertung->addMenu(top.caption), top.children);

    setLayout(column({buildToolbar(), {ppvPreview, 1}, stbDrucken}));
    layout()->setContentsMargins(6, 4, 6, 4);
    layout()->setMenuBar(mnuAuswertung);
    ppvPreview->OnPageChange = [this] { ppvPreviewPageChange(); };

    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setGeometry(screen()->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

void TfrmAuswertung::addMenu(QMenu& menu, const std::vector<CatalogueEntry>& entries)
{
    for (const CatalogueEntry& entry : entries) {
        // An entry without a closure is a submenu, filled by the same method.
        if (!entry.make) {
            addMenu(*menu.addMenu(entry.caption), entry.children);
            continue;
        }
        // The separator hangs on the exact caption, mark included; renaming the entry in the
        // catalogue drops it.
        if (entry.caption == "&Inventarliste")
            menu.addSeparator();
        QAction* action = menu.addAction(entry.caption);
        // The entry is captured by reference, which holds because the catalogue is static. A
        // cancelled dialog leaves the present pages and name in place.
        onAction(action, &QAction::triggered, [this, &entry] {
            if (const Report report = entry.make())
                ShowReportForm(*report);
        });
        // Asked each time the menu opens, so the answer follows the state of the program.
        if (entry.isEnabled)
            onAction(&menu, &QMenu::aboutToShow, [action, &entry] { action->setEnabled(entry.isEnabled()); });
    }
}

QWidget* TfrmAuswertung::buildToolbar()
{
    using Fit = print::Viewer::Fit;
    // The closures read the button members when clicked, not now. setZoom goes through all three
    // of them, so it must not run before all three have been made.
    ZoomFit = tool("ZoomFit", "Seite", nullptr, "Anpassung Seite", Qt::CTRL | Qt::Key_0,
                   [this] { setZoom(ZoomFit, [this] { ppvPreview->setFit(Fit::WholePage); }); });
    Zoom100 = tool("Zoom100", "100 %", nullptr, "Zoom 100 %", Qt::CTRL | Qt::Key_1,
                   [this] { setZoom(Zoom100, [this] { ppvPreview->setZoom(100); }); });
    ZoomToWidth = tool("ZoomToWidth", "Breite", nullptr, "Anpassung Bereite", Qt::CTRL | Qt::Key_2,
                       [this] { setZoom(ZoomToWidth, [this] { ppvPreview->setFit(Fit::PageWidth); }); });
    for (TQIRSpeedButton* choice : {ZoomFit, Zoom100, ZoomToWidth})
        choice->GroupIndex = ZoomGroup;
    // A step leaves the fixed choices, so nullptr releases all three buttons: from 100, "+" asks
    // for 110. The inner closure may refer to step because setZoom calls it before returning.
    const auto zoomBy = [this](int step) {
        return [this, step] { setZoom(nullptr, [&] { ppvPreview->setZoom(ppvPreview->zoom() + step); }); };
    };
    const auto turnBy = [this](int pages) {
        return [this, pages] { ppvPreview->setPage(ppvPreview->page() + pages); };
    };

    // Takes up to three digits, with or without a blank and a percent sign, so the text the
    // preview writes back, such as "110 %", is valid input. Text without a number counts as 100 on
    // Enter.
    mskPreviewPercentage->setValidator(new QRegularExpressionValidator(QRegularExpression(R"(\d{0,3} ?%?)"), this));
    mskPreviewPage->setValidator(new QRegularExpressionValidator(QRegularExpression(R"(\d{0,5})"), this));
    onAction(mskPreviewPage, &QLineEdit::returnPressed, [this] { mskPreviewPageEntered(); });
    onAction(mskPreviewPercentage, &QLineEdit::returnPressed, [this] {
        setZoom(nullptr,
                [this] { ppvPreview->setZoom(parseInteger(mskPreviewPercentage->text().remove('%')).value_or(100)); });
    });
    for (QLineEdit* field : {mskPreviewPercentage, mskPreviewPage})
        digits(field, 6)->setAlignment(Qt::AlignCenter);

    QLayout* zoom = row({ZoomFit, Zoom100, ZoomToWidth,
                         tool("ToolButton5", "–", nullptr, "Verkleinern", QKeySequence::ZoomOut, zoomBy(-ZoomStep)),
                         mskPreviewPercentage,
                         tool("ToolButton2", "+", nullptr, "Vergrößern", QKeySequence::ZoomIn, zoomBy(ZoomStep))});
    // The buttons pass the wanted page unchecked, page 0 or INT_MAX included, and rely on the
    // viewer to keep within the document.
    QLayout* pages =
        row({tool("FirstPage", {}, "first", "erste Seite", Qt::CTRL | Qt::Key_Home, [this] { ppvPreview->setPage(1); }),
             tool("PreviousPage", {}, "left", "Pre Seite", Qt::CTRL | Qt::Key_PageUp, turnBy(-1)), mskPreviewPage,
             tool("NextPage", {}, "right", "nächste Seite", Qt::CTRL | Qt::Key_PageDown, turnBy(1)),
             tool("LastPage", {}, "last", "letzte Seite", Qt::CTRL | Qt::Key_End,
                  [this] { ppvPreview->setPage(INT_MAX); })});
    QLayout* output =
        row({tool("Print", "Drucken", "print", "Drucken", QKeySequence::Print,
                  [this] { ppvPreview->document().print(documentName); }),
             tool("B_PDF", "PDF", "save", "Drucken als PDF Datei", QKeySequence::Save, [this] { B_PDFClick(); })});
    QLayout* all =
        row({output, zoom, pages, stretch,
             tool("ToolButton4", "Schließen", "cancel", "Schließen", Qt::Key_Escape, [this] { done(mrCancel); })});
    all->setSpacing(24);
    return panel("tlbDrucken", all);
}

void TfrmAuswertung::FormShow()
{
    TfrmBasicForm::FormShow();
    setZoom(Zoom100, [this] { ppvPreview->setZoom(100); });
    // Puts the keyboard in the preview rather than in one of the entry fields.
    focus(ppvPreview);
}

void TfrmAuswertung::ShowReportForm(const TfrmCustomDruckForm& report)
{
    // Covers the laying out of the pages as well as their display.
    const Busy busy;
    ppvPreview->setDocument(report.GetDruckReport());
    documentName = report.documentName();
}

void TfrmAuswertung::setZoom(TQIRSpeedButton* pressed, const std::function<void()>& change)
{
    // At most one button stays down, and none for a free percentage.
    for (TQIRSpeedButton* choice : {ZoomFit, Zoom100, ZoomToWidth})
        choice->setStaysDown(choice == pressed);
    change();
}

void TfrmAuswertung::ppvPreviewPageChange()
{
    mskPreviewPage->setText(QString::number(ppvPreview->page()));
    mskPreviewPercentage->setText(QString("%1 %").arg(ppvPreview->zoom()));
    stbDrucken->setText(QString("Seite%1/%2").arg(ppvPreview->page()).arg(ppvPreview->document().pageCount()));
}

void TfrmAuswertung::mskPreviewPageEntered()
{
    const auto page = parseInteger(mskPreviewPage->text());
    // The validator accepts an empty field, so Enter can arrive here without a number.
    if (!page)
        throw Error("Bitte geben Sie eine Seitenzahl ein.");
    ppvPreview->setPage(*page);
}

void TfrmAuswertung::B_PDFClick()
{
    const QString path = chooseFileToSave("Drucken als PDF Datei", "PDF Datei (*.pdf)",
                                          QDir::home().filePath(documentName + ".pdf"), ".pdf");
    // An empty path means the dialog was cancelled. Declining to replace a file ends the export
    // without asking for another name.
    if (path.isEmpty()
        || (QFile::exists(path)
            && !askYesNo(QString("Die Datei %1 existiert bereits.\rSoll sie ersetzt werden?").arg(path))))
        return;
    {
        // The inner block ends the hourglass before the saved file is opened.
        const Busy busy;
        ppvPreview->document().savePdf(path, "Ausdruck aus dem Vereins - Vorta");
    }
    openSavedDocument(path);
}
