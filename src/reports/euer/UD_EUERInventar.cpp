/*
 * Builds the asset register's page in the constructor. Rows of assetRegister for the club year
 * become headings or numbered lines, and boxOf fetches each amount from the shared adapter, which
 * must therefore be filled beforehand.
 */
#include "reports/euer/UD_EUERInventar.h"

#include "domain/ClubInWork.h"
#include "elster/AssetRegister.h"
#include "elster/XDBA_Einnahmenueberschussrechnung.h"
#include "reports/euer/UD_EUERAnlage.h"
#include "rules/EuerForm.h"

namespace {

std::optional<FormBox> boxOf(int field)
{
    // Field 0 yields no box at all, whereas a field with a blank amount still yields a box, with
    // empty text.
    if (field == 0)
        return {};
    const double value = EinnahmenueberschussrechnungXDBA::getInstance().get(field);
    return FormBox{.text = isBlankAmount(value) ? QString() : formatAmount(value)};
}

} // namespace

TfrmEUERInventar::TfrmEUERInventar()
    : TfrmCustomDruckForm("Anlage AVEÜR"), page(euerPage(FTitel, "Anlageverzeichnis zur Anlage EÜR"))
{
    addDepreciationNotice(page);
    for (const AssetColumn& column : AssetColumns)
        page.columns << column.caption;
    int number = 0;
    for (const AssetRow& row : assetRegister(QIRVerein->RegisterJahr)) {
        if (row.kind == AssetRow::Heading) {
            page.lines.push_back({.wording = row.caption, .style = FormLine::Heading});
        } else if (row.kind != AssetRow::Hidden) {
            // Only lines made here take a number: a heading, an item, a hidden row and a total
            // give none, 1, none and 2.
            FormLine line{.number = QString::number(++number),
                          .wording = row.caption.trimmed(),
                          .style = row.kind == AssetRow::Item ? FormLine::Normal : FormLine::Total};
            std::ranges::transform(row.fields, std::back_inserter(line.boxes), boxOf);
            page.lines.push_back(std::move(line));
        }
    }
}
