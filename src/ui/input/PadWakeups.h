#pragma once

#include <QObject>

#include <cstdint>
#include <map>

class QFileSystemWatcher;
class QSocketNotifier;
class QTimer;

namespace brusvel {

// When the controllers have something to say. Nothing wakes the program while no controller is connected but a
// change in /dev/input. A connected controller's own device wakes it when it has something to say; only a controller
// without such a device (a virtual one) is read on a timer, and only while it is connected.
class TPadWakeups : public QObject {
    Q_OBJECT

public:
    explicit TPadWakeups(QObject* parent);
    ~TPadWakeups() override;

    // Watches /dev/input for controllers coming and going.
    void WatchDevices();
    // Watches a controller that came: its own device, when path names one in /dev/input; a timer otherwise.
    void Watch(std::int32_t id, const char* path);
    void Forget(std::int32_t id);

signals:
    // Time to ask the controllers what they have to say.
    void Due();

private:
    // Our own reader of the controller's device, when it has one.
    struct TDevice {
        int Fd = -1;
        QSocketNotifier* Notifier = nullptr;
    };

    void Open(std::int32_t id, TDevice& device, const char* path);
    void Close(TDevice& device);
    void Readable(std::int32_t id);
    // The timer runs while a controller without a device of its own is connected.
    void UpdatePolling();
    // A new node in /dev/input may take a moment to become readable: the controllers are asked a few times.
    void DevicesChanged();

    std::map<std::int32_t, TDevice> FControllers;
    QFileSystemWatcher* FDevices = nullptr;
    int FSettlePumps = 0;
    QTimer* FSettle;
    QTimer* FPoll;
};

} // namespace brusvel
