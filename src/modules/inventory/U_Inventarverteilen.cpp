/*
 * Splits the year's depreciation total among the four spheres by percentages, which the user
 * enters directly or through amounts. The percentages in cdsDaten are the leading values: a typed
 * amount is first turned into a percentage, and berechnen derives the amounts, the differences and
 * the visible buttons from them. setEditing switches between viewing and editing, and berechnen
 * runs at each switch and after each entry. speichern accepts only shares from 0 to 100 that add
 * up to 100, stores them in the club's master data and reloads QIRVerein.
 */
#include "modules/inventory/U_Inventarverteilen.h"

#include "platform/Decimal.h"
#include "platform/GermanFormat.h"
#include "rules/BO_Inventar.h"
#include "rules/BO_Verein.h"

#include <numeric>

namespace {

constexpr const char* Explanation =
    "Die in der Inventarliste errechneten\rAbschreibungsbeträge (AfA Beträge)\rsowie die Veräußerungsgewinne\r"
    "und -verluste werden hier\rauf die vier Vereinsbereiche verteilt.\r\r"
    "Die Aufteilung kann über die Eingabe\rvon Prozentzahlen oder über selbst\rerrechnete Eurobeträge erfolgen.\r\r"
    "Durch Anklicken des Button\r\"Speichern\" werden die von\rIhnen eingegebenen Prozentzahlen\r"
    "oder die Eurobeträge in den\rJahresabschluss übernommen.";

constexpr PerSphere<const char*> Captions{"Ideeller Vereinsbereich", "Vermögensverwaltung", "Zweckbetriebsbereich",
                                          "Wirtschaftl. Geschäftsbetrieb"};
/// Among equal largest shares the first of these takes the rest: W, Z, I, V.
constexpr PerSphere<int> RestPrecedence{3, 2, 0, 1};
constexpr int PercentDigits = 8;

const QString NotHundred = "Die prozentuale Verteilung in die Bereiche I-V-Z-W ergibt keine 100 Prozent!";

// Both ends count, as one sphere may take everything and the others nothing.
bool isPercentage(double value)
{
    return value >= 0 && value <= 100;
}

double sumOf(const PerSphere<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0);
}

} // namespace

int TfrmInventarverteilen::DoIt()
{
    return TfrmInventarverteilen().ShowModal();
}

TfrmInventarverteilen::TfrmInventarverteilen()
    : TfrmCustomDialog("frmInventarverteilen",
                       {"Verteilung der Abschreibung",
                        "Verteilung der Abschreibungsbeträge und der Veräußerungsgewinne und -verluste", Explanation})
{
    cdsDaten.setQuery([] {
        return sql::Query{"SELECT I_PROZENT, V_PROZENT, Z_PROZENT, W_PROZENT FROM STAMMDATEN WHERE VEREIN_ID = ?",
                          {QIRVerein->ID}};
    });
    // The rows are built before buildTable, which looks them up by sphere.index(). So Spheres has
    // to run in index order; percentages() also relies on it.
    for (const Sphere& sphere : Spheres)
        rows.push_back(buildRow(sphere));
    addContent(group("grbVerteilung", "Verteilung der Abschreibung", buildTable()));
    addContent(stretch);
    addButtons({btnAendern, btnSpeichern});
}

TfrmInventarverteilen::SphereRow TfrmInventarverteilen::buildRow(const Sphere& sphere)
{
    // Puts the letter of the sphere into the name: with the letter Z, "edit%1Prozent" becomes
    // "editZProzent".
    const auto name = [&](const char* pattern) { return QString(pattern).arg(sphere.letter).toLatin1(); };
    const std::string field = sphere.column("PROZENT").toStdString();
    const SphereRow made{field, named<DataEdit>(name("edit%1Prozent"), cdsDaten, field),
                         named<TQIREdit>(name("edit%1Betrag")), named<TQIRSpeedButton>(name("sbt%1Bereich"))};
    // The handlers capture the row by value. The local ends with this method and the vector may
    // move its elements, so a reference would dangle; the copied pointers still lead to the same
    // controls.
    onExit(made.percent, [this, made] { percentEntered(made); });
    onExit(made.amount, [this, made] { amountEntered(made); });
    // Only a typed amount sets the percentage: the one shown is rounded.
    connect(made.amount, &QLineEdit::textEdited, this, [made] { made.amount->setProperty("typed", true); });

    made.takeRest->setColorStyle(lcsAqua);
    // Adds to this sphere what is missing to 100. The open entry is finished first, so that it
    // counts in the sum. With 30 here and 50 in the others, 20 is missing and the field becomes
    // 50. Above 100 the missing part is negative and is taken off; a share that falls below 0 is
    // then marked by percentEntered.
    made.takeRest->OnClick = [this, made] {
        finishEntry();
        cdsDaten.set(made.field, cdsDaten.number(made.field) + missingPercent());
        percentEntered(made);
    };
    // The button comes and goes with the difference; its kept room stops the row from shifting.
    keepRoomWhenHidden(digits(made.takeRest, 2));
    return made;
}

