#include "platform/widgets/FileDialogs.h"

#include <QApplication>
#include <QFileDialog>

namespace {

QString choose(QFileDialog::AcceptMode mode, const QString& title, const QString& filter, const QString& start)
{
    QFileDialog dialog(frontWindow(), title, start, filter);
    // The desktops' own dialogs match filters in one letter case only.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

QString chooseFileToOpen(const QString& title, const QString& filter, const QString& start)
{
    return choose(QFileDialog::AcceptOpen, title, filter, start);
}

QString chooseFileToSave(const QString& title, const QString& filter, const QString& start, const QString& suffix)
{
    const QString path = choose(QFileDialog::AcceptSave, title, filter, start);
    return path.isEmpty() || path.endsWith(suffix, Qt::CaseInsensitive) ? path : path + suffix;
}

QWidget* frontWindow()
{
    // Just after a dialog has closed, no window is active until the window manager has answered.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible() && (!modal || active->parentWidget() == modal))
        return active;
    if (modal)
        return modal;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto shown = std::ranges::find_if(windows, [](const QWidget* w) {
        return w->isVisible() && !w->parentWidget() && w->windowType() == Qt::Window;
    });
    return shown == windows.end() ? nullptr : *shown;
}
