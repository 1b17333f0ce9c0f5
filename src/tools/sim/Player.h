#pragma once

#include "game/Glass.h"
#include "game/WindowlessGlass.h"
#include "tools/sim/Pilot.h"

#include <cstdint>

namespace brusvel::sim {

// The built-in player. When a figure enters, it tries every turn and every column: it lets its pilot play the
// figure there on a scratch glass that follows the game's own move rules, and keeps the place whose resting glass
// scores best (see ScorePlace). Then the pilot plays the chosen place on the real glass, one move at a time.
class TPlayer {
public:
    TPlayer();
    TPlayer(const TPlayer&) = delete;
    TPlayer& operator=(const TPlayer&) = delete;

    // Chooses the place for the figure that has just entered `glass`.
    void NewFigure(const TGlass& glass);
    // One move towards the chosen place; false, without a move, once the figure rests.
    bool Move(TGlass& glass) { return FPilot.Move(glass); }

    const TPlacement& Target() const { return FTarget; }

private:
    // The scratch glass paints nothing.
    TWindowlessGlass FScratch;
    TPilot FPilot;
    TPlacement FTarget;
};

} // namespace brusvel::sim
