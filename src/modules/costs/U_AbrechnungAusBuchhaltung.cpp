/*
 * Keeps two lists in step: a change in cdsBuchung reaches bookingChanged, which requeries cdsDaten
 * for the lines of the current booking. A line starts in erzeugen or aenderen, which set the
 * allocation its amount is checked against, and ends in speichern, which stores it and rereads the
 * booking's row. That reread matters because hasRemainder compares BETRAG with ZUGETEILT in that
 * row to decide whether another line can begin. The booking list is locked during editing, so the
 * line and its allocation keep referring to the same booking.
 */
#include "modules/costs/U_AbrechnungAusBuchhaltung.h"

#include "modules/costs/U_BKontoAuswaehlen.h"
#include "platform/Decimal.h"
#include "platform/GermanFormat.h"

namespace {

const QString Title = "Buchungen betriebswirtschaftlich zuteilen";

// The joined booking columns do not belong to ABRECHNUNG itself, so erzeugen has to fill them by
// hand for a row that has not come through this query.
sql::Query linesOfBooking(int id)
{
    return {R"(SELECT A.*, B.BETRAG AS BUCHUNG_BETRAG, B.G_KONTO_NR, GK.BEZEICHNUNG AS G_KONTO_BEZEICHNUNG
               FROM ABRECHNUNG A
               JOIN BUCHUNG B ON B.VEREIN_ID = A.VEREIN_ID AND B.ID = A.BUCHUNG_ID
               JOIN KONTO GK ON GK.VEREIN_ID = B.VEREIN_ID AND GK.NUMMER = B.G_KONTO_NR
               WHERE A.VEREIN_ID = ? AND A.BUCHUNG_ID = ? ORDER BY A.ID)",
            {QIRVerein->ID, id}};
}

std::vector<GridColumn> bookingColumns(bool financialFirst)
{
    std::vector<GridColumn> columns{{"BELEG_NR", "Beleg Nr.", 6},     {"DATUM", "Datum", 10},
                                    {"BETRAG", "Betrag", 11},         {"RESTANTEIL", "nicht zugeteilte\nAnteil %", 7},
                                    {"G_KONTO_NR", "Gegenkonto", 5},  {"GKONTOBEZ", "Bezeichnung"},
                                    {"F_KONTO_NR", "Finanzkonto", 5}, {"FKONTOBEZ", "Bezeichnung", 10},
                                    {"BEMERKUNG", "Bemerkung"}};
    if (financialFirst) {
        // Number and name of the counter account, at positions 4 and 5 counted from 0, trade
        // places with those of the financial account at 6 and 7. The four columns must stay
        // adjacent in this order, or the swap would tear a pair apart.
        const auto counter = std::ranges::find(columns, "G_KONTO_NR", &GridColumn::field);
        std::swap_ranges(counter, counter + 2, counter + 2);
    }
    return columns;
}

} // namespace

int TfrmAbrechnungAusBuchhaltung::DoIt(int pKostenstelleNummer, int pBuchungID)
{
    return TfrmAbrechnungAusBuchhaltung(pKostenstelleNummer, pBuchungID).ShowModal();
}

TfrmAbrechnungAusBuchhaltung::TfrmAbrechnungAusBuchhaltung(int pKostenstelleNummer, int pBuchungID)
    : TfrmCustomGridEditDialog(
        "frmAbrechnungAusBuchhaltung",
        {Title, Title,
         "Wählen Sie oben eine Buchung und teilen Sie sie mit \"Neu\" ganz oder zum Teil einer "
         "Kostenstelle zu.\r\rSetzen Sie am besten den Haken bei \"nicht zugeteilte Buchungen\": "
         "Dann sehen Sie nur, was noch zu verteilen ist."}),
      iKostenstelleNummer(pKostenstelleNummer), iBuchungID(pBuchungID)
{
    buildBookings();
    buildLines();
    resize(1010, 720);
}

