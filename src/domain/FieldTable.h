// One table per entity says where each field stands in the entity's three outer forms: a database row, an element of
// the backup file, and a record of the old "|||" backup format. The table's order is the order of the elements.
//
//     const FieldTable<KontoDTO> kontoFields{
//         {&KontoDTO::Nummer, column("NUMMER"), element("Nummer"), piece(1)},
//         {&KontoDTO::IstManuell, column("IST_MANUELL"), element("IsManuell"), since(16)},
//     };
//
// Reading never fails on content: what does not parse becomes 0 or no date, and is noted where an UnreadTexts listens.
// So is a number or date that a file leaves empty although its version writes one, an element that such a file lacks
// (a text's too) and an element that stands twice: only a text may be empty, and only a field that the file's version
// did not yet write takes its default. The exceptions are fields marked strict, and
// records with too few or too many pieces or with text after the last separator, which fail the read.
#pragma once

#include "platform/Value.h"
#include "platform/xml/Element.h"

#include <QStringList>

#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace fields {

/// How one field appears in the outer forms. A form that is not named here leaves the field at its default.
struct Forms {
    std::string_view column;
    QString element;
    int piece = -1;
    int since = 0;
    Value before;
    /// Files before this version may lack the element, which then gives the field its default.
    int lackedBefore = 0;
    std::optional<Value> inRecord;
    Value unreadable;
    /// The decimals that an amount or percentage may have in a file: as many as its column keeps.
    int decimals = 2;
    bool strictInElement = false;
    bool strictInRecord = false;
};

using Option = std::function<void(Forms&)>;

Option column(std::string_view name);
Option element(const char* name);
/// The field's place in the old record, counted from 0.
Option piece(int index);
/// The element exists from this file version on; older files give `before`.
Option since(int version, Value before = {});
/// Files before this version were written with or without the element: where it stands it is read, where it is missing
/// the field keeps its default.
Option lackedBefore(int version);
/// The old record lacks the field and stands for this value.
Option inRecord(Value constant);
/// What an element gives that is missing or does not parse, in place of 0.
Option unreadable(Value fallback);
/// The column keeps more decimals than the two of an amount.
Option decimals(int count);
/// A text that does not parse fails the read.
Option strictInElement();
Option strictInRecord();

/// A text of an element or record that gave its field no value.
struct Unread {
    /// The element's name, or the place in the record.
    QString element;
    /// Null where there is no text to show: the element is missing or empty.
    QString text;
    /// "ist keine Zahl", "fehlt"
    QString reason;
};

/// How many pieces an old record has. By default exactly as many as the table reads; a table that reads only a part
/// of a record leaves the count to the table of the whole.
struct RecordSize {
    int least = 0;
    int most = 0;
};
inline constexpr RecordSize PartOfRecord{0, std::numeric_limits<int>::max()};

/// The pieces of an old record, each of which ends with "|||". Text after the last one is a piece whose separator was
/// lost, and fails the read: dropped, it would take a value, or shift every later one, without a word.
QStringList recordPieces(const QString& record);

/// The children of an entity's element that its reader reads itself, beside the table: each of them, too, stands once.
struct ReadBeside {
    QStringList elements;
};

/// While one lives, the readers of elements and records on this thread note in it each text that they could not read.
/// A file's reader asks after each record, and refuses the file: a damaged amount must not become 0 without a word.
class UnreadTexts {
public:
    UnreadTexts();
    ~UnreadTexts();
    UnreadTexts(const UnreadTexts&) = delete;
    UnreadTexts& operator=(const UnreadTexts&) = delete;

    /// What was noted since the last call.
    std::vector<Unread> take() { return std::exchange(notes, {}); }

    static void note(Unread unread);

private:
    UnreadTexts* outer;
    std::vector<Unread> notes;
};

