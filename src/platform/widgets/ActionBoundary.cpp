/*
 * Runs an action and turns an exception derived from std::exception into a log entry, an error box
 * and the result false.
 */
#include "platform/widgets/ActionBoundary.h"

#include "platform/Error.h"
#include "platform/Log.h"

#include <QApplication>
#include <QMessageBox>

namespace {

std::function<void(const QString&)> errorBox = [](const QString& text) {
    QMessageBox box(QMessageBox::Critical, "Fehler", text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
};

} // namespace

bool runAction(const std::function<void()>& action)
{
    QString failure;
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        failure = errorText(error);
    }
    // Logged first, so the entry exists while the box waits for the user.
    Log::error(failure);
    errorBox(failure);
    return false;
}

void setErrorBox(std::function<void(const QString&)> show)
{
    errorBox = std::move(show);
}
