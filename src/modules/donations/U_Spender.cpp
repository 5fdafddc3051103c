/*
 * Lists the club's donors and lets the user add, change and delete them. A donor is spread over
 * two datasets: cdsDaten holds the list, cdsAdresse the one address belonging to its current row.
 * Moving in the list reloads the address; erzeugen or aenderen then puts both into editing,
 * requitedField checks the input, and speichern writes both in one transaction. DoIt runs the
 * window and hands back the donor that was current at the end.
 */
#include "modules/donations/U_Spender.h"

#include "domain/DTOA_Adresse.h"
#include "domain/DTOA_Spender.h"
#include "modules/donations/U_SpenderSuchen.h"
#include "rules/BO_Spend.h"
#include "rules/BO_Verein.h"
#include "rules/Donations.h"

const QString TfrmSpender::Explanation =
    "Bitte tragen Sie hier alle Angaben der einzelnen  Spender ein.\r\r"
    "Beim Buchen der Spenden über Umsatz, können die hier hinterlegten Informationen den aktuellen Spendenquittungen "
    "durch Anklicken hinzugefügt werden.\r\r"
    "Übernahme ins neue Jahr\rDie hier erstellte Spenderliste wird jährlich mit der Datenübernahme ins neue Jahr "
    "übernommen.\r\r"
    "Spender hinzufügen oder löschen\rSpender können hier angelegt und gelöscht werden.\r\r"
    "Name des Spenders ändern!\r\rBitte rufen Sie die Spendenliste auf\rund klicken Sie auf alle Spenden anzeigen.\r\r"
    "Die zu ändernde Spende im Fenster auswählen und auf \"Ändern\"\rklicken.\r\r"
    "Danach auf \"Alle Spender anzeigen\" (kleinen Trommler) klicken.\r\r"
    "In der folgenden Liste den richtigen Namen auswählen und mit\rOK bestätigen.\r\r"
    "Die Spende ist jetzt dem neuen Namen zugeordnet.";

int TfrmSpender::DoIt(int& pSpenderID, Start pState)
{
    TfrmSpender form(pSpenderID, pState);
    const int result = form.ShowModal();
    // OK on an empty list still returns mrOk, but with NoLink, so a caller has to look at the ID
    // as well as at the result.
    pSpenderID = result == mrOk && !form.cdsDaten.isEmpty() ? form.cdsDaten.integer("ID") : NoLink;
    return result;
}

TfrmSpender::TfrmSpender(int donorID, Start start)
    : TfrmCustomGridEditDialog("frmSpender", {"Spender verwalten", "Spender verwalten", Explanation}),
      iSpenderId(donorID), iFormState(start)
{
    cdsDaten.setQuery([] { return donorQuery(QIRVerein->ID); });
    // Reads ADRESSE_ID from the current donor each time the dataset is opened; it does not follow
    // the list by itself, which is why dscDatenDataChange reopens it.
    cdsAdresse.setQuery([this] {
        return sql::Query{"SELECT * FROM ADRESSE WHERE VEREIN_ID = ? AND ID = ?",
                          {QIRVerein->ID, cdsDaten.value("ADRESSE_ID")}};
    });
    fraGrid->setColumns("Spenderliste", {{"NAME_VORSATZ", "Titel", 5},
                                         {"NAME", "Name"},
                                         {"VORNAME", "Vorname"},
                                         {"STRASSE", "Strasse"},
                                         {"HAUSENUMMER", "Hausnr.", 5},
                                         {"PLZ", "PLZ", 6},
                                         {"ORT", "Ort"},
                                         {"TELEFON_VORWAHL", "Tel.", 6},
                                         {"TELEFON_NUMMER", "Nr.", 9}});
    fraGrid->btnSuchen->OnClick = [this] { TfrmSpenderSuchen::locateIn(cdsDaten); };
    setEditArea("Spender", buildFields());
    addButtons({btnLoeschen});
    resize(1010, 700);
}

