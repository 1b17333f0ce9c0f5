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
    if (FDone || !glass.Figure)
        return false;
    const TFigure& figure = *glass.Figure;
    if (FDownNext || (figure.Squares == FTarget.Squares && figure.X == FTarget.Column)) {
        FDownNext = false;
        FDone = !glass.MoveFigure(0, -1);
    } else if (figure.Squares != FTarget.Squares) {
        FDownNext = !glass.MoveFigure(0, 0);
    } else {
        FDownNext = !glass.MoveFigure(figure.X < FTarget.Column ? 1 : -1, 0);
    }
    return true;
}

} // namespace brusvel::sim
