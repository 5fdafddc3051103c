/*
 * Shows the list of clubs and years as a modal dialog and hands the chosen one back to the caller.
 * Opening another club than the one in work first offers to take over data from its preceding
 * year. Deleting the club in work empties `QIRVerein`, which from then on also changes what
 * cancelling means.
 */
#include "app/club/U_VereinsdatenVerwalten.h"

#include "app/club/ClubYears.h"
#include "app/data/PreviousYear.h"
#include "rules/BO_Verein.h"

int TfrmVereinsverwalten::DoIt(std::optional<VereinDTO>& pVerein)
{
    TfrmVereinsverwalten form;
    const int result = form.ShowModal();
    // The chosen ID is read after the dialog has closed but while `form` still exists, because the
    // dataset belongs to it.
    pVerein = result == mrOk ? VereinBO::getInstance().getVerein(form.cdsJahr.integer("ID")) : std::nullopt;
    return result;
}

TfrmVereinsverwalten::TfrmVereinsverwalten()
    : TfrmCustomDialog(
        "frmVereinsverwalten",
        {.caption = "Vereine verwalten",
         .title = "Vereine/Buchungsjahre verwalten",
         .explanation =
             "Die Liste auf der rechten Seite\renthält alle derzeit angelegten\rVereine und "
             "Buchhaltungsjahre.\r\rWählen Sie den Verein / das Buchungsjahr aus, in das Sie wechseln wollen. "
             "Klicken Sie dann auf \"Öffnen\", um das entsprechende Jahr/Verein aufzurufen."})
{
    cdsJahr.setQuery(clubYearsQuery);
    dbgVereinsdaten->setColumns(clubYearColumns("Register Jahr"));
    addContent({group("grbVereinsdaten", "Vereinsdaten", row({dbgVereinsdaten})), 1});
    addButtons({button(
        "btnLoeschen", "  &Löschen   ", [this] { btnLoeschenClick(); }, "delete")});
    btnOK->setText("    &Öffnen    ");
    btnOK->setGlyph(glyph("folder"));
    onAction(dbgVereinsdaten, &QTableView::doubleClicked, [this] { btnOKClick(); });
    resize(860, 400);
}

void TfrmVereinsverwalten::FormShow()
{
    TfrmCustomDialog::FormShow();
    cdsJahr.open();
    // Places the cursor on the club in work, so confirming at once reopens that one; the rows must
    // be open before they can be searched.
    cdsJahr.locate("ID", QIRVerein->ID);
    setTabSequence({dbgVereinsdaten, btnOK, btnAbbrechen});
}

void TfrmVereinsverwalten::btnOKClick()
{
    // Reopening the club in work changes nothing, so no take-over is offered for it.
    if (const int chosen = cdsJahr.integer("ID"); !isClubInWork(chosen))
        offerTakeOver(VereinBO::getInstance().getVerein(chosen).value());
    done(mrOk);
}

// The preceding year is the entry with the same number and kind and a year one lower: for 2024 it
// looks for 2023. Without such an entry, or if the user declines, the club is opened as it is.
void TfrmVereinsverwalten::offerTakeOver(const VereinDTO& club)
{
    const auto before = VereinBO::getInstance().getVerein(club.Nummer, club.VereinType.ID, club.RegisterJahr - 1);
    // A year that a take-over seeded already is asked about by the take-over, where the old year changed since.
    const bool again = VereinBO::getInstance().wasTakenOver(club.ID);
    if (!before || (!again && !askYesNo("Wollen Sie die Daten aus dem alten Jahr übernehmen?")))
        return;
    // The year that is being left has bookings that its backup does not have yet.
    if (isClubInWork(before->ID))
        VereinBO::getInstance().saveToFile(before->ID);
    searchAndTakeOver(club, previousYearFolders(club));
}

// Once the club in work is deleted there is none to go back to, so cancelling also ends with mrOk
// and `DoIt` returns the club of the current row. `reject` comes through here too, so Escape
// follows the same rule.
void TfrmVereinsverwalten::btnAbbrechenClick()
{
    done(QIRVerein ? mrCancel : mrOk);
}

void TfrmVereinsverwalten::btnLoeschenClick()
{
    if (!askYesNo("Falls Sie dieses Jahr löschen, gehen die aktuellen Daten verloren.\r"
                  "Wollen Sie die ausgewählten Vereinsdaten wirklich löschen?"))
        return;
    // The ID is kept because the refresh below reloads the rows, and it is still needed after the
    // deletion to tell whether the club in work was hit.
    const int doomed = cdsJahr.integer("ID");
    VereinBO::getInstance().deleteVerein(doomed);
    if (isClubInWork(doomed))
        QIRVerein.reset();
    cdsJahr.refresh();
    // Nothing is left to open; the main window asks for a new club.
    if (cdsJahr.isEmpty())
        done(mrOk);
}
