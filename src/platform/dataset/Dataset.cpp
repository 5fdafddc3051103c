/*
 * Holds a query's rows in a store and shows them through a list of stored row numbers, so that
 * sorting and removing change the list and not the rows. load() fills both, and reads go through
 * valueAt(), which picks a calculation, the edit buffer or the store. append() or edit() fills the
 * buffer, set() changes it, and applyUpdates() writes it to the database and reads the rows again.
 * Windows hear of changes through notify().
 */
#include "platform/dataset/Dataset.h"

#include "platform/Decimal.h"
#include "platform/GermanFormat.h"

#include <QCollator>

namespace {

// Text that is no number becomes 0 in a number column, text that is no date becomes NULL in a date
// column, and 2.5 becomes 2 in a whole-number column.
Value asStoredIn(const ColumnInfo& column, const Value& value)
{
    if (value.isNull())
        return value;
    switch (column.kind) {
    case Value::Kind::Integer: return value.toInt64();
    case Value::Kind::Number:
        return column.decimals > 0 ? roundTo(value.toDouble(), column.decimals, Tie::ToEven) : value.toDouble();
    case Value::Kind::Date: return value.toDate();
    default: break;
    }
    const QString text = value.toString();
    // Counted in code points, so a character that takes two UTF-16 units counts as one.
    if (column.maxLength > 0 && text.toUcs4().size() > column.maxLength)
        throw Error(QString("Der Text für das Feld %1 ist zu lang: erlaubt sind %2 Zeichen.")
                        .arg(column.name)
                        .arg(column.maxLength));
    return text;
}

/// Replaces each text by its rank in German dictionary order, so that each different text is collated only once.
void rankTexts(std::vector<Value>& values)
{
    // Zorn, Apfel, Zorn become 1, 0, 1. NULL reads as empty text here and shares its rank.
    QStringList texts;
    for (const Value& value : values)
        texts << value.toString();
    texts.removeDuplicates();
    std::ranges::sort(texts, QCollator(QLocale(QLocale::German, QLocale::Germany)));

    QHash<QString, int> ranks;
    for (int rank = 0; rank < texts.size(); ++rank)
        ranks.insert(texts[rank], rank);
    for (Value& value : values)
        value = ranks.value(value.toString());
}

} // namespace

// One position seen as a Row. It reads through valueAt(), so callbacks also see calculated fields
// and the pending change. It holds a position and not a row, so it must not outlast a change of
// the order.
class Dataset::RowAt final : public Row {
public:
    RowAt(const Dataset& dataset, int position) : dataset(dataset), position(position) {}
    Value value(std::string_view name) const override { return dataset.valueAt(position, name); }

private:
    const Dataset& dataset;
    int position;
};

Dataset::Dataset(sql::Connection& db, QObject* owner, std::string key)
    : QObject(owner), db(db), key(std::move(key)), numberFormat(formatGeneral)
{
}

void Dataset::setQuery(std::function<sql::Query()> newQuery)
{
    query = std::move(newQuery);
}

// Takes effect with the next load, when describeFields() puts the field behind the query's
// columns.
void Dataset::addCalculated(const QString& name, std::function<Value(const Row&)> calculate, Value::Kind kind)
{
    calculatedFields.push_back({{.name = name, .kind = kind}, std::move(calculate)});
}

void Dataset::addLookup(const QString& name, const std::string& keyField, std::function<sql::Query()> lookupQuery)
{
    // The calculation and loadLookups() share this map, so a reload reaches the calculation
    // already stored. A key without an entry gives NULL.
    const auto results = std::make_shared<std::map<Value, Value>>();
    lookups.push_back({std::move(lookupQuery), results});
    addCalculated(name, [results, keyField](const Row& row) {
        const auto found = results->find(row.value(keyField));
        return found == results->end() ? Value() : found->second;
    });
}

void Dataset::setRequired(const QString& name, bool required)
{
    requiredOverrides[name] = required;
}

void Dataset::setNumberFormat(Format format)
{
    numberFormat = std::move(format);
    notify({Change::Rows});
}

void Dataset::setFormat(const QString& name, Format format)
{
    formats[name] = std::move(format);
    notify({Change::Rows});
}

