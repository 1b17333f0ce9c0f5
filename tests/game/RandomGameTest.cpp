/*
 * Plays eight games with random key presses on one glass and checks the whole state after each
 * press and tick. The player picks the keys and hands them to the move lambda, which checks the
 * single step; the check lambda then compares grid, picture, timer and captions. The glass and the
 * random sequence are shared, so each NewGame starts on the leftovers of the game before.
 */
#include "game/Scoring.h"
#include "game/TestGlass.h"
#include "platform/Random.h"
#include "support/AimingPlayer.h"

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

// Games of a few key presses between ticks, checked after every call: the grid holds only 0 and 1, a moved
// figure lies inside on free cells, a refused move changes and paints nothing, the counters, captions and speed
// agree, and the glass picture is exactly what the grid and the figure say. Small cells keep it quick.
TEST(RandomGameTest, ManyRandomGamesKeepEveryRule)
{
    TTestGlass t(4);
    // The fixed seed makes the games repeatable. A change in how often Random is called gives
    // other games, and the totals tested at the end change with them.
    RandSeed(20240611);
    int games = 0;
    int ticks = 0;
    std::int32_t rowsRemoved = 0;
    int endsOnLanding = 0;
    std::int32_t fastest = 0;
    // A failed ASSERT leaves only this lambda, not the test.
    const auto check = [&](const char* what) {
        SCOPED_TRACE(testing::Message() << what << " in game " << games << " at tick " << ticks);
        ASSERT_TRUE(GridHoldsOnlyZeroAndOne(t.Glass));
        const bool running = t.Form.Timer1.Enabled();
        // Once the timer is off, Figure may be null or stand unpainted on its taken entry cells,
        // so it isn't expected in the picture.
        const bool figureShown = running && FigureInGlass(t.Glass);
        ASSERT_TRUE(t.PictureFollowsModel(figureShown));
        ASSERT_EQ(t.Form.Timer1.Interval(), IntervalForCountRow(t.Glass.CountRow));
        ASSERT_EQ(t.Glass.SpeedFactor, 800.0 / t.Form.Timer1.Interval());
        ASSERT_EQ(t.Form.LabelCountRow.Caption(), std::to_string(t.Glass.CountRow));
        ASSERT_EQ(t.Form.LabelBalls.Caption(), std::to_string(t.Glass.Balls));
        ASSERT_NE(t.Glass.NextFigure, nullptr);
        std::int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
        t.Glass.NextFigure->GetBounds(minX, maxX, minY, maxY);
        // The leftmost square belongs in preview column 1: with minX = -1, X is 2.
        ASSERT_EQ(t.Glass.NextFigure->X, 1 - minX);
        ASSERT_EQ(t.Glass.NextFigure->Y, 1 - minY);
    };
    // It returns a bool, and ASSERT needs a void function, hence EXPECT.
    const auto move = [&](TMove step) {
        TFigure& figure = *t.Glass.Figure;
        const TFigure::TState before = figure.State();
        t.ImageGlass.TakeDirty();
        const bool moved = MakeMove(t.Glass, step);
        if (moved) {
            for (const TPoint& cell : figure.Cells()) {
                EXPECT_TRUE(InsideGlass(cell));
                EXPECT_EQ(t.Glass.Grid(cell), 0);
            }
        } else {
            EXPECT_TRUE(figure.X == before.X && figure.Y == before.Y && figure.Squares == before.Squares &&
                figure.TurnCells == before.TurnCells);
            EXPECT_TRUE(t.ImageGlass.Dirty().IsEmpty());
        }
        return moved;
    };

    TAimingPlayer player(t.Glass);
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
            // CountRow restarts at 0 in each game, so the total is summed tick by tick.
            rowsRemoved += t.Glass.CountRow - countRow;
            // After a landing the next figure is current but still outside at (0, 0), so the
            // player must aim anew.
            if (t.Glass.Figure && !FigureInGlass(t.Glass))
                player.NewFigure();
            check("tick");
            ASSERT_EQ(t.GameOvers - overs, t.Form.Timer1.Enabled() ? 0 : 1);
        }
        ASSERT_FALSE(t.Form.Timer1.Enabled()) << "every game ends";
        // A game lost on landing leaves no current figure; one lost at the entry keeps it.
        endsOnLanding += t.Glass.Figure == nullptr;
        fastest = std::max(fastest, t.Glass.CountRow);
    }
    // The games must have reached the interesting paths, or the checks above prove little.
    EXPECT_GT(rowsRemoved, 200);
    // This is a row count: from 81 rows on the interval is 80 ms, the shortest.
    EXPECT_GT(fastest, 80) << "no game reached the fastest speed";
    EXPECT_GT(endsOnLanding, 0);
    EXPECT_LT(endsOnLanding, 8) << "no game ended at the entry";
    EXPECT_GT(ticks, 5000);
}

} // namespace
