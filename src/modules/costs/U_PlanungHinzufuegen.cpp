/*
 * Collects the years that are to receive a copied plan and those that are to have none, and passes
 * both to copyPlans() together with the source. Years move between three lists: from the planned
 * ones into the chosen ones, and back and forth between the chosen and the available ones. Moving
 * them stores nothing; that is left to btnOKClick(). FormShow() fills the lists from the plans
 * that exist when the window opens.
 */
#include "modules/costs/U_PlanungHinzufuegen.h"

#include "modules/costs/CostLists.h"
#include "rules/BO_Verein.h"

namespace {

constexpr int YearsOffered = 20;

} // namespace

int TfrmPlanungHinzufuegen::DoIt(int pKostenstelleNummer)
{
    return TfrmPlanungHinzufuegen(pKostenstelleNummer).ShowModal();
}

TfrmPlanungHinzufuegen::TfrmPlanungHinzufuegen(int pKostenstelleNummer)
    : TfrmCustomDialog("frmPlanungHinzufuegen",
                       {.caption = "Planung Hinzufügen",
                        .title = "Planung Jahre ",
                        .explanation = "Planung Jahre fuer Kostenstelle hinzufuegen\r\r"
                                       "Die Jahre in der mittleren Liste erhalten die Beträge der gewählten Abrechnung "
                                       "oder Planung.\r\rDie Jahre in der linken Liste haben danach keine Planung."}),
      iKostenstelleNummer(pKostenstelleNummer)
{
    QLineEdit* centre = displayField("editKostenstelle", Qt::AlignLeft);
    // The number has to be that of a stored cost centre, since value() throws if the lookup comes
    // back empty.
    centre->setText(QString::number(iKostenstelleNummer) + " "
                    + costs().getKostenstelleByNummer(QIRVerein->ID, iKostenstelleNummer).value().Bezeichnung);
    addContent(labelsBeside({{"Kostenstelle:", centre}}));

    YearList* chosen = ListUebnehmenPlanungen;
    addContent({row({{column({"Auswählbare Planungen:", ListAvailableJahre}), 1},
                     column({stretch, ListAvailableJahre->moveButtons(chosen, ">", "sbtAddOne", "sbtAddAll"),
                             chosen->moveButtons(ListAvailableJahre, "<", "sbtRemoveOne", "sbtRemoveAll"), stretch}),
                     {column({"Zu  übernehmende Planungen:", chosen}), 1},
                     column({stretch,
                             listActiveJahre->moveButtons(chosen, "<", "sbtRemoveFromAcitve", "sbtRemoveAllFromActive"),
                             stretch}),
                     {column({"Existierte Planungen:", listActiveJahre}), 1}}),
                1});
    addContent(group("grbQuelle", "übernahmen von der",
                     row({rbtAbrechnung, rbtPlanung, "des Jahres ", digits(cmbJahre, 10), stretch})));

    // Checked before the signal is connected, so the source years are not loaded during
    // construction; FormShow() does that.
    rbtAbrechnung->setChecked(true);
    // One connection covers both directions, as toggled also fires when the other button takes the
    // check away.
    onAction(rbtAbrechnung, &QRadioButton::toggled, [this] { showSourceYears(); });
    connect(cmbJahre, &QComboBox::activated, this, [this] { iSourceJahr = cmbJahre->year().value_or(iSourceJahr); });
    onExit(cmbJahre, [this] {
        iSourceJahr = cmbJahre->year().value_or(iSourceJahr);
        // Puts the valid year back if the text that was typed did not yield one.
        cmbJahre->showYear(iSourceJahr);
    });
    resize(900, 480);
}

void TfrmPlanungHinzufuegen::FormShow()
{
    TfrmCustomDialog::FormShow();
    const std::vector<int> planned = costs().getPlanungJahrList(QIRVerein->ID, iKostenstelleNummer);
    std::vector<int> available;
    // With a register year of 2024 this runs from 2024 to 2043; a year that already has a plan
    // goes into the other list instead.
    for (int year = QIRVerein->RegisterJahr; year < QIRVerein->RegisterJahr + YearsOffered; ++year) {
        if (std::ranges::count(planned, year) == 0)
            available.push_back(year);
    }
    listActiveJahre->setYears(planned);
    ListAvailableJahre->setYears(available);
    showSourceYears();
}

void TfrmPlanungHinzufuegen::showSourceYears()
{
    // A settlement can come from any year of the club, a plan only from a year in which this cost
    // centre has one.
    cmbJahre->setYears(rbtAbrechnung->isChecked()
                           ? VereinBO::getInstance().getVereinJahrList(QIRVerein->Nummer, QIRVerein->VereinType.ID)
                           : costs().getPlanungJahrList(QIRVerein->ID, iKostenstelleNummer),
                       iSourceJahr);
}

void TfrmPlanungHinzufuegen::btnOKClick()
{
    // A year typed into cmbJahre reaches iSourceJahr when the box is left, so the entry under way
    // is finished before the members are read.
    if (!finishEntry())
        return;
    const QString reason = copyPlans(
        *QIRVerein, {.costCentre = iKostenstelleNummer,
                     .source = rbtPlanung->isChecked() ? PlanCopy::Source::Plan : PlanCopy::Source::Settlement,
                     .sourceYear = iSourceJahr,
                     .targetYears = ListUebnehmenPlanungen->years(),
                     .yearsWithoutPlan = ListAvailableJahre->years()});
    // An empty reason means success. Otherwise the window stays open with the year lists as they
    // are, so that the user can pick another source.
    if (reason.isEmpty())
        done(mrOk);
    else
        refuse(cmbJahre, reason);
}
