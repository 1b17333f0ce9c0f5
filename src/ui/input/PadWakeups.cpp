#include "ui/input/PadWakeups.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <linux/input.h>
#include <unistd.h>

namespace brusvel {

namespace {

constexpr char DevicesFolder[] = "/dev/input";
// A virtual controller is read this often; a frame's time is as quick as the eye can tell.
constexpr int PollMs = 16;
// After a change in /dev/input, the controllers are asked this often, this many times: the new node becomes
// readable only once the system has set its permissions.
constexpr int SettleMs = 100;
constexpr int SettlePumps = 20;

} // namespace

TPadWakeups::TPadWakeups(QObject* parent) : QObject(parent), FSettle(new QTimer(this)), FPoll(new QTimer(this))
{
    FSettle->setInterval(SettleMs);
    connect(FSettle, &QTimer::timeout, this, [this] {
        if (--FSettlePumps <= 0)
            FSettle->stop();
        emit Due();
    });
    FPoll->setInterval(PollMs);
    connect(FPoll, &QTimer::timeout, this, &TPadWakeups::Due);
}

TPadWakeups::~TPadWakeups()
{
    for (auto& [id, device] : FControllers)
        Close(device);
}

void TPadWakeups::WatchDevices()
{
    if (FDevices || !QDir(DevicesFolder).exists())
        return;
    FDevices = new QFileSystemWatcher({DevicesFolder}, this);
    connect(FDevices, &QFileSystemWatcher::directoryChanged, this, &TPadWakeups::DevicesChanged);
}

void TPadWakeups::DevicesChanged()
{
    FSettlePumps = SettlePumps;
    FSettle->start();
    emit Due();
}

void TPadWakeups::Watch(std::int32_t id, const char* path)
{
    Open(id, FControllers[id], path);
    UpdatePolling();
}

void TPadWakeups::Forget(std::int32_t id)
{
    const auto found = FControllers.find(id);
    if (found == FControllers.end())
        return;
    Close(found->second);
    FControllers.erase(found);
    UpdatePolling();
}

void TPadWakeups::Open(std::int32_t id, TDevice& device, const char* path)
{
    if (!path || !QString::fromLocal8Bit(path).startsWith(QLatin1String(DevicesFolder) + u'/'))
        return;
    // Every reader of a device gets each report, so ours only says when to ask SDL.
    device.Fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (device.Fd < 0)
        return;
    device.Notifier = new QSocketNotifier(device.Fd, QSocketNotifier::Read, this);
    connect(device.Notifier, &QSocketNotifier::activated, this, [this, id] { Readable(id); });
}

void TPadWakeups::Close(TDevice& device)
{
    delete device.Notifier;
    device.Notifier = nullptr;
    if (device.Fd >= 0)
        ::close(device.Fd);
    device.Fd = -1;
}

void TPadWakeups::Readable(std::int32_t id)
{
    const auto found = FControllers.find(id);
    if (found == FControllers.end())
        return;
    TDevice& device = found->second;
    input_event events[64];
    ssize_t got;
    while ((got = ::read(device.Fd, events, sizeof events)) > 0) {}
    if (got < 0 && errno != EAGAIN && errno != EINTR) {
        // A device gone stays readable for ever: its removal comes through SDL, read on the timer meanwhile.
        Close(device);
        UpdatePolling();
    }
    emit Due();
}

void TPadWakeups::UpdatePolling()
{
    const bool unwatched =
        std::any_of(FControllers.begin(), FControllers.end(), [](const auto& entry) { return entry.second.Fd < 0; });
    if (unwatched && !FPoll->isActive())
        FPoll->start();
    else if (!unwatched)
        FPoll->stop();
}

} // namespace brusvel
