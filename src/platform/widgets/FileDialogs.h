// Asking for a file. Filters read like "Sicherung (*.xqir)" and match either letter case. Empty means cancelled.
#pragma once

#include <QString>

/// `start` is the folder, or the file, that the dialog proposes.
QString chooseFileToOpen(const QString& title, const QString& filter, const QString& start = {});

/// Adds `suffix` (".pdf") where the name lacks it. Does not ask about overwriting: the caller does, for the final name.
QString chooseFileToSave(const QString& title, const QString& filter, const QString& start, const QString& suffix);

class QWidget;

/// The window over which a new dialog belongs, or nullptr.
QWidget* frontWindow();
