/*
 * Fills the pages of the EÜR form and of its annex on interest. Each page begins with the heading
 * from euerPage() and gets its lines from withLines(), which asks EuerBO for every amount. That
 * happens while the forms are constructed, so whatever the amounts depend on must be ready by
 * then.
 */
#include "reports/euer/UD_EUERAnlage.h"

#include "rules/BO_EUER.h"
#include "rules/EuerAmounts.h"
#include "rules/EuerForm.h"

namespace {

TaxFormPage withLines(TaxFormPage page, const QString& list)
{
    page.columns = {"Kennzahl und Betrag in Euro"};
    for (const EuerField& field : euerFields(list)) {
        // The heading becomes a line of its own and has to be added before the field it
        // introduces.
        if (!field.heading.isEmpty())
            page.lines.push_back({.wording = field.heading, .style = FormLine::Heading});
        const double amount = EuerBO::getInstance().getEuerSumme(field.kennzahl);
        // A blank amount leaves its box empty on the main form; the interest annex prints it
        // formatted like any other.
        const bool staysEmpty = isBlankAmount(amount) && list != InterestAnnex;
        page.lines.push_back({QString::number(field.zeile),
                              field.wording,
                              {FormBox{field.kennzahl, staysEmpty ? QString() : formatAmount(amount)}},
                              field.isTotal ? FormLine::Total : FormLine::Normal});
    }
    return page;
}

// Appends two rows below the one that euerPage() has set, so the page must already come from
// there.
void addClubData(TaxFormPage& page, const VereinDTO& club)
{
    const VorsitzendeDTO& chair = club.Vorsetzende;
    const AdresseDTO& address = chair.Adresse;
    page.head.push_back({{"Art des Vereins", club.VereinType.Bezeichnung, 2},
                         {"Rechtsform", EuerBO::getInstance().getRechtsform(club.Stammdaten.RechtsformId), 4},
                         {"Beginn", "01.01."},
                         {"Ende", formatDate(club.lastDay())}});
    page.head.push_back(
        {{"Vorsitz", chair.Vorname + ' ' + chair.Name},
         {"Straße, Hausnummer", address.STRASSE + ' ' + address.HAUSENUMMER + ' ' + address.HAUSENUMMER_ZUSATZ},
         {"PLZ, Ort", address.PLZ + ' ' + address.ORT}});
}

} // namespace

TaxFormPage euerPage(const QString& annex, const QString& subtitle)
{
    const VereinDTO& club = QIRVerein.value();
    return {.title = annex + ' ' + QString::number(club.RegisterJahr),
            .subtitle = subtitle,
            .head = {{{"Name des Vereins", club.Name, 3}, {"Steuernummer", club.Stammdaten.SteuerNummer}}}};
}

void addDepreciationNotice(TaxFormPage& page)
{
    // Without a notice no row is added, so the function may be called for any page.
    if (const QString notice = unsharedDepreciationNotice(*QIRVerein); !notice.isEmpty())
        page.head.push_back({{"Hinweis", notice}});
}

TfrmEUERAnlage::TfrmEUERAnlage() : TfrmCustomDruckForm("Anlage EÜR")
{
    for (const QString& list : EuerPages)
        pages.push_back(withLines(euerPage(FTitel, "Einnahmenüberschussrechnung nach § 4 Abs. 3 EStG"), list));
    addClubData(pages.front(), *QIRVerein);
    // The depreciation lines stand on the second page.
    addDepreciationNotice(pages.front());
    // at() throws if EuerPages ever yields fewer than two pages, instead of reading past the end.
    addDepreciationNotice(pages.at(1));
}

// FTitel can be used here because the base class is constructed before `page`.
TfdEUERSZE::TfdEUERSZE()
    : TfrmCustomDruckForm("Anlage SZE"),
      page(withLines(euerPage(FTitel, "Ermittlung der nicht abziehbaren Schuldzinsen zur Anlage EÜR"), InterestAnnex))
{
}
