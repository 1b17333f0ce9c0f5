#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <cstdint>
#include <map>
#include <optional>

class QFileSystemWatcher;
class QSocketNotifier;
class QTimer;
class QWidget;
class QWindow;

struct _SDL_GameController;

namespace brusvel {

struct TSdlLibrary;

// Every game controller of the machine as one source of presses, hot-plug included, through SDL's controller
// layer and its database of mappings, so that every common controller has the same layout. Only SDL's controller
// and event parts start: no window, no video, no sound. A held direction repeats as a held key does.
//
// Nothing wakes the program while no controller is connected but a change in /dev/input. A connected controller's
// own device wakes it when it has something to say; only a controller without such a device (a virtual one) is
// read on a timer, and only while it is connected.
class TGamepad : public QObject {
    Q_OBJECT

public:
    enum class TButton { Left, Right, Up, Down, A, B, Y, Start, Back };
    Q_ENUM(TButton)

    // The desktop's repeat delay is not known to Qt; this is the common default.
    static constexpr int RepeatDelayMs = 500;
    // A stick counts as a d-pad press past half of its travel in the direction it leans most.
    static constexpr int StickThreshold = 16384;

    explicit TGamepad(QObject* parent = nullptr);
    ~TGamepad() override;

    // Starts a moment after the window has painted for the first time, so that the controllers cost the start-up
    // nothing.
    void StartAfterFirstPaint(QWidget* window);
    // Starts SDL's controller part and takes the controllers connected now. False when it cannot start: then no
    // press ever comes, and nothing is said.
    bool Start();
    // Takes what the controllers reported since the last call.
    void Pump();
    int Controllers() const { return int(FControllers.size()); }

    // The pace of a held direction after its delay: the desktop's keyboard repeat rate where Qt knows it.
    int RepeatIntervalMs() const;

    // Tests hold the repeat's clock: from now on it stands still but for MoveHeldClock, which plays the repeats
    // that come due.
    void HoldClock();
    void MoveHeldClock(int ms);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A button went down, or a held direction repeated.
    void Pressed(brusvel::TGamepad::TButton button, bool autoRepeat);
    // A connected controller went away.
    void Unplugged();

private:
    struct TController {
        _SDL_GameController* Pad = nullptr;
        int Fd = -1;
        QSocketNotifier* Notifier = nullptr;
        std::optional<TButton> Stick;
    };

    void Added(int deviceIndex);
    void Removed(std::int32_t id);
    void ButtonDown(std::int32_t id, TButton button);
    void ButtonUp(std::int32_t id, TButton button);
    void StickMoved(std::int32_t id);
    // Watches the controller's own device, when there is one to read.
    void WatchDevice(std::int32_t id, TController& controller);
    void DeviceReadable(std::int32_t id);
    // The timer runs while a controller without a device of its own is connected.
    void UpdatePolling();
    // A new node in /dev/input may take a moment to become readable: the controllers are asked a few times.
    void DevicesChanged();

    qint64 Now() const;
    void RepeatDue();
    void ScheduleRepeat();

    QWindow* FFirstPaint = nullptr;
    bool FStarted = false;
    const TSdlLibrary* FSdl = nullptr;
    std::map<std::int32_t, TController> FControllers;
    QFileSystemWatcher* FDevices = nullptr;
    int FSettlePumps = 0;
    QTimer* FSettle;
    QTimer* FPoll;

    // The held direction that repeats, the controller it is held on, and when it repeats next.
    struct TRepeat {
        std::int32_t Id;
        TButton Button;
        qint64 NextMs;
    };
    std::optional<TRepeat> FRepeat;
    QTimer* FRepeatTimer;
    QElapsedTimer FClock;
    std::optional<qint64> FHeldMs;
};

} // namespace brusvel
