/*
 * Edits one new BUCHUNG row that exists only in the dialog's dataset until OK. FormShow appends
 * the row and fills it with the defaults of a manual booking, the bound fields change it, and
 * btnOKClick checks it and hands it to BuchungBO for storing. DoIt then reads the booking's ID
 * from the same row.
 */
#include "modules/costs/U_AbrechnungManuell.h"

#include "domain/DTOA_Buchung.h"
#include "modules/costs/CostLists.h"
#include "rules/BO_Buchung.h"

int TfrmAbrechnungManuell::DoIt(int pKostenstelleNummer, const QString& pKostenstelleBezeichnung, int& pBuchungID)
{
    TfrmAbrechnungManuell form(pKostenstelleNummer, pKostenstelleBezeichnung);
    const int result = form.ShowModal();
    // The form is still alive after ShowModal returns, so its dataset can be read here. On any
    // result but mrOk the row was not stored, and the caller gets 0.
    pBuchungID = result == mrOk ? form.cdsDaten.integer("ID") : 0;
    return result;
}

TfrmAbrechnungManuell::TfrmAbrechnungManuell(int pKostenstelleNummer, const QString& pKostenstelleBezeichnung)
    : TfrmCustomDialog("frmAbrechnungManuell",
                       {.caption = "Manuelle Eingabe",
                        .title = "Betriebswirtschaftliche  Abrechnung",
                        .explanation =
                            "Hier können für abzurechnende Veranstaltungen zusätzliche, bisher nicht gebuchte "
                            "Umsätze mit Belegnummer, Datum und Text  eingegeben werden. \r\r"
                            "Wichtig:\rDiese Buchungen wirken sich steuerlich nicht aus .   "})
{
    // FIRST 0 fetches no rows but still delivers the columns of BUCHUNG, which the appended row
    // and the bound fields need.
    cdsDaten.setQuery([] { return sql::Query{"SELECT FIRST 0 * FROM BUCHUNG"}; });

    QLineEdit* nummer = displayField("editKostenstelleNr");
    QLineEdit* name = displayField("editKostenstelleBez", Qt::AlignLeft);
    nummer->setText(QString::number(pKostenstelleNummer));
    name->setText(pKostenstelleBezeichnung);
    addContent(
        group("grbKostenstelle", "Kostenstelle", labelsAbove({{"Nr.:", digits(nummer, 4)}, {"Bezeichnung:", name}})));

    const auto field = [this](const char* control, const char* column) {
        return named<DataEdit>(control, cdsDaten, column);
    };
    addContent(group("grbBuchung", "Buchung",
                     labelsBeside({{"Beleg Nr.:", digits(field("dbeBelegNr", "BELEG_NR"), 13)},
                                   {"Datum:", digits(field("dbeDatum", "DATUM"), 13)},
                                   {"Betrag:", digits(field("dbeBetrag", "BETRAG"), 13)},
                                   {"Bemerkung:", field("dbeBemerkung", "BEMERKUNG")},
                                   {"Gegenkonto:", gegenkonto}})));
    addContent(stretch);
    onExit(gegenkonto->number, [this] { gegenkonto->mark(); });
    resize(760, 340);
}

void TfrmAbrechnungManuell::FormShow()
{
    TfrmCustomDialog::FormShow();
    cdsDaten.open();
    // The dataset must be open before a row can be appended, and the row must exist before the
    // defaults are written into it.
    cdsDaten.append();
    BuchungDTOA::toBuchungEO(QIRVerein->ID, newManualBooking(*QIRVerein), cdsDaten);
}

void TfrmAbrechnungManuell::btnOKClick()
{
    if (const QString reason = gegenkonto->problem(); !reason.isEmpty()) {
        refuse(gegenkonto->number, reason);
        return;
    }
    // done comes last, after the checks and the insert, so an exception from any of them leaves
    // the dialog open with the entries in place.
    checkEntries();
    checkRequiredFields(cdsDaten);
    BuchungBO::getInstance().insertBuchung(BuchungDTOA::toBuchungDTO(cdsDaten));
    done(mrOk);
}
