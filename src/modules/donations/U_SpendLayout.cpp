// The receipt window's lists, its panels for donor and booking, and the edit area.
#include "modules/donations/U_Spend.h"
#include "rules/Donations.h"

namespace {

// Widths handed to digits() count characters: ten are enough for a date such as 31.12.2000.
// DateDigits also sets the width of the DATUM column in the grid, so both places change together.
constexpr int AmountDigits = 12;
constexpr int DateDigits = 10;
constexpr QColor HintColor{255, 240, 160};

/// A box or radio button whose sentence is too long for a caption.
QLayout* statement(QAbstractButton* mark, const QString& sentence)
{
    // The button itself has no caption, so without an accessible name a screen reader would
    // announce a nameless box.
    mark->setAccessibleName(sentence);
    QHBoxLayout* line = row({mark, {paragraph(sentence), 1}});
    // Keeps the mark beside the first line of a sentence that wraps. Qt looks the widget up in the
    // layout, so this works only after row() has put it there.
    line->setAlignment(mark, Qt::AlignTop);
    return line;
}

// An edit bound to a field but locked for input. buildDonor and buildBooking use it because donor
// and booking are only looked at here; the fields of the receipt are created without it and stay
// writable.
DataEdit* display(const char* name, Dataset& dataset, const char* field)
{
    auto* edit = named<DataEdit>(name, dataset, field);
    setFieldWritable(edit, false);
    return edit;
}

} // namespace

// Builds the window from top to bottom and only then defines the queries and handlers. The build
// methods do more than return widgets: buildBooking fills panBuchung, and buildReceipt fills
// panErstattung and grbSachspende, so these members have their panels only after the calls below.
TfrmSpend::TfrmSpend() : TfrmCustomMainForm("frmSpend", "Spendenliste")
{
    btnSpend->hide();
    setFunction(btnFunction1, "Quittung\rdruc&ken", "print", [this] { printReceipt(); });
    setFunction(btnFunction2, "Quittung\rerstelle&n", "new", [this] { btnNeuClick(); });
    setFunction(btnFunction3, "Quittung\r&löschen", "delete", [this] { btnLoeschenClick(); });
    // These two have the accelerators of the buttons below, which do the same.
    for (TQIRButton* twin : {btnFunction2, btnFunction3})
        twin->setShortcut({});

    // Donor and booking share the width 3 to 2.
    middle->addLayout(row({{buildDonor(), 3}, {buildBooking(), 2}}));
    addEditArea(buildReceipt());
    stbBottom->hide();
    layout()->setContentsMargins(8, 8, 8, 8);
    buildLists();
    // Two routes lead to the amount's handling: followAmount hears of changes in the dataset,
    // whoever makes them, while amountEntered runs when the user leaves the field.
    cdsDaten.watch(this, [this](const Dataset::Change& change) { followAmount(change); });
    onExit(editBetrag, [this] { amountEntered(); });
}

