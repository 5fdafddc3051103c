/*
 * Shows the settlement lines of one cost centre beside its plan, and edits a line against the
 * booking it takes its amount from. Three datasets work together: the current line in cdsDaten
 * decides which booking cdsBuchung loads and which plan row is looked up in cdsPlanung. Two fields
 * carry an edit: storedBetrag is the line's amount before it, and manualBooking is a booking
 * entered by hand for a line not yet saved. Saving keeps that booking; discarding the line or
 * choosing another booking gives it up.
 */
#include "modules/costs/U_Abrechnung.h"

#include "db/DAO_Kostenstelle.h"
#include "modules/costs/U_AbrechnungAusBuchhaltung.h"
#include "modules/costs/U_AbrechnungManuell.h"
#include "modules/costs/U_Buchungliste.h"
#include "platform/GermanFormat.h"

namespace {

// The column aliases are a contract: lineShare() and ShareEdit read BUCHUNG_BETRAG, and
// takeBooking() fills the joined columns under these same names.
sql::Query linesOfCentre(int nummer)
{
    return {R"(SELECT A.*, B.BELEG_NR, B.DATUM, B.BETRAG AS BUCHUNG_BETRAG, B.G_KONTO_NR, B.F_KONTO_NR,
                      GK.BEZEICHNUNG AS G_KONTO_BEZEICHNUNG, FK.BEZEICHNUNG AS F_KONTO_BEZEICHNUNG FROM )"
                + AbrechnungDAO::LinesWithBookings + R"(
               WHERE A.VEREIN_ID = ? AND A.KOSTENSTELLE_NUMMER = ?
               ORDER BY B.BELEG_NR, B.DATUM, B.G_KONTO_NR, A.ID)",
            {QIRVerein->ID, nummer}};
}

} // namespace

int TfrmAbrechnung::DoIt(int& pkommvon, int& pKostenstelleNummer)
{
    return TfrmAbrechnung().run(ModulCode::mcAbrechnung, ModulCode::mcPlanung, pkommvon, pKostenstelleNummer);
}

TfrmAbrechnung::TfrmAbrechnung() : CostCentreForm("frmAbrechnung", "mseBkontoNr")
{
    // Ends the window with the sibling's code, which run() recognises and turns into the way back.
    setFunction(btnFunction1, "Haushalts-\r&planung", "report", [this] { done(ModulCode::mcPlanung); });
    setFunction(btnFunction2, "Beträge\rhinzu&fügen", "share", [this] {
        TfrmAbrechnungAusBuchhaltung::DoIt(iKostenstelleNummer, NoLink);
        Aktualisieren();
    });
    buildLists();
    buildEditArea();
    setTopBox({}, row({"Kostenstelle:", {centreRow(), 1}, "Aktueller Gesamtsaldo Kostenstelle:", editGesamtSaldo}));
}

void TfrmAbrechnung::buildLists()
{
    // The query is built by a function, so opening the dataset again picks up a cost centre chosen
    // in the meantime.
    cdsDaten.setQuery([this] { return linesOfCentre(iKostenstelleNummer); });
    addPercentage(cdsDaten, "ANTEIL", lineShare);
    fraGrid->setColumns(QString("In %1 bisher gebuchte Umsätze").arg(QIRVerein->RegisterJahr),
                        {{"BELEG_NR", "Beleg Nr.", 6},
                         {"DATUM", "Datum", 10},
                         {"BUCHUNG_BETRAG", "Buchung Betrag", 11},
                         {"ANTEIL", "Anteil %", 7},
                         {"BETRAG", "Anteil Betrag", 11},
                         {"BEMERKUNG", "Bemerkung"},
                         {"G_KONTO_NR", "G. Konto Nr.", 5},
                         {"G_KONTO_BEZEICHNUNG", "G. Konto Bez."},
                         {"F_KONTO_NR", "Finanzkonto", 5},
                         {"F_KONTO_BEZEICHNUNG", "Finanzkonto Bezeichnung"}});

    // Follows the current line: the booking ID is read when the dataset is opened, not when this
    // is set up.
    cdsBuchung.setQuery([this] { return oneBooking(cdsDaten.isEmpty() ? NoLink : cdsDaten.integer("BUCHUNG_ID")); });
    addPercentage(cdsBuchung, "ZUGETEILT_ANTEIL", allocatedShare);

    cdsPlanung.setQuery([this] { return planLines(iKostenstelleNummer, QIRVerein->RegisterJahr); });
    cdsPlanung.watch(this, [this](const Dataset::Change&) { showPlan(!cdsPlanung.isEmpty()); });
    // After a line without a plan row the plan fields are empty. Entering the plan list fills them
    // again from its current row, even if that row did not change.
    onEnter(fraPlanung->dbgDaten, [this] { showPlan(!cdsPlanung.isEmpty()); });
    fraPlanung->dbgDaten->setObjectName("dbgPlanung");
    fraPlanung->btnSuchen->hide();
    fraPlanung->setColumns(" vorausgegangene Planung für diese Kostenstelle", {{"KONTO_NUMMER", "G. Konto Nr.", 5},
                                                                               {"G_KONTO_BEZEICHNUNG", "G. Konto Bez."},
                                                                               {"PLAN_BETRAG", "Planung Betrag", 11},
                                                                               {"BEMERKUNG", "Bemerkung"}});
    // The base layout already holds the grid. It is taken out and put back in a row with the plan,
    // which share the width 3 to 2.
    middle->removeWidget(fraGrid);
    middle->addLayout(row({{fraGrid, 3}, {fraPlanung, 2}}), 1);
}

