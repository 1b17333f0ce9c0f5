#pragma once

#include "game/Glass.h"

namespace brusvel {

// One tick of the game timer: the waiting figure enters, or the current one falls a row, or it lands and the
// next one is taken, or the game ends. The window's timer handler calls this; tests call it directly.
void GameStep(TGlass& glass);

// True while the current figure is in the glass, not waiting for the tick that lets it enter.
bool FigureInGlass(const TGlass& glass);

// What one tick did to the falling figure. A landing takes the next figure, which waits outside the glass for the
// next tick, so a figure that was in the glass before the step and is not after it has come to rest.
struct TStepOutcome {
    bool FigureCameToRest = false;
    bool FigureEntered = false;
};

// GameStep, telling what it did to the figure.
TStepOutcome PlayGameStep(TGlass& glass);

// Discards whatever game runs, without recording it, and starts a new one.
void NewGame(TGlass& glass);

} // namespace brusvel
