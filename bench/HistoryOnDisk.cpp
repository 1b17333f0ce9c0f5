/*
 * Makes the game records and the history file that the benchmarks measure. A player picks a place
 * for each entering figure, a pilot turns it into key presses, and ticks and presses alike go
 * through one recorder on a simulated clock. The history on disk repeats one such game with varied
 * start times and scores, and its folder lasts as long as the object.
 */
#include "HistoryOnDisk.h"

#include "game/GameStep.h"
#include "history/file/HistoryFile.h"
#include "platform/Random.h"
#include "support/PlayRecorder.h"
#include "tools/sim/Pilot.h"
#include "tools/sim/Player.h"

#include <algorithm>

#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <unistd.h>

namespace brusvel {

TPlayedGame PlayedGame(std::int64_t figures, std::int32_t movesPerTick)
{
    constexpr std::uint64_t RandomSeed = 7;
    constexpr std::uint32_t MoveSpacingMs = 20;
    TWindowlessGlass windowless;
    TGlass& glass = windowless.Glass;
    const TTimer& timer = windowless.Form.Timer1;
    // The simulator's player chooses each figure's place; a pilot of our own takes it there, so that every key it
    // presses goes through the recorder. Its games last as long as asked.
    sim::TPlayer player;
    sim::TPilot pilot;
    // Seeded before the recorder exists; the returned seed lets a caller repeat the same start.
    RandSeed(RandomSeed);
    test::TPlayRecorder recorder(glass, StartUtcMs);
    // Zero or less lifts the limit, so the pilot presses until it has no next move.
    const std::int32_t moves = movesPerTick > 0 ? movesPerTick : std::numeric_limits<std::int32_t>::max();
    std::uint32_t tickMs = 0;
    for (;;) {
        tickMs += std::uint32_t(timer.Interval());
        const TStepOutcome step = recorder.Tick(tickMs);
        if (!timer.Enabled() || recorder.Tally().Figures >= figures)
            break;
        if (step.FigureEntered) {
            player.NewFigure(glass);
            pilot.Aim(player.Target());
        }
        if (!FigureInGlass(glass))
            continue;
        const auto interval = std::uint32_t(std::max(timer.Interval(), 2));
        for (std::int32_t move = 1; move <= moves; ++move) {
            const std::optional<TMove> next = pilot.NextMove(glass);
            if (!next)
                break;
            // Keeps presses ahead of the next tick: at a 50 ms interval they fall 20, 40, 49 and
            // again 49 ms after the tick. The 64-bit product cannot overflow when moves are
            // unlimited.
            const auto after = std::uint32_t(std::min<std::int64_t>(std::int64_t(move) * MoveSpacingMs, interval - 1));
            pilot.Moved(recorder.Press(*next, tickMs + after));
        }
    }
    return {RandomSeed, recorder.Finish(tickMs)};
}

const TPlayedGame& TypicalGame()
{
    static const TPlayedGame game = PlayedGame(150, 3);
    return game;
}

THistoryOnDisk::THistoryOnDisk()
    : FFolder(std::filesystem::temp_directory_path() / ("brusvel-history-bench-" + std::to_string(::getpid())))
{
    std::filesystem::create_directories(FFolder);
    const TGameRecord& typical = TypicalGame().Record;
    std::ofstream file(HistoryFile(), std::ios::binary);
    for (int i = 0; i < Games; ++i) {
        TGameRecord game = typical;
        game.StartUtcMs = StartUtcMs + std::int64_t(i) * 600'000;
        // Game 100, for example, gets 3 rows and 3 * 31 + 9 = 102 points.
        game.Rows = i % 97;
        game.Points = i % 97 * 31 + i % 13;
        game.Name = "Player";
        // Games from index 99,000 on keep their replay.
        if (i < Games - Replays)
            game.Replay.reset();
        file << HistoryLine(game);
    }
    LineBytes = HistoryLine(typical).size();
    // The position after the last write counts buffered bytes too, so no flush is needed first.
    FileBytes = std::size_t(file.tellp());
}

THistoryOnDisk::~THistoryOnDisk()
{
    std::filesystem::remove_all(FFolder);
}

std::filesystem::path THistoryOnDisk::HistoryFile() const
{
    return HistoryFilePath(FFolder);
}

} // namespace brusvel
