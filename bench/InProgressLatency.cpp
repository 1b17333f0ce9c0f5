// How long the events of a game played at its own pace take to be written into the game in progress on disk, and to
// be on the disk: a kill loses what is not written, a power cut what is not synced. The game is played through the
// window's own keeping on the program's running clock, its events at the times they were played, and every file call
// is recorded with its time.

#include "HistoryOnDisk.h"
#include "durability/FileCallLog.h"

#include "history/inprogress/GameInProgress.h"
#include "history/inprogress/GameInProgressText.h"
#include "ui/kit/Clock.h"
#include "ui/main/GameKeeping.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

using namespace brusvel;

namespace {

// Long enough for a good many figures to come to rest, moves between ticks, and hand-overs of each kind.
constexpr std::uint32_t PlayedMs = 20'000;

std::int64_t NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Each event's time from its play to its write and to its sync, in milliseconds, from the recorded calls.
void Delays(const test::TFileCallLog& log, const std::vector<std::int64_t>& playedAt, std::vector<double>& written,
    std::vector<double>& synced)
{
    int node = -1;
    for (const test::TFileCall& call : log.Calls)
        if (call.Kind == test::TFileCall::TKind::Create && call.Path.starts_with(GameInProgressPrefix))
            node = call.Node;
    std::string content;
    std::size_t writtenEvents = 0;
    std::size_t syncedEvents = 0;
    for (const test::TFileCall& call : log.Calls) {
        if (call.Node != node)
            continue;
        if (call.Kind == test::TFileCall::TKind::Truncate)
            content.resize(std::size_t(call.Offset));
        if (call.Kind == test::TFileCall::TKind::Write) {
            content.resize(std::max(content.size(), std::size_t(call.Offset) + call.Bytes.size()));
            content.replace(std::size_t(call.Offset), call.Bytes.size(), call.Bytes);
            const std::size_t events = std::min(ParseGameInProgress(content).Events.size(), playedAt.size());
            for (; writtenEvents < events; ++writtenEvents)
                written.push_back(double(call.AtNs - playedAt[writtenEvents]) / 1e6);
        }
        if (call.Kind == test::TFileCall::TKind::SyncFile)
            for (; syncedEvents < writtenEvents; ++syncedEvents)
                synced.push_back(double(call.AtNs - playedAt[syncedEvents]) / 1e6);
    }
}

void Report(const char* what, std::vector<double> delays, std::size_t events, double designMs, double targetMs)
{
    std::sort(delays.begin(), delays.end());
    const double worst = delays.empty() ? 0 : delays.back();
    const double p99 = delays.empty() ? 0 : delays[delays.size() * 99 / 100];
    const bool met = delays.size() == events && worst <= targetMs;
    std::printf("  %s: %zu of %zu events, median %.0f ms, 99th percentile %.0f ms, longest %.0f ms (by design at "
                "most %.0f ms; target: at most %.0f ms): %s\n",
        what, delays.size(), events, delays.empty() ? 0 : delays[delays.size() / 2], p99, worst, designMs, targetMs,
        met ? "met" : "MISSED");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    TClock& clock = TClock::Program();
    TBareGlass bare;
    const std::vector<TGameEvent>& all = *TypicalGame().Record.Replay;
    std::vector<TGameEvent> events;
    for (const TGameEvent& event : all)
        if (event.TimeMs <= PlayedMs)
            events.push_back(event);

    std::vector<std::int64_t> playedAt;
    test::TFileCallLog log;
    {
        test::TFileCallRecording recording(folder.path().toStdString());
        TGameKeeping keeping(folder.path().toStdString(), clock);
        keeping.Start(bare.Glass);
        const qint64 startMs = clock.NowMs();
        QEventLoop loop;
        QTimer next;
        next.setSingleShot(true);
        next.setTimerType(Qt::PreciseTimer);
        QObject::connect(&next, &QTimer::timeout, [&] {
            while (playedAt.size() < events.size() && clock.NowMs() - startMs >= events[playedAt.size()].TimeMs) {
                keeping.Play(bare.Glass, events[playedAt.size()].Kind);
                playedAt.push_back(NowNs());
            }
            if (playedAt.size() < events.size())
                next.start(int(startMs + events[playedAt.size()].TimeMs - clock.NowMs()));
            else
                // What the last events wait for comes within a second; two leave room for a busy machine.
                QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        });
        next.start(0);
        loop.exec();
        log = recording.Stop();
    }
    std::vector<double> written;
    std::vector<double> synced;
    Delays(log, playedAt, written, synced);
    Report("from play to the file (a kill loses what is not there)", written, playedAt.size(), 500, 1000);
    Report("from play to the disk (a power cut loses what is not there)", synced, playedAt.size(), 1000, 2000);
    return 0;
}
