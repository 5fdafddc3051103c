#include "domain/FieldTable.h"

#include "base/QIRUtils.h"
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

void assignText(Member member, const QString& text, const Forms& forms, bool strict)
{
    const auto parsed = [&](auto number) -> Value {
        if (number)
            return *number;
        if (strict)
            throw Error(QString("\"%1\" ist keine gültige Zahl (%2).").arg(text.left(40), forms.element));
        return forms.unreadable;
    };
    assign(member, std::visit(Overloaded{[&](int*) { return parsed(parseInteger(text)); },
                                         [&](double*) { return parsed(parseNumber(text)); },
                                         [&](auto*) { return Value(text); }},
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
            assignText(field.member(entity), child.text, forms, forms.strictInElement);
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
            assignText(field.member(entity), pieces[forms.piece], forms, forms.strictInRecord);
        else if (forms.inRecord)
            assign(field.member(entity), *forms.inRecord);
    }
}

} // namespace fields
