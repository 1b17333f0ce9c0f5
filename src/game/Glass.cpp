#include "game/Glass.h"

#include <algorithm>
#include <cassert>

namespace brusvel {

TGlass::TGlass(TImage& imageGlass, TImage& imageNext, TGameForm& form)
    : ImageGlass(imageGlass)
    , ImageNext(imageNext)
    , Form(form)
{
    SetCountRow(0);
    SetBalls(0);
    SpeedFactor = 1.0;
}

TGlass::~TGlass()
{
    Figure.reset();
    NextFigure.reset();
}

void TGlass::ClearGlass()
{
    for (std::int32_t column = 1; column <= GlassColumns; ++column)
        for (std::int32_t row = 1; row <= GlassRows; ++row) {
            Grid(column, row) = 0;
            DrawCell({column, row}, true, false, 0, 0);
        }
}

bool TGlass::MoveFigure(std::int32_t dx, std::int32_t dy)
{
    assert(Figure);
    TFigure& figure = *Figure;
    const TFigure::TState saved = figure.State();
    const bool turn = dx == 0 && dy == 0;

    if (turn)
        for (const TPoint& offset : figure.TurnCells) {
            if (offset == TPoint{})
                continue;
            const TPoint cell{figure.X + offset.X, figure.Y + offset.Y};
            if (!InsideGlass(cell) || Grid(cell) == 1)
                return false;
        }

    if (turn)
        figure.Rotate();
    else {
        figure.X += dx;
        figure.Y += dy;
    }

    // Every bound is checked before the grid is read at all.
    const auto cells = figure.Cells();
    const bool fits = std::all_of(cells.begin(), cells.end(), InsideGlass) &&
        std::none_of(cells.begin(), cells.end(), [this](TPoint cell) { return Grid(cell) == 1; });
    if (!fits) {
        figure.SetState(saved);
        return false;
    }

    DrawFigure(false);
    for (const TPoint& old : saved.Cells())
        if (std::find(cells.begin(), cells.end(), old) == cells.end())
            DrawCell(old, true, false, 0, 0);
    return true;
}

} // namespace brusvel
