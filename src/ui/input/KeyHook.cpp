#include "ui/input/KeyHook.h"

#include <QKeyEvent>

namespace brusvel {

TKeyHook::TKeyHook(std::function<bool()> active, std::function<void(int key, bool autoRepeat)> onPress, QObject* parent,
    std::function<void(int key)> onRelease)
    : QObject(parent)
    , FActive(std::move(active))
    , FOnPress(std::move(onPress))
    , FOnRelease(std::move(onRelease))
{
}

bool TKeyHook::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A window is the first receiver of every real key; the same event then travels on to the focused widget.
    if (type == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (FOnRelease && watched->isWindowType() && !key->isAutoRepeat())
            FOnRelease(key->key());
        return false;
    }
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    if (!FActive())
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Accepted, the override keeps any shortcut from firing; the key then comes as a key press.
        event->accept();
        return true;
    }
    // The focused widget must not see a press that the hook took.
    if (watched->isWindowType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        FOnPress(key->key(), key->isAutoRepeat());
    }
    return true;
}

} // namespace brusvel
