#include "platform/widgets/FileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace {

/// Opening a folder enters it, unless `takesFolder` wants that folder as the choice.
class FileDialog : public QFileDialog {
public:
    FileDialog(const QString& title, const QString& filter, const QString& start,
               std::function<bool(const QString&)> takesFolder)
        : QFileDialog(frontWindow(), title, start, filter), takesFolder(std::move(takesFolder))
    {
        // The desktops' own dialogs match filters in one letter case only.
        setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    }

    QString chosen() { return exec() == QDialog::Accepted ? folder.value_or(selectedFiles().value(0)) : QString(); }

    void accept() override
    {
        const QString path = selectedFiles().value(0);
        if (takesFolder && QFileInfo(path).isDir() && takesFolder(path)) {
            folder = path;
            return QDialog::accept();
        }
        QFileDialog::accept();
    }

private:
    std::function<bool(const QString&)> takesFolder;
    std::optional<QString> folder;
};

QString choose(QFileDialog::AcceptMode mode, const QString& title, const QString& filter, const QString& start)
{
    FileDialog dialog(title, filter, start, {});
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    return dialog.chosen();
}

} // namespace

QString chooseFileToOpen(const QString& title, const QString& filter, const QString& start)
{
    return choose(QFileDialog::AcceptOpen, title, filter, start);
}

QString chooseFileOrFolderToOpen(const QString& title, const QString& filter, const QString& start,
                                 const std::function<bool(const QString&)>& takesFolder)
{
    FileDialog dialog(title, filter, start, takesFolder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.chosen();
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
    if (active && active->isVisible() && (!modal || active == modal || active->parentWidget() == modal))
        return active;
    if (modal) {
        // A window that the modal one has opened beside itself, as the report centre, lies in front of it.
        const QWidgetList beside = modal->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (auto window = beside.rbegin(); window != beside.rend(); ++window) {
            if ((*window)->isWindow() && (*window)->isVisible())
                return *window;
        }
        return modal;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto shown = std::ranges::find_if(windows, [](const QWidget* w) {
        return w->isVisible() && !w->parentWidget() && w->windowType() == Qt::Window;
    });
    return shown == windows.end() ? nullptr : *shown;
}