QLayout* TfrmInventarverteilen::buildTable()
{
    auto* table = new QGridLayout;
    table->setColumnStretch(0, 1);
    table->addWidget(label("Prozent %"), 0, 1, Qt::AlignRight);
    table->addWidget(label("Betrag"), 0, 2, Qt::AlignRight);
    // Appends a line below the last one and returns its number, so that the caller can put a
    // button into column 3. All fields start locked; setEditing later opens those of the spheres,
    // while the total and the difference stay locked.
    const auto addLine = [table](const char* caption, QLineEdit* percent, QLineEdit* amount) {
        const int line = table->rowCount();
        table->addWidget(label(caption), line, 0);
        table->addWidget(digits(percent, PercentDigits), line, 1);
        table->addWidget(amount, line, 2);
        percent->setAlignment(Qt::AlignRight);
        setFieldWritable(percent, false);
        setFieldWritable(amount, false);
        return line;
    };
    for (const Sphere& sphere : Spheres) {
        const SphereRow& controls = rows[sphere.index()];
        table->addWidget(controls.takeRest, addLine(Captions[sphere.index()], controls.percent, controls.amount), 3);
    }
    // Giving the next row a minimum height adds it to the grid, so the total lands below this gap
    // and not in it.
    table->setRowMinimumHeight(table->rowCount(), 8);
    addLine("Wert insgesamt:", bold(editSPozent), bold(editSBetrag));
    addLine("Differenz:", editDPozent, editDBetrag);
    return table;
}

void TfrmInventarverteilen::FormShow()
{
    TfrmCustomDialog::FormShow();
    cdsDaten.setNumberFormat([](double percent) { return formatAmount(percent); });
    cdsDaten.open();
    // Needed before setEditing, whose call of berechnen already works with the total.
    iAbschreibung = InventarBO::getInstance().getJahresabschluss(QIRVerein->ID);
    editSPozent->setValue(100);
    editSBetrag->setValue(iAbschreibung);
    setEditing(false);
}

void TfrmInventarverteilen::setEditing(bool value)
{
    const FocusFreeze freeze(*this);
    editing = value;
    // Leaving the edit reads the row again. speichern therefore writes first and switches
    // afterwards, or the old percentages would be shown.
    editing ? cdsDaten.edit() : cdsDaten.refresh();
    for (const SphereRow& sphere : rows) {
        setFieldWritable(sphere.percent, editing);
        setFieldWritable(sphere.amount, editing);
    }
    btnAendern->setEnabled(!editing);
    btnSpeichern->setEnabled(editing);
    berechnen();
    // Comes after the buttons are switched, since a disabled button cannot take the focus.
    focus(editing ? static_cast<QWidget*>(rows.front().percent) : btnAendern);
}

PerSphere<double> TfrmInventarverteilen::percentages() const
{
    PerSphere<double> values;
    std::ranges::transform(rows, values.begin(), [this](const SphereRow& row) { return cdsDaten.number(row.field); });
    return values;
}

double TfrmInventarverteilen::missingPercent() const
{
    // Works in hundredths, so that binary noise in the sum does not count as a difference. Three
    // shares of 33.33 and one of 0 give 99.99, and 0.01 is missing.
    return roundToCents(100 - roundToCents(sumOf(percentages())));
}

