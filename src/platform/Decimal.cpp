#include "platform/Decimal.h"

#include "platform/Error.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

double powerOfTen(int exponent)
{
    static constexpr std::array powers{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                       1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    return powers.at(static_cast<std::size_t>(exponent));
}

/// How far binary noise may have moved a value: a few units in its last place, and no less than what remains when
/// two amounts in the millions cancel. Products of amounts and percentages that are no tie lie further off than this.
double noise(double magnitude)
{
    return std::clamp(magnitude * 2e-15, 2e-8, 1e-2);
}

double checkedMagnitude(double value)
{
    if (!(std::abs(value) < 1e18))
        throw Error("Die Zahl ist zu groß oder ungültig.");
    return std::abs(value);
}

} // namespace

std::int64_t toScaled(double value, int decimals, Tie tie)
{
    const double magnitude = checkedMagnitude(value * powerOfTen(decimals));
    auto whole = static_cast<std::int64_t>(magnitude);
    const double aboveHalf = magnitude - static_cast<double>(whole) - 0.5;

    const bool isTie = std::abs(aboveHalf) <= noise(magnitude);
    if (isTie ? tie == Tie::AwayFromZero || whole % 2 != 0 : aboveHalf > 0)
        ++whole;
    return value < 0 ? -whole : whole;
}

double fromScaled(std::int64_t scaled, int decimals)
{
    return static_cast<double>(scaled) / powerOfTen(decimals);
}

double roundTo(double value, int decimals, Tie tie)
{
    return fromScaled(toScaled(value, decimals, tie), decimals);
}

std::int64_t truncateToWhole(double value)
{
    const double magnitude = checkedMagnitude(value);
    const auto whole = static_cast<std::int64_t>(magnitude + noise(magnitude));
    return value < 0 ? -whole : whole;
}

std::int64_t toCents(double amount)
{
    return toScaled(amount, 2, Tie::ToEven);
}

double roundToCents(double amount)
{
    return roundTo(amount, 2, Tie::ToEven);
}

bool sameCents(double a, double b)
{
    return toCents(a) == toCents(b);
}

bool isZeroCents(double amount)
{
    return toCents(amount) == 0;
}

int compareCents(double a, double b)
{
    const std::int64_t difference = toCents(a) - toCents(b);
    return (difference > 0) - (difference < 0);
}
