// How entry fields show that they are read-only or that their content is wrong, and how they show numbers.
#pragma once

#include "platform/dataset/Dataset.h"
#include "platform/widgets/EntryField.h"

#include <QColor>

class QLineEdit;
class QWidget;

void setFieldColor(QLineEdit* edit, const QColor& color);
/// A read-only field is sky blue, and Enter and Tab pass it by.
void setFieldWritable(QLineEdit* edit, bool writable);

/// Colours a text field red and shows the reason as its hint; an empty reason takes the mark away.
/// Amount fields and other controls stay as they are.
void MarkEditError(QWidget* control, const QString& reason);
/// The same in yellow.
void MarkEditWarning(QWidget* control, const QString& reason);
bool isMarkedAsError(const QWidget* control);

/// Gives the decimal fields of all datasets that `owner` holds one format. Dates always show as "dd.MM.yyyy".
void SetFieldDisplayFormats(const QObject& owner, const Dataset::Format& numberFormat);
