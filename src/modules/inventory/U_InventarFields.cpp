// What the asset window does when a field is left or a box is clicked.
#include "domain/DTOA_Inventar.h"
#include "modules/inventory/U_Inventar.h"
#include "modules/inventory/U_Inventarplan.h"
#include "rules/BO_Inventar.h"
#include "rules/Depreciation.h"

namespace {

const QString NumberOutOfRange =
    "Diese Inventarnummer ist nicht möglich!\rDie Inventarnummer muss zwischen 100 und 9999 liegen";
const QString NoSuchClass =
    "Die Inventarnummer existiert noch nicht!\rBitte legen Sie die Inventarnummer unter Inventarkontenplan neu an.";

/// Writes only what differs, so that an empty field stays empty and a mistyped date stays in sight.
class ChangesTo final : public WritableRow {
public:
    explicit ChangesTo(Dataset& dataset) : dataset(dataset) {}

    void set(std::string_view column, Value value) override
    {
        const Value present = dataset.value(column);
        if (value != present && !(present.isNull() && value == 0))
            dataset.set(column, std::move(value));
    }

private:
    Dataset& dataset;
};

} // namespace

void TfrmInventar::connectFields()
{
    using enum AssetField;
    static const std::map<AssetField, AssetEntry::Rule*> rules{{AcquisitionAmount, AssetEntry::acquisitionAmount},
                                                               {AcquisitionDate, AssetEntry::acquisitionDate},
                                                               {AdditionAmount, AssetEntry::additionAmount},
                                                               {AdditionDate, AssetEntry::additionDate},
                                                               {SpecialAmount, AssetEntry::specialAmount}};
    for (const auto& entry : edits) {
        AssetEntry::Rule* rule = rules.contains(entry.first) ? rules.at(entry.first) : nullptr;
        onEnter(entry.second, [this, edit = entry.second] { showHint(edit); });
        onExit(entry.second, [this, field = entry.first, rule] { valueEntered(field, rule); });
    }
    onEnter(EditINVENTARNR, [this] { showHint(EditINVENTARNR); });
    onExit(EditINVENTARNR, [this] { numberEntered(); });

    const std::pair<QAbstractButton*, AssetEntry::Rule*> choices[] = {{rbtLinear, nullptr},
                                                                      {rbtManuell, nullptr},
                                                                      {chbGeaendert, AssetEntry::manualFlag},
                                                                      {chbVerkauft, AssetEntry::soldFlag}};
    for (const auto& choice : choices)
        onAction(choice.first, &QAbstractButton::clicked, [this, rule = choice.second] { apply(rule); });
}

void TfrmInventar::showHint(const QWidget* field)
{
    setStatus(0, markOf(field));
}

void TfrmInventar::berechnen(InventarDTO changed)
{
    if (iInventarKonto)
        calculateInventar(changed, QIRVerein->RegisterJahr);
    ChangesTo row(cdsDaten);
    InventarDTOA::toInventarEO(QIRVerein->ID, changed, row);
    settled = asset();
}

void TfrmInventar::apply(AssetEntry::Rule* rule)
{
    if (!cdsDaten.isEditing())
        return;
    InventarDTO entered = asset();
    if (rule)
        rule(entered, settled, QIRVerein->RegisterJahr);
    berechnen(entered);
}

void TfrmInventar::valueEntered(AssetField field, AssetEntry::Rule* rule)
{
    if (!editing || !cdsDaten.isEditing())
        return;
    DataEdit* edit = edits.at(field);
    if (!edit->isValid())
        return MarkEditError(
            edit, QString("Die Eingabe \"%1\"ist ungültig, es können nur Zahlen als %2 eingegeben werden.")
                      .arg(edit->text(), field == AssetField::AcquisitionDate ? "Anschaffungsdatum" : "Datum"));

    const auto hintFor = [this](AssetField wanted) {
        const std::vector<AssetFault> faults = faultsOf(asset(), QIRVerein->RegisterJahr);
        const auto found = std::ranges::find(faults, wanted, &AssetFault::field);
        return found == faults.end() ? QString() : found->hint;
    };
    // A wrong value on which no other depends is left as it is, to be corrected.
    if (rule || hintFor(field).isEmpty())
        apply(rule);
    for (const auto& [other, otherEdit] : edits) {
        if (other == field || (isMarkedAsError(otherEdit) && otherEdit->isValid()))
            MarkEditError(otherEdit, hintFor(other));
    }
}

void TfrmInventar::numberEntered()
{
    if (!editing || !cdsDaten.isEditing())
        return;
    InventarBO& inventory = InventarBO::getInstance();
    InventarDTO entered = asset();
    const bool inRange = AssetNumbers::Valid.contains(entered.Nummer);
    iInventarKonto = inRange ? inventory.getInventarKontoByInventarNummer(QIRVerein->ID, entered.Nummer) : std::nullopt;
    MarkEditError(EditINVENTARNR, iInventarKonto ? QString() : inRange ? NoSuchClass : NumberOutOfRange);
    showHint(EditINVENTARNR);

    // Passing through the field keeps the rate, life and method that the user gave this asset.
    if (iInventarKonto && std::exchange(appliedClass, entered.Nummer) != entered.Nummer) {
        entered.AFA = iInventarKonto->AFA;
        entered.Jahre = iInventarKonto->Jahre;
        entered.AbschreibungArt = iInventarKonto->Art;
        entered.InventarGroupID = InventarBO::getInventarGroupID(entered.Nummer);
        if (cdsDaten.state() == Dataset::State::Insert)
            entered.TeilNr = inventory.getInventarTeilNr(QIRVerein->ID, entered.Nummer);
    }
    berechnen(entered);
}

void TfrmInventar::chooseClass()
{
    finishEntry();
    int number = cdsDaten.integer("NUMMER");
    const int result = TfrmInventarplan::DoIt(number);
    cdsDaten.refreshLookups();
    if (result == mrOk) {
        cdsDaten.set("NUMMER", number);
        // Choosing the same class again is the way back to its rate, life and method.
        appliedClass = 0;
    }
    numberEntered();
}

bool TfrmInventar::checkClass()
{
    if (iInventarKonto)
        return true;
    if (AssetNumbers::Valid.contains(cdsDaten.integer("NUMMER")))
        showMessage(NoSuchClass, mtWarning);
    else if (askYesNo(NumberOutOfRange + ".\rWollen Sie eine Inventarnummer aus dem Kontenplan auswählen? "))
        chooseClass();
    focus(EditINVENTARNR);
    return false;
}
