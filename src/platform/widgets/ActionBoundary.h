// Where a failure ends a user's action. Exceptions must not cross Qt's event loop, so every slot and event handler
// that can fail runs behind this boundary: the failure is logged and shown, and the window goes on.
#pragma once

#include <QObject>

#include <functional>

/// Runs the action. Returns false when it failed; the user has then been told.
bool runAction(const std::function<void()>& action);

/// Replaces the plain error box by the program's own.
void setErrorBox(std::function<void(const QString& text)> show);

/// QObject::connect for handlers that can fail. The handler takes no arguments; it asks the sender what it needs.
template <class Sender, class Signal>
QMetaObject::Connection onAction(const Sender* sender, Signal signal, std::function<void()> handler)
{
    return QObject::connect(sender, signal, sender, [handler = std::move(handler)] { runAction(handler); });
}
