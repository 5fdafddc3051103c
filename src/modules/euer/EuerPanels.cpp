/*
 * Builds the parts of the EÜR form that show the club's data and its register of assets. Amount
 * edits are named after their Kennzahl, which links a cell on the screen to the value of that
 * number in EinnahmenueberschussrechnungXDBA. The layout of the register comes from tables,
 * AssetColumns for the captions and assetRegister for the rows of a given year.
 */
#include "modules/euer/EuerPanels.h"

#include "domain/ClubInWork.h"
#include "elster/AssetRegister.h"
#include "elster/XDBA_Einnahmenueberschussrechnung.h"
#include "rules/BO_EUER.h"

namespace {

constexpr QColor HeadingColor{214, 229, 248};
constexpr int AssetDigits = 13;

QLineEdit* shown(const char* name, const QString& text)
{
    auto* edit = named<QLineEdit>(name, text);
    // Shows the beginning of a text too long for the edit, not its end.
    edit->setCursorPosition(0);
    return edit;
}

} // namespace

TQIREdit* euerAmountEdit(const QString& kennzahl)
{
    auto* edit = named<TQIREdit>(qPrintable("Edit" + kennzahl));
    edit->setToolTip("Kennzahl " + kennzahl);
    return edit;
}

QLabel* euerHeading(const QString& text)
{
    QLabel* heading = bold(label(text));
    heading->setMargin(3);
    setBackground(heading, HeadingColor);
    return heading;
}

QLayout* euerClubHeader()
{
    const VereinDTO& club = QIRVerein.value();
    // The street and town in the header are those of club.Vorsetzende.
    const AdresseDTO& address = club.Vorsetzende.Adresse;
    const QString street = address.STRASSE + ' ' + address.HAUSENUMMER + ' ' + address.HAUSENUMMER_ZUSATZ;
    const QString legalForm = EuerBO::getInstance().getRechtsform(club.Stammdaten.RechtsformId);
    return row(
        {{labelsBeside({{"Verein", shown("EditVereinName", club.Name)},
                        {"Straße", shown("EditStrasse", street)},
                        {"PLZ, Ort", row({digits(shown("editPLZ", address.PLZ), 6), shown("editOrt", address.ORT)})},
                        {"Vereinsnummer", shown("EditVereinNummer", club.Nummer)}}),
          1},
         {column({labelsBeside({{"Steuernummer", shown("EditSteuerNummer", club.Stammdaten.SteuerNummer)},
                                {"Art des Vereins", shown("editVereinsType", club.VereinType.Bezeichnung)},
                                {"Rechtsform", shown("EditRechtsform", legalForm)}}),
                  stretch}),
          1}});
}

QLayout* euerAssetRegister()
{
    auto& values = EinnahmenueberschussrechnungXDBA::getInstance();
    // Must run before the loop below reads the values with get.
    values.initAVEUER();

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(0, 1);
    // Grid column 0 belongs to the row captions, so entry i of AssetColumns, and likewise of
    // fields, stands in column i + 1.
    for (int i = 0; i < std::ssize(AssetColumns); ++i) {
        QLabel* caption = bold(digits(paragraph(AssetColumns[i].caption), AssetDigits));
        caption->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        grid->addWidget(caption, 0, i + 1);
    }
    for (const AssetRow& assets : assetRegister(QIRVerein->RegisterJahr)) {
        // The next free line. A hidden row adds no widget, so the row after it takes the same line
        // and no gap appears.
        const int line = grid->rowCount();
        switch (assets.kind) {
        case AssetRow::Hidden: continue;
        // A heading spans the full width (-1 reaches to the last column), while a group fills only
        // the first and leaves the rest of its line for amounts.
        case AssetRow::Heading: grid->addWidget(euerHeading(assets.caption), line, 0, 1, -1); break;
        case AssetRow::Group: grid->addWidget(euerHeading(assets.caption), line, 0); break;
        case AssetRow::Item:
        case AssetRow::Total:
            QLabel* caption = label(assets.caption.trimmed());
            caption->setIndent(12);
            setBold(caption, assets.kind == AssetRow::Total);
            grid->addWidget(caption, line, 0);
        }
        for (int i = 0; i < std::ssize(assets.fields); ++i) {
            // 0 marks a cell without an amount. The index still counts on: if only fields[1] is
            // set, its edit stands in column 2, under its own caption.
            if (assets.fields[i] == 0)
                continue;
            TQIREdit* edit = digits(euerAmountEdit(QString::number(assets.fields[i])), AssetDigits);
            edit->setValue(values.get(assets.fields[i]));
            setBold(edit, assets.kind == AssetRow::Total);
            grid->addWidget(edit, line, i + 1);
        }
    }
    return grid;
}