// Defines what the three datasets read. The queries are functions, so club, donor and booking are
// looked up when a query is built, not when the window is. A change of iSpenderId, shownDonor or
// shownBooking therefore shows only after the dataset concerned has been read again.
void TfrmSpend::buildLists()
{
    // The LEFT JOIN keeps receipts that have no booking; their BELEG_NR is null. The join compares
    // the club as well as the ID, so a booking of another club with the same ID is not picked up.
    cdsDaten.setQuery([this] {
        sql::Query query{"SELECT Q.*, B.BELEG_NR FROM SPEND_QUITTUNG Q "
                         "LEFT JOIN BUCHUNG B ON B.VEREIN_ID = Q.VEREIN_ID AND B.ID = Q.BUCHUNG_ID "
                         "WHERE Q.VEREIN_ID = ?",
                         {QIRVerein->ID}};
        // Placeholders are filled by position: the club's ID is already in the list for the first
        // one, so the donor's has to be appended second. The text grows in the same order, and
        // ORDER BY must stay behind the last condition.
        if (!showsAllDonors()) {
            query.text += " AND Q.SPENDER_ID = ?";
            query.params.push_back(iSpenderId);
        }
        // The ID settles the order of receipts that bear the same date.
        query.text += " ORDER BY Q.DATUM, Q.ID";
        return query;
    });
    // The receipt row holds only SPENDER_ID; the two name columns of the grid come from these
    // lookups. A column name cannot be a query parameter, so it is joined into the text, and the
    // inner function takes its own copy because the loop variable is gone by the time it runs.
    for (const QString field : {"VORNAME", "NAME"})
        cdsDaten.addLookup(field, "SPENDER_ID", [field] {
            return sql::Query{"SELECT ID, " + field + " FROM SPENDER WHERE VEREIN_ID = ?", {QIRVerein->ID}};
        });
    cdsSpender.setQuery([this] { return donorQuery(QIRVerein->ID, shownDonor); });
    // Gives one row with the same columns from either source, so the booking panel need not know
    // which it shows. RDB$DATABASE is Firebird's table with exactly one row, which makes it the
    // carrier for values that are not in BUCHUNG yet. The casts are needed because a bare
    // placeholder in a select list has no type.
    cdsBuchung.setQuery([this] {
        const QString select = "SELECT B.BELEG_NR, B.DATUM, B.BETRAG, B.G_KONTO_NR, B.BEMERKUNG, K.BEZEICHNUNG FROM ";
        // This text brings a placeholder of its own, and its position differs between the two
        // queries: behind the five casts in the first, before the WHERE in the second. That is why
        // the club's ID comes last in one parameter list and twice at the start of the other. A
        // booking whose account is unknown still appears, with an empty BEZEICHNUNG.
        const QString account = " LEFT JOIN KONTO K ON K.VEREIN_ID = ? AND K.NUMMER = B.G_KONTO_NR";
        // The booking that has opened the window is saved after it closes: shown is what will be saved.
        if (iBuchung && iBuchung->ID == shownBooking)
            return sql::Query{select
                                  + "(SELECT CAST(? AS INTEGER) BELEG_NR, CAST(? AS DATE) DATUM, "
                                    "CAST(? AS NUMERIC(18, 2)) BETRAG, CAST(? AS INTEGER) G_KONTO_NR, "
                                    "CAST(? AS VARCHAR(50)) BEMERKUNG FROM RDB$DATABASE) B"
                                  + account,
                              {iBuchung->BelegNr, iBuchung->Datum, iBuchung->Betrag, iBuchung->GKontoNr,
                               iBuchung->Bemerkung, QIRVerein->ID}};
        return sql::Query{select + "BUCHUNG B" + account + " WHERE B.VEREIN_ID = ? AND B.ID = ?",
                          {QIRVerein->ID, QIRVerein->ID, shownBooking}};
    });
    // Names must match what cdsDaten delivers: BELEG_NR comes from the join, VORNAME and NAME from
    // the lookups, the others from SPEND_QUITTUNG itself.
    fraGrid->setColumns({}, {{"BELEG_NR", "Beleg Nr.", 6},
                             {"DATUM", "Datum", DateDigits},
                             {"BETRAG", "Betrag", 10},
                             {"VORNAME", "Vorname"},
                             {"NAME", "Name"},
                             {"BUCHSTABEN", "Buchstaben"},
                             {"VEREIN_NAME", "Vereinsname"},
                             {"BEMERKUNG", "Bemerkung"},
                             {"SACHBEZEICHNUNG", "Sachbezeichnung"}});
}

// The donor's panel shows the row of cdsSpender, that is the donor in shownDonor, which need not
// be the iSpenderId that filters the list.
QWidget* TfrmSpend::buildDonor()
{
    const auto field = [this](const char* name, const char* column) { return display(name, cdsSpender, column); };
    // clicked comes only from the user; setting the box from code does not run the handler.
    onAction(chkSpender, &QCheckBox::clicked, [this] { chkSpenderClick(); });
    setBackground(bold(panSpenderHinweis), HintColor);
    panSpenderHinweis->setMargin(4);
    QLayout* address = labelsBeside(
        {{"Name:", row({{field("editName", "NAME"), 1}, "Vorname:", {field("editVorname", "VORNAME"), 1}})},
         {"Strasse:", row({{field("editStrasse", "STRASSE"), 1},
                           "Hausnummer:",
                           digits(field("editHausnummer", "HAUSENUMMER"), 5),
                           "Zusatz:",
                           digits(field("editZusatz", "HAUSENUMMER_ZUSATZ"), 5)})},
         {"PLZ:", row({digits(field("editPLZ", "PLZ"), 6),
                       "Ort:",
                       {field("editOrt", "ORT"), 1},
                       "Tel:",
                       digits(field("editTelVorwahl", "TELEFON_VORWAHL"), 6),
                       digits(field("editTelNummer", "TELEFON_NUMMER"), 10)})}});
    return group("grbSpender", "Info des Zuwendenden: ",
                 column({address, row({btnSpender, panSpenderHinweis, stretch, btnSpenden, chkSpender})}));
}

