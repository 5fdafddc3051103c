/*
 * Edits the plan lines of one cost centre and year, and sets them against the sums settled per
 * account in a second year that is chosen separately. cdsDaten holds the plan lines and
 * cdsAbrechnung the settled sums. Both queries are lambdas over iKostenstelleNummer and a year
 * member, so a change of either takes effect when the dataset is opened again. compare() brings
 * the two together by account number for the current line, and showYears() has to run after
 * whatever may add or drop a planned year.
 */
#include "modules/costs/U_Planung.h"

#include "db/DAO_Kostenstelle.h"
#include "modules/costs/U_PlanungHinzufuegen.h"
#include "platform/Decimal.h"
#include "platform/GermanFormat.h"
#include "rules/BO_Verein.h"

namespace {

const QString AddYears = "Planung/Jahr hinzufügen";

/// Empty for a year in which the club has no books.
sql::Query settledPerAccount(int costCentre, int year)
{
    // The club has an ID of its own for each year's books, so the year is turned into that ID here
    // and does not appear as a condition in the query.
    const auto club = VereinBO::getInstance().getVerein(QIRVerein->Nummer, QIRVerein->VereinType.ID, year);
    // Grouping gives one row per account, which compare() relies on when it locates an account:
    // lines of 100 and 50 on the same account become a single SALDO of 150.
    return {"SELECT B.G_KONTO_NR, GK.BEZEICHNUNG AS G_KONTO_BEZEICHNUNG, SUM(A.BETRAG) AS SALDO FROM "
                + AbrechnungDAO::LinesWithBookings
                + " WHERE A.VEREIN_ID = ? AND A.KOSTENSTELLE_NUMMER = ? GROUP BY 1, 2 ORDER BY 1",
            {club ? club->ID : NoLink, costCentre}};
}

} // namespace

int TfrmPlanung::DoIt(int& pKommvon, int& pKostenstelleNummer)
{
    return TfrmPlanung().run(ModulCode::mcPlanung, ModulCode::mcAbrechnung, pKommvon, pKostenstelleNummer);
}

TfrmPlanung::TfrmPlanung() : CostCentreForm("frmPlanung", "mseKostenstelleNummer")
{
    setFunction(btnFunction1, "Betriebs-\r&wirtschaft", "costs", [this] { done(ModulCode::mcAbrechnung); });
    setFunction(btnFunction2, "Planung/Jahr\rhinzu&fügen", "copy", [this] { addYears(); });
    buildLists();
    buildFields();
}

void TfrmPlanung::buildLists()
{
    cdsDaten.setQuery([this] { return planLines(iKostenstelleNummer, iPlanungJahr); });
    fraGrid->setColumns("Planung", {{"KONTO_NUMMER", "Gegenkonto", 5},
                                    {"KONTO_BEZEICHNUNG", "Gegenkonto Bezeichnung"},
                                    {"PLAN_BETRAG", "Plan Wert", 11},
                                    {"BEMERKUNG", "Bemerkung"}});
    // In a Qt item view the mouse events arrive at the viewport, not at the view itself, so the
    // filter has to sit there.
    fraGrid->dbgDaten->viewport()->installEventFilter(this);
    cdsAbrechnung.setQuery([this] { return settledPerAccount(iKostenstelleNummer, iSaldoJahr); });
    fraAbrechnung->dbgDaten->setObjectName("dbgAbrechnung");
    fraAbrechnung->btnSuchen->hide();
    fraAbrechnung->setColumns(
        "Saldo",
        {{"G_KONTO_NR", "Gegenkonto", 5}, {"G_KONTO_BEZEICHNUNG", "Gegenkonto Bezeichnung"}, {"SALDO", "Saldo", 11}});
    // The grid already has a place in the window's layout; it is taken out so that it can share a
    // row with the settlement grid at a ratio of 5 to 4.
    middle->removeWidget(fraGrid);
    middle->addLayout(row({{fraGrid, 5}, {fraAbrechnung, 4}}), 1);
}

