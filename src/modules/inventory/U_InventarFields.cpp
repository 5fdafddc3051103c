// What the asset window does when a field is left or a box is clicked.
#include "domain/DTOA_Inventar.h"
#include "modules/inventory/U_Inventar.h"
#include "modules/inventory/U_Inventarplan.h"
#include "rules/BO_Inventar.h"
#include "rules/Depreciation.h"

namespace {

// Ends without a full stop because checkClass() appends one together with its question.
const QString NumberOutOfRange =
    "Diese Inventarnummer ist nicht möglich!\rDie Inventarnummer muss zwischen 100 und 9999 liegen";
const QString NoSuchClass =
    "Die Inventarnummer existiert noch nicht!\rBitte legen Sie die Inventarnummer unter Inventarkontenplan neu an.";

/// Writes only what differs, so that an empty field stays empty and a mistyped date stays in sight. A refused entry
/// stays as it was typed.
class ChangesTo final : public WritableRow {
public:
    // Keeps references only, so both the dataset and the set of kept columns must outlive the
    // object.
    ChangesTo(Dataset& dataset, const std::set<std::string>& kept) : dataset(dataset), kept(kept) {}

    void set(std::string_view column, Value value) override
    {
        if (kept.contains(std::string(column)))
            return;
        const Value present = dataset.value(column);
        // An empty column and a calculated 0 count as equal: an empty Z_BETRAG stays empty for 0
        // but is written for 50.
        if (value != present && !(present.isNull() && value == 0))
            dataset.set(column, std::move(value));
    }

private:
    Dataset& dataset;
    const std::set<std::string>& kept;
};

/// The row being edited, with the refused columns read from the asset as it was before.
class BeforeRefusal final : public Row {
public:
    BeforeRefusal(const Dataset& dataset, const InventarDTO& before, const std::set<std::string>& refused)
        : dataset(dataset), refused(refused)
    {
        // Turns the earlier asset into column values by the same mapping that fills the row, so
        // that both sources answer to the same column names.
        InventarDTOA::toInventarEO(before.VereinID, before, earlier);
    }

    Value value(std::string_view column) const override
    {
        // A refused column that the mapping did not write still falls back to the row.
        const auto found = earlier.values.find(std::string(column));
        return refused.contains(std::string(column)) && found != earlier.values.end() ? found->second
                                                                                      : dataset.value(column);
    }

private:
    struct Values final : WritableRow {
        void set(std::string_view column, Value value) override { values[std::string(column)] = std::move(value); }
        std::map<std::string, Value> values;
    };

    const Dataset& dataset;
    const std::set<std::string>& refused;
    Values earlier;
};

/// What follows from entering the field; none for a field from which nothing follows but the year's values.
AssetEntry::Rule* ruleOf(AssetField field)
{
    using enum AssetField;
    static const std::map<AssetField, AssetEntry::Rule*> rules{{AcquisitionAmount, AssetEntry::acquisitionAmount},
                                                               {AcquisitionDate, AssetEntry::acquisitionDate},
                                                               {AdditionAmount, AssetEntry::additionAmount},
                                                               {AdditionDate, AssetEntry::additionDate},
                                                               {SpecialAmount, AssetEntry::specialAmount}};
    return rules.contains(field) ? rules.at(field) : nullptr;
}

} // namespace

