// The ways in which reports print amounts.
#pragma once

#include "platform/Decimal.h"
#include "platform/GermanFormat.h"

/// "1.234,50" for either sign, where the column or the caption says which it is.
inline QString withoutSign(double amount)
{
    return formatAmount(std::abs(amount));
}

/// "+1.234,50", "-3,00" and "+0,00".
inline QString withSign(double amount)
{
    return (compareCents(amount, 0) < 0 ? '-' : '+') + withoutSign(amount);
}

/// The same, but "0,00".
inline QString withSignUnlessZero(double amount)
{
    return isZeroCents(amount) ? formatAmount(0) : withSign(amount);
}
