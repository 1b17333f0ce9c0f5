// The work on the window's thread at the tick that brings a figure to rest, when the events of the figure are handed
// over to the game in progress on disk, beside the same tick recorded alone; and the look for games in progress that
// every start makes, where there are none.

#include "HistoryOnDisk.h"

#include "game/GameStep.h"
#include "history/file/HistoryFile.h"
#include "history/inprogress/GameInProgress.h"
#include "history/inprogress/GameInProgressFinding.h"
#include "history/record/GameRecorder.h"
#include "ui/kit/Clock.h"
#include "ui/main/GameKeeping.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

using namespace brusvel;

namespace {

// Plays the typical game's events over and over through play, timing only the ticks after which the figure that
// was in the glass is not: the moments a figure comes to rest. start begins a new game where the last one ended.
// The median of the rests is a counter of its own: a rest that meets a busy disk must not hide behind the mean.
void RestingTicks(benchmark::State& state, const std::function<void(TGlass&)>& start,
    const std::function<void(TGlass&, const TGameEvent&)>& play)
{
    using TSteady = std::chrono::steady_clock;
    const std::vector<TGameEvent>& events = *TypicalGame().Record.Replay;
    TBareGlass bare;
    start(bare.Glass);
    std::size_t next = 0;
    std::vector<double> rests;
    for (auto _ : state) {
        for (;;) {
            if (next == events.size() || !bare.Form.Timer1.Enabled()) {
                start(bare.Glass);
                next = 0;
            }
            const TGameEvent& event = events[next++];
            const bool wasInGlass = FigureInGlass(bare.Glass);
            const TSteady::time_point before = TSteady::now();
            play(bare.Glass, event);
            const TSteady::time_point after = TSteady::now();
            if (event.Kind == TGameEventKind::Tick && wasInGlass && !FigureInGlass(bare.Glass)) {
                rests.push_back(std::chrono::duration<double>(after - before).count());
                state.SetIterationTime(rests.back());
                break;
            }
        }
    }
    const auto middle = rests.begin() + std::ptrdiff_t(rests.size() / 2);
    std::nth_element(rests.begin(), middle, rests.end());
    state.counters["median_us"] = rests.empty() ? 0 : *middle * 1e6;
}

void FigureRestRecorded(benchmark::State& state)
{
    TGameRecorder recorder;
    RestingTicks(
        state, [&](TGlass& glass) { recorder.Start(glass, StartUtcMs); },
        [&](TGlass& glass, const TGameEvent& event) { recorder.Play(glass, event.Kind, event.TimeMs); });
}

// The window's own keeping with its game in progress on disk. Its clock stands, as though every figure came to rest
// within the second: each rest hands over all the events since the one before.
void FigureRestKeptOnDisk(benchmark::State& state)
{
    QTemporaryDir folder;
    TClock clock(TClock::TKind::Held);
    TGameKeeping keeping(folder.path().toStdString(), clock);
    RestingTicks(
        state, [&](TGlass& glass) { keeping.Start(glass); },
        [&](TGlass& glass, const TGameEvent& event) { keeping.Play(glass, event.Kind); });
    if (!keeping.InProgress())
        state.SkipWithError("the game in progress could not be kept on disk");
}

// Nearly always there is nothing to find beside the history, and the start must not wait for the looking.
void FindingNothingInProgress(benchmark::State& state)
{
    QTemporaryDir folder;
    const std::filesystem::path history = HistoryFilePath(folder.path().toStdString());
    AppendToHistory(history, TypicalGame().Record);
    for (auto _ : state) {
        const TFoundGames found = FindGamesInProgress(history);
        if (!found.Interrupted.empty() || !found.Problems.empty())
            state.SkipWithError("a game in progress where there is none");
    }
}

BENCHMARK(FigureRestRecorded)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FigureRestKeptOnDisk)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FindingNothingInProgress)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
