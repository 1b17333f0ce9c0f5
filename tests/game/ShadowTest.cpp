// The landing shadow: where Space would put the falling figure, painted with the figure in a look of its own, never
// part of the grid.

#include "game/GameEvents.h"
#include "game/TestGlass.h"
#include "history/record/Replayer.h"
#include "platform/Random.h"
#include "support/AimingPlayer.h"
#include "support/PlayedGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

using namespace brusvel;
using namespace brusvel::test;

namespace {

// Where the figure would land, found here apart from the glass's own answer: its cells stepped down a row at a time
// while all of them stay inside the glass on empty cells.
std::array<TPoint, 4> Landing(const TGlass& glass)
{
    std::array<TPoint, 4> cells = glass.Figure->Cells();
    for (;;) {
        std::array<TPoint, 4> lower = cells;
        for (TPoint& cell : lower)
            --cell.Y;
        if (!std::all_of(
                lower.begin(), lower.end(), [&](TPoint cell) { return InsideGlass(cell) && !glass.Grid(cell); }))
            return cells;
        cells = lower;
    }
}

// The shadow's cells that must show: the landing's empty cells that the figure, drawn, does not cover.
std::vector<TPoint> ShadowShown(const TGlass& glass)
{
    std::vector<TPoint> shown;
    if (!glass.ShowsShadow() || !FigureInGlass(glass))
        return shown;
    const auto figure = glass.Figure->Cells();
    for (const TPoint& cell : Landing(glass))
        if (InsideGlass(cell) && !glass.Grid(cell) && std::find(figure.begin(), figure.end(), cell) == figure.end())
            shown.push_back(cell);
    return shown;
}

// A shadow cell is the empty cell's silver in a one-pixel black frame, the white lines between cells untouched.
TEST(ShadowTest, ACellOfTheShadowIsASquaresOutlineOnSilver)
{
    TTestGlass t;
    t.PaintGrid();
    t.Place(CreateFigure(A), 5, 20);
    t.Glass.SetShowShadow(true);
    const std::int32_t size = t.Glass.SquareSize;
    for (std::int32_t column = 1; column <= GlassColumns; ++column) {
        const bool shadow = column >= 4 && column <= 7;
        EXPECT_EQ(t.Look(column, 1), shadow ? 'o' : '.') << column;
        const std::int32_t left = (column - 1) * size;
        const std::int32_t top = t.ImageGlass.Height() - size;
        for (std::int32_t y = top; y < top + size; ++y)
            for (std::int32_t x = left; x < left + size; ++x) {
                const bool line = x == left + size - 1 || y == top + size - 1;
                const bool edge = x == left || x == left + size - 2 || y == top || y == top + size - 2;
                const TColor expected = line ? clWhite : shadow && edge ? clBlack : clSilver;
                ASSERT_EQ(t.ImageGlass.Pixel(x, y), expected) << "column " << column << " at " << x << ',' << y;
            }
    }
    t.Glass.SetShowShadow(false);
    EXPECT_TRUE(t.PictureFollowsModel(true));
}

// The shadow at places where a figure's landing is easy to get wrong; where the figure covers its own shadow, the
// figure shows.
TEST(ShadowTest, TheShadowLiesWhereTheFigureWouldComeToRest)
{
    struct TCase {
        const char* Name;
        TKind Kind;
        int Turns;
        TPoint At;
        std::vector<std::string_view> Rows;
        std::vector<TPoint> Shadow;
    };
    const TCase cases[] = {
        {"on the floor", A, 0, {5, 20}, {}, {{4, 1}, {5, 1}, {6, 1}, {7, 1}}},
        {"against the left wall", A, 1, {1, 15}, {}, {{1, 1}, {1, 2}, {1, 3}, {1, 4}}},
        {"against the right wall", A, 1, {10, 15}, {}, {{10, 1}, {10, 2}, {10, 3}, {10, 4}}},
        {"on a ledge over empty cells", A, 0, {5, 20}, {"......#...", "..........", ".........."},
            {{4, 4}, {5, 4}, {6, 4}, {7, 4}}},
        {"on the highest of uneven stacks", A, 0, {5, 20}, {"...#......", "...#...#..", "...#...#.."},
            {{4, 4}, {5, 4}, {6, 4}, {7, 4}}},
        {"on its own cells: the figure shows", A, 0, {5, 1}, {}, {}},
        {"partly under the figure", A, 1, {5, 5}, {}, {{5, 1}, {5, 2}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTestGlass t;
        t.SetRows(c.Rows);
        t.PaintGrid();
        t.Place(CreateFigure(c.Kind), c.At.X, c.At.Y, c.Turns);
        t.Form.Timer1.SetEnabled(true);
        t.Glass.SetShowShadow(true);
        std::vector<TPoint> shown = ShadowShown(t.Glass);
        std::vector<TPoint> expected = c.Shadow;
        const auto byPlace = [](TPoint a, TPoint b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; };
        std::sort(shown.begin(), shown.end(), byPlace);
        std::sort(expected.begin(), expected.end(), byPlace);
        EXPECT_EQ(shown, expected);
        EXPECT_TRUE(t.PictureFollowsModel(true, shown));
        for (const TPoint& cell : c.Shadow)
            EXPECT_EQ(t.Look(cell.X, cell.Y), 'o');
    }
}

// A tick that brings the figure a row lower leaves its shadow's cells as they are; a shift repaints only those that
// change. Each unchanged shadow cell carries a mark that a repaint would wipe.
TEST(ShadowTest, AMoveRepaintsOnlyTheShadowCellsThatChange)
{
    TTestGlass t;
    t.PaintGrid();
    t.Place(CreateFigure(G), 5, 15);
    t.Form.Timer1.SetEnabled(true);
    t.Glass.SetShowShadow(true);
    const auto mark = [&](TPoint cell) {
        const TRect rect = t.Glass.CellRect(cell);
        t.ImageGlass.BrushColor = clWhite;
        t.ImageGlass.FillRect({rect.Left + 5, rect.Top + 5, rect.Left + 6, rect.Top + 6});
    };
    const auto marked = [&](TPoint cell) {
        const TRect rect = t.Glass.CellRect(cell);
        return t.ImageGlass.Pixel(rect.Left + 5, rect.Top + 5) == clWhite;
    };
    const std::vector<TPoint> before = ShadowShown(t.Glass);
    ASSERT_FALSE(before.empty());
    for (const TPoint& cell : before)
        mark(cell);
    GameStep(t.Glass);
    for (const TPoint& cell : before)
        EXPECT_TRUE(marked(cell)) << "a cell of an unchanged shadow was painted again";

    ASSERT_TRUE(t.Glass.MoveFigure(1, 0));
    const std::vector<TPoint> after = ShadowShown(t.Glass);
    for (const TPoint& cell : after) {
        const bool kept = std::find(before.begin(), before.end(), cell) != before.end();
        EXPECT_EQ(marked(cell), kept) << cell.X << ',' << cell.Y;
    }
    // The marks are all that tell the picture from the model.
    for (const TPoint& cell : after)
        if (marked(cell))
            t.Glass.DrawShadowCell(cell);
    EXPECT_TRUE(t.PictureFollowsModel(true, after));
}

// Games of the aiming player with random keys and drops, the shadow turned on and off now and then: after every
// key and tick the picture is exactly the grid, the figure and the shadow where the figure would land, and every
// drop puts the figure on the cells that its shadow showed.
TEST(ShadowTest, EveryDropPutsTheFigureWhereItsShadowWas)
{
    TTestGlass t(4);
    std::mt19937 choices(2026);
    const auto random = [&](std::int32_t bound) {
        return std::uniform_int_distribution<std::int32_t>(0, bound - 1)(choices);
    };
    RandSeed(35);
    int drops = 0;
    for (int game = 0; game < 3; ++game) {
        NewGame(t.Glass);
        t.Glass.SetShowShadow(true);
        TAimingPlayer player(t.Glass, random);
        player.NewFigure();
        for (int tick = 0; t.Form.Timer1.Enabled() && tick < 3000; ++tick) {
            const auto check = [&](const char* what) {
                SCOPED_TRACE(testing::Message() << what << " in game " << game << " at tick " << tick);
                ASSERT_TRUE(t.PictureFollowsModel(FigureInGlass(t.Glass), ShadowShown(t.Glass)));
            };
            for (int key = random(4); key > 0 && FigureInGlass(t.Glass); --key) {
                player.Press([&](TMove move) {
                    if (move == TMove::Down && random(3) == 0) {
                        const std::array<TPoint, 4> landing = Landing(t.Glass);
                        const bool moved = MakeMove(t.Glass, TMove::Drop);
                        EXPECT_EQ(t.Glass.Figure->Cells(), landing);
                        ++drops;
                        return moved;
                    }
                    return MakeMove(t.Glass, move);
                });
                check("key");
                if (random(40) == 0) {
                    t.Glass.SetShowShadow(!t.Glass.ShowsShadow());
                    check("shadow turned on or off");
                }
            }
            GameStep(t.Glass);
            if (t.Glass.Figure && !FigureInGlass(t.Glass))
                player.NewFigure();
            if (t.Form.Timer1.Enabled())
                check("tick");
            if (HasFatalFailure())
                return;
        }
    }
    EXPECT_GT(drops, 100);
}

// A replay shows the shadow as the game does: the replayer drives the same glass, and the shadow follows every event.
TEST(ShadowTest, AReplayShowsTheShadowAsTheGameDid)
{
    const TGameRecord record = PlayAndRecord(36, 400).Record;
    TTestGlass t(4);
    t.Glass.SetShowShadow(true);
    TReplayer replayer(t.Glass, *record.Replay, record.Seed);
    int shown = 0;
    while (!replayer.AtEnd()) {
        ASSERT_TRUE(replayer.Step());
        const std::vector<TPoint> shadow = ShadowShown(t.Glass);
        shown += !shadow.empty();
        ASSERT_TRUE(t.PictureFollowsModel(FigureInGlass(t.Glass) && t.Form.Timer1.Enabled(), shadow))
            << "after event " << replayer.Played();
    }
    EXPECT_GT(shown, 100);
}

} // namespace
