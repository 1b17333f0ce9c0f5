// Opening the History window over 100,000 games, 1000 of them with replays: the time until its chart and table are
// on screen against --stats over the same file, the memory the opening takes against the file's size, and how late
// a game's ticks at its fastest come while the window opens beside it. Runs on Qt's offscreen platform.
// With the arguments "memory FOLDER", a fresh process opens the window once over that folder's history and prints
// its resident memory before the opening and its peak after.

#include "HistoryOnDisk.h"

#include "game/Scoring.h"
#include "tools/results/ResultsTool.h"
#include "ui/history/HistoryChartView.h"
#include "ui/history/HistoryWindow.h"
#include "ui/kit/Application.h"
#include "ui/main/SDIMAIN.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace brusvel;

namespace {

constexpr int Runs = 7;
constexpr int MemoryRuns = 3;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

const char* Verdict(bool met)
{
    return met ? "met" : "MISSED";
}

// A figure of /proc/self/status in KiB, such as VmRSS or VmHWM.
long StatusKiB(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0)
            return std::atol(line.c_str() + key.size() + 1);
    return -1;
}

// Runs the event loop for a while, so that timers go on firing.
void Pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A History window opening, from its construction until the history is in and both the chart and the table's rows
// have been painted with it.
class TOpening : public QObject {
public:
    explicit TOpening(const std::filesystem::path& folder) : FWindow(std::make_unique<TFormHistory>(folder))
    {
        FWindow->Chart->installEventFilter(this);
        FWindow->Table->viewport()->installEventFilter(this);
        FWindow->show();
    }

    // False when the window did not show its history within a minute.
    bool Wait()
    {
        QTimer::singleShot(60'000, &FLoop, [this] { FLoop.exit(1); });
        return FLoop.exec() == 0;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && FWindow->Loaded()) {
            (watched == FWindow->Chart ? FChartPainted : FTablePainted) = true;
            // Seen before the paint runs; the zero timer fires once that pass has been drawn.
            if (FChartPainted && FTablePainted && !FDone) {
                FDone = true;
                QTimer::singleShot(0, &FLoop, [this] { FLoop.exit(0); });
            }
        }
        return false;
    }

private:
    QEventLoop FLoop;
    std::unique_ptr<TFormHistory> FWindow;
    bool FChartPainted = false;
    bool FTablePainted = false;
    bool FDone = false;
};

// Milliseconds from the window's construction to its history on screen; negative when it never got there.
double OpeningMs(const std::filesystem::path& folder)
{
    QElapsedTimer clock;
    clock.start();
    TOpening opening(folder);
    return opening.Wait() ? double(clock.nsecsElapsed()) / 1e6 : -1;
}

double StatsMs(const THistoryOnDisk& history)
{
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    QElapsedTimer clock;
    clock.start();
    if (RunResultsTool({"--stats", history.HistoryFile().string()}, history.ResultsFile(), {in, out, err}) != 0)
        return -1;
    return double(clock.nsecsElapsed()) / 1e6;
}

int Memory(const char* folder)
{
    const long before = StatusKiB("VmRSS");
    // Forgets the peak of the start-up, where the kernel allows it; the peak is never below the memory before.
    std::ofstream("/proc/self/clear_refs") << "5";
    if (OpeningMs(folder) < 0)
        return 1;
    std::printf("%ld %ld\n", before, StatusKiB("VmHWM"));
    return 0;
}