void TfrmAbrechnungAusBuchhaltung::buildBookings()
{
    // The checkbox and iSortArt are read when the query is built for a load, not when the dialog
    // is constructed; loadBookings relies on this.
    cdsBuchung.setQuery([this] {
        return allocatableBookings(chkZuteilendBuchungen->isChecked(),
                                   iSortArt == SortArt::Finanzkonto
                                       ? "B.F_KONTO_NR, B.BELEG_NR, B.DATUM, B.G_KONTO_NR"
                                       : "B.G_KONTO_NR, B.BELEG_NR, B.DATUM, B.F_KONTO_NR");
    });
    // The complement of the allocated share: if allocatedShare gives 30, the column shows 70.
    addPercentage(cdsBuchung, "RESTANTEIL", [](const Row& booking) { return 100 - allocatedShare(booking); });
    cdsBuchung.watch(this, [this](const Dataset::Change&) { bookingChanged(); });

    fraBuchung->dbgDaten->setObjectName("dbgBuchung");
    fraBuchung->btnSuchen->hide();
    for (TQIRSpeedButton* order : {sbtFKonto, sbtGKonto}) {
        order->setCheckable(true);
        order->setToolTip("Nach diesem Konto ordnen und suchen (F4)");
    }
    chkZuteilendBuchungen->setChecked(true);
    grbBuchungen = group("grbBuchungen", "Buchungen im Rollbalken",
                         column({row({"Finanzkonto", digits(editSuchenFKontoNr, 5), sbtFKonto, "Gegenkonto",
                                      digits(editSuchenGKontoNr, 5), sbtGKonto, stretch, chkZuteilendBuchungen}),
                                 {fraBuchung, 1}}));
    addContentAbove({grbBuchungen, 3});

    // Qt does not emit clicked for setChecked, so FormShow has to reload the list itself after it
    // clears the box.
    onAction(chkZuteilendBuchungen, &QCheckBox::clicked, [this] { loadBookings(); });
    // Passing through a field must not take the user away from the booking.
    for (const auto& [field, kind] :
         {std::pair{editSuchenFKontoNr, SortArt::Finanzkonto}, {editSuchenGKontoNr, SortArt::Gegenkonto}}) {
        // bookingChanged fills these fields with setText, which resets Qt's modified flag, so only
        // typed text starts a search. The handler outlives the loop and therefore holds its own
        // copies of field and kind.
        onExit(field, [this, field = field, kind = kind] {
            if (field->isModified())
                goToAccount(kind);
        });
    }
}

void TfrmAbrechnungAusBuchhaltung::buildLines()
{
    // An empty booking list has no ID to read, so NoLink takes its place in the query.
    cdsDaten.setQuery([this] { return linesOfBooking(cdsBuchung.isEmpty() ? NoLink : cdsBuchung.integer("ID")); });
    cdsDaten.addLookup("KOSTENSTELLE_BEZEICHNUNG", "KOSTENSTELLE_NUMMER", [] {
        return sql::Query{"SELECT NUMMER, BEZEICHNUNG FROM KOSTENSTELLE WHERE VEREIN_ID = ?", {QIRVerein->ID}};
    });
    addPercentage(cdsDaten, "ANTEIL", lineShare);
    fraGrid->setColumns("Betr. wirtschftl. Abrechnung", {{"KOSTENSTELLE_NUMMER", "Kostenstelle Nr.", 4},
                                                         {"KOSTENSTELLE_BEZEICHNUNG", "Kostenstelle Bez."},
                                                         {"G_KONTO_NR", "Gegenkonto", 5},
                                                         {"G_KONTO_BEZEICHNUNG", "Gegenkonto Bez."},
                                                         {"ANTEIL", "Anteil %", 7},
                                                         {"BETRAG", "Betrag", 11},
                                                         {"BEMERKUNG", "Bemerkung"}});
    fraGrid->dbgDaten->setMinimumHeight(4 * fontMetrics().height() + 40);
    fraGrid->btnSuchen->hide();
    fraGrid->OnDblClick = [this] { btnAendernClick(); };

    panBuchung = bookingInfo(cdsBuchung, "Betrag", "nicht zugeteilte Anteil %", "RESTANTEIL");
    QLabel* centreName = named<DataLabel>("dbtKostenstelle", cdsDaten, "KOSTENSTELLE_BEZEICHNUNG");
    QLayout* line = labelsBeside({{"Kostenstelle", accountRow(editBKontoNr, centreName, sbtKostenstelle)},
                                  {"Anteil %", digits(MeditAnteil, 13)},
                                  {"Betrag", digits(editBetrag, 13)},
                                  {"Bemerkung", editBemerkung}});
    setEditArea("Buchung && Abrechnung", row({panBuchung, {line, 1}}));
    grbInhalt->layout()->setSpacing(18);
    addButtons({btnLoeschen});

    // The allocation belongs to the line being edited, so outside editing there is nothing to
    // compare with. Leaving the field only marks a bad amount; speichern is what refuses it.
    const auto markAmount = [this] {
        if (editing)
            MarkEditError(editBetrag, checkAmount());
    };
    onExit(editBetrag, markAmount);
    // The share has to be applied first, because checkAmount reads BETRAG from the dataset and not
    // from the share field.
    onExit(MeditAnteil, [this, markAmount] {
        MeditAnteil->apply();
        markAmount();
    });
    onExit(editBKontoNr, [this] {
        if (editing)
            MarkEditError(editBKontoNr, checkCentre());
    });
}

