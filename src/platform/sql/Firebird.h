// What the files of this folder share about Firebird's interface. Nothing outside the folder includes it.
#pragma once

#include "platform/Value.h"

#include <firebird/Interface.h>
#include <ibase.h>

#include <memory>
#include <vector>

namespace sql::detail {

Firebird::IMaster& master();

/// Turns Firebird's failures into an Error as soon as a call returns.
class Status : public Firebird::BaseStatusWrapper<Status> {
public:
    Status() : BaseStatusWrapper(master().getStatus()) {}
    Status(const Status&) = delete;
    ~Status() { dispose(); }

    static void checkException(Status* status);
};

struct Release {
    void operator()(Firebird::IReferenceCounted* object) const { object->release(); }
};

template <class Interface>
using Owned = std::unique_ptr<Interface, Release>;

/// Runs a call such as commit() or close(), which gives the object up itself when it succeeds.
template <class Interface>
void finish(Owned<Interface>& object, void (Interface::*call)(Status*), Status& status)
{
    (object.get()->*call)(&status);
    (void)object.release();
}

/// The buffer in which a statement's parameters, or one row of its result, cross to and from the engine.
class Message {
public:
    Message(Firebird::IMessageMetadata* metadata, Status& status);

    Firebird::IMessageMetadata* metadata() const { return layout.get(); }
    void* data() { return buffer.data(); }
    const std::vector<ColumnInfo>& columns() const { return infos; }

    Value get(int column) const;
    void set(int column, const Value& value);

private:
    struct Slot {
        unsigned type, length, offset, nullOffset;
    };

    Owned<Firebird::IMessageMetadata> layout;
    std::vector<Slot> places;
    std::vector<ColumnInfo> infos;
    std::vector<char> buffer;
};

} // namespace sql::detail
