#pragma once

#include "platform/Label.h"
#include "platform/Timer.h"

#include <functional>

namespace brusvel {

// What the rules see of the main window: the timer whose enabled flag says that a game runs, the two counter
// captions, and the flow that follows the end of a game. The window binds these to its real controls; tests
// build one of their own and drive it by hand.
struct TGameForm {
    TTimer Timer1;
    TLabel LabelCountRow;
    TLabel LabelBalls;
    // Runs once per finished game, after Timer1 has been switched off.
    std::function<void()> GameOver;
};

} // namespace brusvel
