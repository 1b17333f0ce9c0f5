/*
 * Carries events out on the glass for live play and replay alike, counting key presses and figures
 * in the caller's tally.
 */
#include "history/record/GameEvents.h"

#include "game/GameStep.h"

namespace brusvel {

bool IsMove(TGameEventKind kind)
{
    switch (kind) {
    case TGameEventKind::Left:
    case TGameEventKind::Right:
    case TGameEventKind::Turn:
    case TGameEventKind::Down:
    case TGameEventKind::Drop: return true;
    case TGameEventKind::Tick:
    case TGameEventKind::PauseBegin:
    case TGameEventKind::PauseEnd: break;
    }
    return false;
}

bool PlayEvent(TGlass& glass, TGameEventKind kind, TGameTally& tally)
{
    // Counted before the rules answer, so a refused move is a key press too.
    if (IsMove(kind))
        ++tally.KeyPresses;
    switch (kind) {
    case TGameEventKind::Tick:
        if (PlayGameStep(glass).FigureCameToRest)
            ++tally.Figures;
        // A tick counts as accepted whether or not its figure came to rest.
        return true;
    case TGameEventKind::Left: return glass.MoveFigure(-1, 0);
    case TGameEventKind::Right: return glass.MoveFigure(1, 0);
    case TGameEventKind::Turn: return glass.MoveFigure(0, 0);
    case TGameEventKind::Down: return glass.MoveFigure(0, -1);
    case TGameEventKind::Drop: {
        bool moved = false;
        // The first refused step ends the fall; a figure that cannot fall at all makes the drop
        // refused.
        while (glass.MoveFigure(0, -1))
            moved = true;
        return moved;
    }
    case TGameEventKind::PauseBegin:
    case TGameEventKind::PauseEnd: break;
    }
    return true;
}

} // namespace brusvel
