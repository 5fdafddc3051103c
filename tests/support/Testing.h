// What every test file includes: GoogleTest, readable output of our types, and a few matchers.
#pragma once

#include "platform/Error.h"
#include "platform/Value.h"

#include <gmock/gmock.h>

#include <QByteArray>
#include <QStringList>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

inline void PrintTo(const QString& text, std::ostream* out)
{
    testing::internal::PrintTo(text.toStdString(), out);
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    testing::internal::PrintTo(bytes.toStdString(), out);
}

inline void PrintTo(QDate date, std::ostream* out)
{
    *out << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : "no date");
}

inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << (value.isNull() ? "NULL" : value.toString().toStdString());
}

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

MATCHER_P(HasText, part, "")
{
    return arg.contains(QString(part));
}

/// The text of the exception with which the call fails; empty when it does not.
inline QString failureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::exception& error) {
        return errorText(error);
    }
    return {};
}
