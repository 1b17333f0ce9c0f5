/*
 * Routes an event to the move or tick code and keeps the tally; a refused move still counts as a
 * key press.
 */
#include "game/GameEvents.h"

#include "game/GameStep.h"

namespace brusvel {

bool PlayEvent(TGlass& glass, TGameEventKind kind, TGameTally& tally)
{
    if (const std::optional<TMove> move = MoveOf(kind)) {
        ++tally.KeyPresses;
        return MakeMove(glass, *move);
    }
    if (kind == TGameEventKind::Tick && PlayGameStep(glass).FigureCameToRest)
        ++tally.Figures;
    return true;
}

} // namespace brusvel
