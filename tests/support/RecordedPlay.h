#pragma once

#include "history/record/GameRecord.h"
#include "tools/sim/SimGame.h"

#include <cstdint>

namespace brusvel::sim {

// A game of the simulator's player as TSimGame::Play plays it, recorded as the window would: ticks at the timer's
// pace, the player's moves 20 ms apart after each tick, every one through the recorder. The figures come from
// randomSeed as in Play, through the recorded game's own seed.
TGameRecord PlayRecorded(std::uint64_t randomSeed, const TPlayOptions& options, std::int64_t startUtcMs);

} // namespace brusvel::sim
