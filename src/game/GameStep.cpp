/*
 * Advances a game one timer tick at a time. A figure at (0, 0) enters at the top row, a placed one
 * falls a row, and one that cannot fall is written into the grid before full rows go and the next
 * figure is taken. PlayGameStep compares the figure's placement before and after a step to tell a
 * landing from an entry.
 */
#include "game/GameStep.h"

#include "game/Scoring.h"

#include <cassert>

namespace brusvel {

namespace {

// The squares above the top row are not tested: a figure may enter with one square still outside.
bool EntryIsFree(const TGlass& glass, const TFigure& figure)
{
    for (const TPoint& cell : figure.Cells())
        if (cell.Y <= GlassRows && glass.Grid(cell) == 1)
            return false;
    return true;
}

void EndGame(TGlass& glass)
{
    glass.Form.Timer1.SetEnabled(false);
    if (glass.Form.GameOver)
        glass.Form.GameOver();
}

} // namespace

void GameStep(TGlass& glass)
{
    assert(glass.Figure);
    TFigure& figure = *glass.Figure;

    if (figure.X == 0 && figure.Y == 0) {
        figure.X = IsFigureE(figure) ? 6 : 5;
        figure.Y = GlassRows;
        if (EntryIsFree(glass, figure)) {
            glass.DrawFigure(false);
            glass.UpdateShadow();
        } else
            EndGame(glass);
        return;
    }

    if (glass.MoveFigure(0, -1))
        return;

    // Landing paints nothing: the squares are on screen already.
    bool inside = true;
    for (const TPoint& cell : figure.Cells()) {
        if (cell.Y <= GlassRows)
            glass.Grid(cell) = 1;
        else
            inside = false;
    }
    // Scored before RemoveFullRows, which may raise SpeedFactor: the landing is worth the speed it
    // happened at.
    if (inside)
        glass.SetBalls(SaturatingAdd(glass.Balls, LandingPoints(glass.SpeedFactor)));
    glass.RemoveFullRows();
    // TakeNextFigure asserts that Figure is empty, so the landed one goes first.
    glass.Figure.reset();
    if (inside)
        glass.TakeNextFigure();
    else
        EndGame(glass);
}

bool FigureInGlass(const TGlass& glass)
{
    return glass.Figure && !(glass.Figure->X == 0 && glass.Figure->Y == 0);
}

TStepOutcome PlayGameStep(TGlass& glass)
{
    const bool wasInGlass = FigureInGlass(glass);
    GameStep(glass);
    const bool inGlass = FigureInGlass(glass);
    return {wasInGlass && !inGlass, !wasInGlass && inGlass};
}

void NewGame(TGlass& glass)
{
    glass.Form.Timer1.SetEnabled(false);
    // With NextFigure emptied too, TakeNextFigure draws both figures afresh instead of promoting
    // the old preview.
    glass.Figure.reset();
    glass.NextFigure.reset();
    glass.TakeNextFigure();
    glass.ClearGlass();
    glass.SetCountRow(0);
    glass.SetBalls(0);
    glass.Form.Timer1.SetEnabled(true);
}

} // namespace brusvel
