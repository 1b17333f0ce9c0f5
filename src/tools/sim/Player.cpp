#include "tools/sim/Player.h"

#include "tools/sim/GlassScore.h"

namespace brusvel::sim {

TPlayer::TPlayer()
{
    FScratch.Glass.Figure = CreateFigure(0);
}

void TPlayer::NewFigure(const TGlass& glass)
{
    const TFigure::TState start = glass.Figure->State();
    const TColumnMasks columns = ColumnsOf(glass.Grid);
    FScratch.Glass.Grid = glass.Grid;

    // The pilot needs at most three turns, nine shifts and two calls per row on its way down.
    constexpr int callsPerPlace = 3 + 9 + 2 * GlassRows + 8;
    bool first = true;
    std::int64_t best = 0;
    TFigure& figure = *FScratch.Glass.Figure;
    for (int turns = 0; turns < 4; ++turns) {
        // The game's own turn gives the squares of each orientation.
        figure.SetState(start);
        for (int turn = 0; turn < turns; ++turn)
            figure.Rotate();
        const auto squares = figure.Squares;
        for (std::int32_t column = 1; column <= GlassColumns; ++column) {
            figure.SetState(start);
            TPilot pilot;
            pilot.Aim({squares, column});
            for (int call = 0; call < callsPerPlace && pilot.Move(FScratch.Glass); ++call) {}
            // Ties keep the first place found, so the choice depends on nothing but the glass.
            const std::int64_t score = ScorePlace(MeasureGlass(columns, figure.Cells()));
            if (first || score > best) {
                first = false;
                best = score;
                FTarget = {squares, column};
            }
        }
    }
    FPilot.Aim(FTarget);
}

} // namespace brusvel::sim
