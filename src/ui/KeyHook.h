#pragma once

#include <QObject>

#include <functional>

namespace brusvel {

// Sees every key press of the application before any widget does. While Active says yes, every key-down is
// handed to OnKey and consumed, whatever the key, so no key reaches the focused control or moves the focus; when
// it says no, keys keep their ordinary meaning.
class TKeyHook : public QObject {
    Q_OBJECT

public:
    TKeyHook(std::function<bool()> active, std::function<void(int key)> onKey, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> FActive;
    std::function<void(int key)> FOnKey;
};

} // namespace brusvel
