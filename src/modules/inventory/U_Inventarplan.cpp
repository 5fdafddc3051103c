/*
 * Lets the user maintain a club's asset classes in a grid, or pick one and hand its number back.
 * The query fills cdsDaten, and the grid and edit fields work on its current row. requitedField
 * checks a row and speichern writes it through InventarBO, where the dataset state, Insert or
 * Edit, decides between inserting and updating. Outside an edit, the print tick and the button for
 * the own plan write to InventarBO directly and then refresh the dataset.
 */
#include "modules/inventory/U_Inventarplan.h"

#include "domain/DTOA_Inventar.h"
#include "forms/Navigator.h"
#include "platform/GermanFormat.h"
#include "rules/BO_Inventar.h"
#include "rules/Depreciation.h"

namespace {

constexpr const char* Explanation =
    "In diesem Bildschirm können Sie neue Konten einfügen (Button \"Neu\") und Bezeichnungen bestehender Konten ändern "
    "(Button \"Ändern\"). Alle Abschreibungsprozentsätze können neu eingegeben oder geändert werden. Die "
    "Abschreibungsbemessungsgrundlage ist der Anschaffungswert ohne abzugsfähige Vorsteuer.\r\r"
    "Die Anschaffungs- und Herstellungskosten der Wirtschaftsgüter, die länger als ein Jahr genutzt werden, sind nach "
    "§ 7 u.ff. EStG auf die voraussichtliche Nutzungsdauer zu verteilen.\r\r"
    "Bei beweglichen Wirtschaftsgütern können Sie im Anschaffungs- oder  Herstellungsjahr zwischen linearer und "
    "degressiver Abschreibung wählen.\r\r"
    "Weitere Infos - siehe Vereins-Vorta Hilfe.";

} // namespace

int TfrmInventarplan::DoIt()
{
    return TfrmInventarplan(0).ShowModal();
}

// The argument is overwritten in both cases: after OK it holds the number of the current row,
// after a cancel -1 and not the number passed in. The form is a named local here because its
// dataset is still read once the dialog has closed.
int TfrmInventarplan::DoIt(int& aInventarNr)
{
    TfrmInventarplan form(aInventarNr);
    const int result = form.ShowModal();
    aInventarNr = result == mrOk ? form.cdsDaten.integer("NUMMER") : -1;
    return result;
}

TfrmInventarplan::TfrmInventarplan(int startNumber)
    : TfrmCustomGridEditDialog("frmInventarplan", {"Inventarkontenplan", "Inventarkontenplan ", Explanation}),
      iInventarNr(startNumber)
{
    // The LEFT JOIN keeps classes without a group in the list. The order by number makes the last
    // row, where FormShow goes for -1, the one with the highest number.
    cdsDaten.setQuery([] {
        return sql::Query{"SELECT K.*, G.BEZEICHNUNG AS GRUPPE FROM INVENTAR_KONTO K "
                          "LEFT JOIN INVENTAR_GROUP G ON G.ID = K.INVENTAR_GROUP_ID "
                          "WHERE K.VEREIN_ID = ? ORDER BY K.NUMMER",
                          {QIRVerein->ID}};
    });
    cdsDaten.setFormat("AFA", [](double rate) { return formatAmount(rate); });
    fraGrid->setColumns("Inventarkontoliste", {{"NUMMER", "Inventar Nr.", 6},
                                               {"BEZEICHNUNG", "Bezeichnung"},
                                               {"AFA", "Afa %", 7},
                                               {"JAHRE", "Jahre", 5},
                                               {"GRUPPE", "Gruppe"}});
    search = {"Inventarkonto",
              "Das gesuchte Konto wurde nicht gefunden!\r\rWenn Sie weiter suchen wollen, klicken Sie bitte \"Ja\".\r"
              "Wenn Sie ein neuen Konto erzeugen wollen, klicken Sie bitte \"Nein\".",
              [this] { btnNeuClick(); }};

    const auto method = [this](const char* name, DepreciationKind kind, const char* caption) {
        return named<DataRadioButton>(name, cdsDaten, "ART", kind, caption);
    };
    // Has to be set before the edit area is built, which places it between the other two. It is
    // kept as a member because dscDatenDataChange hides and shows it.
    rbtDegressiv = method("rbtDegressiv", DecliningDepreciation, "degressiv");
    setEditArea("Inventrkonto",
                column({labelsAbove({{"Inventarnummer:", digits(editNummer, 6)},
                                     {"Bezeichnung:", editBezeichnung},
                                     {"Afa in  %:", digits(editAfa, 7)},
                                     {"Jahre:", digits(editJahre, 4)}}),
                        row({"Abschreibungsart:", method("rbtLinear", LinearDepreciation, "linear"), rbtDegressiv,
                             method("rbtManuell", ManualDepreciation, "manuell"), stretch, chbSollDrucken})}));
    addButtons({btnEigenerPlan});
    resize(1000, 640);

    onExit(editNummer, [this] { editNummerExit(); });
    // Reacts to clicked, which Qt raises for the user only. The setChecked in dscDatenDataChange
    // therefore does not come back here and write to the database on each change of row.
    onAction(chbSollDrucken, &QCheckBox::clicked, [this] { chbSollDruckenClick(); });
}