void TfrmInventar::connectFields()
{
    // Each handler gets its own copy of the field and the widget pointer, as the loop variable is
    // gone by the time it runs.
    for (const auto& entry : edits) {
        onEnter(entry.second, [this, edit = entry.second] { showHint(edit); });
        onExit(entry.second, [this, field = entry.first] { valueEntered(field, ruleOf(field)); });
    }
    onEnter(EditINVENTARNR, [this] { showHint(EditINVENTARNR); });
    onExit(EditINVENTARNR, [this] { numberEntered(); });

    const std::pair<QAbstractButton*, AssetEntry::Rule*> choices[] = {{rbtLinear, nullptr},
                                                                      {rbtManuell, nullptr},
                                                                      {chbGeaendert, AssetEntry::manualFlag},
                                                                      {chbVerkauft, AssetEntry::soldFlag}};
    // Qt emits clicked() for the user's action but not when a box is set by code, so values
    // written by berechnen() do not start another calculation. The radio buttons have no rule and
    // only recalculate.
    for (const auto& choice : choices)
        onAction(choice.first, &QAbstractButton::clicked, [this, rule = choice.second] { apply(rule); });
}

void TfrmInventar::showHint(const QWidget* field)
{
    setStatus(0, markOf(field));
}

std::set<std::string> TfrmInventar::refusedColumns(std::optional<AssetField> entering) const
{
    std::set<std::string> refused;
    for (const auto& [field, edit] : edits) {
        // Without `entering` the comparison holds for every field, so all are examined. With it,
        // the field being left is exempt, because its new entry is just about to be judged.
        if (field != entering && (!edit->isValid() || isMarkedAsError(edit)))
            refused.insert(columnOf.at(field));
    }
    return refused;
}

InventarDTO TfrmInventar::enteredAsset(const std::set<std::string>& refused) const
{
    // With nothing refused the row can be read as it stands. Otherwise the refused columns come
    // from `settled`, so one mistyped date does not spoil the calculation of the others.
    return refused.empty() ? asset() : InventarDTOA::toInventarDTO(BeforeRefusal(cdsDaten, settled, refused));
}

PartsSold TfrmInventar::partsSold(const InventarDTO& asset) const
{
    PartSold pending;
    // The part from the open booking is passed along with the asset. When booking, its sign is
    // dropped, so -200 counts as 200; when changing a booking, the amount keeps its sign, so -200
    // stays -200.
    if (iBuchung && iBuchung->movement == AssetSpecialDisposal)
        pending = {iBuchung->mode == AssetBookingMode::Book ? std::abs(iBuchung->amount) : iBuchung->amount,
                   iBuchung->date};
    return InventarBO::getInstance().getSonderabgang(asset, pending);
}

void TfrmInventar::berechnen(InventarDTO changed, const std::set<std::string>& refused)
{
    if (iInventarKonto)
        calculateInventar(changed, QIRVerein->RegisterJahr, partsSold(changed));
    ChangesTo row(cdsDaten, refused);
    // Writing through ChangesTo leaves refused entries visible as typed, while the other columns
    // receive the new values.
    InventarDTOA::toInventarEO(QIRVerein->ID, changed, row);
    // What follows is worked out from the values that were accepted.
    settled = refused.empty() ? asset() : changed;
}

InventarDTO TfrmInventar::completed(AssetEntry::Rule* rule, const std::set<std::string>& refused) const
{
    // Works on a copy and writes nothing, so valueEntered() can judge the result before deciding
    // whether to show it. The rule also gets `settled`, the state before this entry, to compare
    // with.
    InventarDTO entered = enteredAsset(refused);
    if (rule)
        rule(entered, settled, QIRVerein->RegisterJahr);
    if (iInventarKonto)
        calculateInventar(entered, QIRVerein->RegisterJahr, partsSold(entered));
    return entered;
}

void TfrmInventar::apply(AssetEntry::Rule* rule)
{
    // The boxes can be clicked while the row is not being edited; nothing may be calculated or
    // written then.
    if (!cdsDaten.isEditing())
        return;
    const std::set<std::string> refused = refusedColumns();
    berechnen(completed(rule, refused), refused);
}

