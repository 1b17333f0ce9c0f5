#pragma once

#include "game/GameEvents.h"
#include "game/Glass.h"
#include "history/record/GameRecord.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace brusvel::test {

// Everything of a glass that a replay must give again: the grid, the falling and the next figure, the counters,
// the speed and whether the game runs.
std::string Snapshot(const TGlass& glass, const TGameTally& tally);

// How the tests' player plays a game.
struct TPlayStyle {
    // The game stops at the first of these, if the rules do not end it before.
    int MaxTicks = std::numeric_limits<int>::max();
    std::int32_t MaxFigures = std::numeric_limits<std::int32_t>::max();
    // Random keys now and then, a drop now and then where it pushes the figure down, and a pause of five seconds
    // now and then, as a person plays. Without, it only aims and pushes, and its games last.
    bool Whims = true;
};

struct TRecordedGame {
    TGameRecord Record;
    // The glass after every event.
    std::vector<std::string> Snapshots;
};

// A game of the aiming player, a few keys between ticks, recorded as the window records it: every tick, key and
// pause through the rules' own recorder. The figures come from seed as in the window after RandSeed(seed); the
// player's choices come from a source of their own, as a person's do, so that only the rules draw from the game's.
TRecordedGame PlayAndRecord(std::uint64_t seed, const TPlayStyle& style);
inline TRecordedGame PlayAndRecord(std::uint64_t seed, int maxTicks)
{
    return PlayAndRecord(seed, TPlayStyle{.MaxTicks = maxTicks});
}

} // namespace brusvel::test