// Peak resident memory growth of a fresh process that opens the window, in bytes; negative on failure.
double MemoryGrowthBytes(const THistoryOnDisk& history)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
        {QStringLiteral("memory"), QString::fromStdString(history.Folder().string())});
    if (!child.waitForFinished(120'000) || child.exitCode() != 0)
        return -1;
    long before = 0;
    long peak = 0;
    if (std::sscanf(child.readAllStandardOutput().constData(), "%ld %ld", &before, &peak) != 2)
        return -1;
    return double(peak - before) * 1024;
}

struct TGlassWaits {
    double WorstLatenessMs = 0;
    double LongestGapMs = 0;
    bool Ticked = true;
};

// A game at its fastest with a 5 ms probe timer beside it, and the window opened, shown and closed over it: how late
// the game's ticks came against their grid, and the longest gap between the probe's firings.
TGlassWaits GlassBeside(const THistoryOnDisk& history, std::int32_t fastestCount, std::int32_t fastestMs)
{
    QTemporaryDir gameDir;
    TSDIAppForm game(gameDir.path().toStdString());
    TGlassWaits waits;
    if (!game.FormCreate())
        return {0, 0, false};
    game.show();
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> ticks;
    QObject::connect(game.Timer1, &QTimer::timeout, [&] { ticks.push_back(clock.nsecsElapsed()); });
    std::vector<qint64> probes;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, [&] { probes.push_back(clock.nsecsElapsed()); });
    probe.start();

    for (int run = 0; run < Runs; ++run) {
        // A new game each time, so that none reaches its end and the name window.
        game.Button1Click();
        game.Glass->SetCountRow(fastestCount);
        const qint64 gridStart = clock.nsecsElapsed();
        const std::size_t firstTick = ticks.size();
        const std::size_t firstProbe = probes.size();
        Pause(300);
        const qint64 openAt = clock.nsecsElapsed();
        {
            TOpening opening(history.Folder());
            if (!opening.Wait())
                return {0, 0, false};
            Pause(200);
        }
        Pause(200);
        const qint64 endAt = clock.nsecsElapsed();

        const double interval = double(fastestMs) * 1e6;
        std::size_t ticksSeen = 0;
        for (std::size_t i = firstTick; i < ticks.size(); ++i) {
            if (ticks[i] < openAt || ticks[i] > endAt)
                continue;
            ++ticksSeen;
            const double due = double(gridStart) + double(i - firstTick + 1) * interval;
            waits.WorstLatenessMs = std::max(waits.WorstLatenessMs, (double(ticks[i]) - due) / 1e6);
        }
        // A stall makes ticks late, and the lateness shows it; a timer that stopped would show nothing.
        if (double(ticksSeen) < double(endAt - openAt) / interval / 2)
            waits.Ticked = false;
        for (std::size_t i = firstProbe + 1; i < probes.size(); ++i)
            if (probes[i] > openAt && probes[i - 1] < endAt)
                waits.LongestGapMs = std::max(waits.LongestGapMs, double(probes[i] - probes[i - 1]) / 1e6);
    }
    return waits;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], "memory") == 0) {
        TApplication application(argc, argv);
        return Memory(argv[2]);
    }
    const THistoryOnDisk history;
    TApplication application(argc, argv);

    // The first of each warms the page cache, the fonts and the window's first-time costs; the first opening is
    // shown for what it is.
    const double firstOpening = OpeningMs(history.Folder());
    StatsMs(history);
    std::vector<double> stats;
    std::vector<double> window;
    for (int run = 0; run < Runs; ++run) {
        stats.push_back(StatsMs(history));
        window.push_back(OpeningMs(history.Folder()));
        if (stats.back() < 0 || window.back() < 0) {
            std::fprintf(stderr, "--stats or the window failed\n");
            return 1;
        }
    }
    std::vector<double> growth;
    for (int run = 0; run < MemoryRuns; ++run) {
        growth.push_back(MemoryGrowthBytes(history));
        if (growth.back() < 0) {
            std::fprintf(stderr, "the window's memory could not be measured\n");
            return 1;
        }
    }
    // Past 80 rows the game runs at its fastest; the search finds that speed whatever the steps.
    std::int32_t fastestCount = 0;
    for (std::int32_t count = 0; count <= 1000; ++count)
        if (IntervalForCountRow(count) < IntervalForCountRow(fastestCount))
            fastestCount = count;
    const std::int32_t fastestMs = IntervalForCountRow(fastestCount);
    const TGlassWaits waits = GlassBeside(history, fastestCount, fastestMs);

    const double statsMs = Median(stats);
    const double windowMs = Median(window);
    const double fileMiB = double(history.FileBytes) / 1048576;
    const double growthRatio = Median(growth) / double(history.FileBytes);
    const double stallTarget = fastestMs / 2.0;
    std::printf("History window over %d games (%d with replays), a history file of %.1f MiB; median of %d runs:\n",
        THistoryOnDisk::Games, THistoryOnDisk::Replays, fileMiB, Runs);
    std::printf("  brusvel-results --stats      %8.1f ms\n", statsMs);
    std::printf("  window to chart and table    %8.1f ms   (the first opening in the process: %.1f ms)\n", windowMs,
        firstOpening);
    std::printf("  shown in %.1f ms (target: at most 1000 ms): %s\n", windowMs, Verdict(windowMs <= 1000));
    std::printf(
        "  window / --stats: %.2f (target: at most 2): %s\n", windowMs / statsMs, Verdict(windowMs <= 2 * statsMs));
    std::printf("  peak memory growth of opening it, fresh process, median of %d: %.1f MiB = %.2f x the file "
                "(target: at most 3): %s\n",
        MemoryRuns, Median(growth) / 1048576, growthRatio, Verdict(growthRatio <= 3));
    std::printf("  beside a game at its fastest tick of %d ms, over %d openings: worst tick lateness %.1f ms, longest "
                "stall of a 5 ms timer %.1f ms (target: under %.0f ms, half the tick): %s\n",
        fastestMs, Runs, waits.WorstLatenessMs, waits.LongestGapMs, stallTarget,
        Verdict(waits.Ticked && waits.WorstLatenessMs < stallTarget && waits.LongestGapMs < stallTarget));
    if (!waits.Ticked)
        std::printf("  the game's timer stopped while the window was open\n");
    return 0;
}
