#include "ui/input/Gamepad.h"

#include "ui/input/PadWakeups.h"
#include "ui/input/SdlLibrary.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

namespace brusvel {

namespace {

constexpr Uint32 SdlParts = SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;
// From the window's first exposure to SDL's start.
constexpr int StartDelayMs = 250;

std::optional<TPadButton> ButtonOf(Uint8 button)
{
    using B = TPadButton;
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return B::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return B::DPadRight;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return B::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return B::DPadDown;
    case SDL_CONTROLLER_BUTTON_A: return B::A;
    case SDL_CONTROLLER_BUTTON_B: return B::B;
    case SDL_CONTROLLER_BUTTON_X: return B::X;
    case SDL_CONTROLLER_BUTTON_Y: return B::Y;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return B::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return B::RightShoulder;
    case SDL_CONTROLLER_BUTTON_START: return B::Start;
    case SDL_CONTROLLER_BUTTON_BACK: return B::Back;
    default: return std::nullopt;
    }
}

// The direction the stick leans most in, past the threshold; SDL's y grows downwards.
std::optional<TPadButton> StickDirection(int x, int y)
{
    using B = TPadButton;
    if (std::max(std::abs(x), std::abs(y)) < TGamepad::StickThreshold)
        return std::nullopt;
    if (std::abs(x) >= std::abs(y))
        return x < 0 ? B::DPadLeft : B::DPadRight;
    return y < 0 ? B::DPadUp : B::DPadDown;
}

} // namespace

TGamepad::TGamepad(TClock& clock, QObject* parent)
    : QObject(parent)
    , FWakeups(new TPadWakeups(this))
    , FRepeat(new TPadRepeat(clock, this))
{
    // The pump runs from the event loop, after the timer or device that woke it has returned: a press may open a
    // modal window, and Qt fires no timer or notifier again inside its own handler, so a window opened there could
    // never be closed with the pad. From the event loop, its own loop lets the wakeups pump the pad again.
    connect(FWakeups, &TPadWakeups::Due, this, &TGamepad::Pump, Qt::QueuedConnection);
    connect(FRepeat, &TPadRepeat::Repeated, this, [this] { emit Pressed(FHeld->Button, true); });
}

TGamepad::~TGamepad()
{
    if (!FStarted)
        return;
    while (!FControllers.empty())
        Close(FControllers.begin());
    FSdl->QuitSubSystem(SdlParts);
    FSdl->Quit();
}

void TGamepad::StartAfterFirstPaint(QWidget* window)
{
    FFirstPaint = window->windowHandle();
    if (FFirstPaint)
        FFirstPaint->installEventFilter(this);
    else
        Start();
}

bool TGamepad::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FFirstPaint && event->type() == QEvent::Expose && FFirstPaint->isExposed()) {
        FFirstPaint->removeEventFilter(this);
        FFirstPaint = nullptr;
        // A moment later, so that SDL's start, its controller database and the opening of the controllers take
        // nothing from the window's first frames: nobody reaches for a controller within a quarter of a second.
        QTimer::singleShot(StartDelayMs, this, &TGamepad::Start);
    }
    return QObject::eventFilter(watched, event);
}

bool TGamepad::IsDirection(TPadButton button)
{
    using B = TPadButton;
    return button == B::DPadLeft || button == B::DPadRight || button == B::DPadUp || button == B::DPadDown;
}

void TGamepad::SetRepeats(std::function<bool(TPadButton button)> repeats)
{
    FRepeats = std::move(repeats);
}

bool TGamepad::Start()
{
    if (FStarted)
        return true;
    FSdl = LoadSdlLibrary();
    if (!FSdl)
        return false;
    // The program's own handlers stay; no window or sound of SDL's comes up.
    FSdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Through the kernel's input device every controller reports only what changed, and its node can wake the
    // program; SDL's own USB drivers read raw reports that some controllers send hundreds of times a second.
    FSdl->SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    if (FSdl->InitSubSystem(SdlParts) != 0)
        return false;
    FStarted = true;
    FWakeups->WatchDevices();
    // SDL reports every controller already connected as added.
    Pump();
    return true;
}

void TGamepad::Pump()
{
    if (!FStarted)
        return;
    // The controllers alone: SDL's whole pump would also mark its queue and look for windows it has none of.
    // Each call still asks the system for new devices (two polls, most of what a press costs here), and SDL has no
    // call that reads the known controllers alone.
    FSdl->GameControllerUpdate();
    // One event at a time, with no state held across the call: a press may open a modal window whose own loop
    // comes back here for the events that follow. The joystick events beside the controller's are taken and
    // dropped: SDL makes its controller events from them, and once their types are ignored none come.
    SDL_Event event;
    while (FSdl->PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: Added(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: Removed(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const std::optional<TPadButton> button = ButtonOf(event.cbutton.button)) {
                if (event.type == SDL_CONTROLLERBUTTONDOWN)
                    ButtonDown(event.cbutton.which, *button);
                else
                    ButtonUp(event.cbutton.which, *button);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                StickMoved(event.caxis.which);
            break;
        default: break;
        }
    }
}

void TGamepad::Added(int deviceIndex)
{
    SDL_GameController* pad = FSdl->GameControllerOpen(deviceIndex);
    if (!pad)
        return;
    const SDL_JoystickID id = FSdl->JoystickInstanceID(FSdl->GameControllerGetJoystick(pad));
    if (FControllers.contains(id)) {
        // Opened twice; SDL counts the openings.
        FSdl->GameControllerClose(pad);
        return;
    }
    FControllers[id].Pad = pad;
    FWakeups->Watch(id, FSdl->GameControllerPath(pad));
}

void TGamepad::Removed(std::int32_t id)
{
    const auto found = FControllers.find(id);
    if (found == FControllers.end())
        return;
    Close(found);
    if (FHeld && FHeld->Id == id)
        Release();
    emit Unplugged();
}

void TGamepad::Close(TControllers::iterator controller)
{
    FWakeups->Forget(controller->first);
    FSdl->GameControllerClose(controller->second.Pad);
    FControllers.erase(controller);
}

void TGamepad::ButtonDown(std::int32_t id, TPadButton button)
{
    // As on a keyboard, a new press ends the repeat of the one held before.
    Release();
    if (FRepeats(button)) {
        FHeld = THeld{id, button};
        FRepeat->Hold();
    }
    emit Pressed(button, false);
}

void TGamepad::ButtonUp(std::int32_t id, TPadButton button)
{
    if (FHeld && FHeld->Id == id && FHeld->Button == button)
        Release();
    emit Released(button);
}

void TGamepad::Release()
{
    FHeld.reset();
    FRepeat->Release();
}

void TGamepad::StickMoved(std::int32_t id)
{
    const auto found = FControllers.find(id);
    if (found == FControllers.end())
        return;
    TController& controller = found->second;
    const std::optional<TPadButton> direction =
        StickDirection(FSdl->GameControllerGetAxis(controller.Pad, SDL_CONTROLLER_AXIS_LEFTX),
            FSdl->GameControllerGetAxis(controller.Pad, SDL_CONTROLLER_AXIS_LEFTY));
    if (direction == controller.Stick)
        return;
    const std::optional<TPadButton> before = controller.Stick;
    controller.Stick = direction;
    if (before)
        ButtonUp(id, *before);
    if (direction)
        ButtonDown(id, *direction);
}

} // namespace brusvel
