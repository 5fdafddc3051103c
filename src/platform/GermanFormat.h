// Numbers and dates as German text, whatever the user's regional settings are. The same forms serve the screen, the
// reports and the files, so that a backup reads the same on every computer.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

/// 1234.5 gives "1.234,50". Halves go away from zero; a result of zero has no sign.
QString formatAmount(double value, int decimals = 2);
/// 1234.5 gives "+1.234,50", -3 gives "-3,00" and zero gives "0".
QString formatSignedAmount(double value);
/// 1234.5 gives "1234,50".
QString formatFixed(double value, int decimals = 2);
/// Up to 15 significant digits without trailing zeros: 12.5 gives "12,5" and 100 gives "100".
QString formatGeneral(double value);

/// "dd.MM.yyyy"; empty for no date.
QString formatDate(QDate date);

/// In the program "no date" is a null QDate; files write it as this day.
inline const QDate ZeroDate{1899, 12, 30};

std::optional<int> parseInteger(QStringView text);
/// A number with a decimal comma and without thousands separators.
std::optional<double> parseNumber(QStringView text);
/// The refusal of a typed number that is not below AmountLimit, naming the limit.
QString tooManyDigits(const QString& typed);
/// "31.12.2013" or "1.2.13"; a time after a blank is ignored. Null for anything else and for the ZeroDate.
QDate parseDate(QStringView text);
/// The same, but nothing for a text that is no date; the ZeroDate gives a null date.
std::optional<QDate> readDate(QStringView text);
