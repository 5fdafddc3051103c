// The report chooser: the catalogue as a cascade of panels, each menu unfolding beside the entry under the mouse.
#pragma once

#include "forms/U_CustomDialog.h"
#include "reports/centre/Catalogue.h"

class TfrmDrucken : public TfrmCustomDialog {
public:
    static int DoIt() { return TfrmDrucken().ShowModal(); }

private:
    struct Panel {
        TQIRButton* button;
        const CatalogueEntry* entry;
        std::vector<Panel> children;
    };

    TfrmDrucken();

    std::vector<Panel> addPanels(const std::vector<CatalogueEntry>& entries, int firstRow, int depth);
    /// Shows the way to the entry and what is directly below it, and nothing else.
    void unfold(const CatalogueEntry& entry);
    static bool unfold(const std::vector<Panel>& menu, const CatalogueEntry& entry);
    void open(const CatalogueEntry& entry);

    QGridLayout* cascade = new QGridLayout;
    std::vector<Panel> groups;
    QLabel* panHinweise =
        label("Der Ausdruck wird geladen, bitte haben Sie einen Augenblick Geduld ...", "panHinweise");
};
