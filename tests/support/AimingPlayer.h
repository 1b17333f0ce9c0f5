#pragma once

#include "game/Glass.h"
#include "game/Move.h"
#include "platform/Random.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

namespace brusvel::test {

// The tests' player. For each new figure it picks the turn and column where the figure would come to rest lowest
// with the fewest holes under it, then turns, shifts and pushes it down there; with whims, now and then it presses
// a random key instead.
// Aiming fills rows, so the games remove rows and speed up; the whims make them long enough to reach the top in
// the end.
class TAimingPlayer {
public:
    // random draws its decisions: the game's own source unless a test keeps the game's figures apart from them.
    explicit TAimingPlayer(TGlass& glass, std::function<std::int32_t(std::int32_t)> random = Random, bool whims = true)
        : FGlass(glass)
        , FRandom(std::move(random))
        , FWhims(whims)
    {
    }

    // The figure that the next key moves is a new one.
    void NewFigure() { FPlanned = false; }

    // One key, or the step down held until the figure rests; `move` presses it and says whether the glass carried
    // it out.
    template <typename TPress>
    void Press(TPress&& move)
    {
        const TFigure& figure = *FGlass.Figure;
        if (!FPlanned) {
            Plan(figure);
            FPlanned = true;
        }
        if (FWhims) {
            const std::int32_t whim = FRandom(24);
            if (whim < 4) {
                move(TMove(whim));
                return;
            }
        }
        if (figure.Squares != FSquares) {
            move(TMove::Turn);
        } else if (figure.X != FColumn) {
            move(figure.X < FColumn ? TMove::Right : TMove::Left);
        } else {
            while (move(TMove::Down)) {}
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
    bool FWhims;
    bool FPlanned = false;
    std::array<TPoint, 3> FSquares{};
    std::int32_t FColumn = 5;
};

} // namespace brusvel::test
