#pragma once

// A long history written to disk once, shared by the benchmarks of the history commands and of the History window,
// so that both measure the very same file.

#include "game/WindowlessGlass.h"
#include "history/record/GameRecord.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace brusvel {

inline constexpr std::int64_t StartUtcMs = 1'765'000'000'000;

// A glass that paints nothing: only the rules' own work is timed.
using TBareGlass = TWindowlessGlass;

// A game of the simulator's player with a person's few moves per tick, and the seed that gives its figures.
struct TPlayedGame {
    std::uint64_t RandomSeed;
    TGameRecord Record;
};

TPlayedGame PlayedGame(std::int64_t figures, std::int32_t movesPerTick);
// A game of 150 figures with three moves per tick, played once.
const TPlayedGame& TypicalGame();

// A history of 100,000 games, the last 1000 with their replays, written once into a folder of its own that goes
// with the object.
class THistoryOnDisk {
public:
    static constexpr int Games = 100'000;
    static constexpr int Replays = 1000;

    THistoryOnDisk();
    ~THistoryOnDisk();
    THistoryOnDisk(const THistoryOnDisk&) = delete;
    THistoryOnDisk& operator=(const THistoryOnDisk&) = delete;

    const std::filesystem::path& Folder() const { return FFolder; }
    std::filesystem::path HistoryFile() const;
    std::filesystem::path ResultsFile() const { return FFolder / "results.bxr"; }
    std::size_t LineBytes = 0;
    std::size_t FileBytes = 0;

private:
    std::filesystem::path FFolder;
};

} // namespace brusvel