void TfrmAbrechnung::buildEditArea()
{
    sbtRest->setText("+");
    sbtRest->setColorStyle(lcsAqua);
    sbtRest->setToolTip("Den noch nicht zugeteilten Betrag übernehmen");
    sbtRest->OnClick = [this] { takeRemainder(); };
    for (QWidget* added : QWidgetList{sbtRest, btnAusBuchhaltung, btnManuell})
        keepRoomWhenHidden(added);

    grbBuchung = group("grbBuchung", "Buchung Info:",
                       row({bookingInfo(cdsBuchung, "gebuchte Umsätze", "zugeteilter Anteil %", "ZUGETEILT_ANTEIL")}));
    QLayout* line =
        labelsBeside({{"Anteil %", row({digits(MeditAnteil, 13), digits(sbtRest, 3), stretch})},
                      {"zugeteilte Umsätze:", digits(editBetrag, 13)},
                      {"Bemerkung:", editBemerkung},
                      {"Gegenkonto:", accountRow(editGegenkonto, new DataLabel(cdsDaten, "G_KONTO_BEZEICHNUNG"))}});
    QGroupBox* grbAbrechnung =
        group("grbAbrechnung", "Abrechnung:", column({row({btnAusBuchhaltung, btnManuell}), line}));
    grbPlanung = group("grbPlanung", "Planung Info:",
                       labelsBeside({{"Aktuelle Gesamtsalden\rder Gegenkonten:", editGebuchtSaldo},
                                     {"Geplante Betrag:", editPlanBetrag},
                                     {"Planabweichung:", editAbweichung},
                                     {"Bemerkung:", editPlanBemerkung},
                                     {"Gegenkonto:", accountRow(editPlanKonto, lblPlanKonto)}}));
    // Measured on the text shown when no comparison is possible, with two digits to spare, so that
    // this text fits.
    editAbweichung->setMinimumWidth(fontMetrics().horizontalAdvance(deviation({}, 0) + "00"));
    addEditArea(row({{grbBuchung, 1}, {grbAbrechnung, 1}, {grbPlanung, 1}}));

    onExit(editBetrag, [this] { markAmount(); });
    onExit(MeditAnteil, [this] {
        // The share has to become an amount first, because markAmount() judges the amount.
        MeditAnteil->apply();
        markAmount();
    });
}

void TfrmAbrechnung::FormShow()
{
    CostCentreForm::FormShow();
    setTabSequence({fraGrid->dbgDaten, btnNeu});
}

void TfrmAbrechnung::Aktualisieren()
{
    CostCentreForm::Aktualisieren();
    // Closing it makes the next line change load the booking again, even if its ID is the same.
    // The plan opens before the lines because dscDatenDataChange() looks for the line's account in
    // it.
    cdsBuchung.close();
    cdsPlanung.open();
    cdsDaten.open();
}

void TfrmAbrechnung::EnableEdit()
{
    CostCentreForm::EnableEdit();
    // These follow the base call so that the booking, the plan and the counter account stay
    // read-only whatever it has enabled.
    disableEdit(grbBuchung);
    disableEdit(grbPlanung);
    setFieldWritable(editGegenkonto, false);
}

