// Numbers and dates as German text, whatever the user's regional settings are. The same forms serve the screen, the
// reports and the files, so that a backup reads the same on every computer.
#pragma once

#include <QDate>
#include <QString>

#include <functional>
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

/// A number as an entry field reads it: its value, or why the text is none.
struct EnteredNumber {
    std::optional<double> value;
    QString refusal;
};
/// Reads an amount or a percentage as a user types or pastes it. Points and blanks between groups of three digits
/// separate thousands; a point before one or two digits at the end stands for the decimal comma. A sign may stand
/// before or after the digits, a euro sign before or after the number. With `decimals` above 0 the value is rounded
/// to them, halves away from zero, and must then lie below AmountLimit. The empty text is 0.
EnteredNumber readEnteredNumber(QStringView text, int decimals = 2);
/// A whole number of at most `digits` digits, with an optional minus sign.
EnteredNumber readEnteredWholeNumber(QStringView text, int digits = 9);

/// The year of a typed date without one; two-digit years are taken as the latest such year not after it.
void setYearOfShortDates(std::function<int()> year);
/// A typed date, the one reading of every date field: "31.12.2013", "1.2.13", "1.2." or "1.2", and the same without
/// points as "01022013", "010213" or "0102". The year is completed as above. A year of one or three digits, or a date
/// before 1900, is no date.
std::optional<QDate> readEnteredDate(QStringView text);
/// "31.12.2013" or "1.2.13"; a time after a blank is ignored. Null for anything else and for the ZeroDate.
QDate parseDate(QStringView text);
/// The same, but nothing for a text that is no date; the ZeroDate gives a null date.
std::optional<QDate> readDate(QStringView text);
