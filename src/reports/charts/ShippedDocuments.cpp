/*
 * Writes the 21 PDF documents that the index window opens: an account chart and an asset class
 * chart for each of nine club types, a VAT table, a checklist and a cover letter. The charts and
 * the VAT table take their rows from the data module, while the letter and the checklist print
 * fixed texts kept here. writeShippedDocuments passes one layout function per document to a local
 * helper, which frames the pages and saves the PDF before the next one starts.
 */
#include "reports/charts/ShippedDocuments.h"

#include "reports/charts/UD_Kontoplan.h"
#include "rules/BO_Buchung.h"
#include "rules/BO_Inventar.h"

namespace {

// The texts are string literals, so the pointers stay valid for the whole run and nobody has to
// free them.
struct Section {
    const char* heading;
    std::vector<const char*> lines;
};

// The account ranges below are plain text. A change to the numbering in the starting data does not
// reach them and has to be repeated here.
const Section CoverLetter[] = {
    {"Liebe Kassiererin, lieber Kassierer,",
     {"zu jeder Vereinsart gehören ein Kontenplan und ein Inventarkontenplan. Ein neu angelegter Verein erhält beide als "
      "Vorlage; Sie können sie im Programm ändern und ergänzen."}},
    {"So ist der Kontenplan aufgebaut",
     {"100 bis 199: Kassen und Bankkonten. Ein Konto wird mit seinem Anfangsbestand eröffnet.",
      "200 bis 259: ideeller Bereich, etwa Beiträge, Spenden und Zuschüsse.",
      "260 bis 279: Vermögensverwaltung, etwa Zinsen und Pachten.",
      "280 bis 499: Zweckbetrieb, also Tätigkeiten, die den Satzungszweck unmittelbar verwirklichen.",
      "500 bis 599: wirtschaftlicher Geschäftsbetrieb, etwa Bewirtung und Werbung.",
      "600 bis 899: Ausgaben, die mehrere Bereiche betreffen und nach Prozentsätzen verteilt werden.",
      "909 bis 954: Steuerkonten. 990: Kauf und Verkauf von Inventar."}},
    {"Bitte prüfen Sie die Vorschläge",
     {"Steuersätze, Anteile der Bereiche und Nutzungsdauern sind Vorschläge für den Regelfall. Was für Ihren Verein "
      "gilt, klären Sie im Zweifel mit dem Finanzamt oder Ihrer Steuerberatung."}},
};

// Like the letter, this names account numbers (600, 990) in plain text, so they have to follow the
// chart by hand.
const Section Checklist[] = {
    {"Zu Beginn des Jahres",
     {"Das neue Jahr anlegen und die Daten des Vorjahres übernehmen.",
      "Stammdaten, Steuernummer und Freistellungsbescheid prüfen.",
      "Die Anfangsbestände mit Kassenbuch und Kontoauszügen abgleichen.",
      "Die Anteile der Bereiche bei den Konten ab 600 prüfen."}},
    {"Laufend",
     {"Jeden Beleg mit seiner Belegnummer buchen und ablegen.", "Die Salden mit Kasse und Kontoauszügen abgleichen.",
      "Käufe von Inventar auf das Konto 990 buchen.", "Die Umsatzsteuer-Voranmeldung fristgerecht abgeben.",
      "Eine Datensicherung anlegen und außerhalb des Computers aufbewahren."}},
    {"Zum Jahresabschluss",
     {"Das Inventar prüfen und die Abschreibung auf die Bereiche verteilen.", "Zuwendungsbestätigungen ausstellen.",
      "Journale, Jahresabschluss und Vermögensaufstellung drucken.",
      "Die Kasse prüfen und den Abschluss unterschreiben lassen.",
      "Die Steuererklärungen abgeben, wenn nötig mit der Anlage EÜR."}},
};

// The bullet is put before every line but not before headings. The checklist passes a box to tick,
// the letter an empty string, so its lines print as they stand.
void layoutSections(print::Listing& page, std::span<const Section> sections, const QString& bullet)
{
    for (const Section& section : sections) {
        page.heading(section.heading);
        for (const char* line : section.lines) {
            page.paragraph(bullet + line);
            page.space(5);
        }
    }
}

void layoutVatTable(print::Listing& page)
{
    // One chart stands for all club types here: the first entry of ShippedCharts, type 2.
    // Reordering that array changes which chart the table is made from.
    const std::vector<KontoDTO> chart = BuchungBO::getInstance().getKontoPlanListe(0, ShippedCharts[0].vereinTypeID);
    page.paragraph("Das Steuerkonto einer Buchung bestimmt, wie die Steuer berechnet wird und wo sie in der "
                   "Voranmeldung steht. Der Kontenplan schlägt es für jedes Sachkonto vor. Im wirtschaftlichen "
                   "Geschäftsbetrieb zählt die Steuer immer, in den anderen Bereichen nur, wenn die Buchung es sagt.");
    // The order here is the order in print. An account whose number lies in none of these four
    // ranges does not appear in the table.
    const std::pair<const char*, AccountRange> groups[] = {
        {"Umsatzsteuer", Accounts::TurnoverTax},
        {"Vorsteuer", Accounts::InputVatAndPrepayment},
        {"Der Verein schuldet die Steuer des Leistenden", Accounts::ReverseCharge},
        {"Umsätze ohne eigene Umsatzsteuer", Accounts::WithoutOwnVat}};
    page.space(8);
    page.table({{"Konto", 56}, {"Bezeichnung"}});
    // The whole chart is gone through once per group, so accounts keep the chart's order within
    // their group. A caption is printed even if no account follows it.
    for (const auto& [caption, numbers] : groups) {
        page.row({{caption, 2}}, print::RowStyle::Group);
        for (const KontoDTO& konto : chart) {
            if (numbers.contains(konto.Nummer) && konto.Bezeichnung != BezeichnungFrei)
                page.row({konto.Nummer, konto.Bezeichnung});
        }
    }
}

} // namespace

void writeShippedDocuments(const QString& folder)
{
    // The name serves as page title and as file name, so "Checkliste" becomes "Checkliste.pdf" in
    // the folder. The index window builds its paths from the same constants; a name changed in
    // only one place would leave a button without its file.
    const auto write = [&](const QString& name, double points, const std::function<void(print::Listing&)>& content) {
        PageFrame{.title = name, .period = ComputeZeitraum(ChartYear, ZeitType::Year), .points = points}
            .around(content)
            .savePdf(folder + '/' + name + ".pdf", name);
    };
    // The layout functions hold `charts` by reference. That works because write saves the PDF
    // before the loop moves on.
    for (const ChartDocuments& charts : ShippedCharts) {
        write(charts.accounts, 8, [&](print::Listing& page) {
            layoutAccounts(page, BuchungBO::getInstance().getKontoPlanListe(0, charts.vereinTypeID));
        });
        write(charts.assetClasses, 8, [&](print::Listing& page) {
            layoutAssetClasses(page, InventarBO::getInstance().getInventarKontoListe(0, charts.vereinTypeID));
        });
    }
    write(VatTableDocument, 9, layoutVatTable);
    write(ChecklistDocument, 10, [](print::Listing& page) { layoutSections(page, Checklist, "□  "); });
    write(CoverLetterDocument, 10, [](print::Listing& page) { layoutSections(page, CoverLetter, {}); });
}
