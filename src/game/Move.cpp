/*
 * Turns a player's move into MoveFigure calls; a drop repeats the step down until it is refused,
 * and returns false if even the first was.
 */
#include "game/Move.h"

namespace brusvel {

bool MakeMove(TGlass& glass, TMove move)
{
    switch (move) {
    case TMove::Left: return glass.MoveFigure(-1, 0);
    case TMove::Right: return glass.MoveFigure(1, 0);
    case TMove::Turn: return glass.MoveFigure(0, 0);
    case TMove::Down: return glass.MoveFigure(0, -1);
    case TMove::Drop: break;
    }
    bool moved = false;
    while (glass.MoveFigure(0, -1))
        moved = true;
    return moved;
}

} // namespace brusvel
