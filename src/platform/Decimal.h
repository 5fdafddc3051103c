// All rounding and comparing of amounts. Amounts are doubles, but the rules apply to the decimal value they stand
// for: 177.98 * 0.25 is the tie 44.495, although its binary neighbour lies a little below.
#pragma once

#include <cstdint>

/// Amounts and percentages stay below this, twelve digits before the comma: then the sums of a year fit the tables,
/// which keep six decimals of 18 digits, and the CSV export, which writes four.
constexpr double AmountLimit = 1e12;

/// Where a value goes that lies exactly between two results.
enum class Tie { ToEven, AwayFromZero };

/// The value in units of 10^-decimals, rounded. Throws when it is not finite or has more than 18 digits.
std::int64_t toScaled(double value, int decimals, Tie tie);
double fromScaled(std::int64_t scaled, int decimals);

double roundTo(double value, int decimals, Tie tie);

/// Cuts the decimals off, towards zero: 7 / 0.07 gives 100, not 99.
std::int64_t truncateToWhole(double value);

/// Whole cents, halves to the even cent: the rule for splits, taxes and depreciation.
std::int64_t toCents(double amount);
double roundToCents(double amount);

/// Comparisons of amounts and percentages, decided in hundredths.
bool sameCents(double a, double b);
bool isZeroCents(double amount);
/// -1, 0 or 1 as `a` is less than, the same as or more than `b`.
int compareCents(double a, double b);
