#include "ui/KeyHook.h"

#include <QKeyEvent>

namespace brusvel {

TKeyHook::TKeyHook(std::function<bool()> active, std::function<void(int key)> onKey, QObject* parent)
    : QObject(parent)
    , FActive(std::move(active))
    , FOnKey(std::move(onKey))
{
}

bool TKeyHook::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    if (!FActive())
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Accepted, the override keeps any shortcut from firing; the key then comes as a key press.
        event->accept();
        return true;
    }
    // A window is the first receiver of every real key press; the same event then travels on to the focused
    // widget, which must not see it.
    if (watched->isWindowType())
        FOnKey(static_cast<QKeyEvent*>(event)->key());
    return true;
}

} // namespace brusvel
