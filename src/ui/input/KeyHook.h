#pragma once

#include <QObject>

#include <functional>

namespace brusvel {

// Sees every key of the application before any widget does. While Active says yes, every key-down is handed to
// OnPress, with whether the desktop's repeat made it, and consumed, whatever the key, so no key reaches the focused
// control or moves the focus; when it says no, keys keep their ordinary meaning. OnRelease, when given, hears every
// key that the player's hand lets go, not the let-go that the desktop's repeat sends between its presses; it
// hears it whatever Active says, for a key let go must be forgotten also when the game no longer takes keys.
class TKeyHook : public QObject {
    Q_OBJECT

public:
    TKeyHook(std::function<bool()> active, std::function<void(int key, bool autoRepeat)> onPress, QObject* parent,
        std::function<void(int key)> onRelease = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> FActive;
    std::function<void(int key, bool autoRepeat)> FOnPress;
    std::function<void(int key)> FOnRelease;
};

} // namespace brusvel
