#pragma once

#include "history/GameRecord.h"
#include "tools/sim/SimGame.h"

#include <cstdint>

namespace brusvel::sim {

// Plays a game on `game` as TSimGame::Play does, watched by nothing, and records it as the window would: ticks at
// the timer's pace, the player's moves 20 ms apart after each tick, every one through the recorder. The figures
// come from randomSeed as in Play, through the recorded game's own seed.
TGameRecord PlayRecorded(TSimGame& game, std::uint64_t randomSeed, const TPlayOptions& options,
    std::int64_t startUtcMs);

} // namespace brusvel::sim