void TfrmAbrechnungAusBuchhaltung::FormShow()
{
    // iSortArt still has its initial value Gegenkonto here, which gives this first list its order
    // and column layout.
    loadBookings();
    // A booking that is wholly allocated is only in the full list.
    if (iBuchungID != NoLink && !cdsBuchung.locate("ID", iBuchungID)) {
        chkZuteilendBuchungen->setChecked(false);
        loadBookings();
        cdsBuchung.locate("ID", iBuchungID);
    }
    // Only the first list comes by counter account.
    iSortArt = SortArt::Finanzkonto;
    TfrmCustomGridEditDialog::FormShow();
    // Enter on a booking, and Enter again, begins its next line.
    setTabSequence({fraBuchung->dbgDaten, btnNeu});
}

void TfrmAbrechnungAusBuchhaltung::loadBookings()
{
    // The columns are set again with each load so that the account the list is sorted by also
    // stands first in the grid.
    const bool financialFirst = iSortArt == SortArt::Finanzkonto;
    cdsBuchung.open();
    fraBuchung->setColumns("Liste der Buchungen", bookingColumns(financialFirst));
    sbtFKonto->setChecked(financialFirst);
    sbtGKonto->setChecked(!financialFirst);
}

void TfrmAbrechnungAusBuchhaltung::goToAccount(SortArt kind)
{
    const bool financial = kind == SortArt::Finanzkonto;
    // The number is parsed before the reload, since bookingChanged overwrites both search fields
    // when the current booking changes. Text that is not a number keeps the present order and only
    // reloads the list.
    const auto account = parseInteger((financial ? editSuchenFKontoNr : editSuchenGKontoNr)->text());
    if (account)
        iSortArt = kind;
    loadBookings();
    if (account)
        cdsBuchung.locate(financial ? "F_KONTO_NR" : "G_KONTO_NR", *account);
}

void TfrmAbrechnungAusBuchhaltung::bookingChanged()
{
    editSuchenFKontoNr->setText(cdsBuchung.displayText("F_KONTO_NR"));
    editSuchenGKontoNr->setText(cdsBuchung.displayText("G_KONTO_NR"));
    cdsDaten.refresh();
}

// A null ZUGETEILT counts as nothing allocated yet. Otherwise the amounts are compared in cents:
// 100.00 booked with 60.00 allocated leaves a remainder, with 100.00 allocated it does not.
bool TfrmAbrechnungAusBuchhaltung::hasRemainder() const
{
    return !cdsBuchung.isEmpty()
           && (cdsBuchung.isNull("ZUGETEILT")
               || !sameCents(cdsBuchung.number("BETRAG"), cdsBuchung.number("ZUGETEILT")));
}

void TfrmAbrechnungAusBuchhaltung::enableButtons()
{
    // Qt moves the focus away from a widget that gets disabled, so the freeze is set up before the
    // first setEnabled and lasts to the end of the method.
    const FocusFreeze freeze(*this);
    // During an insert the button stays available, because btnNeuClick then saves the line and
    // begins the next. While an existing line is being changed it is off.
    btnNeu->setEnabled(editing ? cdsDaten.state() == Dataset::State::Insert : hasRemainder());
    btnAendern->setEnabled(!editing && !cdsDaten.isEmpty());
    btnLoeschen->setEnabled(!editing && !cdsDaten.isEmpty());
    sbtKostenstelle->setEnabled(editing);
    grbBuchungen->setEnabled(!editing);
}

void TfrmAbrechnungAusBuchhaltung::enableEdit()
{
    TfrmCustomGridEditDialog::enableEdit();
    // Comes after the base call so that the booking's panel ends up disabled although the rest of
    // the edit area is open.
    TfrmBasicForm::disableEdit(panBuchung);
    enableButtons();
}

