#include "ui/app/GamepadPlay.h"

#include "ui/dialogs/EditName.h"
#include "ui/kit/FixedDialog.h"
#include "ui/main/AwayWatch.h"
#include "ui/main/SDIMAIN.h"
#include "ui/settings/SettingsStore.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

#include <array>
#include <functional>
#include <utility>

namespace brusvel {

namespace {

// A key event as the window system delivers it: to the native window with the focus, where the application's key
// hook sees it first and the window then hands it to its focused widget. False when no window had the focus.
bool SendKeyEvent(QEvent::Type type, int key, bool autoRepeat)
{
    QWindow* window = QGuiApplication::focusWindow();
    if (!window)
        return false;
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(window, &event);
    return true;
}

// A key pressed and let go at once.
void SendKey(int key, bool autoRepeat)
{
    const QWindow* window = QGuiApplication::focusWindow();
    // The press may have closed the window.
    if (SendKeyEvent(QEvent::KeyPress, key, autoRepeat) && QGuiApplication::focusWindow() == window)
        SendKeyEvent(QEvent::KeyRelease, key, autoRepeat);
}

bool InDialog()
{
    return qobject_cast<QDialog*>(QApplication::activeWindow());
}

// Plays a controller's buttons by the settings that the window in charge gives.
class TPadPlay : public QObject {
public:
    TPadPlay(TGamepad& gamepad, QObject& window, std::function<TPlayerSettings()> settings)
        : QObject(&window)
        , FSettings(std::move(settings))
    {
        connect(&gamepad, &TGamepad::Pressed, this, &TPadPlay::Pressed);
        connect(&gamepad, &TGamepad::Released, this, &TPadPlay::Released);
        connect(&gamepad, &TGamepad::Unplugged, this, &TPadPlay::ReleaseAll);
        // The gamepad outlives the window on the tests' bench: once the window has gone, its directions repeat as
        // by default again.
        gamepad.SetRepeats([this, alive = QPointer<QObject>(this)](
                               TPadButton button) { return alive ? Repeats(button) : TGamepad::IsDirection(button); });
    }

private:
    // In a dialog the d-pad's arrows repeat. In a game, under the desktop's pace, so do the d-pad and every button of
    // a move that repeats; under the game's own repeat nothing does here, for the game repeats the key held.
    bool Repeats(TPadButton button) const
    {
        if (InDialog())
            return TGamepad::IsDirection(button);
        const TPlayerSettings settings = FSettings();
        if (settings.Repeat.Own)
            return false;
        const std::optional<TAction> action = settings.PadAction(button);
        return TGamepad::IsDirection(button) || (action && brusvel::Repeats(*action));
    }

    void Pressed(TPadButton button, bool autoRepeat)
    {
        const TPlayerSettings settings = FSettings();
        QWidget* active = QApplication::activeWindow();
        const bool inDialog = InDialog();
        // The glass window's buttons, as a click reaches them: not while a dialog stands in front, where the button
        // keeps its own meaning. Старт would end the game that runs in the game's window, so there it waits for the
        // game's end; a replay starts again.
        const std::optional<TAction> action = settings.PadAction(button);
        if (!inDialog && (action == TAction::Start || action == TAction::Pause)) {
            auto* window = qobject_cast<TGlassWindow*>(active);
            if (!window)
                return;
            if (action == TAction::Pause)
                window->ButtonPause->click();
            else if (!qobject_cast<TSDIAppForm*>(window) || !window->GameForm.Timer1.Enabled())
                window->Button1->click();
            return;
        }
        // A window without a cancel button swallows Escape, and a player with only the pad in hand could never
        // leave it: there B closes it as its close box does, while the key keeps its meaning. Not the name window:
        // closing it drops the result from the tables, and B turns the figure right up to the moment the game ends
        // and it opens.
        if (button == TPadButton::B && qobject_cast<TFixedDialog*>(active) && !qobject_cast<TFormEditName*>(active)) {
            active->windowHandle()->close();
            return;
        }
        const std::optional<int> key = PadKey(button, settings, inDialog);
        if (!key)
            return;
        if (settings.Repeat.Own && !inDialog && !autoRepeat) {
            if (SendKeyEvent(QEvent::KeyPress, *key, false))
                FHeldKeys[int(button)] = *key;
            return;
        }
        SendKey(*key, autoRepeat);
    }

    void Released(TPadButton button)
    {
        if (const int key = std::exchange(FHeldKeys[int(button)], 0))
            SendKeyEvent(QEvent::KeyRelease, key, false);
    }

    // A controller that goes away lets go of its buttons.
    void ReleaseAll()
    {
        for (int button = 0; button < PadButtonCount; ++button)
            Released(TPadButton(button));
    }

    std::function<TPlayerSettings()> FSettings;
    // The key that a button holds down under the game's own repeat, by button; 0 while it holds none.
    std::array<int, PadButtonCount> FHeldKeys{};
};

} // namespace

std::optional<int> PadKey(TPadButton button, const TPlayerSettings& settings, bool inDialog)
{
    using B = TPadButton;
    if (inDialog) {
        switch (button) {
        case B::DPadLeft: return Qt::Key_Left;
        case B::DPadRight: return Qt::Key_Right;
        case B::DPadUp: return Qt::Key_Up;
        case B::DPadDown: return Qt::Key_Down;
        case B::A: return Qt::Key_Return;
        case B::B: return Qt::Key_Escape;
        default: return std::nullopt;
        }
    }
    const std::optional<TAction> action = settings.PadAction(button);
    if (!action || *action == TAction::Start || *action == TAction::Pause)
        return std::nullopt;
    for (const int key : settings.Keys[int(*action)])
        if (key != 0)
            return key;
    return std::nullopt;
}

void PlayWithGamepad(TGamepad& gamepad, TGlassWindow& window)
{
    new TPadPlay(gamepad, window, [] { return TPlayerSettings::Defaults(); });
}

void PlayWithGamepad(TGamepad& gamepad, TSDIAppForm& form)
{
    new TPadPlay(gamepad, form, [&form] { return form.Settings->Current(); });
    QObject::connect(&gamepad, &TGamepad::Unplugged, form.AwayWatch, &TAwayWatch::Away);
}

} // namespace brusvel