void Dataset::open()
{
    sortField.clear();
    load();
    notify({Change::Rows});
}

void Dataset::close()
{
    currentState = State::Inactive;
    order.clear();
    cursor = -1;
    store.reset({});
    notify({Change::Rows});
}

void Dataset::refresh()
{
    if (!isActive())
        return;
    const int oldCursor = cursor;
    // The key must be read before load(), which drops the rows and ends editing. During an insert
    // it comes from the buffer, so a newly stored row is found again.
    const Value keyValue = hasField(key) ? value(key) : Value();
    load();
    const int found = keyValue.isNull() ? -1 : positionOf(keyValue);
    // If the row is gone, the old position is kept within the rows left: position 4 with 3 rows
    // left becomes 2, and no rows give -1.
    cursor = found >= 0 ? found : std::min(std::max(oldCursor, 0), count() - 1);
    notify({Change::Rows});
}

void Dataset::refreshRow(const Value& keyValue)
{
    sql::Cursor source = queryRow(keyValue);
    const bool exists = source.next();

    // Ends a pending insert before count() is used below, as its row would count too.
    currentState = State::Browse;
    const int found = positionOf(keyValue);
    if (exists) {
        if (found < 0)
            order.push_back(store.addRow());
        cursor = found < 0 ? count() - 1 : found;
        copyRow(source, order[cursor]);
    } else if (found >= 0) {
        order.erase(order.begin() + found);
        // With the cursor at 5, losing row 2 gives 4. Losing row 5 itself keeps 5, where the next
        // row now stands, or goes to the new last row.
        cursor = std::min(cursor - (found < cursor), count() - 1);
    }
    notify({Change::Rows});
}

void Dataset::refreshLookups()
{
    loadLookups();
    notify({Change::Rows});
}

// The statement runs before the old rows are dropped, so they stay if it throws. The fields must
// be described before rows are copied, and sorting comes last, so that a refresh keeps the chosen
// order.
void Dataset::load()
{
    loadLookups();
    const sql::Query all = query();
    // FIRST 0 fetches the columns without a row; loadColumns() then reads the rows, and the loop
    // below finds nothing.
    sql::Cursor source = db.query(readAtOnce ? "SELECT FIRST 0 * FROM (" + all.text + ')' : all.text, all.params);
    currentState = State::Browse;
    order.clear();
    cursor = -1;
    describeFields(source.columns());
    store.reset(source.columns());
    if (readAtOnce)
        loadColumns(all);
    while (source.next()) {
        order.push_back(store.addRow());
        copyRow(source, order.back());
    }
    applyOrder();
    cursor = order.empty() ? -1 : 0;
}

void Dataset::loadColumns(const sql::Query& all)
{
    std::vector<int> columns;
    QStringList names;
    for (int column = 0; column < storedFields; ++column) {
        const std::string name = fields[column].name.toStdString();
        // The key and the sort column are needed for all rows: positionOf() and applyOrder() read
        // them straight from the store without fetching.
        fields[column].onDemand = name != key && name != sortField && std::ranges::count(*readAtOnce, name) == 0;
        if (!fields[column].onDemand) {
            columns.push_back(column);
            names << fields[column].name;
        }
    }
    completeRows.clear();
    for (const sql::Cursor& row : db.query("SELECT " + names.join(", ") + " FROM (" + all.text + ')', all.params)) {
        order.push_back(store.addRow());
        for (int i = 0; i < std::ssize(columns); ++i)
            store.set(order.back(), columns[i], row.valueAt(i));
    }
}

sql::Cursor Dataset::queryRow(const Value& keyValue) const
{
    sql::Query one = query();
    one.text = QString("SELECT * FROM (%1) WHERE %2 = ?").arg(one.text, key.c_str());
    // The key's value goes last, as its placeholder follows those within the wrapped query.
    one.params.push_back(keyValue);
    return db.query(one);
}

Value Dataset::storedValue(int storedRow, int column) const
{
    // The first read of an on-demand column fills the whole row. The row is marked even if the
    // database no longer has it, so that it is not asked for again.
    if (fields[column].onDemand && !completeRows.contains(storedRow)) {
        if (sql::Cursor source = queryRow(store.get(storedRow, index.at(key))); source.next())
            copyRow(source, storedRow);
        completeRows.insert(storedRow);
    }
    return store.get(storedRow, column);
}

