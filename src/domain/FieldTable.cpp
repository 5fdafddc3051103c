#include "domain/FieldTable.h"

#include "base/QIRUtils.h"
#include "platform/Decimal.h"
#include "platform/Error.h"
#include "platform/GermanFormat.h"

namespace fields {
namespace {

using Member = AnyTable::Member;

template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

void assign(Member member, const Value& value)
{
    std::visit(
        Overloaded{[&](int* field) { *field = value.toInt(); }, [&](double* field) { *field = value.toDouble(); },
                   [&](QString* field) { *field = value.toString(); }, [&](QDate* field) { *field = value.toDate(); }},
        member);
}

thread_local UnreadTexts* listening = nullptr;

/// Amounts and percentages that the tables and the CSV export can hold.
std::optional<double> parseAmount(const QString& text)
{
    const auto number = parseNumber(text);
    return number && std::abs(*number) < AmountLimit ? number : std::nullopt;
}

QString reasonFor(Member member, const QString& text)
{
    return std::visit(Overloaded{[](int*) { return QString("ist keine ganze Zahl"); },
                                 [&](double*) {
                                     return parseNumber(text) ? "ist größer als " + formatAmount(AmountLimit - 0.01)
                                                              : QString("ist keine Zahl");
                                 },
                                 [](auto*) { return QString("ist kein gültiges Datum"); }},
                      member);
}

/// `place` names the text in a message: the element, or the field of the record.
void assignText(Member member, const QString& text, const Forms& forms, bool strict, const QString& place)
{
    const auto parsed = [&](auto value) -> Value {
        if (value)
            return *value;
        if (strict)
            throw Error(QString("\"%1\" ist keine gültige Zahl (%2).").arg(text.left(40), place));
        // Empty is how older files leave a field out.
        if (!text.trimmed().isEmpty())
            UnreadTexts::note({place, text.left(40), reasonFor(member, text)});
        return forms.unreadable;
    };
    assign(member,
           std::visit(Overloaded{[&](int*) { return parsed(parseInteger(text)); },
                                 [&](double*) { return parsed(parseAmount(text)); },
                                 [&](QDate*) { return parsed(readDate(text)); }, [&](auto*) { return Value(text); }},
                      member));
}

Value valueOf(Member member)
{
    return std::visit([](auto* field) { return Value(*field); }, member);
}

QString textOf(Member member)
{
    const Value value = valueOf(member);
    return value.isNull() ? formatDate(ZeroDate) : value.toString();
}

/// Files hold the children in the table's order, so the next one is tried before all are searched.
const xml::Element& childInOrder(const xml::Element& element, const QString& name, std::size_t& next)
{
    if (next < element.children.size() && element.children[next].name == name)
        return element.children[next++];
    return element.child(name);
}

} // namespace

UnreadTexts::UnreadTexts() : outer(std::exchange(listening, this)) {}

UnreadTexts::~UnreadTexts()
{
    listening = outer;
}

void UnreadTexts::note(Unread unread)
{
    if (listening)
        listening->notes.push_back(std::move(unread));
}

Option column(std::string_view name)
{
    return [=](Forms& forms) { forms.column = name; };
}

Option element(const char* name)
{
    return [=](Forms& forms) { forms.element = name; };
}

Option piece(int index)
{
    return [=](Forms& forms) { forms.piece = index; };
}

Option since(int version, Value before)
{
    return [=](Forms& forms) {
        forms.since = version;
        forms.before = before;
    };
}

Option inRecord(Value constant)
{
    return [=](Forms& forms) { forms.inRecord = constant; };
}

Option unreadable(Value fallback)
{
    return [=](Forms& forms) { forms.unreadable = fallback; };
}

Option strictInElement()
{
    return [](Forms& forms) { forms.strictInElement = true; };
}

Option strictInRecord()
{
    return [](Forms& forms) { forms.strictInRecord = true; };
}

void AnyTable::readRow(void* entity, const Row& row) const
{
    for (const Field& field : fields) {
        if (!field.forms.column.empty())
            assign(field.member(entity), row.value(field.forms.column));
    }
}

void AnyTable::writeRow(const void* entity, WritableRow& row) const
{
    for (const Field& field : fields) {
        if (!field.forms.column.empty())
            row.set(field.forms.column, valueOf(field.member(const_cast<void*>(entity))));
    }
}

void AnyTable::readElement(void* entity, const xml::Element& element, int version) const
{
    std::size_t next = 0;
    for (const Field& field : fields) {
        const Forms& forms = field.forms;
        if (forms.element.isEmpty())
            continue;
        const xml::Element& child = childInOrder(element, forms.element, next);
        if (field.nestedTable)
            field.nestedTable->readElement(field.nested(entity), child, version);
        else if (forms.since > 0 && version < forms.since)
            assign(field.member(entity), forms.before);
        else
            assignText(field.member(entity), child.text, forms, forms.strictInElement, forms.element);
    }
}

void AnyTable::writeElement(const void* constEntity, xml::Element& element) const
{
    void* entity = const_cast<void*>(constEntity);
    element.children.reserve(element.children.size() + fields.size());
    for (const Field& field : fields) {
        if (field.nestedTable)
            field.nestedTable->writeElement(field.nested(entity), element.add(field.forms.element));
        else if (!field.forms.element.isEmpty())
            element.add(field.forms.element, textOf(field.member(entity)));
    }
}

void AnyTable::readRecord(void* entity, const QString& record) const
{
    const QStringList pieces = SplitTripleBar(record);
    for (const Field& field : fields) {
        const Forms& forms = field.forms;
        if (forms.piece >= pieces.size())
            throw Error(QString("Ein Datensatz hat nur %1 Felder und ist damit unvollständig.").arg(pieces.size()));
        if (forms.piece >= 0)
            assignText(field.member(entity), pieces[forms.piece], forms, forms.strictInRecord,
                       QString("Feld %1").arg(forms.piece + 1)
                           + (forms.element.isEmpty() ? QString() : " (" + forms.element + ')'));
        else if (forms.inRecord)
            assign(field.member(entity), *forms.inRecord);
    }
}

} // namespace fields