// Judges the entry alone, then together with what follows from it, and writes the consequences
// only if neither gives a hint for this field. A refused entry is marked and stays in its field,
// while the row's other values remain as they were.
void TfrmInventar::valueEntered(AssetField field, AssetEntry::Rule* rule)
{
    if (!editing || !cdsDaten.isEditing())
        return;
    DataEdit* edit = edits.at(field);
    const auto hintFor = [this](const InventarDTO& judged, AssetField wanted) {
        const std::vector<AssetFault> faults = faultsOf(judged, QIRVerein->RegisterJahr, partsSold(judged));
        const auto found = std::ranges::find(faults, wanted, &AssetFault::field);
        return found == faults.end() ? QString() : found->hint;
    };
    // The other fields that are still wrong are read with their earlier values, so they cannot
    // cause a hint for this one.
    const std::set<std::string> refused = refusedColumns(field);
    QString hint = hintFor(enteredAsset(refused), field);
    if (hint.isEmpty()) {
        const InventarDTO result = completed(rule, refused);
        hint = hintFor(result, field);
        if (hint.isEmpty())
            berechnen(result, refused);
    }
    // An empty hint clears the mark. This has to happen before the loop, since the nested calls
    // collect the refused fields by their marks.
    MarkEditError(edit, hint);
    // An entry that this one has made right counts as corrected now, and what follows from it follows.
    for (const auto& [other, otherEdit] : edits) {
        if (other == field || !isMarkedAsError(otherEdit) || !otherEdit->isValid())
            continue;
        // Judged against the row as it is now, with the consequences of this entry included.
        // Fields whose text cannot be read are skipped above, as no other entry can put them
        // right.
        MarkEditError(otherEdit, hintFor(asset(), other));
        if (!isMarkedAsError(otherEdit))
            valueEntered(other, ruleOf(other));
    }
}

void TfrmInventar::numberEntered()
{
    if (!editing || !cdsDaten.isEditing())
        return;
    InventarBO& inventory = InventarBO::getInstance();
    const std::set<std::string> refused = refusedColumns();
    InventarDTO entered = enteredAsset(refused);
    const bool inRange = AssetNumbers::Valid.contains(entered.Nummer);
    // A number out of range is not looked up. Either way `iInventarKonto` ends up empty when there
    // is no class, which stops the calculation and makes checkClass() refuse to store.
    iInventarKonto = inRange ? inventory.getInventarKontoByInventarNummer(QIRVerein->ID, entered.Nummer) : std::nullopt;
    MarkEditError(EditINVENTARNR, iInventarKonto ? QString() : inRange ? NoSuchClass : NumberOutOfRange);
    showHint(EditINVENTARNR);

    // Passing through the field keeps the rate, life and method that the user gave this asset.
    if (iInventarKonto && std::exchange(appliedClass, entered.Nummer) != entered.Nummer) {
        entered.AFA = iInventarKonto->AFA;
        entered.Jahre = iInventarKonto->Jahre;
        entered.AbschreibungArt = iInventarKonto->Art;
        entered.InventarGroupID = InventarBO::getInventarGroupID(entered.Nummer);
        // Only a new asset is given a part number for the class; a stored one keeps its own when
        // its class changes.
        if (cdsDaten.state() == Dataset::State::Insert)
            entered.TeilNr = inventory.getInventarTeilNr(QIRVerein->ID, entered.Nummer);
    }
    berechnen(entered, refused);
}

void TfrmInventar::chooseClass()
{
    finishEntry();
    int number = cdsDaten.integer("NUMMER");
    const int result = TfrmInventarplan::DoIt(number);
    // Done whatever the result, because the names of the classes may have been edited in the plan
    // even if none was chosen.
    cdsDaten.refreshLookups();
    if (result == mrOk) {
        cdsDaten.set("NUMMER", number);
        // Choosing the same class again is the way back to its rate, life and method.
        appliedClass = 0;
    }
    // Also runs after a cancelled choice, to look the class up again. As `appliedClass` is
    // unchanged then, the asset's own values survive.
    numberEntered();
}

// Returns false even when the user has just chosen a class, so that the newly calculated values
// are seen before the asset is stored.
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
