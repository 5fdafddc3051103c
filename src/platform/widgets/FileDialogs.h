// Asking for a file. Filters read like "Sicherung (*.xqir)" and match either letter case. Empty means cancelled.
#pragma once

#include <QString>

#include <functional>

/// `start` is the folder, or the file, that the dialog proposes.
QString chooseFileToOpen(const QString& title, const QString& filter, const QString& start = {});
/// The same, where a folder that `takesFolder` accepts is chosen as it is opened; any other folder is entered.
QString chooseFileOrFolderToOpen(const QString& title, const QString& filter, const QString& start,
                                 const std::function<bool(const QString&)>& takesFolder);

/// Adds `suffix` (".pdf") where the name lacks it. Does not ask about overwriting: the caller does, for the final name.
QString chooseFileToSave(const QString& title, const QString& filter, const QString& start, const QString& suffix);

class QWidget;

/// The window over which a new dialog belongs, or nullptr.
QWidget* frontWindow();
