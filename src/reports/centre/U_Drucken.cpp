#include "reports/centre/U_Drucken.h"

#include "forms/Navigator.h"
#include "forms/Pictures.h"
#include "reports/centre/U_Auswertung.h"

#include <QScopeGuard>

namespace {

constexpr QColor Unfolded{183, 183, 255}, Folded{223, 223, 255};
constexpr int PanelHeight = 30;

/// The accelerators of the entries that have none of their own. The groups, the entries of one group and those of one
/// of its entries are shown together, so these letters differ from those of the groups and of their neighbours.
const std::map<QString, QString> accelerators{
    {"Journale", "Jou&rnale"},
    {"Umsatzsteuer", "&Umsatzsteuer"},
    {"Spenden", "&Spenden"},
    {"G&&V Rechnung", "G&&V Rec&hnung"},
    {"Kostenverteilung 200 - 899", "Kost&enverteilung 200 - 899"},
    {"nicht gemeinnütziger Jahresabschluss ", "&nicht gemeinnütziger Jahresabschluss "},
    {"monatlich", "&monatlich"},
    {"vierteljährlich", "vierte&ljährlich"},
    {"jährlich", "j&ährlich"},
    {"Abrechnung nach Kostenstellen", "Abr&echnung nach Kostenstellen"},
    {"Sortierung nach Kontierungen", "Sortierung &nach Kontierungen"},
    {"Vergleich mit letzter Planung", "Verg&leich mit letzter Planung"},
    {"Spendenliste", "Sp&endenliste"},
    {"Spendenquittung", "Spenden&quittung"},
    {"Sammelspendenbescheinigung", "Sa&mmelspendenbescheinigung"},
    {"Sachkonten  200 - 899", "&Sachkonten  200 - 899"},
    {"EÜR", "&EÜR"},
    {"mit Zuteilung", "&mit Zuteilung"},
    {"ohne Zuteilung", "o&hne Zuteilung"},
    {"EÜR Journal", "EÜR &Journal"},
    {"Anlage AVEÜR automatik", "Anlage A&VEÜR automatik"},
    {"Anlage AVEÜR manuell", "Anlage AVEÜR &manuell"},
    {"Anlage EÜR automatik", "Anlage EÜR au&tomatik"},
    {"Anlage EÜR manuell", "Anlage EÜR ma&nuell"},
    {"Anlage SZE", "Anlage S&ZE"},
    {"Umsatzsteuervoranmeldung", "Umsatzsteuer&voranmeldung"},
    {"Vorsteuerjournale", "Vorsteuer&journale"},
    {"Umsatzsteuerjournale", "Umsatz&steuerjournale"},
    {"nichtabzugfähige Vorsteuer", "&nichtabzugfähige Vorsteuer"},
    {"steuerfreie Umsätze", "steuer&freie Umsätze"},
    {"Dauerfristverlängerung", "&Dauerfristverlängerung"},
    {"Sondervorauszahlung", "Sond&ervorauszahlung"},
    {"Kostenstelle", "Ko&stenstelle"},
    {"Inventarkontenplan", "&Inventarkontenplan"},
    {"Eigener Kontenplan", "&Eigener Kontenplan"},
    {"Vollständiger Kontenplan", "&Vollständiger Kontenplan"},
};

QString captionOf(const CatalogueEntry& entry, int depth)
{
    static const std::map<QString, QString> own{
        {"Finanzkonten 100 - 199", "&Finanzkonten 100 - 199  >>"},
        {"Sachkonten  200 - 899", "&Sachkonten  200 - 899"},
        {"EÜR", "&EÜR"},
        {"Umsatzsteuerjournale", "Umsatz&steuerjournale   >>"},
        {"Kontenplan", "&Kontenplan >>"},
        {"Inventarkontenplan", "&Inventarkontenplan >>"},
    };
    // The group of the charts shares its name with its first entry.
    if (depth == 0 && entry.caption == "Kontenplan")
        return "Konten&plan";
    const QString caption = accelerators.contains(entry.caption) ? accelerators.at(entry.caption) : entry.caption;
    if (entry.make || depth == 0)
        return caption;
    return own.contains(entry.caption) ? own.at(entry.caption) : caption + "  >>";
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
    cascade->addWidget(csv, std::ssize(groups) + 1, 0, 2, 1);
    cascade->setRowStretch(cascade->rowCount(), 1);

    auto* imgDrucken = named<Backdrop>("imgDrucken");
    imgDrucken->setLayout(cascade);
    cascade->setContentsMargins(10, 10, 10, 10);
    addContent({imgDrucken, 1});
    addButtons({panHinweise});
    panHinweise->hide();
    unfold(reportCatalogue().front());
}

std::vector<TfrmDrucken::Panel> TfrmDrucken::addPanels(const std::vector<CatalogueEntry>& entries, int firstRow,
                                                       int depth)
{
    std::vector<Panel> panels;
    for (const CatalogueEntry& entry : entries) {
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
        const bool leadsThere = unfold(panel.children, entry) || panel.entry == &entry;
        for (const Panel& child : panel.children) {
            child.button->setVisible(leadsThere);
            child.button->setEnabled(!leadsThere || !child.entry->isEnabled || child.entry->isEnabled());
        }
        if (!panel.children.empty())
            panel.button->changeFace([=](ButtonFace& face) { face.Color = leadsThere ? Unfolded : Folded; });
        isInMenu |= leadsThere;
    }
    return isInMenu;
}

void TfrmDrucken::open(const CatalogueEntry& entry)
{
    if (!entry.make)
        return unfold(entry);
    panHinweise->show();
    const QScopeGuard hideHint([this] { panHinweise->hide(); });
    panBottom->layout()->activate();
    panBottom->repaint();
    TfrmAuswertung::DoIt(ModulCode::mcAuswertung, entry.make);
}
