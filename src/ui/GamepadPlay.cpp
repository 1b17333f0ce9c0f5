#include "ui/GamepadPlay.h"

#include "ui/AwayWatch.h"
#include "ui/EditName.h"
#include "ui/FixedDialog.h"
#include "ui/SDIMAIN.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QWindow>

namespace brusvel {

namespace {

// A key as the window system delivers it: to the native window with the focus, where the application's key hook
// sees it first and the window then hands it to its focused widget.
void SendKey(int key, bool autoRepeat)
{
    QWindow* window = QGuiApplication::focusWindow();
    if (!window)
        return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(window, &press);
    // The press may have closed the window.
    if (QGuiApplication::focusWindow() != window)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(window, &release);
}

void PlayButton(TGlassWindow& form, TGamepad::TButton button, bool autoRepeat)
{
    using B = TGamepad::TButton;
    // The window's buttons, as a click reaches them: not while a dialog stands in front.
    if (button == B::Start || button == B::Back) {
        if (!form.isActiveWindow())
            return;
        if (button == B::Back)
            form.ButtonPause->click();
        else if (!form.GameForm.Timer1.Enabled())
            form.Button1->click();
        return;
    }
    // A window without a cancel button swallows Escape, and a player with only the pad in hand could never leave
    // it: there B closes it as its close box does, while the key keeps its meaning. Not the name window: closing it
    // drops the result from the tables, and B turns the figure right up to the moment the game ends and it opens.
    if (button == B::B) {
        QWidget* active = QApplication::activeWindow();
        if (qobject_cast<TFixedDialog*>(active) && !qobject_cast<TFormEditName*>(active)) {
            active->windowHandle()->close();
            return;
        }
    }
    if (const std::optional<int> key = PadKey(button, qobject_cast<QDialog*>(QApplication::activeWindow())))
        SendKey(*key, autoRepeat);
}

} // namespace

std::optional<int> PadKey(TGamepad::TButton button, bool inDialog)
{
    using B = TGamepad::TButton;
    switch (button) {
    case B::Left: return Qt::Key_Left;
    case B::Right: return Qt::Key_Right;
    case B::Up: return Qt::Key_Up;
    case B::Down: return Qt::Key_Down;
    case B::A: return inDialog ? Qt::Key_Return : Qt::Key_Space;
    case B::B: return inDialog ? Qt::Key_Escape : Qt::Key_Up;
    case B::Y: return inDialog ? std::nullopt : std::optional<int>(Qt::Key_Up);
    case B::Start:
    case B::Back: break;
    }
    return std::nullopt;
}

void PlayWithGamepad(TGamepad& gamepad, TGlassWindow& window)
{
    QObject::connect(&gamepad, &TGamepad::Pressed, &window,
        [&window](TGamepad::TButton button, bool autoRepeat) { PlayButton(window, button, autoRepeat); });
}

void PlayWithGamepad(TGamepad& gamepad, TSDIAppForm& form)
{
    PlayWithGamepad(gamepad, static_cast<TGlassWindow&>(form));
    QObject::connect(&gamepad, &TGamepad::Unplugged, form.AwayWatch, &TAwayWatch::Away);
}

} // namespace brusvel
