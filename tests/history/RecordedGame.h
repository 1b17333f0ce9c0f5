#pragma once

#include "game/Glass.h"
#include "history/record/GameEvents.h"
#include "history/record/GameRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brusvel::test {

// Everything of a glass that a replay must give again: the grid, the falling and the next figure, the counters,
// the speed and whether the game runs.
std::string Snapshot(const TGlass& glass, const TGameTally& tally);

struct TRecordedGame {
    TGameRecord Record;
    // The glass after every event.
    std::vector<std::string> Snapshots;
};

// A game of the aiming player with random keys, drops and pauses between ticks, recorded as the window records
// it, to its end or to the given number of ticks. The player's choices come from a source of their own, as a
// person's do: only the rules may draw from the game's.
TRecordedGame PlayAndRecord(std::uint64_t seed, int maxTicks);

} // namespace brusvel::test
