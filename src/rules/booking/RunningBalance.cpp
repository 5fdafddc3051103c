/*
 * Keeps one line per booking, sorted by ID and counted in whole cents, so that long sums gather no
 * rounding errors.
 */
#include "rules/booking/RunningBalance.h"

#include "platform/Decimal.h"

#include <algorithm>
#include <limits>

void RunningBalance::set(int pID, double amount)
{
    auto line = std::ranges::lower_bound(lines, pID, {}, &Line::id);
    // Inserting at the position found keeps the order that the next search relies on.
    if (line == lines.end() || line->id != pID)
        line = lines.insert(line, {pID, 0});
    line->cents = toCents(amount);
}

double RunningBalance::upTo(int pID) const
{
    std::int64_t cents = 0;
    for (const Line& line : lines)
        cents += line.id <= pID ? line.cents : 0;
    return fromScaled(cents, 2);
}

double RunningBalance::total() const
{
    return upTo(std::numeric_limits<int>::max());
}