/// While one lives, what the readers note on this thread lies within this child element: "Finanzamt/Address/ID".
class WithinElement {
public:
    explicit WithinElement(const QString& name);
    ~WithinElement();
    WithinElement(const WithinElement&) = delete;
    WithinElement& operator=(const WithinElement&) = delete;
};

/// The part of a field table that does not depend on the entity's type.
class AnyTable {
public:
    /// An optional amount is NULL in a row and an empty text in a file where it has no value.
    using Member = std::variant<int*, double*, std::optional<double>*, QString*, QDate*>;

    struct Field {
        Forms forms;
        /// Either a plain member of the entity ...
        std::function<Member(void* entity)> member;
        /// ... or a nested entity with a table of its own.
        std::function<void*(void* entity)> nested;
        const AnyTable* nestedTable = nullptr;
    };

    /// Fails when the old record has more pieces than any that older programs wrote.
    void refuseLongerRecord(const QStringList& pieces) const;

protected:
    void readRow(void* entity, const Row& row) const;
    void writeRow(const void* entity, WritableRow& row) const;
    void readElement(void* entity, const xml::Element& element, int version) const;
    /// Notes the first element of a field, or of one read beside the table, that the element holds twice.
    void noteElementsTwice(const xml::Element& element) const;
    void writeElement(const void* entity, xml::Element& element) const;
    void readRecord(void* entity, const QString& record) const;
    void setRecordSize(RecordSize size);

    std::vector<Field> fields;
    RecordSize recordSize;
    QStringList readBeside;
};

} // namespace fields

template <class Entity>
class FieldTable : public fields::AnyTable {
public:
    struct Entry : Field {
        /// A plain member.
        template <class T>
        Entry(T Entity::*field, std::same_as<fields::Option> auto... options)
        {
            member = [field](void* entity) -> Member { return &(static_cast<Entity*>(entity)->*field); };
            (options(forms), ...);
        }

        /// One member of a nested entity, such as the ID that a foreign key holds.
        template <class Nested, class T>
        Entry(Nested Entity::*outer, T Nested::*field, std::same_as<fields::Option> auto... options)
        {
            member = [=](void* entity) -> Member { return &(static_cast<Entity*>(entity)->*outer.*field); };
            (options(forms), ...);
        }

        /// A nested entity as a child element.
        template <class Nested>
        Entry(Nested Entity::*outer, const FieldTable<Nested>& table, const fields::Option& name)
        {
            nested = [outer](void* entity) -> void* { return &(static_cast<Entity*>(entity)->*outer); };
            nestedTable = &table;
            name(forms);
        }
    };

    explicit FieldTable(std::initializer_list<Entry> entries, fields::RecordSize size = {})
    {
        fields.assign(entries.begin(), entries.end());
        setRecordSize(size);
    }

    FieldTable(std::initializer_list<Entry> entries, fields::ReadBeside beside) : FieldTable(entries)
    {
        readBeside = std::move(beside.elements);
    }

    Entity fromRow(const Row& row) const
    {
        Entity entity;
        readRow(&entity, row);
        return entity;
    }

    Entity fromElement(const xml::Element& element, int version) const
    {
        Entity entity;
        readElement(&entity, element, version);
        return entity;
    }

    Entity fromRecord(const QString& record) const
    {
        Entity entity;
        readRecord(&entity, record);
        return entity;
    }

    /// For entities that carry their club.
    Entity fromRecord(int pVereinID, const QString& record) const
    {
        Entity entity = fromRecord(record);
        entity.VereinID = pVereinID;
        return entity;
    }

    void toRow(const Entity& entity, WritableRow& row) const { writeRow(&entity, row); }

    /// The row of a club's table: also says whose it is and when it was written.
    void toClubRow(int pVereinID, const Entity& entity, WritableRow& row) const
    {
        writeRow(&entity, row);
        row.set("VEREIN_ID", pVereinID);
        row.set("LAST_UPDATE_DATE", QDate::currentDate());
    }

    void toElement(const Entity& entity, xml::Element& element) const { writeElement(&entity, element); }
};
