// The special prepayment of the club in work: the values that the user types, and the documents made from them. A
// local copy of the document is the only store of the values.
#pragma once

#include <QString>

struct SondervorauszahlungXDBA {
    static SondervorauszahlungXDBA& getInstance();

    /// With `pElster` the document for the tax office, empty when the library refuses to add its header. Otherwise the
    /// local copy, which needs no library. Either is saved.
    QByteArray newSondervorauszahlung(const QString& pTestmerker, bool pElster) const;
    /// Reads the local copy; without one all values are 0. Returns a warning for the user when it is unreadable.
    [[nodiscard]] QString load();

    /// The prepayments of the year before, and the special prepayment. Both are kept in whole euros.
    double kzX = 0;
    double kz38 = 0;
    /// A corrected filing; direct debit revoked; refund to be set off.
    bool kz10 = false;
    bool kz26 = false;
    bool kz29 = false;

    bool operator==(const SondervorauszahlungXDBA&) const = default;
};
