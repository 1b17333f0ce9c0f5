// The cost of the history: recording an event beside playing it alone, the history commands over a long history,
// the chart of a long history, and replaying a long game.

#include "game/GameForm.h"
#include "game/GameStep.h"
#include "game/Glass.h"
#include "history/ChartSvg.h"
#include "history/GameEvents.h"
#include "history/GameRecorder.h"
#include "history/HistoryChart.h"
#include "history/HistoryFile.h"
#include "history/Replayer.h"
#include "platform/Random.h"
#include "tools/results/ResultsTool.h"
#include "tools/sim/SimGame.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

using namespace brusvel;

namespace {

constexpr std::int64_t StartUtcMs = 1'765'000'000'000;

// A glass that paints nothing: only the rules' own work is timed.
struct TBareGlass {
    TImage ImageGlass{0, 0};
    TImage ImageNext{0, 0};
    TGameForm Form;
    TGlass Glass{ImageGlass, ImageNext, Form};
};

// A game of the simulator's player with a person's few moves per tick, and the seed that gives its figures.
struct TPlayedGame {
    std::uint64_t RandomSeed;
    TGameRecord Record;
};

TPlayedGame PlayedGame(std::int64_t figures, std::int32_t movesPerTick)
{
    TBareGlass bare;
    sim::TSimGame game(bare.ImageGlass, bare.ImageNext);
    sim::TPlayOptions options;
    options.MaxFigures = figures;
    options.MovesPerTick = movesPerTick;
    return {7, game.PlayRecorded(7, options, StartUtcMs)};
}

const TPlayedGame& TypicalGame()
{
    static const TPlayedGame game = PlayedGame(150, 3);
    return game;
}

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

void EventPlayed(benchmark::State& state) { PlayEvents<false>(state); }
void EventRecorded(benchmark::State& state) { PlayEvents<true>(state); }
BENCHMARK(EventPlayed);
BENCHMARK(EventRecorded);

// A history of 100,000 games, the last 1000 with their replays, written once into a folder of its own.
class THistoryOnDisk {
public:
    static constexpr int Games = 100'000;
    static constexpr int Replays = 1000;

    THistoryOnDisk()
        : FFolder(std::filesystem::temp_directory_path() / ("brusvel-history-bench-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(FFolder);
        const TGameRecord& typical = TypicalGame().Record;
        std::ofstream file(HistoryFile(), std::ios::binary);
        for (int i = 0; i < Games; ++i) {
            TGameRecord game = typical;
            game.StartUtcMs = StartUtcMs + std::int64_t(i) * 600'000;
            game.Rows = i % 97;
            game.Points = i % 97 * 31 + i % 13;
            game.Name = "Player";
            if (i < Games - Replays)
                game.Replay.reset();
            file << HistoryLine(game);
        }
        LineBytes = HistoryLine(typical).size();
        FileBytes = std::size_t(file.tellp());
    }
    ~THistoryOnDisk() { std::filesystem::remove_all(FFolder); }

    std::filesystem::path HistoryFile() const { return HistoryFilePath(FFolder); }
    std::filesystem::path ResultsFile() const { return FFolder / "results.bxr"; }
    std::size_t LineBytes = 0;
    std::size_t FileBytes = 0;

private:
    std::filesystem::path FFolder;
};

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

void HistoryCommand(benchmark::State& state) { RunCommand(state, "--history"); }
void StatsCommand(benchmark::State& state) { RunCommand(state, "--stats"); }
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
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = HistoryChartSvg(games).size();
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
