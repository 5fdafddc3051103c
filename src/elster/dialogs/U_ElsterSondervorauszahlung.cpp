/*
 * Moves the form's values between the widgets and the one shared SondervorauszahlungXDBA instance.
 * FormShow loads the instance and aktualisieren fills the widgets from it; speichern goes the
 * other way. Build, print and OK each call speichern first, because what follows takes no values
 * from the window itself. Preview, test and send come in through the base class and reach build.
 */
#include "elster/dialogs/U_ElsterSondervorauszahlung.h"

#include "elster/XDBA_Sondervorauszahlung.h"
#include "elster/bindings/XDB_Elster.h"
#include "forms/Navigator.h"

namespace {

// Widths for digits(): one for the wordings, so that they all wrap alike, and one for the two
// amounts.
constexpr int WordingDigits = 66;
constexpr int AmountDigits = 13;

QLabel* kennzahlBox(const QString& kennzahl)
{
    QLabel* box = bold(label(kennzahl));
    box->setFrameStyle(QFrame::Box);
    box->setMargin(2);
    return box;
}

} // namespace

TfrmElsterSondervorauszahlung::TfrmElsterSondervorauszahlung()
    : TfrmElsterFiling(
        "frmElsterSondervorauszahlung",
        {.title = "Sondervorauszahlung",
         .explanation =
             "Eine  Fristverlängerung zur Abgabe der Umsatzsteuervoranmeldungen ist bei einem Unternehmer, der "
             "dieUSt Voranmeldungen monatlich abzugeben hat, unter der Auflage zu gewähren, dass dieser "
             "eineSondervorauszahlung auf die Steuer eines jeden Kalenderjahres entrichtet.Die "
             "Sondervorauszahlung beträgt ein Elftel der Summe der Vorauszahlungen für das "
             "vorangegangeneKalenderjahr "},
        {.pdfName = "Sondervorauszahlung", .keepQuestion = "Wollen Sie die Elster Sondervorauszahlung speichern?"})
{
    addContent(group("panelSondervorauszahlung", {}, formSection()));
    addContent(stretch);
    // The buttons come ready-made from the base; this window changes one caption and sets its own
    // order.
    BtnTest->setText("Send &testen");
    addButtons({BtnTest, btnSend, btnDrucken, btnSeitenansicht});
}

QLayout* TfrmElsterSondervorauszahlung::formSection()
{
    const int year = QIRVerein->RegisterJahr;
    const struct {
        QString wording;
        QString kennzahl;
        QWidget* entry;
    } lines[] = {
        {"Berichtigte Anmeldung", "10", chkKZ10},
        {QString("1. Summe der verbleibenden Umsatzsteuer-Vorauszahlung zugüglich der angerechneten "
                 "Sondervorauszahlung für das Kalenderjahr %1")
             .arg(year - 1),
         "", digits(EditKZX, AmountDigits)},
        {QString("2. Davon \"/\" = Sondervorauszahlung %1").arg(year), "", digits(EditKZ38, AmountDigits)},
        {"Verrechnung des Erstattungsbetrags erwünscht / Erstattungsbetrag ist abgetreten", "29", chkKZ29},
        {"Die Einzugsermächtigung wird ausnahmsweise (z. B. wegen Verrechnungswünschen) für die Sondervorauszahlung "
         "dieses Jahres widerrufen ",
         "26", chkKZ26},
    };

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(fontMetrics().height());
    grid->addWidget(bold(label("II.")), 0, 0, Qt::AlignTop);
    // Spans columns 1 to 3, over the wording, the box and the entry.
    grid->addWidget(
        bold(paragraph(QString("Berechnung und Anmdelung der Sondervorauszahlung auf die Steuer für das "
                               "Kalenderjahr %1 von Unternhemern, die ihre Voranmeldungen monatlich abzugeben haben")
                           .arg(year))),
        0, 1, 1, 3);
    for (const auto& [wording, kennzahl, entry] : lines) {
        // Read once before anything is added, because adding a widget makes the grid grow. The
        // heading fills row 0, so the five lines land in rows 1 to 5.
        const int at = grid->rowCount();
        QLabel* caption = digits(paragraph(wording), WordingDigits);
        caption->setAlignment(Qt::AlignVCenter);
        caption->setBuddy(entry);
        grid->addWidget(caption, at, 1);
        // The two amounts have no number in the table; their column 2 stays empty and the entry
        // still goes to column 3.
        if (!kennzahl.isEmpty())
            grid->addWidget(kennzahlBox(kennzahl), at, 2, Qt::AlignVCenter | Qt::AlignRight);
        grid->addWidget(entry, at, 3);
    }
    return grid;
}

void TfrmElsterSondervorauszahlung::FormShow()
{
    TfrmElsterFiling::FormShow();
    // The warning does not stop the window: aktualisieren then shows whatever values the instance
    // holds after load.
    if (const QString warning = SondervorauszahlungXDBA::getInstance().load(); !warning.isEmpty())
        showMessage(warning, mtWarning);
    aktualisieren();
}

void TfrmElsterSondervorauszahlung::aktualisieren()
{
    // The counterpart of speichern. A new value has to be added in both, or it is shown without
    // being stored, or stored without being shown.
    const SondervorauszahlungXDBA& values = SondervorauszahlungXDBA::getInstance();
    EditKZX->setValue(values.kzX);
    EditKZ38->setValue(values.kz38);
    chkKZ10->setChecked(values.kz10);
    chkKZ26->setChecked(values.kz26);
    chkKZ29->setChecked(values.kz29);
}

void TfrmElsterSondervorauszahlung::speichern(const QString& pTestmerker)
{
    SondervorauszahlungXDBA& values = SondervorauszahlungXDBA::getInstance();
    // Replaces the whole object, so a member not named here falls back to its default. The names
    // have to follow the order of declaration in the struct.
    values = {.kzX = EditKZX->Value(),
              .kz38 = EditKZ38->Value(),
              .kz10 = chkKZ10->isChecked(),
              .kz26 = chkKZ26->isChecked(),
              .kz29 = chkKZ29->isChecked()};
    values.newSondervorauszahlung(pTestmerker, false);
}

QByteArray TfrmElsterSondervorauszahlung::build(const QString& pTestmerker)
{
    // Has to come first: the call below receives only the marker and a flag, so the amounts must
    // already be in the instance. The document returned is that of the second call, made with
    // true; speichern makes the first with false and ignores its result.
    speichern(pTestmerker);
    return SondervorauszahlungXDBA::getInstance().newSondervorauszahlung(pTestmerker, true);
}

void TfrmElsterSondervorauszahlung::btnDruckenClick()
{
    // The report is handed no values, so the entries are stored before it opens. Nothing is
    // transmitted here, hence the test marker.
    speichern(Testmerker::Test);
    navigator.showReport(ModulCode::mcSondervorauszahlung, "Sondervorauszahlung", {});
}

void TfrmElsterSondervorauszahlung::btnOKClick()
{
    // OK stores under the test marker as well, since it sends nothing.
    speichern(Testmerker::Test);
    done(mrOk);
}