QLayout* TfrmSpender::buildFields()
{
    const auto person = [this](const char* name, const char* field) { return named<DataEdit>(name, cdsDaten, field); };
    const auto address = [this](const char* name, const char* field) {
        return named<DataEdit>(name, cdsAdresse, field);
    };
    // Joins the prefix to the names, so "Tel" and "TELEFON" give editTelVorwahl on TELEFON_VORWAHL
    // and editTelNummer on TELEFON_NUMMER. The field names in ADRESSE have to keep this pattern.
    const auto phone = [&](const QByteArray& name, const QByteArray& field) {
        return LayoutItem(row({digits(address("edit" + name + "Vorwahl", field + "_VORWAHL"), 6),
                               address("edit" + name + "Nummer", field + "_NUMMER")}),
                          1);
    };
    return column(
        {labelsAbove({{"Titel: ", digits(person("editTitel", "NAME_VORSATZ"), 10)},
                      {"Name:", editName},
                      {"Vorname:", person("editVorname", "VORNAME")},
                      {"Name Zusatz", digits(person("editNameZusatz", "NAME_ZUSATZ"), 15)}}),
         labelsAbove({{"Strasse:", address("editStrasse", "STRASSE")},
                      {"Hausnummer: ", digits(editHausnummer, 10)},
                      {"Hausnummer Zusatz", digits(address("editHausnummerZusatz", "HAUSENUMMER_ZUSATZ"), 15)}}),
         labelsAbove({{"PLZ: ", digits(editPLZ, 10)}, {"Ort:", address("editOrt", "ORT")}}),
         labelsAbove(
             {{"Tel:", phone("Tel", "TELEFON")}, {"Fax:", phone("Fax", "FAX")}, {"Mobil:", phone("Mobil", "MOBILE")}}),
         labelsAbove(
             {{"E-Mail:", address("editEmail", "EMAIL")}, {"Home Page:", address("editHomepage", "HOMEPAGE")}})});
}

void TfrmSpender::FormShow()
{
    TfrmCustomGridEditDialog::FormShow();
    // Covers NoLink as well as a donor who is no longer in the list.
    if (!cdsDaten.locate("ID", iSpenderId))
        cdsDaten.last();
    // Enters editing through the same handlers as the buttons. This has to wait until the list
    // stands on the right donor, because aenderen edits the current row.
    if (iFormState == Start::Change)
        btnAendernClick();
    else if (iFormState == Start::New)
        btnNeuClick();
}

void TfrmSpender::dscDatenDataChange()
{
    btnLoeschen->setEnabled(!cdsDaten.isEditing() && !cdsDaten.isEmpty());
    // Reloading during editing would throw away what has been typed into the address, so the
    // address follows the list only while nothing is being edited.
    if (!cdsDaten.isEditing())
        cdsAdresse.open();
}

// Donor and address are linked before either is stored: newDonor supplies the AdresseID, and the
// new address row takes it as its ID. Its other fields keep the defaults of AdresseDTO.
void TfrmSpender::erzeugen()
{
    const SpenderDTO donor = newDonor(*QIRVerein);
    cdsDaten.append();
    SpenderDTOA::toSpenderEO(donor.VereinID, donor, cdsDaten);
    cdsAdresse.append();
    AdresseDTOA::toAdresseEO(donor.VereinID, {.ID = donor.AdresseID}, cdsAdresse);
}

void TfrmSpender::aenderen()
{
    // The donor goes first: from then on dscDatenDataChange no longer reopens the address.
    cdsDaten.edit();
    cdsAdresse.edit();
}

// Stops at the first empty field in the order name, PLZ, house number, so the user sees one
// message at a time. Blanks alone count as empty.
bool TfrmSpender::requitedField()
{
    const std::pair<DataEdit*, const char*> required[] = {{editName, "Bitte tragen Sie den Name ein!"},
                                                          {editPLZ, "Bitte tragen Sie den PLZ ein!"},
                                                          {editHausnummer, "Bitte tragen Sie den Hausnummer ein!"}};
    for (const auto& [edit, message] : required) {
        if (edit->text().trimmed().isEmpty())
            return refuse(edit, message, mtError);
    }
    return true;
}

// Takes its values from the datasets, not from the edits. The commit comes after both writes, and
// an exception from either skips it, so that a donor is not committed without the address.
bool TfrmSpender::speichern()
{
    const SpenderDTO donor = SpenderDTOA::toSpenderDTO(cdsDaten);
    const AdresseDTO address = AdresseDTOA::toAdresseDTO(cdsAdresse);
    sql::Transaction transaction(database());
    // The donor's state decides for both rows, since erzeugen and aenderen put the two datasets
    // into the same state.
    if (cdsDaten.state() == Dataset::State::Edit) {
        SpendBO::getInstance().updateSpender(donor);
        VereinBO::getInstance().updateAdresse(donor.VereinID, address);
    } else {
        SpendBO::getInstance().insertSpender(donor);
        VereinBO::getInstance().insertAdresse(donor.VereinID, address);
    }
    transaction.commit();
    return true;
}

void TfrmSpender::btnLoeschenClick()
{
    // deleteDonor refuses a donor who still has receipts; the list is read again only when a row
    // has really gone.
    if (deleteDonor(QIRVerein->ID, cdsDaten.integer("ID")))
        cdsDaten.refresh();
    else
        showMessage("Die Spendquittung von diesem Spender ist nicht leer!\rBitte zuerst die Spendquittungen löschen!");
}