void TfrmAbrechnungAusBuchhaltung::disableEdit()
{
    TfrmCustomGridEditDialog::disableEdit();
    enableButtons();
    focus(fraBuchung->dbgDaten);
}

void TfrmAbrechnungAusBuchhaltung::btnNeuClick()
{
    // The order of the operands counts: the open line is saved first, and speichern rereads the
    // booking, so hasRemainder sees the new total. With 100 booked, saving a first line of 60
    // leads on to another; saving one of 100 stops here.
    if ((!editing || actSpeichern()) && hasRemainder())
        TfrmCustomGridEditDialog::btnNeuClick();
}

void TfrmAbrechnungAusBuchhaltung::erzeugen()
{
    // Must precede the DTO below, which proposes the whole remainder as the amount: 70 for a
    // booking of 100 with 30 allocated.
    allocation = {cdsBuchung.number("BETRAG"), cdsBuchung.number("ZUGETEILT")};
    cdsDaten.append();
    AbrechnungDTOA::toAbrechnungEO(QIRVerein->ID,
                                   {.ID = costs().getNextAbrechnungID(QIRVerein->ID),
                                    .KostenstelleNummer = iKostenstelleNummer,
                                    .BuchungID = cdsBuchung.integer("ID"),
                                    .Betrag = allocation.remainder()},
                                   cdsDaten);
    cdsDaten.set("BUCHUNG_BETRAG", allocation.booked);
    cdsDaten.set("G_KONTO_NR", cdsBuchung.value("G_KONTO_NR"));
    cdsDaten.set("G_KONTO_BEZEICHNUNG", cdsBuchung.value("GKONTOBEZ"));
}

void TfrmAbrechnungAusBuchhaltung::aenderen()
{
    // The line's own amount is taken out of the allocated total, or it would count against itself.
    // With 100 booked, 80 allocated and 30 on this line, the others hold 50, so this line may grow
    // to 50. BETRAG has to be read here, while it is still the stored amount.
    allocation = {cdsBuchung.number("BETRAG"), cdsBuchung.number("ZUGETEILT") - cdsDaten.number("BETRAG")};
    cdsDaten.edit();
}

QString TfrmAbrechnungAusBuchhaltung::checkCentre() const
{
    return checkCostCentre(QIRVerein->ID, cdsDaten.integer("KOSTENSTELLE_NUMMER"));
}

QString TfrmAbrechnungAusBuchhaltung::checkAmount() const
{
    return allocation.checkSignedAmount(cdsDaten.number("BETRAG"));
}

bool TfrmAbrechnungAusBuchhaltung::speichern()
{
    // Both checks run again here because the exit handlers only mark a field and do not hold the
    // user back.
    if (const QString reason = checkCentre(); !reason.isEmpty())
        return refuse(editBKontoNr, reason, mtError);
    if (const QString reason = checkAmount(); !reason.isEmpty())
        return refuse(editBetrag, reason, mtError);

    const AbrechnungDTO line = AbrechnungDTOA::toAbrechnungDTO(cdsDaten);
    if (cdsDaten.state() == Dataset::State::Insert)
        costs().insertAbrechnung(line);
    else
        costs().updateAbrechnung(line);
    // Brings ZUGETEILT up to date, on which the remaining share, hasRemainder and the next
    // allocation depend.
    cdsBuchung.refreshRow(line.BuchungID);
    return true;
}

void TfrmAbrechnungAusBuchhaltung::btnLoeschenClick()
{
    if (!askYesNo("Wollen Sie die gewählte Abrechnung löschen ?"))
        return;
    // enableButtons offers deletion only outside editing and with a line present, so the current
    // row has an ID to delete.
    deleteSettlementLine(QIRVerein->ID, cdsDaten.integer("ID"));
    cdsBuchung.refreshRow(cdsBuchung.value("ID"));
}

void TfrmAbrechnungAusBuchhaltung::sbtKostenstelleClick()
{
    if (!finishEntry())
        return;
    int nummer = 0;
    const int result = TfrmBKontoAuswaehlen::DoIt(TfrmBKontoAuswaehlen::WithEditor, nummer);
    // The picker leads to the editor of the cost centres.
    cdsDaten.refreshLookups();
    if (result == mrOk) {
        cdsDaten.set("KOSTENSTELLE_NUMMER", nummer);
        // The number was set in the dataset and not typed, so a mark left by an earlier wrong
        // entry is cleared here.
        MarkEditError(editBKontoNr, {});
    }
}
