// Builds input in the old backup format.
#pragma once

#include <QStringList>

/// Each piece ends in the separator, also the last.
inline QString oldRecord(const QStringList& pieces)
{
    return pieces.join("|||") + "|||";
}
