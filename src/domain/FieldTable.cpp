/*
 * Reads and writes entities as database rows, XML elements and "|||" records, driven by tables of
 * fields. Options set a field's forms, that is its column, element or piece and the rules for bad
 * input, and AnyTable walks the fields in order. A variant of typed pointers reaches each member,
 * and Value carries what is converted. Text passes through assignText, which on bad input either
 * throws or assigns a fallback and reports it to UnreadTexts::note. The note goes to the current
 * thread's innermost listener, under the path that the living WithinElement objects have built.
 */
#include "domain/FieldTable.h"

#include "base/QIRUtils.h"
#include "platform/Decimal.h"
#include "platform/Error.h"
#include "platform/GermanFormat.h"

#include <QSet>

#include <algorithm>

namespace fields {
namespace {

using Member = AnyTable::Member;

// Joins lambdas into one visitor for std::visit. A generic `auto*` case takes only the pointer
// types that have no exact case beside it.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

// Converts the value to the type of the member pointed to. An optional double keeps null as
// "absent" instead of turning it into a number.
void assign(Member member, const Value& value)
{
    std::visit(
        Overloaded{[&](int* field) { *field = value.toInt(); }, [&](double* field) { *field = value.toDouble(); },
                   [&](std::optional<double>* field) {
                       *field = value.isNull() ? std::nullopt : std::optional(value.toDouble());
                   },
                   [&](QString* field) { *field = value.toString(); }, [&](QDate* field) { *field = value.toDate(); }},
        member);
}

// Listener and path exist once per thread, so reads that run in parallel do not mix their notes.
thread_local UnreadTexts* listening = nullptr;
thread_local QStringList elementPath;

/// How a number stands in the file kind that is read.
enum class NumberForm {
    /// A sign, digits, perhaps a comma and more digits: what older programs wrote into their records.
    Plain,
    /// The same, perhaps followed by an exponent: the general form in which the backup has always written numbers, a
    /// millionth of a plan amount as "1e-06".
    General,
};

/// The decimals that the value of a number of the given form needs: "12,5" and "12,50" one, "1,5e-05" six, "1e3"
/// none. Nothing for any other text: "1.000" is damage, whatever a float parse would make of it.
std::optional<qsizetype> decimalsOf(QStringView text, NumberForm form)
{
    // Accepts ASCII digits only, whereas QChar::isDigit would also take those of other scripts.
    const auto isDigit = [](QChar c) { return c >= '0' && c <= '9'; };
    text = text.trimmed();
    if (text.startsWith('-') || text.startsWith('+'))
        text = text.sliced(1);
    qsizetype exponent = 0;
    // indexOf gives -1 for the letter that is absent, so the larger index is the one found.
    if (const qsizetype mark = std::max(text.indexOf('e'), text.indexOf('E')); mark >= 0) {
        QStringView power = text.sliced(mark + 1);
        const bool negative = power.startsWith('-');
        if (negative || power.startsWith('+'))
            power = power.sliced(1);
        // A double has no exponent of more than three digits.
        if (form != NumberForm::General || power.isEmpty() || power.size() > 3 || !std::ranges::all_of(power, isDigit))
            return std::nullopt;
        exponent = negative ? -power.toInt() : power.toInt();
        text = text.first(mark);
    }
    // Digits are required before the comma and, if there is one, after it: ",5" and "5," are both
    // refused.
    const qsizetype comma = text.indexOf(',');
    const QStringView whole = comma < 0 ? text : text.first(comma);
    QStringView fraction = comma < 0 ? QStringView() : text.sliced(comma + 1);
    if (whole.isEmpty() || (comma >= 0 && fraction.isEmpty()) || !std::ranges::all_of(whole, isDigit)
        || !std::ranges::all_of(fraction, isDigit))
        return std::nullopt;
    while (fraction.endsWith('0'))
        fraction.chop(1);
    // A positive exponent uses up decimals: "1,25e1" is 12,5 and needs 2 - 1 = 1. The lower bound
    // catches "1e3", where 0 - 3 would be negative.
    return std::max<qsizetype>(0, fraction.size() - exponent);
}

QString reasonFor(Member member, const QString& text, const Forms& forms, NumberForm form)
{
    // Goes through the checks of parseAmount again to name the one that failed. Text that passes
    // all three can only have failed at the limit, so a new check there needs its own reason here,
    // or it is reported as too large.
    const auto amount = [&] {
        const auto decimals = decimalsOf(text, form);
        if (!parseNumber(text))
            return QString("ist keine Zahl");
        if (!decimals)
            return QString("ist keine Zahl der Form 1234,56");
        if (*decimals > forms.decimals)
            return QString("hat mehr als %1 Nachkommastellen").arg(forms.decimals);
        return "ist größer als " + formatAmount(AmountLimit - 0.01);
    };
    return std::visit(Overloaded{[](int*) { return QString("ist keine ganze Zahl"); },
                                 [&](double*) { return amount(); }, [&](std::optional<double>*) { return amount(); },
                                 [](auto*) { return QString("ist kein gültiges Datum"); }},
                      member);
}

/// Amounts and percentages as the file kind writes them, and as the tables and the CSV export can hold them: no
/// more decimals than the column keeps, so that nothing is rounded away.
std::optional<double> parseAmount(const QString& text, int decimals, NumberForm form)
{
    // Text of a wrong form counts as one decimal too many, so a single comparison refuses both.
    // With two decimals allowed, "12,50" passes, as its last zero does not count, and "12,345"
    // does not.
    if (decimalsOf(text, form).value_or(decimals + 1) > decimals)
        return std::nullopt;
    const auto number = parseNumber(text);
    // The limit itself is already refused, and the sign plays no part.
    return number && std::abs(*number) < AmountLimit ? number : std::nullopt;
}

/// `place` names the text in a message: the element, or the field of the record.
void assignText(Member member, const QString& text, const Forms& forms, bool strict, const QString& place,
                NumberForm form)
{
    const bool isText = std::holds_alternative<QString*>(member);
    // Has to come before the checks for strict and empty text: for an optional number, empty text
    // is how null is written, so it is neither an error nor worth a note.
    if (std::holds_alternative<std::optional<double>*>(member) && text.trimmed().isEmpty()) {
        assign(member, Value());
        return;
    }
    if (!isText && !strict && text.trimmed().isEmpty()) {
        // The writer gives every number and date a value, also "no date".
        UnreadTexts::note({place, QString(), "ist leer"});
        assign(member, forms.unreadable);
        return;
    }
    // A strict field ends the whole read with an exception. Any other is noted and takes its
    // fallback, so that one damaged number does not cost the rest of the data.
    const auto parsed = [&](auto value) -> Value {
        if (value)
            return *value;
        if (strict)
            throw Error(QString("\"%1\" ist keine gültige Zahl (%2).").arg(text.left(40), place));
        UnreadTexts::note({place, text.left(40), reasonFor(member, text, forms, form)});
        return forms.unreadable;
    };
    assign(
        member,
        std::visit(Overloaded{[&](int*) { return parsed(parseInteger(text)); },
                              [&](double*) { return parsed(parseAmount(text, forms.decimals, form)); },
                              [&](std::optional<double>*) { return parsed(parseAmount(text, forms.decimals, form)); },
                              [&](QDate*) { return parsed(readDate(text)); }, [&](auto*) { return Value(text); }},
                   member));
}

Value valueOf(Member member)
{
    return std::visit(Overloaded{[](std::optional<double>* field) { return *field ? Value(**field) : Value(); },
                                 [](auto* field) { return Value(*field); }},
                      member);
}

QString textOf(Member member)
{
    const Value value = valueOf(member);
    // An absent optional becomes empty text, which assignText reads back as null. A null of
    // another type is written as the date that stands for "no date".
    if (std::holds_alternative<std::optional<double>*>(member))
        return value.isNull() ? QString() : value.toString();
    return value.isNull() ? formatDate(ZeroDate) : value.toString();
}

/// Files hold the children in the table's order, so the next one is tried before all are searched. Null when there
/// is none.
const xml::Element* childInOrder(const xml::Element& element, const QString& name, std::size_t& next)
{
    // The position moves on only when the name matches. With children A, C and fields A, B, C, the
    // search for B finds nothing, and C still matches at once. An unknown child in between stops
    // the position there, and later fields are found by the slower search.
    if (next < element.children.size() && element.children[next].name == name)
        return &element.children[next++];
    return element.find(name);
}

QString recordSizeText(RecordSize size)
{
    // An open upper end is recognised by the value in PartOfRecord and would make no sense as a
    // number in a message.
    if (size.most == PartOfRecord.most)
        return QString("mindestens %1").arg(size.least);
    return size.least == size.most ? QString::number(size.most) : QString("%1 bis %2").arg(size.least).arg(size.most);
}

} // namespace

// Listeners nest: the newest receives the notes, and the outer one gets none of them until it is
// restored. They must therefore end in reverse order, on the thread that created them.
UnreadTexts::UnreadTexts() : outer(std::exchange(listening, this)) {}

UnreadTexts::~UnreadTexts()
{
    listening = outer;
}

void UnreadTexts::note(Unread unread)
{
    if (!listening)
        return;
    // The path is joined now, because the names are popped as soon as the nested read ends.
    if (!elementPath.isEmpty())
        unread.element = elementPath.join('/') + '/' + unread.element;
    listening->notes.push_back(std::move(unread));
}

// Push and pop must pair, so use it as a scoped local. The destructor also runs when a strict
// field throws, which keeps the path right for the next read.
WithinElement::WithinElement(const QString& name)
{
    elementPath.push_back(name);
}

WithinElement::~WithinElement()
{
    elementPath.pop_back();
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

// For files older than `version`, the reader assigns `before` even if the element is present.
Option since(int version, Value before)
{
    return [=](Forms& forms) {
        forms.since = version;
        forms.before = before;
    };
}

// Only silences the note on a missing element in older files: with 15, a file of version 14 lacks
// it without a word and one of version 15 is noted. Both get the fallback.
Option lackedBefore(int version)
{
    return [=](Forms& forms) { forms.lackedBefore = version; };
}

Option inRecord(Value constant)
{
    return [=](Forms& forms) { forms.inRecord = constant; };
}

Option unreadable(Value fallback)
{
    return [=](Forms& forms) { forms.unreadable = fallback; };
}

Option decimals(int count)
{
    return [=](Forms& forms) { forms.decimals = count; };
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
        // A field without a column is skipped and keeps the value that the entity already has.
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
    noteElementsTwice(element);
    std::size_t next = 0;
    for (const Field& field : fields) {
        const Forms& forms = field.forms;
        if (forms.element.isEmpty())
            continue;
        static const xml::Element none;
        const xml::Element* child = childInOrder(element, forms.element, next);
        // Nested tables are handled before the version rules, which thus do not apply to such a
        // field. If its element is missing, the nested table reads an empty one, and each of its
        // fields deals with its own absence.
        if (field.nestedTable) {
            const WithinElement within(forms.element);
            field.nestedTable->readElement(field.nested(entity), child ? *child : none, version);
        } else if (forms.since > 0 && version < forms.since)
            assign(field.member(entity), forms.before);
        else if (!child && !forms.strictInElement) {
            // The writer gives every field its element, a text too, also an empty one.
            if (version >= forms.lackedBefore)
                UnreadTexts::note({forms.element, QString(), "fehlt"});
            // A missing text becomes empty instead of taking the fallback, which is meant for
            // numbers and dates.
            const bool isText = std::holds_alternative<QString*>(field.member(entity));
            assign(field.member(entity), isText ? Value(QString()) : forms.unreadable);
        } else
            assignText(field.member(entity), child ? child->text : QString(), forms, forms.strictInElement,
                       forms.element, NumberForm::General);
    }
}

void AnyTable::noteElementsTwice(const xml::Element& element) const
{
    // The writer gives each field one element; of two, the reader would take one and drop the other without a word.
    QSet<QString> names;
    for (const xml::Element& child : element.children) {
        // Doubles of names that neither the fields nor ReadBeside know are passed over. The first
        // known one ends the search, so an element gets at most one such note from a table.
        if (names.contains(child.name)
            && (readBeside.contains(child.name) || std::ranges::any_of(fields, [&](const Field& field) {
                    return field.forms.element == child.name;
                }))) {
            UnreadTexts::note({child.name, QString(), "steht zweimal"});
            return;
        }
        names.insert(child.name);
    }
}

void AnyTable::writeElement(const void* constEntity, xml::Element& element) const
{
    // Members are reached through non-const pointers for reading and writing alike, so this method
    // must only read through them.
    void* entity = const_cast<void*>(constEntity);
    element.children.reserve(element.children.size() + fields.size());
    for (const Field& field : fields) {
        if (field.nestedTable)
            field.nestedTable->writeElement(field.nested(entity), element.add(field.forms.element));
        else if (!field.forms.element.isEmpty())
            element.add(field.forms.element, textOf(field.member(entity)));
    }
}

void AnyTable::setRecordSize(RecordSize size)
{
    // A `most` of 0 means that no size was given: it then follows from the highest piece, which
    // counts from 0, so 6 gives exactly 7 pieces. The fields must be in place by now, as the
    // maximum needs at least one.
    if (size.most == 0) {
        const int pieces =
            std::ranges::max(fields, {}, [](const Field& field) { return field.forms.piece; }).forms.piece + 1;
        size = {pieces, pieces};
    }
    recordSize = size;
}

void AnyTable::refuseLongerRecord(const QStringList& pieces) const
{
    // One piece too many is most often a "|||" within a text, which moves every later field by one.
    if (pieces.size() > recordSize.most)
        throw Error(
            QString("Der Datensatz hat %1 Felder statt %2.").arg(pieces.size()).arg(recordSizeText(recordSize)));
}

QStringList recordPieces(const QString& record)
{
    static const QString separator = "|||";
    QStringList pieces = SplitTripleBar(record);
    // Counts each piece as closed by a separator. If "1|||ab|||c" was split into "1" and "ab",
    // `read` is 4 + 5 = 9 and "c" is left over, which is refused unless it is blank.
    qsizetype read = 0;
    for (const QString& piece : pieces)
        read += piece.size() + separator.size();
    if (const QString rest = record.mid(read); !rest.trimmed().isEmpty())
        throw Error(QString("Der Datensatz endet mit \"%1\" ohne \"%2\": ein Trennzeichen fehlt.")
                        .arg(rest.left(40), separator));
    return pieces;
}

void AnyTable::readRecord(void* entity, const QString& record) const
{
    const QStringList pieces = recordPieces(record);
    refuseLongerRecord(pieces);
    if (pieces.size() < recordSize.least)
        throw Error(
            QString("Der Datensatz hat nur %1 Felder statt %2.").arg(pieces.size()).arg(recordSizeText(recordSize)));
    for (const Field& field : fields) {
        const Forms& forms = field.forms;
        // Needed besides the check above, since the least size may be smaller than what a field
        // asks for. Fields before this one are already assigned, so after an exception the entity
        // is only partly filled.
        if (forms.piece >= pieces.size())
            throw Error(QString("Der Datensatz hat nur %1 Felder statt %2.")
                            .arg(pieces.size())
                            .arg(recordSizeText({std::max(recordSize.least, forms.piece + 1), recordSize.most})));
        // Messages count pieces from 1, so piece 0 is "Feld 1". Records allow no exponent: "1e3"
        // is refused here but read from an element. A field with neither a piece nor a constant
        // stays as it was.
        if (forms.piece >= 0)
            assignText(field.member(entity), pieces[forms.piece], forms, forms.strictInRecord,
                       QString("Feld %1").arg(forms.piece + 1)
                           + (forms.element.isEmpty() ? QString() : " (" + forms.element + ')'),
                       NumberForm::Plain);
        else if (forms.inRecord)
            assign(field.member(entity), *forms.inRecord);
    }
}

} // namespace fields
