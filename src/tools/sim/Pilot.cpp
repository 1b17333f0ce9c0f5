/*
 * Chooses the keys for a figure one at a time: each move that NextMove returns must be answered
 * through Moved before NextMove is asked again, because that answer decides what comes next.
 */
#include "tools/sim/Pilot.h"

namespace brusvel::sim {

void TPilot::Aim(const TPlacement& target)
{
    FTarget = target;
    FDownNext = false;
    FDone = false;
}

bool TPilot::Move(TGlass& glass)
{
    const std::optional<TMove> move = NextMove(glass);
    if (!move)
        return false;
    Moved(MakeMove(glass, *move));
    return true;
}

std::optional<TMove> TPilot::NextMove(const TGlass& glass)
{
    if (FDone || !glass.Figure)
        return std::nullopt;
    const TFigure& figure = *glass.Figure;
    FLastDown = FDownNext || (figure.Squares == FTarget.Squares && figure.X == FTarget.Column);
    if (FLastDown) {
        FDownNext = false;
        return TMove::Down;
    }
    if (figure.Squares != FTarget.Squares)
        return TMove::Turn;
    return figure.X < FTarget.Column ? TMove::Right : TMove::Left;
}

void TPilot::Moved(bool accepted)
{
    // Only a refused step down ends the work; a refused turn or shift just makes the next move a
    // step down.
    if (FLastDown)
        FDone = !accepted;
    else
        FDownNext = !accepted;
}

} // namespace brusvel::sim
