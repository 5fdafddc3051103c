// The asset window's list and edit area.
#include "modules/inventory/U_Inventar.h"
#include "modules/inventory/U_Inventarplan.h"
#include "modules/inventory/U_Inventarverteilen.h"
#include "platform/Decimal.h"
#include "platform/GermanFormat.h"
#include "reports/centre/U_Auswertung.h"
#include "reports/inventory/UD_Inventar.h"

namespace {

constexpr int AmountDigits = 14;
constexpr int DateDigits = 10;
constexpr int Gap = 28;

/// Captions at the left, then amounts and dates under their heads.
class ValueTable : public QGridLayout {
public:
    ValueTable()
    {
        setHorizontalSpacing(8);
        setVerticalSpacing(4);
        // The heads occupy row 0 and leave the caption column free, so the first line added goes
        // to row 1.
        addWidget(label("Betrag"), 0, 1, Qt::AlignRight);
        addWidget(label("Datum"), 0, 2);
    }

    void addLine(const char* caption, QWidget* amount, QWidget* date = nullptr)
    {
        // Read once before anything is added, since each widget in a new row raises the count.
        // With only the heads present it is 1.
        const int line = rowCount();
        QLabel* text = label(caption);
        // Ties the caption to the amount field for keyboard access and screen readers. The date
        // has no caption of its own, so it is given an accessible name made from the same text,
        // such as "Zugang, Datum".
        text->setBuddy(amount);
        addWidget(text, line, 0);
        addWidget(digits(amount, AmountDigits), line, 1);
        if (date) {
            date->setAccessibleName(QString(caption) + ", Datum");
            addWidget(digits(date, DateDigits), line, 2);
        }
    }
};

} // namespace

TfrmInventar::TfrmInventar() : TfrmCustomMainForm("frmInventar", "Inventar verwalten")
{
    btnInventar->hide();
    // The list shows class names by lookup, so they are read again after the plan closes, in case
    // one was renamed there.
    setFunction(btnFunction1, "Inventar-\r&kontenplan", "accounts", [this] {
        TfrmInventarplan::DoIt();
        cdsDaten.refreshLookups();
    });
    setFunction(btnFunction2, "Inventar&liste\rdrucken", "print",
                [] { TfrmAuswertung::DoIt(ModulCode::mcInventar, TfdInventar()); });
    setFunction(btnFunction3, "AfA\r&verteilen", "share", TfrmInventarverteilen::DoIt);
    // The function buttons come first and keep their letters.
    btnLoeschen->setText("L&öschen");
    btnVerwerfen->setText("Verwer&fen");

    buildList();
    // Plain text keeps the line breaks with which dscDatenDataChange() joins the notices, and
    // stops QLabel from taking a character such as < for markup.
    lblGrenzen->setTextFormat(Qt::PlainText);
    QPalette warning = lblGrenzen->palette();
    warning.setColor(QPalette::WindowText, Qt::darkRed);
    lblGrenzen->setPalette(warning);
    // The braces are evaluated from left to right, so the identity fields are created before the
    // value fields. Both builders fill `edits`, `columnOf` and `results`.
    QVBoxLayout* fields = column({buildIdentity(), buildValues(), lblGrenzen});
    fields->setSpacing(12);
    addEditArea(group("grbInventar", "Inventar", fields));
    // Must follow both builders: it goes through `edits`, and a field registered later would get
    // neither a hint nor a check on leaving.
    connectFields();
}

void TfrmInventar::buildList()
{
    // The club's ID is read when the query is made, not when the window is built. The order also
    // decides where Aktualisieren() lands without an asset: on the highest number, and within it
    // the highest part number.
    cdsDaten.setQuery([] {
        return sql::Query{"SELECT * FROM INVENTAR WHERE VEREIN_ID = ? ORDER BY NUMMER, TEIL_NR, ID", {QIRVerein->ID}};
    });
    // The class name is not a column of INVENTAR. It is found by NUMMER, so it follows the number
    // being edited, and refreshLookups() is needed after the plan has changed.
    cdsDaten.addLookup("BEZEICHNUNG", "NUMMER", [] {
        return sql::Query{"SELECT NUMMER, BEZEICHNUNG FROM INVENTAR_KONTO WHERE VEREIN_ID = ?", {QIRVerein->ID}};
    });
    // A year without such a movement shows an empty cell instead of a zero, so the few assets with
    // one stand out. The value in the row remains 0.
    for (const char* movement : {"Z_BETRAG", "S_BETRAG", "V_BETRAG"})
        cdsDaten.setFormat(movement,
                           [](double amount) { return isZeroCents(amount) ? QString() : formatAmount(amount); });
    fraGrid->setColumns("Inventarliste", {{"NUMMER", "Inventar Nr.", 5},
                                          {"TEIL_NR", "Teile Nr.", 4},
                                          {"BEZEICHNUNG", "Bezeichnung"},
                                          {"BESCHREIBUNG", "Beschreibung"},
                                          {"AFA", "AfA", 6},
                                          {"JAHRE", "Jahre", 4},
                                          {"A_BETRAG", "Anschaffungsbetrag", 11},
                                          {"B_BETRAG", "Wert Jahresbeginn", 11},
                                          {"E_BETRAG", "Wert Jahresende", 11},
                                          {"Z_BETRAG", "Zugangsbetrag", 11},
                                          {"V_BETRAG", "Abgangsbetrag", 11},
                                          {"S_BETRAG", "S-AfA Betrag", 11},
                                          {"ABSCHREIBUNG", "ABSCHREIBUNG", 11}});
}

