#include "game/Glass.h"

#include "game/GameStep.h"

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
    FShadowShown.clear();
}

bool TGlass::Fits(const std::array<TPoint, 4>& cells) const
{
    // Every bound is checked before the grid is read at all.
    return std::all_of(cells.begin(), cells.end(), InsideGlass) &&
        std::none_of(cells.begin(), cells.end(), [this](TPoint cell) { return Grid(cell) == 1; });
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

    const auto cells = figure.Cells();
    if (!Fits(cells)) {
        figure.SetState(saved);
        return false;
    }

    DrawFigure(false);
    for (const TPoint& old : saved.Cells())
        if (std::find(cells.begin(), cells.end(), old) == cells.end())
            DrawCell(old, true, false, 0, 0);
    UpdateShadow();
    return true;
}

std::array<TPoint, 4> TGlass::LandingCells() const
{
    assert(Figure);
    std::array<TPoint, 4> cells = Figure->Cells();
    for (;;) {
        std::array<TPoint, 4> lower = cells;
        for (TPoint& cell : lower)
            --cell.Y;
        if (!Fits(lower))
            return cells;
        cells = lower;
    }
}

void TGlass::SetShowShadow(bool show)
{
    FShowShadow = show;
    UpdateShadow();
}

void TGlass::UpdateShadow()
{
    // The shadow's cells that show: empty ones that the figure does not cover. A figure waiting outside the glass,
    // or one that could not enter (it stands on settled squares, undrawn), casts none. A cell that stops showing the
    // shadow goes back to empty unless a square or the figure now covers it, painted by the rules already.
    std::array<TPoint, 4> figureCells{};
    const bool figureShown = FigureInGlass(*this) && [&] {
        figureCells = Figure->Cells();
        return std::none_of(figureCells.begin(), figureCells.end(),
            [this](TPoint cell) { return InsideGlass(cell) && Grid(cell) == 1; });
    }();
    const auto covered = [&](TPoint cell) {
        return Grid(cell) == 1 ||
            (figureShown && std::find(figureCells.begin(), figureCells.end(), cell) != figureCells.end());
    };
    std::vector<TPoint> shadow;
    if (FShowShadow && figureShown)
        for (const TPoint& cell : LandingCells())
            if (InsideGlass(cell) && !covered(cell))
                shadow.push_back(cell);
    for (const TPoint& cell : FShadowShown)
        if (std::find(shadow.begin(), shadow.end(), cell) == shadow.end() && !covered(cell))
            DrawCell(cell, true, false, 0, 0);
    for (const TPoint& cell : shadow)
        if (std::find(FShadowShown.begin(), FShadowShown.end(), cell) == FShadowShown.end())
            DrawShadowCell(cell);
    FShadowShown = std::move(shadow);
}

} // namespace brusvel
