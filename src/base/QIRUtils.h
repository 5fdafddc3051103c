// Text and number helpers: the exact texts that entry fields, reports, ELSTER documents and old backup files need.
#pragma once

#include <QStringList>

/// The fields of a record of the old backup format, each of which ends in "|||". What follows the last is dropped.
QStringList SplitTripleBar(const QString& record);

/// "12,50-" gives "-12,50", so that a sign typed after the digits jumps to the front.
QString MoveSignToFront(QString text);

/// The text cut or filled to exactly `length` characters.
QString PadRightBlanks(const QString& text, int length);
QString PadRightZeros(const QString& text, int length);

/// Whole euros, halves away from zero: 2.5 gives "3".
QString FormatWholeAmount(double amount);
/// The two digits of the cents without a sign, halves to the even cent: -3.5 gives "50".
QString FormatCentsPart(double amount);
/// Two decimals after a point, halves away from zero: 1234.5 gives "1234.50".
QString FormatElsterAmount(double amount);

/// The amount in German words, as a receipt writes it under "in Buchstaben": 1234.56 gives
/// "eintausendzweihundertvierunddreißig Euro sechsundfünfzig Cent". No cents are named when there are none.
QString AmountInWords(double amount);

/// Four numbers, such as "1.0.0.0".
QString GetProgramFileVersion();