void Dataset::loadLookups()
{
    for (const Lookup& lookup : lookups) {
        lookup.results->clear();
        // If a key comes twice, the first result stays.
        for (const sql::Cursor& row : db.query(lookup.query()))
            lookup.results->emplace(row.valueAt(0), row.valueAt(1));
    }
}

// The query's columns come first, so an index below storedFields means a stored column, and one
// from there on a calculated field. valueAt() and sort() rely on this.
void Dataset::describeFields(const std::vector<ColumnInfo>& columns)
{
    fields.clear();
    for (const ColumnInfo& column : columns)
        fields.push_back({column, {}});
    storedFields = static_cast<int>(columns.size());
    fields.insert(fields.end(), calculatedFields.begin(), calculatedFields.end());

    index = {};
    for (const Field& field : fields)
        index.add(field.name);
}

void Dataset::copyRow(const sql::Cursor& source, int storedRow) const
{
    for (int column = 0; column < storedFields; ++column)
        store.set(storedRow, column, source.valueAt(column));
}

void Dataset::applyOrder()
{
    if (sortField.empty() || order.empty())
        return;
    const int column = index.at(sortField);
    // Indexed by stored row, and these can have gaps after refreshRow() has removed one: rows 0
    // and 2 need three places.
    std::vector<Value> keys(std::ranges::max(order) + 1);
    for (const int row : order)
        keys[row] = store.get(row, column);
    if (fields[column].kind == Value::Kind::Text)
        rankTexts(keys);
    // Equal rows keep the order of the query.
    std::ranges::sort(order, [&](int a, int b) {
        // Descending swaps the keys and not the result, so ties still fall to the lower stored
        // row.
        const std::weak_ordering compared = sortDescending ? keys[b] <=> keys[a] : keys[a] <=> keys[b];
        return compared == 0 ? a < b : compared < 0;
    });
}

