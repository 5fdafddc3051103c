// How the program takes keys, above what each control does with them: Alt and a letter never types that letter, and the
// clock of the typed keys is followed, so that a window can tell the keys typed before it showed from those after.
#pragma once

class QInputEvent;

#include <QtGlobal>

/// Called once, right after the application is made.
void installKeyRules();

/// The moment now, on the program's own clock, in milliseconds.
qint64 momentNow();
/// Whether the desktop stamped the event before that moment. False where it cannot be told: before the first stamped
/// event, and for an event without a stamp.
bool stampedBefore(const QInputEvent& event, qint64 moment);
