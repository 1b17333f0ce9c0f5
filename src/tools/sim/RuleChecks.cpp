/*
 * Holds a running game to its rules by comparing the glass before and after each step. Before
 * copies the grid, the figure, the counters and the speed; AfterMove and AfterTick judge the glass
 * against that copy, so a missing Before would make the comparison span several steps. After a
 * tick the points are worked out anew from the landing and the removed rows and must equal those
 * of the glass. The checks only read the glass, and their findings meet in Require.
 */
#include "tools/sim/RuleChecks.h"

#include "game/Scoring.h"
#include "tools/ToolLanguage.h"

#include <algorithm>
#include <string>

namespace brusvel::sim {

namespace {

// A pivot at (0, 0) marks a figure that has not entered the glass yet.
bool IsPlaced(const TFigure::TState& figure)
{
    return !(figure.X == 0 && figure.Y == 0);
}

bool SameState(const TFigure::TState& a, const TFigure::TState& b)
{
    return a.X == b.X && a.Y == b.Y && a.Squares == b.Squares && a.TurnCells == b.TurnCells;
}

bool SameGrid(const TGrid& a, const TGrid& b)
{
    for (std::int32_t column = 1; column <= GlassColumns; ++column)
        for (std::int32_t row = 1; row <= GlassRows; ++row)
            if (a(column, row) != b(column, row))
                return false;
    return true;
}

// What a single MoveFigure call may make of a figure: a shift left or right, a step down, or a quarter turn.
bool IsOneMove(const TFigure::TState& before, const TFigure::TState& after)
{
    // The squares are relative to the pivot, so a shift or a step changes X or Y and nothing else.
    for (const TPoint shift : {TPoint{-1, 0}, TPoint{1, 0}, TPoint{0, -1}}) {
        TFigure::TState moved = before;
        moved.X += shift.X;
        moved.Y += shift.Y;
        if (SameState(moved, after))
            return true;
    }
    TFigure::TState turned = before;
    // A turn goes one way only and leaves the pivot in place: a square at (1, 0) goes to (0, -1),
    // and one at (0, 1) to (1, 0). The turn cells must follow in the same way.
    const auto turn = [](TPoint& p) { p = {p.Y, -p.X}; };
    std::for_each(turned.Squares.begin(), turned.Squares.end(), turn);
    std::for_each(turned.TurnCells.begin(), turned.TurnCells.end(), turn);
    return SameState(turned, after);
}

} // namespace

void TRuleChecks::Require(bool holds, TPhraseSource rule)
{
    // The text is made only for the first failure, so checks that hold cost no wording.
    if (!holds && FBroken.empty())
        FBroken = Say(rule);
}

void TRuleChecks::GameStarted(const TGlass& glass)
{
    Before(glass);
    Require(glass.CountRow == 0 && glass.Balls == 0, BRUSVEL_PHRASE("RuleChecks", "новая игра начинается не с нулей"));
    CheckCounters(glass);
}

void TRuleChecks::Before(const TGlass& glass)
{
    FGrid = glass.Grid;
    FHasFigure = glass.Figure != nullptr;
    // Without a figure FFigure keeps its old value, so it may be read only together with
    // FHasFigure.
    if (FHasFigure)
        FFigure = glass.Figure->State();
    FCountRow = glass.CountRow;
    FBalls = glass.Balls;
    FSpeedFactor = glass.SpeedFactor;
}

void TRuleChecks::AfterMove(const TGlass& glass)
{
    Require(SameGrid(FGrid, glass.Grid), BRUSVEL_PHRASE("RuleChecks", "ход изменил стакан"));
    Require(glass.CountRow == FCountRow && glass.Balls == FBalls, BRUSVEL_PHRASE("RuleChecks", "ход изменил счётчики"));
    Require(FHasFigure && glass.Figure, BRUSVEL_PHRASE("RuleChecks", "ход без падающей фигуры"));
    // Require only records a failure and does not stop the method, so this return keeps a null
    // figure from being read below.
    if (!FHasFigure || !glass.Figure)
        return;
    const TFigure::TState after = glass.Figure->State();
    // A refused move leaves the figure as it was, which the rules allow.
    if (SameState(FFigure, after))
        return;
    Require(IsOneMove(FFigure, after), BRUSVEL_PHRASE("RuleChecks", "ход сделал не сдвиг, не поворот и не шаг вниз"));
    const auto cells = after.Cells();
    // InsideGlass is asked first, so that the grid is not read outside its range.
    const auto free = [&](TPoint cell) { return InsideGlass(cell) && !glass.Grid(cell); };
    Require(std::all_of(cells.begin(), cells.end(), free),
        BRUSVEL_PHRASE("RuleChecks", "сдвинутая фигура вне стакана или на занятой клетке"));
}

void TRuleChecks::AfterTick(const TGlass& glass, int gameOvers)
{
    bool cellsAreBits = true;
    bool fullRowLeft = false;
    for (std::int32_t row = 1; row <= GlassRows; ++row) {
        fullRowLeft = fullRowLeft || glass.IsRowFull(row);
        for (std::int32_t column = 1; column <= GlassColumns; ++column)
            cellsAreBits = cellsAreBits && glass.Grid(column, row) <= 1;
    }
    Require(cellsAreBits, BRUSVEL_PHRASE("RuleChecks", "клетка стакана не 0 и не 1"));
    Require(!fullRowLeft, BRUSVEL_PHRASE("RuleChecks", "в стакане остался полный ряд"));

    // A stopped timer stands for the end of the game: gameOvers must then be 1, and 0 while the
    // timer runs.
    const bool running = glass.Form.Timer1.Enabled();
    Require(gameOvers == (running ? 0 : 1),
        BRUSVEL_PHRASE("RuleChecks", "GameOver вызван не ровно один раз за конец игры"));
    Require(glass.CountRow >= FCountRow && glass.Balls >= FBalls, BRUSVEL_PHRASE("RuleChecks", "счётчик уменьшился"));
    // If the count fell, removed is negative; that rule has already been recorded as broken, and
    // the loop below does not run.
    const std::int32_t removed = glass.CountRow - FCountRow;
    Require(removed <= 4, BRUSVEL_PHRASE("RuleChecks", "за один такт убрано больше четырёх рядов"));

    // The points a tick must add: the landing at the speed before it, then each removed row, counted first, at
    // the speed that its own count gives.
    const bool wasPlaced = FHasFigure && IsPlaced(FFigure);
    // A landing counts only when the game goes on: the old figure was in the glass, and the
    // current one still waits at (0, 0).
    const bool landedInside = wasPlaced && running && glass.Figure && !IsPlaced(glass.Figure->State());
    std::int32_t points = FBalls;
    if (landedInside)
        points = SaturatingAdd(points, LandingPoints(FSpeedFactor));
    std::int32_t count = FCountRow;
    // Each row is priced separately, because the speed can change between them. Example: when the
    // count goes from 5 to 7, the first row uses the interval for 6 with k = 1, and the second the
    // interval for 7 with k = 2.
    for (std::int32_t k = 1; k <= removed; ++k) {
        count = SaturatingAdd(count, 1);
        points = SaturatingAdd(points, RowPoints(800.0 / IntervalForCountRow(count), k));
    }
    Require(glass.Balls == points,
        BRUSVEL_PHRASE("RuleChecks", "баллы не сходятся с посадкой, рядами и таблицей скоростей"));
    Require(removed == 0 || wasPlaced, BRUSVEL_PHRASE("RuleChecks", "ряды убраны без посадки фигуры"));

    CheckCounters(glass);
    // Once the game has ended, missing figures are no error.
    if (running) {
        Require(glass.Figure && glass.NextFigure,
            BRUSVEL_PHRASE("RuleChecks", "в идущей игре нет падающей или следующей фигуры"));
        CheckFallingFigure(glass);
    }
}

void TRuleChecks::CheckCounters(const TGlass& glass)
{
    const std::int32_t interval = glass.Form.Timer1.Interval();
    Require(interval == IntervalForCountRow(glass.CountRow),
        BRUSVEL_PHRASE("RuleChecks", "интервал таймера не по таблице скоростей"));
    // The comparison is exact, with no tolerance: an interval of 400 needs a factor of 2.
    Require(glass.SpeedFactor == 800.0 / interval, BRUSVEL_PHRASE("RuleChecks", "множитель скорости не по интервалу"));
    Require(glass.Form.LabelCountRow.Caption() == std::to_string(glass.CountRow)
            && glass.Form.LabelBalls.Caption() == std::to_string(glass.Balls),
        BRUSVEL_PHRASE("RuleChecks", "подпись счётчика не совпадает с ним"));
}

// A figure that has entered may still have squares above the top row; every square inside lies on a free cell.
void TRuleChecks::CheckFallingFigure(const TGlass& glass)
{
    if (!glass.Figure || !IsPlaced(glass.Figure->State()))
        return;
    for (const TPoint& cell : glass.Figure->Cells()) {
        const bool inColumns = cell.X >= 1 && cell.X <= GlassColumns && cell.Y >= 1;
        // A cell above the top row is accepted before the grid is read, since the grid has no such
        // row.
        Require(inColumns && (cell.Y > GlassRows || !glass.Grid(cell)),
            BRUSVEL_PHRASE("RuleChecks", "падающая фигура вне стакана или на занятой клетке"));
        if (!inColumns)
            return;
    }
}

} // namespace brusvel::sim