int Dataset::positionOf(const Value& keyValue) const
{
    const int column = index.at(key);
    const auto found = std::ranges::find_if(order, [&](int row) { return store.get(row, column) == keyValue; });
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

int Dataset::count() const
{
    return static_cast<int>(order.size()) + (currentState == State::Insert);
}

int Dataset::position() const
{
    // An insert leaves the cursor alone: with 3 rows and the cursor at 1, append() gives count 4
    // and position 3, and cancel() is back at 1.
    return currentState == State::Insert ? count() - 1 : cursor;
}

void Dataset::moveTo(int target)
{
    target = std::min(std::max(target, 0), count() - 1);
    // Staying in place is allowed even while editing, so this test comes before the one that
    // throws.
    if (target == position())
        return;
    requireBrowsing();
    cursor = target;
    notify({Change::Position});
}

bool Dataset::locate(const std::function<bool(const Row&)>& matches)
{
    for (int at = 0; at < count(); ++at) {
        if (matches(RowAt(*this, at))) {
            moveTo(at);
            return true;
        }
    }
    return false;
}

bool Dataset::locate(std::string_view name, const Value& wanted)
{
    return locate([&](const Row& row) { return row.value(name) == wanted; });
}

void Dataset::sort(const std::string& name, bool descending)
{
    requireBrowsing();
    if (!isActive() || index.at(name) >= storedFields)
        return;
    const int row = cursor < 0 ? -1 : order[cursor];
    sortField = name;
    sortDescending = descending;
    // The column has not been read for all rows yet. The reload includes it, as sortField is
    // already set, then sorts and returns to the row by its key.
    if (fields[index.at(name)].onDemand)
        return refresh();
    applyOrder();
    if (row >= 0)
        cursor = static_cast<int>(std::ranges::find(order, row) - order.begin());
    notify({Change::Rows});
}

void Dataset::forEach(const std::function<void(const Row&)>& visit) const
{
    for (int at = 0; at < count(); ++at)
        visit(RowAt(*this, at));
}

Value Dataset::valueAt(int at, std::string_view name) const
{
    if (at < 0 || at >= count())
        return {};
    const int column = index.at(name);
    // Calculated fields have no place in the buffer or the store, so they are settled first. Their
    // RowAt reads the buffer for the row being edited, so results follow the pending change.
    if (column >= storedFields)
        return fields[column].calculate(RowAt(*this, at));
    return isEditing() && at == position() ? buffer[column] : storedValue(order[at], column);
}

QString Dataset::displayTextAt(int at, std::string_view name) const
{
    const Value shown = valueAt(at, name);
    // NULL stays blank; a format would show it as 0.
    if (shown.isNull())
        return {};
    if (const auto own = formats.find(field(name).name); own != formats.end())
        return own->second(shown.toDouble());
    return shown.kind() == Value::Kind::Number ? numberFormat(shown.toDouble()) : shown.toString();
}

QString Dataset::missingField() const
{
    for (const Field& field : fields) {
        const auto overridden = requiredOverrides.find(field.name);
        const bool required = overridden == requiredOverrides.end() ? field.required : overridden->second;
        // Reads the current row, so the pending change counts. A whole number 0 is not empty.
        if (required && text(field.name.toStdString()).isEmpty())
            return field.name;
    }
    return {};
}

void Dataset::append()
{
    requireBrowsing();
    buffer.assign(storedFields, {});
    beginEditing(State::Insert);
}

void Dataset::edit()
{
    // A second call must not overwrite the changes in the buffer.
    if (isEditing())
        return;
    if (isEmpty())
        throw Error("Die Liste enthält keinen Datensatz, der geändert werden kann.");
    buffer.clear();
    for (int column = 0; column < storedFields; ++column)
        buffer.push_back(storedValue(order[cursor], column));
    beginEditing(State::Edit);
}

void Dataset::beginEditing(State state)
{
    if (!isActive())
        throw Error("Die Liste ist nicht geöffnet.");
    currentState = state;
    notify({state == State::Insert ? Change::Rows : Change::State});
}

void Dataset::set(std::string_view name, Value newValue)
{
    if (!isEditing())
        throw Error("Der Datensatz wird nicht bearbeitet.");
    const int column = index.at(name);
    // A calculated field lies beyond the buffer, and at() throws for it.
    buffer.at(column) = asStoredIn(fields[column], newValue);
    notify({Change::Field, name});
}

void Dataset::cancel()
{
    if (!isEditing())
        return;
    const bool inserted = std::exchange(currentState, State::Browse) == State::Insert;
    notify({inserted ? Change::Rows : Change::State});
}

// Writes all columns of the query, so these must be columns of the table. If the statement throws,
// the refresh is not reached and the row stays in editing.
void Dataset::applyUpdates(const QString& table)
{
    if (!isEditing())
        return;
    QStringList names;
    for (int column = 0; column < storedFields; ++column)
        names << fields[column].name;

    if (currentState == State::Insert) {
        db.execute(sql::insertStatement(table, names), buffer);
    } else {
        sql::Params params = buffer;
        // The old values go last, to find the row: a key changed from 7 to 9 must still be looked
        // up under 7.
        for (const std::string& column : {std::string("VEREIN_ID"), key})
            params.push_back(storedValue(order[cursor], index.at(column)));
        db.execute(sql::updateStatement(table, names, {"VEREIN_ID", key.c_str()}), params);
    }
    refresh();
}

void Dataset::requireBrowsing() const
{
    if (isEditing())
        throw Error("Der Datensatz wird noch bearbeitet.");
}

void Dataset::watch(QObject* context, std::function<void(const Change&)> listener)
{
    // Entries of windows that have closed are used again; none is removed, as notify() may be walking them.
    const auto unused = std::ranges::find_if(listeners, [](const Listener& entry) { return !entry.context; });
    (unused == listeners.end() ? listeners.emplace_back() : *unused) = {context, std::move(listener)};
}

void Dataset::notify(const Change& change)
{
    // By index and by copy: a listener may open a window that watches this dataset too.
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        // The copy keeps the function alive if watch() moves or reuses the entries during the
        // call.
        if (listeners[i].context)
            Listener(listeners[i]).call(change);
    }
}
