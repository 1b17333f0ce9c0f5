#include "support/RuleChecks.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace brusvel::sim {

namespace {

// The speed levels and the points earned at each, written out as the rules give them instead of computed, so that
// a fault in the game's own speed table or products cannot hide behind the same fault here.
struct TSpeedLevel {
    std::int32_t LastCountRow;
    std::int32_t Interval;
    std::int32_t Landing;
    // The k-th row removed by one landing earns Rows[k - 1].
    std::array<std::int32_t, 4> Rows;
};

constexpr TSpeedLevel SpeedLevels[] = {
    {10, 800, 4, {10, 20, 30, 40}},
    {20, 700, 4, {11, 22, 34, 45}},
    {30, 600, 5, {13, 26, 39, 53}},
    {40, 500, 6, {16, 32, 48, 64}},
    {50, 400, 8, {20, 40, 60, 80}},
    {60, 300, 10, {26, 53, 79, 106}},
    {70, 200, 16, {40, 80, 120, 160}},
    {80, 100, 32, {80, 160, 240, 320}},
    {std::numeric_limits<std::int32_t>::max(), 80, 40, {100, 200, 300, 400}},
};

const TSpeedLevel& LevelFor(std::int64_t countRow)
{
    for (const TSpeedLevel& level : SpeedLevels)
        if (countRow <= level.LastCountRow)
            return level;
    return SpeedLevels[std::size(SpeedLevels) - 1];
}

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
    for (const TPoint shift : {TPoint{-1, 0}, TPoint{1, 0}, TPoint{0, -1}}) {
        TFigure::TState moved = before;
        moved.X += shift.X;
        moved.Y += shift.Y;
        if (SameState(moved, after))
            return true;
    }
    TFigure::TState turned = before;
    const auto turn = [](TPoint& p) { p = {p.Y, -p.X}; };
    std::for_each(turned.Squares.begin(), turned.Squares.end(), turn);
    std::for_each(turned.TurnCells.begin(), turned.TurnCells.end(), turn);
    return SameState(turned, after);
}

} // namespace

void TRuleChecks::Require(bool holds, const char* rule)
{
    if (!holds && FBroken.empty())
        FBroken = rule;
}

void TRuleChecks::GameStarted(const TGlass& glass)
{
    Before(glass);
    Require(glass.CountRow == 0 && glass.Balls == 0, "новая игра начинается не с нулей");
    CheckCounters(glass);
}

void TRuleChecks::Before(const TGlass& glass)
{
    FGrid = glass.Grid;
    FHasFigure = glass.Figure != nullptr;
    if (FHasFigure)
        FFigure = glass.Figure->State();
    FCountRow = glass.CountRow;
    FBalls = glass.Balls;
}

void TRuleChecks::AfterMove(const TGlass& glass)
{
    Require(SameGrid(FGrid, glass.Grid), "ход изменил стакан");
    Require(glass.CountRow == FCountRow && glass.Balls == FBalls, "ход изменил счётчики");
    Require(FHasFigure && glass.Figure, "ход без падающей фигуры");
    if (!FHasFigure || !glass.Figure)
        return;
    const TFigure::TState after = glass.Figure->State();
    if (SameState(FFigure, after))
        return;
    Require(IsOneMove(FFigure, after), "ход сделал не сдвиг, не поворот и не шаг вниз");
    const auto cells = after.Cells();
    const auto free = [&](TPoint cell) { return InsideGlass(cell) && !glass.Grid(cell); };
    Require(std::all_of(cells.begin(), cells.end(), free), "сдвинутая фигура вне стакана или на занятой клетке");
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
    Require(cellsAreBits, "клетка стакана не 0 и не 1");
    Require(!fullRowLeft, "в стакане остался полный ряд");

    const bool running = glass.Form.Timer1.Enabled();
    Require(gameOvers == (running ? 0 : 1), "GameOver вызван не ровно один раз за конец игры");
    Require(glass.CountRow >= FCountRow && glass.Balls >= FBalls, "счётчик уменьшился");
    const std::int32_t removed = glass.CountRow - FCountRow;
    Require(removed <= 4, "за один такт убрано больше четырёх рядов");

    // The points a tick must add: the landing at the speed before it, then each removed row, counted first, at
    // the speed that its own count gives. Counters stop at the largest 32-bit value.
    const bool wasPlaced = FHasFigure && IsPlaced(FFigure);
    const bool landedInside = wasPlaced && running && glass.Figure && !IsPlaced(glass.Figure->State());
    std::int64_t points = FBalls;
    if (landedInside)
        points += LevelFor(FCountRow).Landing;
    for (std::int32_t k = 1; k <= std::min(removed, 4); ++k)
        points += LevelFor(std::int64_t(FCountRow) + k).Rows[std::size_t(k - 1)];
    points = std::min<std::int64_t>(points, std::numeric_limits<std::int32_t>::max());
    Require(glass.Balls == points, "баллы не сходятся с посадкой, рядами и таблицей скоростей");
    Require(removed == 0 || wasPlaced, "ряды убраны без посадки фигуры");

    CheckCounters(glass);
    if (running) {
        Require(glass.Figure && glass.NextFigure, "в идущей игре нет падающей или следующей фигуры");
        CheckFallingFigure(glass);
    }
}

void TRuleChecks::CheckCounters(const TGlass& glass)
{
    const std::int32_t interval = glass.Form.Timer1.Interval();
    Require(interval == LevelFor(glass.CountRow).Interval, "интервал таймера не по таблице скоростей");
    Require(glass.SpeedFactor == 800.0 / interval, "множитель скорости не по интервалу");
    Require(glass.Form.LabelCountRow.Caption() == std::to_string(glass.CountRow) &&
            glass.Form.LabelBalls.Caption() == std::to_string(glass.Balls),
        "подпись счётчика не совпадает с ним");
}

// A figure that has entered may still have squares above the top row; every square inside lies on a free cell.
void TRuleChecks::CheckFallingFigure(const TGlass& glass)
{
    if (!glass.Figure || !IsPlaced(glass.Figure->State()))
        return;
    for (const TPoint& cell : glass.Figure->Cells()) {
        const bool inColumns = cell.X >= 1 && cell.X <= GlassColumns && cell.Y >= 1;
        Require(inColumns && (cell.Y > GlassRows || !glass.Grid(cell)),
            "падающая фигура вне стакана или на занятой клетке");
        if (!inColumns)
            return;
    }
}

} // namespace brusvel::sim
