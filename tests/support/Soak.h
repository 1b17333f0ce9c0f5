#pragma once

#include "tools/sim/SimGame.h"

#include <cstdint>
#include <string>

namespace brusvel::sim {

struct TSoakResult {
    std::int64_t Games = 0;
    std::int64_t Figures = 0;
    std::int64_t Ticks = 0;
    std::int64_t Moves = 0;
    // Games that reached the fastest fall.
    std::int64_t TopSpeedGames = 0;
    // The first broken rule with the game and tick where it broke; empty when every rule held.
    std::string Broken;
    std::int64_t Steps() const { return Ticks + Moves; }
};

// Plays games back to back until `figures` figures have come to rest, the player's moves mixed with random
// shifts, turns, steps and drops (more of them in some games than in others), and checks the rules after every
// tick and every MoveFigure call. Without a limit in `options`, each pause between ticks allows a random number
// of moves, so that figures also fall by the ticks. Stops at the first broken rule.
TSoakResult RunSoak(std::int64_t figures, std::uint64_t seed, const TPlayOptions& options);

} // namespace brusvel::sim