void TfrmInventarverteilen::berechnen()
{
    const PerSphere<double> percent = percentages();
    PerSphere<double> amounts;
    std::ranges::transform(percent, amounts.begin(), [this](double share) { return share * iAbschreibung / 100; });
    double rest = iAbschreibung - sumOf(amounts);
    const double missing = missingPercent();
    // Once the percentages count as 100, the largest share takes what is left, and the difference
    // shows 0. With 10000 and 33.333 for I, V and Z, the sum 99.999 rounds to 100; each gets
    // 3333.30 and the rest of 0.10 goes to Z, the first of the equal shares in RestPrecedence.
    // Short of 100 the rest stays visible: at 90 percent of 2000 it is 200.
    if (isZeroCents(missing))
        amounts[std::ranges::max(RestPrecedence, {}, [&](int sphere) { return percent[sphere]; })] +=
            std::exchange(rest, 0);

    for (const Sphere& sphere : Spheres) {
        const SphereRow& controls = rows[sphere.index()];
        controls.amount->setValue(amounts[sphere.index()]);
        // Setting the value drops the selection. It is restored in the field with the focus, so
        // that typing replaces the amount.
        if (controls.amount == focusWidget())
            controls.amount->selectAll();
        controls.takeRest->setText(missing < 0 ? "-" : "+");
        controls.takeRest->setVisible(editing && !isZeroCents(missing));
    }
    editDPozent->setText(formatAmount(missing));
    editDBetrag->setValue(rest);
    MarkEditError(editDPozent, isZeroCents(missing) ? QString() : NotHundred);
}

void TfrmInventarverteilen::percentEntered(const SphereRow& sphere)
{
    if (!editing)
        return;
    // An invalid share is only marked here and still enters the calculation; speichern is what
    // refuses it.
    MarkEditError(sphere.percent, isPercentage(cdsDaten.number(sphere.field))
                                      ? ""
                                      : "Der I-V-Z-W Anteil muss zwischen 0 und 100 liegen!");
    berechnen();
}

void TfrmInventarverteilen::amountEntered(const SphereRow& sphere)
{
    // 500 typed at a total of 2000 gives 25 percent. A total of zero would be a division by zero,
    // so the percentage then stays and berechnen puts the old amount back.
    if (editing && sphere.amount->property("typed").toBool() && !isZeroCents(iAbschreibung))
        cdsDaten.set(sphere.field, sphere.amount->Value() * 100 / iAbschreibung);
    // Cleared on each exit, so passing through the field later changes nothing. Amounts set by
    // berechnen do not raise textEdited and so do not count as typed.
    sphere.amount->setProperty("typed", false);
    percentEntered(sphere);
}

bool TfrmInventarverteilen::speichern()
{
    if (!finishEntry())
        return false;
    checkEntries();
    const PerSphere<double> percent = percentages();
    // Checked apart from the sum, because 120, -20, 0 and 0 also add up to 100.
    const bool inRange = std::ranges::all_of(percent, isPercentage);
    if (!inRange || !isZeroCents(missingPercent())) {
        showMessage((inRange ? NotHundred
                             : "Die prozentuale Verteilung in die Bereiche I-V-Z-W liegt nicht zwischen 0 und 100!")
                    + "\rBitte berichtigen Sie die Verteilungsprozente!");
        return false;
    }

    VereinBO& clubs = VereinBO::getInstance();
    // Starts from the stored master data and replaces only the four shares, so the other values
    // are written back as they were read.
    StammdatenDTO masterData = clubs.getVerein(QIRVerein->ID).value().Stammdaten;
    for (const Sphere& sphere : Spheres)
        masterData.*sphere.depreciationShare = percent[sphere.index()];
    clubs.updateStammdaten(QIRVerein->ID, masterData);
    // QIRVerein still holds the old shares after the update and is loaded anew for the rest of the
    // program.
    QIRVerein = clubs.getVerein(QIRVerein->ID);
    setEditing(false);
    return true;
}

// Closes at once while viewing. During an edit OK also saves, and the dialog stays open when that
// is refused.
void TfrmInventarverteilen::btnOKClick()
{
    if (!editing || speichern())
        done(mrOk);
}
