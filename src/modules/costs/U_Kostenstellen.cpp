/*
 * Lists the club's cost centres for creating, renaming and deleting, and hands the number of the
 * one last chosen or worked on back to the caller. The grid, the edit fields and the buttons share
 * the current row of cdsDaten. erzeugen() and aenderen() put that dataset into insert or edit
 * state, and checkNumber() and speichern() later read the state to tell a new centre from a stored
 * one.
 */
#include "modules/costs/U_Kostenstellen.h"

#include "modules/costs/CostLists.h"

int TfrmKostenstellen::DoIt()
{
    int none = 0;
    return DoIt(none);
}

int TfrmKostenstellen::DoIt(int& pKontoNr)
{
    TfrmKostenstellen form(pKontoNr);
    const int result = form.ShowModal();
    // Copied back whatever the result is, so after a cancel the caller may find another number
    // than it passed in, such as the 0 that erzeugen() sets.
    pKontoNr = form.iKontoNr;
    return result;
}

TfrmKostenstellen::TfrmKostenstellen(int pKontoNr)
    : TfrmCustomGridEditDialog(
        "frmKostenstellen",
        {.caption = "Betriebswirtschaftliche Abrechnung Kostenstellenrechnung",
         .title = "Betriebswirtschaftliche Abrechnung",
         .explanation = "Mit den Kostenstellen 01 bis 99 rechnen Sie einzelne Veranstaltungen ab, etwa das Gartenfest "
                        "oder den Jahresausflug.\r\rZu jeder Kostenstelle können Sie Haushaltspläne aufstellen."}),
      iKontoNr(pKontoNr)
{
    cdsDaten.setQuery(costCentres);
    fraGrid->setColumns("Kostenstellenliste:", {{"NUMMER", "Nummer", 9}, {"BEZEICHNUNG", "Bezeichnung"}});
    setEditArea("Kostenstelle",
                labelsAbove({{"Kostenstelle Nr.", digits(editKontoNr, 8)}, {"Bezeichnung", editKontoBez}}));
    addButtons({btnLoeschen});
    search = {
        .subject = "Kostenstelle",
        .notFound =
            "Das gesuchte Konto wurde nicht gefunden!\r\rWenn Sie weiter suchen wollen, klicken Sie bitte \"Ja\".\r"
            "Wenn Sie ein neuen Konto erzeugen wollen, klicken Sie bitte \"Nein\".",
        .onNo = [this] { btnNeuClick(); }};
    onExit(editKontoNr, [this] {
        // The number can be typed for a new centre only, since aenderen() locks the field; a
        // locked number needs no check.
        if (!editKontoNr->isReadOnly())
            MarkEditError(editKontoNr, checkNumber());
    });
}

void TfrmKostenstellen::dscDatenDataChange()
{
    btnLoeschen->setEnabled(!cdsDaten.isEditing() && !cdsDaten.isEmpty());
}

void TfrmKostenstellen::erzeugen()
{
    iKontoNr = 0;
    cdsDaten.append();
    KostenstelleDTOA::toKostenstelleEO(QIRVerein->ID,
                                       {.ID = costs().getNextKostenstelleID(QIRVerein->ID),
                                        .DatumBegin = QDate::currentDate(),
                                        .DatumEnde = QDate::currentDate(),
                                        .GKostenstelleNmmer = NoLink,
                                        .GVereinID = NoLink},
                                       cdsDaten);
}

void TfrmKostenstellen::aenderen()
{
    iKontoNr = cdsDaten.integer("NUMMER");
    cdsDaten.edit();
    // Settlement lines and plans name their cost centre by this number.
    setFieldWritable(editKontoNr, false);
}

QString TfrmKostenstellen::checkNumber() const
{
    return checkCostCentreNumber(QIRVerein->ID, cdsDaten.integer("NUMMER"), cdsDaten.state() == Dataset::State::Insert);
}

bool TfrmKostenstellen::speichern()
{
    // Checked again here, because leaving the field merely marks a wrong number and does not stop
    // the save.
    if (const QString reason = checkNumber(); !reason.isEmpty())
        return refuse(editKontoNr, reason, mtError);
    const KostenstelleDTO centre = KostenstelleDTOA::toKostenstelleDTO(cdsDaten);
    // The state has to be read before refresh() reloads the rows.
    if (cdsDaten.state() == Dataset::State::Edit)
        costs().updateKostenstelle(centre);
    else
        costs().insertKostenstelle(centre);
    iKontoNr = centre.Nummer;
    cdsDaten.refresh();
    return true;
}

void TfrmKostenstellen::btnOKClick()
{
    // During an edit iKontoNr is left alone, as speichern() sets it from the saved centre;
    // otherwise the current row is the choice.
    if (!editing)
        iKontoNr = cdsDaten.integer("NUMMER");
    TfrmCustomGridEditDialog::btnOKClick();
}

void TfrmKostenstellen::btnLoeschenClick()
{
    // Settlement lines refer to the centre by number, so one that still has lines is kept. The
    // lookup goes by number, the deletion by ID.
    if (!costs().getAbrechnungListByKostenstelleNr(QIRVerein->ID, cdsDaten.integer("NUMMER")).empty())
        return showMessage("Die Betriebswirtschaftliche Abrechnung von dieser Kostenstelle ist nicht leer!\r"
                           "Bitte zuerst die Abrechnung löschen!");
    costs().deleteKostenstelle(QIRVerein->ID, cdsDaten.integer("ID"));
    cdsDaten.refresh();
}
