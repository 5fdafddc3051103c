// The German tax offices and the form of their tax numbers. finanzaemter.csv holds the numbers and names of the public
// directory GemFA of the Bundeszentralamt für Steuern, as of 23 April 2025. Every refusal is an Error.
#pragma once

#include <QString>

namespace offline {

QByteArray stateList();
QByteArray officeList(const QString& state);

/// The office's four digits, a 0, and the last eight digits of the number on the notice.
QString makeElsterNumber(const QString& numberOnNotice, const QString& state, const QString& office);
/// Checks the form and the office, not the check digit.
void checkElsterNumber(const QString& number);

} // namespace offline