void TfrmPlanung::buildFields()
{
    setTopBox("Veranstaltung",
              row({{labelsBeside({{"Kostenstelle:", centreRow()}, {"Planung Jahr", digits(cmbPlanungJahr, 26)}}), 5},
                   {column({row({stretch, "Gesamtsaldo:", editGesamtSaldo}),
                            row({stretch, lblSaldoJahrListe, digits(cmbSaldoJahr, 14)})}),
                    4}}));
    // Picking from the list and leaving the box both lead to the same handler, which therefore has
    // to bear being run twice for one choice.
    onAction(cmbPlanungJahr, &QComboBox::activated, [this] { cmbPlanungJahrChange(); });
    onExit(cmbPlanungJahr, [this] { cmbPlanungJahrChange(); });
    onAction(cmbSaldoJahr, &QComboBox::activated, [this] { cmbSaldoJahrChange(); });
    onExit(cmbSaldoJahr, [this] { cmbSaldoJahrChange(); });

    QGridLayout* plan = labelsBeside({{"Gegenkonto:", gegenkonto},
                                      {{}, digits(dbePlanungWert, 14)},
                                      {"Bemerkung: ", named<DataEdit>("dbeBemerkung", cdsDaten, "BEMERKUNG")}});
    // Row 1 was built with an empty caption because its text names the year; showYears() fills in
    // this label.
    plan->addWidget(lblPlanungJahr, 1, 0);
    QGridLayout* comparison =
        labelsBeside({{{}, digits(editSaldo, 22)}, {"Planabweichung", digits(editAbweichung, 22)}});
    comparison->addWidget(lblSaldoJahr, 0, 0);
    addEditArea(
        group("grbPlandaten", "Plandaten", row({{plan, 5}, {row({stretch, column({comparison, stretch})}), 4}})));
    onExit(gegenkonto->number, [this] { gegenkonto->mark(); });
}

bool TfrmPlanung::eventFilter(QObject* watched, QEvent* event)
{
    // A double click begins an empty plan's first line; the grid itself reports only those on a row.
    if (event->type() != QEvent::MouseButtonDblClick || watched != fraGrid->dbgDaten->viewport() || !cdsDaten.isEmpty())
        return CostCentreForm::eventFilter(watched, event);
    btnNeu->click();
    // The event ends here and does not reach the grid.
    return true;
}

void TfrmPlanung::FormShow()
{
    CostCentreForm::FormShow();
    setTabSequence({fraGrid->dbgDaten, btnNeu});
}

void TfrmPlanung::Aktualisieren()
{
    CostCentreForm::Aktualisieren();
    showYears();
    // The settled sums are opened first, because compare(), which runs on changes of cdsDaten,
    // looks up the account in them.
    cdsAbrechnung.open();
    cdsDaten.open();
}

void TfrmPlanung::showYears()
{
    cmbPlanungJahr->setYears(costs().getPlanungJahrList(QIRVerein->ID, iKostenstelleNummer), iPlanungJahr);
    // The entry for adding years goes behind the real ones, and the next line makes the box show
    // the current year again.
    cmbPlanungJahr->addItem(AddYears);
    cmbPlanungJahr->showYear(iPlanungJahr);
    cmbSaldoJahr->setYears(VereinBO::getInstance().getVereinJahrList(QIRVerein->Nummer, QIRVerein->VereinType.ID),
                           iSaldoJahr);
    lblPlanungJahr->setText(QString("Planung in Jahr %1:").arg(iPlanungJahr));
    lblSaldoJahr->setText(QString("Saldo in Jahr %1:").arg(iSaldoJahr));
    lblSaldoJahrListe->setText(QString("Auf Kostenstelle in %1 aktuell gebucht").arg(iSaldoJahr));
}

