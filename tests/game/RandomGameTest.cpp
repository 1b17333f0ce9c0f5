#include "game/Scoring.h"
#include "game/TestGlass.h"
#include "platform/Random.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <limits>

using namespace brusvel;
using namespace brusvel::test;

namespace {

bool GridHoldsOnlyZeroAndOne(const TGlass& glass)
{
    for (std::int32_t column = 1; column <= GlassColumns; ++column)
        for (std::int32_t row = 1; row <= GlassRows; ++row)
            if (glass.Grid(column, row) > 1)
                return false;
    return true;
}

// A player that mostly aims: for each new figure it picks the turn and column where the figure would come to
// rest lowest with the fewest holes under it, then turns, shifts and drops towards it; now and then it presses a
// random key.
// Aiming fills rows, so the games remove rows and speed up, and are long enough to reach the top in the end.
class TPlayer {
public:
    explicit TPlayer(TTestGlass& t) : FGlass(t.Glass) {}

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
        switch (Random(24)) {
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
            while (move(0, -1)) {
            }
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
                std::int32_t score = Random(8);
                for (const TPoint& cell : cells) {
                    const TPoint below{cell.X, cell.Y - 1};
                    const bool hole = InsideGlass(below) && FGlass.Grid(below) == 0
                        && std::find(cells.begin(), cells.end(), below) == cells.end();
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
    bool FPlanned = false;
    std::array<TPoint, 3> FSquares{};
    std::int32_t FColumn = 5;
};

// Games of a few key presses between ticks, checked after every call: the grid holds only 0 and 1, a moved
// figure lies inside on free cells, a refused move changes and paints nothing, the counters, captions and speed
// agree, and the glass picture is exactly what the grid and the figure say. Small cells keep it quick.
TEST(RandomGameTest, ManyRandomGamesKeepEveryRule)
{
    TTestGlass t(4);
    RandSeed(20240611);
    int games = 0;
    int ticks = 0;
    std::int32_t rowsRemoved = 0;
    int endsOnLanding = 0;
    std::int32_t fastest = 0;
    const auto check = [&](const char* what) {
        SCOPED_TRACE(testing::Message() << what << " in game " << games << " at tick " << ticks);
        ASSERT_TRUE(GridHoldsOnlyZeroAndOne(t.Glass));
        const bool running = t.Form.Timer1.Enabled();
        const bool figureShown = running && t.Glass.Figure && !(t.Glass.Figure->X == 0 && t.Glass.Figure->Y == 0);
        ASSERT_TRUE(t.PictureFollowsModel(figureShown));
        ASSERT_EQ(t.Form.Timer1.Interval(), IntervalForCountRow(t.Glass.CountRow));
        ASSERT_EQ(t.Glass.SpeedFactor, 800.0 / t.Form.Timer1.Interval());
        ASSERT_EQ(t.Form.LabelCountRow.Caption(), std::to_string(t.Glass.CountRow));
        ASSERT_EQ(t.Form.LabelBalls.Caption(), std::to_string(t.Glass.Balls));
        ASSERT_NE(t.Glass.NextFigure, nullptr);
        std::int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
        t.Glass.NextFigure->GetBounds(minX, maxX, minY, maxY);
        ASSERT_EQ(t.Glass.NextFigure->X, 1 - minX);
        ASSERT_EQ(t.Glass.NextFigure->Y, 1 - minY);
    };
    const auto move = [&](std::int32_t dx, std::int32_t dy) {
        TFigure& figure = *t.Glass.Figure;
        const TFigure::TState before = figure.State();
        t.ImageGlass.TakeDirty();
        const bool moved = t.Glass.MoveFigure(dx, dy);
        if (moved) {
            for (const TPoint& cell : figure.Cells()) {
                EXPECT_TRUE(InsideGlass(cell));
                EXPECT_EQ(t.Glass.Grid(cell), 0);
            }
        } else {
            EXPECT_TRUE(figure.X == before.X && figure.Y == before.Y && figure.Squares == before.Squares
                && figure.TurnCells == before.TurnCells);
            EXPECT_TRUE(t.ImageGlass.Dirty().IsEmpty());
        }
        return moved;
    };

    TPlayer player(t);
    for (games = 1; games <= 8; ++games) {
        NewGame(t.Glass);
        player.NewFigure();
        const int overs = t.GameOvers;
        check("new game");
        for (int tick = 0; t.Form.Timer1.Enabled() && tick < 4000; ++tick, ++ticks) {
            for (int key = Random(4); key > 0; --key) {
                player.Press(move);
                check("key");
            }
            const std::int32_t countRow = t.Glass.CountRow;
            GameStep(t.Glass);
            rowsRemoved += t.Glass.CountRow - countRow;
            if (t.Glass.Figure && t.Glass.Figure->X == 0 && t.Glass.Figure->Y == 0)
                player.NewFigure();
            check("tick");
            ASSERT_EQ(t.GameOvers - overs, t.Form.Timer1.Enabled() ? 0 : 1);
        }
        ASSERT_FALSE(t.Form.Timer1.Enabled()) << "every game ends";
        endsOnLanding += t.Glass.Figure == nullptr;
        fastest = std::max(fastest, t.Glass.CountRow);
    }
    // The games must have reached the interesting paths, or the checks above prove little.
    EXPECT_GT(rowsRemoved, 200);
    EXPECT_GT(fastest, 80) << "no game reached the fastest speed";
    EXPECT_GT(endsOnLanding, 0);
    EXPECT_LT(endsOnLanding, 8) << "no game ended at the entry";
    EXPECT_GT(ticks, 5000);
}

} // namespace
