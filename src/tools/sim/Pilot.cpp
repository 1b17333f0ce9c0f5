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
    const std::optional<TPilotMove> move = NextMove(glass);
    if (!move)
        return false;
    Moved(glass.MoveFigure(move->Dx, move->Dy));
    return true;
}

std::optional<TPilotMove> TPilot::NextMove(const TGlass& glass)
{
    if (FDone || !glass.Figure)
        return std::nullopt;
    const TFigure& figure = *glass.Figure;
    FLastDown = FDownNext || (figure.Squares == FTarget.Squares && figure.X == FTarget.Column);
    if (FLastDown) {
        FDownNext = false;
        return TPilotMove{0, -1};
    }
    if (figure.Squares != FTarget.Squares)
        return TPilotMove{0, 0};
    return TPilotMove{figure.X < FTarget.Column ? 1 : -1, 0};
}

void TPilot::Moved(bool accepted)
{
    if (FLastDown)
        FDone = !accepted;
    else
        FDownNext = !accepted;
}

} // namespace brusvel::sim