// Puts the booking's fields and the notice panNichtGebucht into the same group. The fields sit in
// a panel of their own, panBuchung, so that they can be shown or hidden together.
QWidget* TfrmSpend::buildBooking()
{
    const auto field = [this](const char* name, const char* column) { return display(name, cdsBuchung, column); };
    panBuchung =
        panel("panBuchung",
              labelsBeside({{"Beleg Nr.", row({digits(field("editBelegNr", "BELEG_NR"), 6), stretch, "Datum",
                                               digits(field("editBuchungDatum", "DATUM"), DateDigits)})},
                            {"Betrag", digits(field("editBuchungBetrag", "BETRAG"), AmountDigits)},
                            {"Gegenkonto",
                             row({digits(field("editGKontoNr", "G_KONTO_NR"), 6), field("editGKonto", "BEZEICHNUNG")})},
                            {"Bemerkung:", field("editBuchungBemerkung", "BEMERKUNG")}}));
    bold(panNichtGebucht)->setAlignment(Qt::AlignCenter);
    return group("grbBuchung", "Buchung Info:", column({panBuchung, panNichtGebucht}));
}

// Builds the edit area for the current row of cdsDaten. What applies only to one kind of donation
// has its own panel, panErstattung or grbSachspende, kept in a member so that it can be reached
// after building.
QWidget* TfrmSpend::buildReceipt()
{
    const auto field = [this](const char* name, const char* column) { return named<DataEdit>(name, cdsDaten, column); };
    // Each choice pairs the value for the kind of donation with its caption; the captions may
    // change, the values are what the rest of the program compares.
    cmbArt->setChoices({{MoneyDonation, "Geldzuwendung"}, {DonationInKind, "Sachzuwendung"}});
    DataEdit* noticeDate = field("editFreistellungAm", "FREISTELLUNG_ERSTELLT_AM");
    // Both dates get the same width and the same check on leaving. The handler copies the pointer,
    // since the loop variable does not outlive the loop.
    for (DataEdit* date : {editDatum, noticeDate})
        onExit(digits(date, DateDigits), [this, date] { dateEntered(date); });

    // Both buttons write the one field ERSTATTUNG, and the coding is easily misread: "Ja" stands
    // for 0 and "Nein" for 1.
    panErstattung = panel("panErstattung",
                          column({"Es handelt sich um den Verzicht auf Erstattung von Aufwendungen ",
                                  row({named<DataRadioButton>("rbtJa", cdsDaten, "ERSTATTUNG", 0, "Ja"),
                                       named<DataRadioButton>("rbtNein", cdsDaten, "ERSTATTUNG", 1, "Nein"), stretch}),
                                  stretch}));
    grbSachspende = buildGiftInKind();
    QHBoxLayout* statements = row({{buildExemption(), 1}, {column({panErstattung, grbSachspende}), 1}});
    statements->setSpacing(18);

    return group("grbQuittung", "Spendenquittung",
                 column({labelsAbove({{"Art: ", cmbArt},
                                      {"Betrag", digits(editBetrag, AmountDigits)},
                                      {"in Buchstaben", field("editBuchstaben", "BUCHSTABEN")},
                                      {"vom", editDatum},
                                      {"Spende für Förderung", field("editBemerkung", "BEMERKUNG")}}),
                         row({"Verein: ",
                              {field("editVerein", "VEREIN_NAME"), 1},
                              "Vorsitzende/-er:",
                              {field("editVorsitzende", "VORSITZENDE"), 1},
                              "Steuernummer:",
                              digits(field("editSteuernummer", "STEUERNUMMER"), 15)}),
                         row({"Zuwendungsbescheinigungen des Finanzamtes",
                              {field("editFinanzamt", "FINANZAMT"), 3},
                              " Datum vom",
                              noticeDate,
                              "für den letzten Veranlagungszeitraum",
                              {field("editFreistellungFuer", "FREISTELLUNG_GUELTIGT_FOR"), 2}}),
                         statements}));
}

