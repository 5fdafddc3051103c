// The parts of the EÜR window that only show something: the club's data, the asset register, and section headings.
#pragma once

#include "forms/Widgets.h"

/// An amount field named "Edit" and its field number.
TQIREdit* euerAmountEdit(const QString& kennzahl);
QLabel* euerHeading(const QString& text);

/// The head of page 801.
QLayout* euerClubHeader();
/// Computes the register of the club in work.
QLayout* euerAssetRegister();
