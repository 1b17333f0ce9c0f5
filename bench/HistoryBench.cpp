// The cost of the history: recording an event beside playing it alone, the history commands over a long history,
// the chart of a long history, and replaying a long game.

#include "HistoryOnDisk.h"

#include "game/GameEvents.h"
#include "game/GameForm.h"
#include "game/GameStep.h"
#include "game/Glass.h"
#include "history/chart/ChartSvg.h"
#include "history/chart/HistoryChart.h"
#include "history/file/HistoryFile.h"
#include "history/record/GameRecorder.h"
#include "history/record/Replayer.h"
#include "platform/Random.h"
#include "tools/results/ResultsTool.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>

using namespace brusvel;

namespace {

// The events of a game, played over and over from its start: through the recorder, or alone.
template <bool Recorded>
void PlayEvents(benchmark::State& state)
{
    const TPlayedGame& game = TypicalGame();
    const std::vector<TGameEvent>& events = *game.Record.Replay;
    TBareGlass bare;
    TGameRecorder recorder;
    TGameTally tally;
    std::size_t next = events.size();
    for (auto _ : state) {
        if (next == events.size()) {
            // The game again from its start, as the window starts a new one: the recorder draws the game's seed
            // from the source as it did when the game was recorded.
            if constexpr (Recorded) {
                if (recorder.Recording())
                    benchmark::DoNotOptimize(recorder.Finish(bare.Glass, TGameEnd::Restarted, 0));
                RandSeed(game.RandomSeed);
                recorder.Start(bare.Glass, StartUtcMs);
            } else {
                RandSeed(game.Record.Seed);
                NewGame(bare.Glass);
                tally = {};
            }
            next = 0;
        }
        const TGameEvent& event = events[next++];
        if constexpr (Recorded)
            benchmark::DoNotOptimize(recorder.Play(bare.Glass, event.Kind, event.TimeMs));
        else
            benchmark::DoNotOptimize(PlayEvent(bare.Glass, event.Kind, tally));
    }
    state.SetItemsProcessed(state.iterations());
}

void EventPlayed(benchmark::State& state)
{
    PlayEvents<false>(state);
}
void EventRecorded(benchmark::State& state)
{
    PlayEvents<true>(state);
}
BENCHMARK(EventPlayed);
BENCHMARK(EventRecorded);

const THistoryOnDisk& History()
{
    static const THistoryOnDisk history;
    return history;
}

void RunCommand(benchmark::State& state, const char* option)
{
    const THistoryOnDisk& history = History();
    std::istringstream in;
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        if (RunResultsTool({option, history.HistoryFile().string()}, history.ResultsFile(), {in, out, err}) != 0)
            state.SkipWithError(err.str().c_str());
        benchmark::DoNotOptimize(out.str().size());
    }
    state.counters["games"] = THistoryOnDisk::Games;
    state.counters["file MB"] = double(history.FileBytes) / 1e6;
    state.counters["line B (with replay)"] = double(history.LineBytes);
}

void HistoryCommand(benchmark::State& state)
{
    RunCommand(state, "--history");
}
void StatsCommand(benchmark::State& state)
{
    RunCommand(state, "--stats");
}
BENCHMARK(HistoryCommand)->Unit(benchmark::kMillisecond);
BENCHMARK(StatsCommand)->Unit(benchmark::kMillisecond);

// The chart of many games ten minutes apart: the picture alone, as the History window builds it when it opens,
// and the SVG that --chart writes, whose size must not grow with the games.
std::vector<TGameRecord> ChartGames(std::size_t count)
{
    std::vector<TGameRecord> games(count);
    for (std::size_t i = 0; i < count; ++i) {
        games[i].StartUtcMs = StartUtcMs + std::int64_t(i) * 600'000;
        games[i].Rows = std::int32_t(i % 97);
        games[i].Points = std::int32_t(i % 97 * 31 + i % 13);
    }
    return games;
}

void ChartPicture(benchmark::State& state)
{
    const std::vector<TGameRecord> games = ChartGames(std::size_t(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(HistoryChart(games).Items.size());
    state.counters["games"] = double(games.size());
}
BENCHMARK(ChartPicture)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void ChartSvgFile(benchmark::State& state)
{
    const std::vector<TGameRecord> games = ChartGames(std::size_t(state.range(0)));
    // The tools say the chart in the player's language; the words cost the same in any.
    const TSay russian = [](const TPhrase& phrase) { return phrase.Russian(); };
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = HistoryChartSvg(games, russian).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["games"] = double(games.size());
    state.counters["SVG bytes"] = double(bytes);
}
BENCHMARK(ChartSvgFile)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void ReplayLongGame(benchmark::State& state)
{
    static const TPlayedGame game = PlayedGame(10'000, 0);
    TBareGlass bare;
    for (auto _ : state) {
        const TReplayOutcome outcome = ReplayGame(bare.Glass, game.Record);
        if (!outcome.Matches)
            state.SkipWithError("the replay does not match its record");
    }
    state.counters["figures"] = game.Record.Figures;
    state.counters["events"] = double(game.Record.Replay->size());
}
BENCHMARK(ReplayLongGame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