void TfrmAbrechnung::DisableEdit()
{
    CostCentreForm::DisableEdit();
    showEditButtons();
}

void TfrmAbrechnung::showEditButtons()
{
    const FocusFreeze freeze(*this);
    sbtRest->setVisible(editing);
    // A stored line keeps its booking.
    for (TQIRButton* add : {btnAusBuchhaltung, btnManuell})
        add->setVisible(editing && cdsDaten.state() == Dataset::State::Insert);
}

void TfrmAbrechnung::dscDatenDataChange()
{
    CostCentreForm::dscDatenDataChange();
    // Loads the booking only when the line points to another one, so changing the amount does not
    // query it again.
    if (!cdsBuchung.isActive() || cdsBuchung.value("ID") != cdsDaten.value("BUCHUNG_ID"))
        cdsBuchung.open();
    showPlan(cdsPlanung.locate("KONTO_NUMMER", cdsDaten.value("G_KONTO_NR")));
}

// Fills the plan box from the current plan row, or empties it without one. The deviation is
// measured against the account's entry in plannedByAccount(), not against the amount of the row
// shown.
void TfrmAbrechnung::showPlan(bool hasPlanRow)
{
    const int account = cdsPlanung.integer("KONTO_NUMMER");
    double settled = costs().getKostenstelleKontoGesamtSaldo(QIRVerein->ID, iKostenstelleNummer, account);
    bool comparable = false;
    // A comparison needs at least one line of this centre on the account. Without one the
    // deviation shows its text, not a settled amount of 0.
    cdsDaten.forEach([&](const Row& line) { comparable |= line.integer("G_KONTO_NR") == account; });
    // While a line is edited, the figures are those that saving it would give.
    if (cdsDaten.isEditing())
        settled += cdsDaten.number("BETRAG") - storedBetrag;

    const auto shown = [&](const char* field) { return hasPlanRow ? cdsPlanung.displayText(field) : QString(); };
    editGebuchtSaldo->setText(hasPlanRow ? formatSignedAmount(settled) : QString());
    editPlanBetrag->setText(shown("PLAN_BETRAG"));
    editPlanBemerkung->setText(shown("BEMERKUNG"));
    editPlanBemerkung->setCursorPosition(0);
    editPlanKonto->setText(shown("KONTO_NUMMER"));
    lblPlanKonto->setText(shown("G_KONTO_BEZEICHNUNG"));
    const auto planned = plannedByAccount(QIRVerein->ID, iKostenstelleNummer, QIRVerein->RegisterJahr);
    editAbweichung->setText(deviation(hasPlanRow && comparable ? std::optional(settled) : std::nullopt,
                                      planned.contains(account) ? planned.at(account) : 0));
}

void TfrmAbrechnung::erzeugen()
{
    // Set before the dataset starts editing, because showPlan() subtracts it from then on.
    storedBetrag = 0;
    cdsDaten.append();
    // The line starts without a booking, and speichern() refuses it until one has been chosen.
    AbrechnungDTOA::toAbrechnungEO(QIRVerein->ID,
                                   {.ID = costs().getNextAbrechnungID(QIRVerein->ID),
                                    .KostenstelleNummer = iKostenstelleNummer,
                                    .BuchungID = NoLink},
                                   cdsDaten);
    showEditButtons();
    focus(btnAusBuchhaltung);
}

void TfrmAbrechnung::aenderen()
{
    // Read before editing starts, while the field still holds the saved amount. allocation() and
    // showPlan() need it to take the line's old part out of the sums.
    storedBetrag = cdsDaten.number("BETRAG");
    cdsDaten.edit();
    showEditButtons();
}

void TfrmAbrechnung::btnAusBuchhaltungClick()
{
    // Choosing the manual booking that the line already has changes nothing. Otherwise it would be
    // dropped and then taken again.
    if (int id = NoLink; TfrmBuchungliste::DoIt(id) == mrOk && id != manualBooking) {
        dropManualAmount();
        takeBooking(id);
    }
}

void TfrmAbrechnung::btnManuellClick()
{
    if (int id = 0; TfrmAbrechnungManuell::DoIt(iKostenstelleNummer, iKostenstelle->Bezeichnung, id) == mrOk) {
        // The earlier manual booking goes only after a new one is confirmed, so a cancelled dialog
        // leaves the line as it was.
        dropManualAmount();
        manualBooking = id;
        takeBooking(id);
        cdsDaten.set("BEMERKUNG", cdsBuchung.value("BEMERKUNG"));
    }
}

