#include "tools/sim/Player.h"
#include "SimTestGlass.h"
#include "game/GameStep.h"
#include "tools/sim/GlassScore.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

using namespace brusvel;
using namespace brusvel::sim;

namespace {

// Four rows full but for one column, and a four-in-a-row entering where the game puts it: the player turns it,
// takes it to the well and drops it in, and the landing removes the four rows.
TEST(PlayerTest, PutsTheFourInARowIntoTheWell)
{
    for (const std::int32_t well : {1, 4, 7, 10}) {
        SCOPED_TRACE("well in column " + std::to_string(well));
        test::TBareGlass t;
        std::string row(GlassColumns, '#');
        row[std::size_t(well - 1)] = '.';
        t.SetRows({"....##....", row, row, row, row});
        t.Glass.Figure = CreateFigure(0);
        t.Glass.Figure->X = 5;
        t.Glass.Figure->Y = GlassRows;

        TPlayer player;
        player.NewFigure(t.Glass);
        int calls = 0;
        while (player.Move(t.Glass))
            ASSERT_LT(++calls, 100);
        for (const TPoint& cell : t.Glass.Figure->Cells()) {
            EXPECT_EQ(cell.X, well);
            EXPECT_LE(cell.Y, 4);
        }
        GameStep(t.Glass);
        EXPECT_EQ(t.Glass.CountRow, 4);
        EXPECT_EQ(test::TBareGlass::Row(t.Glass, 1), "....##....") << "the row above fell to row 1";
    }
}

// A figure that enters with a square above the top row can neither turn nor shift there: the player steps it
// down first and still reaches the place it chose.
TEST(PlayerTest, ReachesItsPlaceFromAnEntryAboveTheTop)
{
    test::TBareGlass t;
    t.SetRows({"###.######"});
    t.Glass.Figure = CreateFigure(1); // squares left, right and above the pivot
    t.Glass.Figure->X = 5;
    t.Glass.Figure->Y = GlassRows;
    TPlayer player;
    player.NewFigure(t.Glass);
    while (player.Move(t.Glass)) {}
    // Upside down with its nose in the gap, which fills row 1.
    auto cells = t.Glass.Figure->Cells();
    std::sort(cells.begin(), cells.end(), [](TPoint a, TPoint b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
    EXPECT_EQ(cells, (std::array<TPoint, 4>{{{4, 1}, {3, 2}, {4, 2}, {5, 2}}}));
}

TEST(GlassScoreTest, MeasuresTheGlassAfterTheFullRowsHaveGone)
{
    test::TBareGlass t;
    t.SetRows({
        ".#........",
        "#.#.......",
        "###.######",
    });
    // A standing four-in-a-row in column 4 fills row 1. What stays:
    //   row 3  ...#......
    //   row 2  .#.#......
    //   row 1  #.##......
    const TGlassFeatures f = MeasureGlass(ColumnsOf(t.Glass.Grid), {{{4, 1}, {4, 2}, {4, 3}, {4, 4}}});
    EXPECT_FALSE(f.Lost);
    EXPECT_EQ(f.LandingHeight2, 1 + 4);
    EXPECT_EQ(f.RowsRemoved, 1);
    EXPECT_EQ(f.RowTransitions, 4 + 6 + 4 + 2 * 22);
    EXPECT_EQ(f.ColumnTransitions, 1 + 3 + 1 + 1 + 6);
    EXPECT_EQ(f.Holes, 1);
    EXPECT_EQ(f.Wells, 3) << "(2,1), (1,2) against the wall, (3,2)";

    const TGlassFeatures lost = MeasureGlass(ColumnsOf(t.Glass.Grid), {{{5, 24}, {5, 25}, {5, 26}, {6, 25}}});
    EXPECT_TRUE(lost.Lost);
    EXPECT_LT(ScorePlace(lost), ScorePlace(f));
}

TEST(GlassScoreTest, DeepWellsCountOneTwoThree)
{
    test::TBareGlass t;
    t.SetRows({"#.########", "#.########", "#.########", "##########"});
    const TGlassFeatures f = MeasureGlass(ColumnsOf(t.Glass.Grid), {{{10, 5}, {10, 6}, {10, 7}, {10, 8}}});
    EXPECT_EQ(f.RowsRemoved, 1);
    EXPECT_EQ(f.Wells, 1 + 2 + 3);
}

} // namespace
