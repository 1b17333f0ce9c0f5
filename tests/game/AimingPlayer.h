#pragma once

#include "game/TestGlass.h"
#include "platform/Random.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

namespace brusvel::test {

// A player that mostly aims: for each new figure it picks the turn and column where the figure would come to
// rest lowest with the fewest holes under it, then turns, shifts and drops towards it; now and then it presses a
// random key.
// Aiming fills rows, so the games remove rows and speed up, and are long enough to reach the top in the end.
class TAimingPlayer {
public:
    // random draws its decisions: the game's own source unless a test keeps the game's figures apart from them.
    explicit TAimingPlayer(TGlass& glass, std::function<std::int32_t(std::int32_t)> random = Random)
        : FGlass(glass)
        , FRandom(std::move(random))
    {
    }

    // The figure that the next key moves is a new one.
    void NewFigure() { FPlanned = false; }

    // One key; `move` presses it and says whether the glass carried it out.
    template <typename TMove>
    void Press(TMove&& move)
    {
        const TFigure& figure = *FGlass.Figure;
        if (!FPlanned) {
            Plan(figure);
            FPlanned = true;
        }
        switch (FRandom(24)) {
        case 0: move(-1, 0); return;
        case 1: move(1, 0); return;
        case 2: move(0, 0); return;
        case 3: move(0, -1); return;
        default: break;
        }
        if (figure.Squares != FSquares) {
            move(0, 0);
        } else if (figure.X != FColumn) {
            move(figure.X < FColumn ? 1 : -1, 0);
        } else {
            while (move(0, -1)) {}
        }
    }

private:
    void Plan(const TFigure& figure)
    {
        std::int32_t best = std::numeric_limits<std::int32_t>::max();
        std::array<TPoint, 3> squares = figure.Squares;
        for (int turn = 0; turn < 4; ++turn) {
            for (std::int32_t column = 1; column <= GlassColumns; ++column) {
                std::int32_t y = GlassRows;
                if (!Fits(column, y, squares))
                    continue;
                while (Fits(column, y - 1, squares))
                    --y;
                // Low is good, and a free cell left under a square is bad.
                const auto cells = TFigure::CellsAt(column, y, squares);
                std::int32_t score = FRandom(8);
                for (const TPoint& cell : cells) {
                    const TPoint below{cell.X, cell.Y - 1};
                    const bool hole = InsideGlass(below) && FGlass.Grid(below) == 0 &&
                        std::find(cells.begin(), cells.end(), below) == cells.end();
                    score += cell.Y * 8 + (hole ? 24 : 0);
                }
                if (score < best) {
                    best = score;
                    FSquares = squares;
                    FColumn = column;
                }
            }
            for (TPoint& square : squares)
                square = {square.Y, -square.X};
        }
    }

    bool Fits(std::int32_t x, std::int32_t y, const std::array<TPoint, 3>& squares) const
    {
        for (const TPoint& cell : TFigure::CellsAt(x, y, squares))
            if (cell.X < 1 || cell.X > GlassColumns || cell.Y < 1 || (cell.Y <= GlassRows && FGlass.Grid(cell)))
                return false;
        return true;
    }

    TGlass& FGlass;
    std::function<std::int32_t(std::int32_t)> FRandom;
    bool FPlanned = false;
    std::array<TPoint, 3> FSquares{};
    std::int32_t FColumn = 5;
};

} // namespace brusvel::test