void TfrmAbrechnung::dropManualAmount()
{
    // The exchange clears the field as it reads it, so a second call finds NoLink and does
    // nothing.
    if (const int dropped = std::exchange(manualBooking, NoLink); dropped != NoLink) {
        dropUnusedManualBooking(QIRVerein->ID, dropped);
        cdsBuchung.refresh();
    }
}

void TfrmAbrechnung::takeBooking(int id)
{
    // Must come first: the change makes dscDatenDataChange() load this booking into cdsBuchung,
    // from which the lines below copy.
    cdsDaten.set("BUCHUNG_ID", id);
    // The joined columns belong to a row that is still being edited, so they are copied by hand
    // for the grid, the share and the plan lookup to see.
    for (const char* field : {"BELEG_NR", "DATUM", "G_KONTO_NR", "F_KONTO_NR"})
        cdsDaten.set(field, cdsBuchung.value(field));
    cdsDaten.set("BUCHUNG_BETRAG", cdsBuchung.value("BETRAG"));
    cdsDaten.set("G_KONTO_BEZEICHNUNG", cdsBuchung.value("GKONTOBEZ"));
    cdsDaten.set("F_KONTO_BEZEICHNUNG", cdsBuchung.value("FKONTOBEZ"));
    takeRemainder();
    focus(MeditAnteil);
}

Allocation TfrmAbrechnung::allocation() const
{
    // ZUGETEILT includes the saved amount of this line. With a booking of 100, 80 allocated and 30
    // of that from this line, the other lines hold 50.
    return {cdsBuchung.number("BETRAG"), cdsBuchung.number("ZUGETEILT") - storedBetrag};
}

void TfrmAbrechnung::takeRemainder()
{
    cdsDaten.set("BETRAG", cdsBuchung.number("BETRAG") - cdsBuchung.number("ZUGETEILT"));
    markAmount();
}

void TfrmAbrechnung::markAmount()
{
    if (cdsDaten.isEditing() && !cdsBuchung.isEmpty())
        MarkEditError(editBetrag, allocation().checkAmount(cdsDaten.number("BETRAG")));
}

bool TfrmAbrechnung::speichern()
{
    const AbrechnungDTO line = AbrechnungDTOA::toAbrechnungDTO(cdsDaten);
    const bool isNew = cdsDaten.state() == Dataset::State::Insert;
    if (line.BuchungID == NoLink)
        return refuse(btnAusBuchhaltung, "Bitte wählen Sie zuerst die Buchung aus!");
    // The share of a new line is judged on its own; that it is too much beside the others is said of its amount.
    const Allocation forShare = isNew ? Allocation{allocation().booked} : allocation();
    // Example: a new line of 30 on a booking of 100 with 80 already allocated is first judged as
    // 30 of 100, and then by its amount beside the 80. The order decides which field the user is
    // sent to.
    if (const QString reason = forShare.checkShare(line.Betrag); !reason.isEmpty())
        return refuse(MeditAnteil, reason, mtError);
    if (const QString reason = allocation().checkAmount(line.Betrag); !reason.isEmpty())
        return refuse(editBetrag, reason, mtError);

    if (isNew)
        costs().insertAbrechnung(line);
    else
        costs().updateAbrechnung(line);
    // From here on a saved line uses the booking. Were the ID kept, a later dropManualAmount()
    // would still treat it as belonging to an unsaved line.
    manualBooking = NoLink;
    followLines();
    return true;
}

void TfrmAbrechnung::verwerfen()
{
    // The line is cancelled first, so that it no longer holds the manual booking when that is
    // dropped.
    CostCentreForm::verwerfen();
    dropManualAmount();
}

void TfrmAbrechnung::btnLoeschenClick()
{
    if (!askYesNo("Wollen Sie die ausgewählte Buchung löschen?"))
        return;
    // Needs the lines, the booking and the total read again, since deleting a line changes the
    // sums of all three.
    deleteSettlementLine(QIRVerein->ID, cdsDaten.integer("ID"));
    followLines();
}

void TfrmAbrechnung::followLines()
{
    cdsDaten.refresh();
    // Asked for explicitly: after a save the line usually points to the same booking, which
    // dscDatenDataChange() would not load again, and its allocated sum would be out of date.
    cdsBuchung.refresh();
    showTotal();
}