QLayout* TfrmInventar::buildIdentity()
{
    DataEdit* part = named<DataEdit>("EditTEILNR", cdsDaten, "TEIL_NR");
    DataEdit* className = named<DataEdit>("EditBEZEICHNUNG", cdsDaten, "BEZEICHNUNG");
    // The part number is assigned in numberEntered() and the name comes from the lookup, so
    // EnableEdit() locks both again each time editing begins.
    results.insert(results.end(), {part, className});
    edits[AssetField::Rate] = named<DataEdit>("EditAFA", cdsDaten, "AFA");
    edits[AssetField::Life] = named<DataEdit>("EditJAHRE", cdsDaten, "JAHRE");
    // Every entry in `edits` needs its counterpart here: refusedColumns() uses at(), which throws
    // for a field without a column.
    columnOf[AssetField::Rate] = "AFA";
    columnOf[AssetField::Life] = "JAHRE";
    panAfa = panel("panAfa", labelsAbove({{"Afa in  %", digits(edits[AssetField::Rate], 7)}}));
    panJahre = panel("panJahre", labelsAbove({{"Jahre", digits(edits[AssetField::Life], 4)}}));
    // dscDatenDataChange() hides and shows the two panels as the number changes; without the
    // reserved room the fields beside them would jump.
    keepRoomWhenHidden(panAfa);
    keepRoomWhenHidden(panJahre);

    // An asset has the declining method only from its class; neither button is selected then.
    rbtLinear = named<DataRadioButton>("rbtLinear", cdsDaten, "ABSCHREIBUNG_ART", LinearDepreciation, "linear");
    rbtManuell = named<DataRadioButton>("rbtManuell", cdsDaten, "ABSCHREIBUNG_ART", ManualDepreciation, "manuell");
    QLayout* names = labelsAbove({{"Inventar Nr.", row({digits(EditINVENTARNR, 6), sbtInventarNr})},
                                  {"Teil Nr.", digits(part, 4)},
                                  {"Bezeichnung", className},
                                  {"Beschreibung", named<DataEdit>("EditBESCHREIBUNG", cdsDaten, "BESCHREIBUNG")}});
    QHBoxLayout* line =
        row({{names, 1}, panAfa, panJahre, labelsAbove({{"Abschreibungsart", row({rbtLinear, rbtManuell})}})});
    line->setSpacing(12);
    return line;
}

QLayout* TfrmInventar::buildValues()
{
    // Derives the widget's name from the column by dropping underscores, so "A_BETRAG" is edited
    // in "EditABETRAG".
    const auto edit = [this](const char* field) {
        return named<DataEdit>(qPrintable("Edit" + QString(field).remove('_')), cdsDaten, field);
    };
    // Enters field and column in one step, so the two maps cannot drift apart. The role is what
    // AssetFault and the rules refer to, the column what the row is read by.
    const auto input = [&](AssetField role, const char* field) {
        columnOf[role] = field;
        return edits[role] = edit(field);
    };
    // Registers the field as one that EnableEdit() locks. The pointer is returned by value, so it
    // stays good when the vector grows.
    const auto result = [&](const char* field) { return results.emplace_back(edit(field)); };

    using enum AssetField;
    auto* movements = new ValueTable;
    movements->addLine("Anschaffung", input(AcquisitionAmount, "A_BETRAG"), input(AcquisitionDate, "A_DATUM"));
    movements->addLine("Zugang", input(AdditionAmount, "Z_BETRAG"), input(AdditionDate, "Z_DATUM"));
    movements->addLine("Sonderabschreibung", input(SpecialAmount, "S_BETRAG"), input(SpecialDate, "S_DATUM"));
    movements->addLine("Abgang", input(DisposalAmount, "V_BETRAG"), input(DisposalDate, "V_DATUM"));
    // A part sold is booked as a special disposal and so held in the amount above, but the statements file it with
    // the disposals: the line says how much of that amount it is.
    lblTeilverkaufText->setText("davon Teilverkauf");
    lblTeilverkauf->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Taken before the first of the three widgets is added, because that one already raises
    // rowCount(). showPartsSold() shows or hides all three together.
    const int sold = movements->rowCount();
    movements->addWidget(lblTeilverkaufText, sold, 0);
    movements->addWidget(lblTeilverkauf, sold, 1);
    movements->addWidget(lblTeilverkaufDatum, sold, 2);

    auto* year = new ValueTable;
    // The opening value can be typed, and so can the depreciation below it, while the closing
    // value and both dates are results.
    year->addLine("Jahresbeginn", input(StartValue, "B_BETRAG"), result("B_DATUM"));
    year->addLine("Abschreibung", input(Depreciation, "ABSCHREIBUNG"));
    year->addLine("Jahresende", bold(result("E_BETRAG")), result("E_DATUM"));

    QHBoxLayout* values = row(
        {movements, column({year, stretch}), column({"", chbGebraucht, chbGeaendert, chbVerkauft, stretch}), stretch});
    values->setSpacing(Gap);
    // Items 1 and 2 are the nested columns for the year and the check boxes. The stretch at the
    // end has no layout, so the loop must not reach it, and a change to the row's order has to be
    // followed here.
    for (int i = 1; i <= 2; ++i)
        values->itemAt(i)->layout()->setSpacing(4);
    return values;
}
