#pragma once

#include "game/Glass.h"

namespace brusvel {

// One tick of the game timer: the waiting figure enters, or the current one falls a row, or it lands and the
// next one is taken, or the game ends. The window's timer handler calls this; tests call it directly.
void GameStep(TGlass& glass);

// Discards whatever game runs, without recording it, and starts a new one.
void NewGame(TGlass& glass);

} // namespace brusvel
