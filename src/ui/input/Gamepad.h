#pragma once

#include "settings/PlayerSettings.h"
#include "ui/input/PadRepeat.h"
#include "ui/kit/Clock.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

class QWidget;
class QWindow;

struct _SDL_GameController;

namespace brusvel {

class TPadWakeups;
struct TSdlLibrary;

// Every game controller of the machine as one source of presses, hot-plug included, through SDL's controller
// layer and its database of mappings, so that every common controller has the same layout. Only SDL's controller
// and event parts start: no window, no video, no sound. A held direction repeats as a held key does (TPadRepeat),
// by the clock the gamepad is given, unless those who play with it say it does not; the controllers' devices say
// when there is something to read (TPadWakeups).
class TGamepad : public QObject {
    Q_OBJECT

public:
    static constexpr int RepeatDelayMs = TPadRepeat::DelayMs;
    // A stick counts as a d-pad press past half of its travel in the direction it leans most.
    static constexpr int StickThreshold = 16384;

    explicit TGamepad(TClock& clock = TClock::Program(), QObject* parent = nullptr);
    ~TGamepad() override;

    // Starts a moment after the window has painted for the first time, so that the controllers cost the start-up
    // nothing.
    void StartAfterFirstPaint(QWidget* window);
    // Starts SDL's controller part and takes the controllers connected now. False when it cannot start: then no
    // press ever comes, and nothing is said.
    bool Start();
    // Takes what the controllers reported since the last call. The controllers' wakeups call it from the event loop.
    void Pump();
    int Controllers() const { return int(FControllers.size()); }

    // The pace of a held direction after its delay.
    int RepeatIntervalMs() const { return TPadRepeat::IntervalMs(); }
    // Whether a button held repeats, asked as it goes down; by default the d-pad's directions do.
    void SetRepeats(std::function<bool(TPadButton button)> repeats);
    static bool IsDirection(TPadButton button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A button went down, or a held direction repeated.
    void Pressed(brusvel::TPadButton button, bool autoRepeat);
    // A button, or the stick's direction, was let go.
    void Released(brusvel::TPadButton button);
    // A connected controller went away.
    void Unplugged();

private:
    struct TController {
        _SDL_GameController* Pad = nullptr;
        std::optional<TPadButton> Stick;
    };
    using TControllers = std::map<std::int32_t, TController>;

    void Added(int deviceIndex);
    void Removed(std::int32_t id);
    // Closes a controller that went away, or every one when the gamepad goes.
    void Close(TControllers::iterator controller);
    void ButtonDown(std::int32_t id, TPadButton button);
    void ButtonUp(std::int32_t id, TPadButton button);
    void StickMoved(std::int32_t id);
    // Nothing is held any more: the repeat ends.
    void Release();

    QWindow* FFirstPaint = nullptr;
    bool FStarted = false;
    const TSdlLibrary* FSdl = nullptr;
    TControllers FControllers;
    TPadWakeups* FWakeups;

    // The held direction that repeats, and the controller it is held on.
    struct THeld {
        std::int32_t Id;
        TPadButton Button;
    };
    std::optional<THeld> FHeld;
    TPadRepeat* FRepeat;
    std::function<bool(TPadButton button)> FRepeats = IsDirection;
};

} // namespace brusvel
