#pragma once

#include <QPushButton>

namespace brusvel {

// One key of an action in the Settings window: a button that shows the key's name. Activated (a click, Space or
// Enter) it waits for the next key and offers it; while it waits every key is its own, Tab and the arrows included,
// as the player asked for a key. Escape ends the wait without a key. Backspace or Delete on the button asks to clear
// it. The window decides whether the key is taken: the button only reports.
class TKeyField : public QPushButton {
    Q_OBJECT

public:
    explicit TKeyField(QWidget* parent = nullptr);

    // The window system's key number; 0 for none.
    int Key() const { return FKey; }
    void SetKey(int key);
    bool Waiting() const { return FWaiting; }

    // The name the window and the button show for a key: the desktop's own, or a dash for none.
    static QString KeyName(int key);

signals:
    void KeyOffered(int key);
    void ClearAsked();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void SetWaiting(bool waiting);
    void ShowKey();

    int FKey = 0;
    bool FWaiting = false;
};

} // namespace brusvel