void TfrmPlanung::cmbPlanungJahrChange()
{
    // Read before showYears(), which replaces the text in the box. With the year back in place,
    // leaving the box afterwards does not start the dialog a second time.
    const bool add = cmbPlanungJahr->currentText() == AddYears;
    // If the box yields no year, the old one stays. With 2024 shown and 2025 picked, before is
    // 2024 and iPlanungJahr 2025, so the plan lines are reloaded; picking 2024 again reloads
    // nothing.
    const int before = std::exchange(iPlanungJahr, cmbPlanungJahr->year().value_or(iPlanungJahr));
    showYears();
    if (iPlanungJahr != before)
        cdsDaten.open();
    if (add && iKostenstelle)
        addYears();
}

void TfrmPlanung::cmbSaldoJahrChange()
{
    iSaldoJahr = cmbSaldoJahr->year().value_or(iSaldoJahr);
    showYears();
    cdsAbrechnung.open();
    // Called directly, because reopening cdsAbrechnung is no change of cdsDaten and the comparison
    // would go on showing the former year.
    compare();
}

void TfrmPlanung::addYears()
{
    // mrOk means that plans were written, so both the year lists and the lines may be out of date.
    if (TfrmPlanungHinzufuegen::DoIt(iKostenstelleNummer) == mrOk)
        Aktualisieren();
}

void TfrmPlanung::EnableEdit()
{
    CostCentreForm::EnableEdit();
    // Both fields show results of compare() and take no input, even while a line is being edited.
    setFieldWritable(editSaldo, false);
    setFieldWritable(editAbweichung, false);
}

void TfrmPlanung::dscDatenDataChange()
{
    CostCentreForm::dscDatenDataChange();
    compare();
}

void TfrmPlanung::compare()
{
    // Stays empty if nothing was settled on the account, which is shown differently from a settled
    // balance of 0.
    std::optional<double> settled;
    if (cdsAbrechnung.locate("G_KONTO_NR", cdsDaten.value("KONTO_NUMMER")))
        settled = cdsAbrechnung.number("SALDO");
    // The account's other lines as stored, and this one as it stands in the window.
    const int account = cdsDaten.integer("KONTO_NUMMER");
    // The current line is left out by its ID, or its stored amount would count beside the one in
    // the window. With 200 on another line of the account and 50.50 entered here, planned is
    // 250.50.
    const auto others = plannedByAccount(QIRVerein->ID, iKostenstelleNummer, iPlanungJahr, cdsDaten.integer("ID"));
    const double planned = (others.contains(account) ? others.at(account) : 0) + cdsDaten.number("PLAN_BETRAG");
    editSaldo->setText(settled ? formatAmount(*settled) : "Nicht zugeteilet");
    editAbweichung->setText(deviation(settled, roundToCents(planned)));
}

void TfrmPlanung::erzeugen()
{
    cdsDaten.append();
    PlanungDTOA::toPlanungEO(QIRVerein->ID,
                             {.ID = costs().getNextPlanungID(QIRVerein->ID),
                              .Jahr = iPlanungJahr,
                              .KostenstelleNummer = iKostenstelleNummer},
                             cdsDaten);
    // Blanked after the conversion, so that a new line starts without an account instead of with
    // the DTO's initial value.
    cdsDaten.set("KONTO_NUMMER", {});
}

void TfrmPlanung::loeschen()
{
    costs().deletePlanung(QIRVerein->ID, cdsDaten.integer("ID"));
    // Deleting the last line of a year takes the year out of the planned ones, so the boxes are
    // filled again.
    showYears();
}

bool TfrmPlanung::speichern()
{
    // The account is checked before anything is written; leaving its field has only marked it.
    if (const QString reason = gegenkonto->problem(); !reason.isEmpty())
        return refuse(gegenkonto->number, reason, mtError);
    PlanungDTO line = PlanungDTOA::toPlanungDTO(cdsDaten);
    // The column has room for six decimals, but a plan is made in cents.
    line.PlanBetrag = roundToCents(line.PlanBetrag);
    if (cdsDaten.state() == Dataset::State::Insert)
        costs().insertPlanung(line);
    else
        costs().updatePlanung(line);
    cdsDaten.refresh();
    // The first line saved for a year makes it a planned year, which the box has to offer from now
    // on.
    showYears();
    return true;
}
