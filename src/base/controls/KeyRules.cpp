#include "base/controls/KeyRules.h"

#include <QApplication>
#include <QKeyEvent>

#include <chrono>

qint64 momentNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

namespace {

/// Longer than any event waits to be handled.
constexpr qint64 ClockRestart = 10 * 60 * 1000;

class KeyRules : public QObject {
public:
    using QObject::QObject;

    std::optional<qint64> offset;

private:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::MouseButtonPress)
            return false;
        // An event reaches us some time after the desktop stamped it, never before: the largest difference seen is
        // the closest to that between the two clocks. The desktop's clock counts milliseconds in 32 bits and starts
        // again from 0 after 49 days; a difference far below that seen is its new start, or every key would seem
        // typed before whatever shows next.
        if (const quint64 stamp = static_cast<QInputEvent*>(event)->timestamp(); stamp != 0) {
            const qint64 difference = qint64(stamp) - momentNow();
            if (!offset || difference > *offset || difference < *offset - ClockRestart)
                offset = difference;
        }
        if (type != QEvent::KeyPress || !object->isWidgetType())
            return false;
        // Alt and a letter is an accelerator. Where no control takes it, as that of a greyed-out button, it does
        // nothing: it is not typed into the focused field. AltGr, which is Ctrl and Alt elsewhere, still types.
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const Qt::KeyboardModifiers modifiers = key.modifiers();
        return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) && !key.text().isEmpty()
               && key.text().at(0).isPrint();
    }
};

KeyRules* rules = nullptr;

} // namespace

void installKeyRules()
{
    if (rules)
        return;
    rules = new KeyRules(qApp);
    qApp->installEventFilter(rules);
}

bool stampedBefore(const QInputEvent& event, qint64 moment)
{
    return rules && rules->offset && event.timestamp() != 0 && qint64(event.timestamp()) < moment + *rules->offset;
}
