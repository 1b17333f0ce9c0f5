#pragma once

#include "game/Glass.h"
#include "history/record/GameRecord.h"

#include <cstdint>

namespace brusvel {

// What the rules made of a game so far, counted the same way while it is played and while it is replayed.
struct TGameTally {
    std::int32_t Figures = 0;
    std::int32_t KeyPresses = 0;
};

// Carries out one event on the glass as the game does: a tick is one game step, a move the key's MoveFigure (a
// drop falls as far as it can). Pause events change nothing. Returns whether the rules accepted the event, as the
// record stores it.
bool PlayEvent(TGlass& glass, TGameEventKind kind, TGameTally& tally);

} // namespace brusvel
