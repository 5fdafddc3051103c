/*
 * Lays the report catalogue out as a grid of buttons, one column per menu depth, and shows only
 * the branch in use. The constructor creates all buttons at once through addPanels, and unfold
 * then merely switches their visibility, colour and enabled state. Pointing at an entry unfolds
 * it; clicking opens its report in the report centre, or unfolds it if it is a menu. Entries are
 * recognised by address, so unfold must be given those of the catalogue itself and not copies.
 */
#include "reports/centre/U_Drucken.h"

#include "forms/Navigator.h"
#include "forms/Pictures.h"
#include "reports/centre/U_Auswertung.h"

#include <QScopeGuard>

namespace {

constexpr QColor Unfolded{183, 183, 255}, Folded{223, 223, 255};
constexpr int PanelHeight = 30;

/// A menu leads on with ">>", after as many blanks as it always had.
QString captionOf(const CatalogueEntry& entry, int depth)
{
    // Looked up without accelerator marks. "Umsatz&steuerjournale" gets three blanks before the
    // arrows and "&EÜR" no arrows at all, while a menu not listed, such as "&Gewinnermittlung",
    // gets two blanks.
    static const std::map<QString, QString> ends{
        {"Sachkonten  200 - 899", ""}, {"EÜR", ""}, {"Umsatzsteuerjournale", "   >>"}, {"Kontenplan", " >>"},
        {"Inventarkontenplan", " >>"},
    };
    if (entry.make || depth == 0)
        return entry.caption;
    const auto end = ends.find(QString(entry.caption).remove('&'));
    return entry.caption + (end == ends.end() ? "  >>" : end->second);
}

} // namespace

TfrmDrucken::TfrmDrucken()
    : TfrmCustomDialog("frmDrucken", {.caption = "Auswertungen",
                                      .title = "Auswertungen ansehen & ausdrucken",
                                      .explanation = "Klicken Sie rechts auf die gewünschte Auswertung.  \r\rIn der "
                                                     "Druckvorschau können Sie die gewünschte Auswertung ansehen und "
                                                     "ausdrucken."})
{
    btnAbbrechen->hide();
    btnOK->Cancel = true;
    cascade->setSpacing(4);
    groups = addPanels(reportCatalogue(), 0, 0);

    TQIRButton* csv = button("Panel2", "&CSV Prüfungsdatei - Excel\rzur Außenprüfung fürs\rFinanzamt",
                             [] { navigator.showJournalExport(); });
    csv->OnMouseEnter = [this] { unfold(reportCatalogue().back()); };
    // With four groups in rows 0 to 3, row 4 stays free and the button spans rows 5 and 6.
    cascade->addWidget(csv, std::ssize(groups) + 1, 0, 2, 1);
    // The row after the last one takes up the spare height, so the panels stay together at the
    // top.
    cascade->setRowStretch(cascade->rowCount(), 1);

    auto* imgDrucken = named<Backdrop>("imgDrucken");
    imgDrucken->setLayout(cascade);
    cascade->setContentsMargins(10, 10, 10, 10);
    addContent({imgDrucken, 1});
    addButtons({panHinweise});
    panHinweise->hide();
    // Needs the finished groups, and hides the buttons of all other branches.
    unfold(reportCatalogue().front());
}

std::vector<TfrmDrucken::Panel> TfrmDrucken::addPanels(const std::vector<CatalogueEntry>& entries, int firstRow,
                                                       int depth)
{
    std::vector<Panel> panels;
    for (const CatalogueEntry& entry : entries) {
        // A submenu starts in the row of its own entry: "Gewinnermittlung" is fourth in the first
        // group, so it stands in row 3 of column 1 and its entries run down from row 3 of column
        // 2.
        const int line = firstRow + static_cast<int>(panels.size());
        TQIRButton* made = button("", captionOf(entry, depth), [this, &entry] { open(entry); });
        made->setObjectName(QString(entry.caption).remove('&'));
        made->changeFace([](ButtonFace& face) { face.Alignment = Qt::AlignLeft; });
        made->setFixedHeight(PanelHeight);
        made->OnMouseEnter = [this, &entry] { unfold(entry); };

        // Menus that are never shown together share their cells, which keep their size while they are empty.
        cascade->addWidget(made, line, depth);
        cascade->setRowMinimumHeight(line, PanelHeight + cascade->spacing());
        cascade->setColumnMinimumWidth(
            depth, std::max(cascade->columnMinimumWidth(depth), made->minimumSizeHint().width() + 12));
        panels.push_back({made, &entry, addPanels(entry.children, line, depth + 1)});
    }
    return panels;
}

void TfrmDrucken::unfold(const CatalogueEntry& entry)
{
    unfold(groups, entry);
}

bool TfrmDrucken::unfold(const std::vector<Panel>& menu, const CatalogueEntry& entry)
{
    bool isInMenu = false;
    for (const Panel& panel : menu) {
        // The recursion has to come first. Were the comparison on the left, a match would skip it
        // and leave deeper menus from the last unfolding visible.
        const bool leadsThere = unfold(panel.children, entry) || panel.entry == &entry;
        for (const Panel& child : panel.children) {
            child.button->setVisible(leadsThere);
            // isEnabled is asked only for buttons about to be shown. The groups are nobody's
            // children, so they are never hidden or disabled here.
            child.button->setEnabled(!leadsThere || !child.entry->isEnabled || child.entry->isEnabled());
        }
        if (!panel.children.empty())
            panel.button->changeFace([=](ButtonFace& face) { face.Color = leadsThere ? Unfolded : Folded; });
        // Tells the caller that the entry lies somewhere in this menu, which keeps every menu on
        // the way to it open.
        isInMenu |= leadsThere;
    }
    return isInMenu;
}

void TfrmDrucken::open(const CatalogueEntry& entry)
{
    if (!entry.make)
        return unfold(entry);
    panHinweise->show();
    // Hides the hint on every way out, also when the user cancels or an exception is thrown.
    const QScopeGuard hideHint([this] { panHinweise->hide(); });
    // The report is made before control returns to the event loop, so the hint is laid out and
    // painted at once; otherwise it might not appear until the work is over.
    panBottom->layout()->activate();
    panBottom->repaint();
    TfrmAuswertung::DoIt(ModulCode::mcAuswertung, entry.make);
}