void TfrmInventarplan::FormShow()
{
    TfrmCustomGridEditDialog::FormShow();
    if (iInventarNr == -1)
        cdsDaten.last();
    else
        cdsDaten.locate("NUMMER", iInventarNr);
}

void TfrmInventarplan::dscDatenDataChange()
{
    // Only hides the choice for these numbers; the ART value of the row stays as it is.
    rbtDegressiv->setVisible(!AssetNumbers::ByPercentage.contains(cdsDaten.integer("NUMMER")));
    chbSollDrucken->setChecked(cdsDaten.integer("SOLLDRUCKEN") == 1);
    // The own plan rewrites the classes and refreshes the dataset, so it is not offered while a
    // row is being edited.
    btnEigenerPlan->setEnabled(!cdsDaten.isEditing());
}

void TfrmInventarplan::erzeugen()
{
    const InventarKontoDTO empty{.ID = InventarBO::getInstance().getNextInventarKontoID(QIRVerein->ID),
                                 .Art = LinearDepreciation};
    cdsDaten.append();
    InventarKontoDTOA::toInventarKontoEO(QIRVerein->ID, empty, cdsDaten);
}

// Locks the number, so an existing class keeps it. That is why editNummerExit looks for duplicates
// only while inserting.
void TfrmInventarplan::aenderen()
{
    cdsDaten.edit();
    setFieldWritable(editNummer, false);
}

// Catches a number that is already taken as soon as the field is left. The user either goes back
// to the field with the entry undone, or turns the insert into a change of the existing class.
void TfrmInventarplan::editNummerExit()
{
    if (cdsDaten.state() != Dataset::State::Insert)
        return;
    const int number = cdsDaten.integer("NUMMER");
    if (!InventarBO::getInstance().getInventarKontoByInventarNummer(QIRVerein->ID, number))
        return;
    if (!askYesNo(QString("Das Konto \"%1\" existiert bereits!\rWollen Sie das Konto aendern?").arg(number))) {
        editNummer->undoEntry();
        return focus(editNummer);
    }
    // The started row is dropped first, with what was typed into it. Then the existing row is
    // found and put into Edit state, so that speichern updates it instead of inserting a second
    // class with this number.
    cdsDaten.cancel();
    cdsDaten.locate("NUMMER", number);
    aenderen();
    focus(editBezeichnung);
}

void TfrmInventarplan::chbSollDruckenClick()
{
    // During an edit the tick goes into the row and is saved with the other fields by speichern.
    if (cdsDaten.isEditing())
        return cdsDaten.set("SOLLDRUCKEN", chbSollDrucken->isChecked());
    // While browsing, the tick is saved at once. The DTO is read from the whole row, so the update
    // carries the other values along unchanged. With an empty list there is no class to write.
    if (!cdsDaten.isEmpty()) {
        InventarKontoDTO assetClass = InventarKontoDTOA::toInventarKontoDTO(cdsDaten);
        assetClass.SollDrucken = chbSollDrucken->isChecked();
        InventarBO::getInstance().updateInventarKonto(assetClass);
    }
    cdsDaten.refresh();
}

bool TfrmInventarplan::requitedField()
{
    checkRequiredFields(cdsDaten);
    const InventarKontoDTO assetClass = InventarKontoDTOA::toInventarKontoDTO(cdsDaten);
    if (!AssetNumbers::Valid.contains(assetClass.InventarNr))
        return refuse(editNummer, "Die Inventarnummer ist nicht möglich!");
    // Both ends are allowed: 0 and 100 percent pass, 100.5 does not. The useful life below has no
    // upper limit, and 0 years pass too.
    if (assetClass.AFA < 0 || assetClass.AFA > 100)
        return refuse(editAfa, "Die Prozentzahl ist nicht möglich!");
    if (assetClass.Jahre < 0)
        return refuse(editJahre, "Diese Nutzungsdauer ist nicht möglich!");
    return true;
}

bool TfrmInventarplan::speichern()
{
    InventarKontoDTO assetClass = InventarKontoDTOA::toInventarKontoDTO(cdsDaten);
    // The group follows from the number and is worked out on each save, so it need not be entered.
    assetClass.InventarGroup.ID = InventarBO::getInventarGroupID(assetClass.InventarNr);
    // Only such classes are taken over into the next year.
    assetClass.IstManuell = 1;
    if (cdsDaten.state() == Dataset::State::Edit)
        InventarBO::getInstance().updateInventarKonto(assetClass);
    else
        InventarBO::getInstance().insertInventarKonto(assetClass);
    return true;
}

// Marks the classes in use for printing and opens the report. Ticks set by hand are overwritten in
// both directions: with 410 and 650 in use, 410 and 650 are ticked and a class 420 loses its tick.
// The flags are written before the report is shown.
void TfrmInventarplan::btnEigenerPlanClick()
{
    InventarBO& inventory = InventarBO::getInstance();
    const std::vector<int> used = inventory.getBenutztInventarNrList(QIRVerein->ID);
    std::vector<InventarKontoDTO> classes = inventory.getInventarKontoList(QIRVerein->ID);
    for (InventarKontoDTO& assetClass : classes)
        assetClass.SollDrucken = std::ranges::count(used, assetClass.InventarNr) > 0;
    inventory.updateInventarKonto(classes);
    cdsDaten.refresh();
    navigator.showReport(ModulCode::mcInventarplan, "Eigener Kontenplan", "Inventarkontenplan");
}
