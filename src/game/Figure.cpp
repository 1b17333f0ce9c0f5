/*
 * Holds a figure's shape as offsets from its own origin, which is itself a fourth square that
 * Squares does not list. Turning rewrites the offsets in place and leaves X and Y alone, so a
 * figure's state is its position together with both offset tables. The seven kinds differ only in
 * the tables their constructors pass, and CreateFigure maps the numbers 0 to 6 to them.
 */
#include "game/Figure.h"

#include "platform/Random.h"

#include <algorithm>
#include <cassert>

namespace brusvel {

TFigure::TFigure(std::array<TPoint, 3> squares, std::array<TPoint, 4> turnCells)
    : Squares(squares)
    , TurnCells(turnCells)
{
}

void TFigure::Rotate()
{
    // Rows count upwards, so (dx, dy) -> (dy, -dx) turns clockwise as the player sees it; (0, 0) stays put,
    // which keeps unused turn-cell slots unused.
    const auto turn = [](TPoint& p) { p = {p.Y, -p.X}; };
    std::for_each(Squares.begin(), Squares.end(), turn);
    std::for_each(TurnCells.begin(), TurnCells.end(), turn);
}

void TFigure::GetBounds(std::int32_t& minX, std::int32_t& maxX, std::int32_t& minY, std::int32_t& maxY) const
{
    // Starting from 0 counts the origin's square in. TFigureA as built gives columns -1 to 2 and
    // row 0 alone; after one Rotate it gives column 0 and rows -2 to 1.
    minX = maxX = minY = maxY = 0;
    for (const TPoint& s : Squares) {
        minX = std::min(minX, s.X);
        maxX = std::max(maxX, s.X);
        minY = std::min(minY, s.Y);
        maxY = std::max(maxY, s.Y);
    }
}

// Squares and TurnCells are turned together, so they must also be put back together.
void TFigure::SetState(const TState& state)
{
    X = state.X;
    Y = state.Y;
    Squares = state.Squares;
    TurnCells = state.TurnCells;
}

// A table of the seven kinds reads best one kind a line.
// clang-format off
TFigureA::TFigureA() : TFigure({{{-1, 0}, {1, 0}, {2, 0}}}, {{{-1, 1}, {0, 1}, {1, -1}, {2, -1}}}) {}
TFigureB::TFigureB() : TFigure({{{-1, 0}, {0, 1}, {1, 0}}}, {{{-1, 1}, {1, 1}, {1, -1}, {0, 0}}}) {}
TFigureC::TFigureC() : TFigure({{{-1, 0}, {1, 0}, {1, -1}}}, {{{0, -1}, {-1, 1}, {0, 0}, {0, 0}}}) {}
TFigureD::TFigureD() : TFigure({{{-1, 0}, {-1, -1}, {1, 0}}}, {{{0, -1}, {0, 1}, {0, 0}, {0, 0}}}) {}
TFigureE::TFigureE() : TFigure({{{-1, 0}, {-1, 1}, {0, 1}}}, {{{1, 1}, {1, 0}, {0, 0}, {0, 0}}}) {}
TFigureF::TFigureF() : TFigure({{{-1, 1}, {0, 1}, {1, 0}}}, {{{1, -1}, {0, 1}, {1, 0}, {0, 0}}}) {}
TFigureG::TFigureG() : TFigure({{{-1, 0}, {0, 1}, {1, 1}}}, {{{1, 0}, {-1, 1}, {0, 0}, {0, 0}}}) {}
// clang-format on

bool IsFigureE(const TFigure& figure)
{
    return dynamic_cast<const TFigureE*>(&figure) != nullptr;
}

std::unique_ptr<TFigure> CreateFigure(std::int32_t kind)
{
    switch (kind) {
    case 0: return std::make_unique<TFigureA>();
    case 1: return std::make_unique<TFigureB>();
    case 2: return std::make_unique<TFigureC>();
    case 3: return std::make_unique<TFigureD>();
    case 4: return std::make_unique<TFigureE>();
    case 5: return std::make_unique<TFigureF>();
    case 6: return std::make_unique<TFigureG>();
    }
    // With assertions compiled out, a number outside 0 to 6 yields null, which CreateRandomFigure
    // does not test for; its argument to Random must match the number of cases.
    assert(false && "there are seven kinds");
    return nullptr;
}

std::unique_ptr<TFigure> CreateRandomFigure()
{
    auto figure = CreateFigure(Random(7));
    figure->X = 0;
    figure->Y = 0;
    return figure;
}

} // namespace brusvel