// The two grounds for exemption exclude each other, yet each is stored in a column of its own.
// Each button stands for 1 in its column, and a click also clears the other one: choosing
// rbtFoerderung2 sets FOERDERUNG1 to 0. FOERDERUNG3 is an independent box and is left alone.
QLayout* TfrmSpend::buildExemption()
{
    const auto recognition = [this](const char* name, const char* field, const char* otherField) {
        auto* choice = named<DataRadioButton>(name, cdsDaten, field, 1, QString());
        // Bound to clicked, not toggled: a button that changes because another receipt is
        // displayed must not write to the data.
        onAction(choice, &QRadioButton::clicked, [this, otherField] { cdsDaten.set(otherField, 0); });
        return choice;
    };
    QVBoxLayout* statements = column(
        {statement(recognition("rbtFoerderung1", "FOERDERUNG1", "FOERDERUNG2"),
                   "Wir sind wegen Förderung nach dem letzten uns zugegangenen Freistellungsbescheid bzw. nach der "
                   "Anlage zum Körperschaftsteuerbescheid des Finanzamt nach §5 Abs. 1 Nr. 9 des "
                   "Körperschaftsteuergesetzes von der Körperschaftsteuer und nach §3 Nr. 6 des Gewerbesteuergesetzes "
                   "von der Gewebesteuer befreit."),
         statement(recognition("rbtFoerderung2", "FOERDERUNG2", "FOERDERUNG1"),
                   "Die Einhaltung der satzungsmäßigen Voraussetzungen nach den §§ 51, 59, 60 und 61 AO wurde vom "
                   "Finanzamt mit Bescheid nach § 60a AO gesondert festgestellt."),
         paragraph("Es wird bestätigt, dass die Zuwendung nur zur Förderung verwendet wird."),
         paragraph(
             "Nur für steuerbegünstigte Einrichtungen, bei denen die Mitgliedsbeiträge steuerlich nicht abziehbar "
             "sind:"),
         statement(named<DataCheckBox>("chbFoerderung3", cdsDaten, "FOERDERUNG3", QString()),
                   "Es wird bestätigt, dass es sich nicht um einen Mitgliedsbeitrag i. S. v. § 10 b Abs. 1 Satz 2 "
                   "Einkommensteuergesetz handelt."),
         stretch});
    statements->setSpacing(3);
    return statements;
}

// Builds the part for donations in kind. In contrast to the pair in buildExemption, the four boxes
// have separate columns and no handler here links them.
QWidget* TfrmSpend::buildGiftInKind()
{
    const auto origin = [this](const char* name, const char* field, const char* sentence) {
        return statement(named<DataCheckBox>(name, cdsDaten, field, QString()), sentence);
    };
    QVBoxLayout* statements = column(
        {labelsBeside(
             {{"Bezeichung der Sachzuwendung:", named<DataEdit>("editSachbezeichnung", cdsDaten, "SACHBEZEICHNUNG")}}),
         origin(
             "chbEntnahme1", "ENTNAHME1",
             "Die Sachzuwendung stammt nach den Angaben des Zuwendenden aus dem Betriebsvermögen. Die Zuwendung wurde "
             "nach dem Wert der Entnahme (ggt. mit dem niedrigeren gemeinen Wert) und nach der Umsatzsteuer, die auf "
             "die Entnahme entfällt, bewertet."),
         origin("chbEntnahme2", "ENTNAHME2",
                "Die Sachzuwendung stammt nach den Angaben des Zuwendenden aus dem Privatvermögen "),
         origin("chbEntnahme3", "ENTNAHME3",
                "Der Zuwendende hat trotz  Aufforderung keine Angaben zur Herkunft der Sachzuwendung gemacht "),
         origin("chbEntnahme4", "ENTNAHME4",
                "Geeignete Unterlagen, die  zur Wertermittlung gedient haben, z.B. Rechnung,  Gutachten, liegen vor."),
         stretch});
    statements->setSpacing(3);
    return panel("grbSachspende", statements);
}
