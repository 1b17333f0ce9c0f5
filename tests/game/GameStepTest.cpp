#include "game/TestGlass.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

using namespace brusvel;
using namespace brusvel::test;

namespace {

// The cells of `kind` right after it entered the glass.
std::array<TPoint, 4> EntryCells(std::int32_t kind)
{
    auto figure = CreateFigure(kind);
    figure->X = kind == E ? 6 : 5;
    figure->Y = GlassRows;
    return figure->Cells();
}

// A game that runs, with `kind` waiting to enter.
TFigure& Waiting(TTestGlass& t, std::int32_t kind)
{
    t.Form.Timer1.SetEnabled(true);
    t.Glass.NextFigure = CreateFigure(A);
    return t.Place(CreateFigure(kind), 0, 0, 0, false);
}

// Entry: pivot in column 5 (6 for the 2 x 2 square) and row 25; squares in row 26 are neither tested nor painted.
TEST(GameStepTest, FiguresEnterAtTheTopAndPaintOnlyTheirCellsInside)
{
    const std::vector<TPaint> expected[] = {
        {Square(5, 25), Square(4, 25), Square(6, 25), Square(7, 25)},
        {Square(5, 25), Square(4, 25), Square(6, 25)},
        {Square(5, 25), Square(4, 25), Square(6, 25), Square(6, 24)},
        {Square(5, 25), Square(4, 25), Square(4, 24), Square(6, 25)},
        {Square(6, 25), Square(5, 25)},
        {Square(5, 25), Square(6, 25)},
        {Square(5, 25), Square(4, 25)},
    };
    for (std::int32_t kind = A; kind <= G; ++kind) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        TTestGlass t;
        // Everything around the entry cells is taken, so only those cells are looked at.
        TFigure& figure = Waiting(t, kind);
        for (std::int32_t column = 1; column <= GlassColumns; ++column)
            for (std::int32_t row = 20; row <= GlassRows; ++row)
                t.Glass.Grid(column, row) = 1;
        for (const TPaint& paint : expected[kind])
            t.Glass.Grid(paint.Cell) = 0;
        t.PaintGrid();
        t.RecordPaints();
        GameStep(t.Glass);
        EXPECT_EQ(figure.X, kind == E ? 6 : 5);
        EXPECT_EQ(figure.Y, 25);
        EXPECT_EQ(t.Paints, expected[kind]);
        EXPECT_TRUE(t.Form.Timer1.Enabled());
        EXPECT_EQ(t.GameOvers, 0);
        EXPECT_EQ(t.Glass.Figure.get(), &figure);
    }
}

// Any entry cell inside the glass that is taken ends the game: timer off, then the hook once; the figure stays
// current at its entry position, unpainted.
TEST(GameStepTest, ATakenEntryCellEndsTheGame)
{
    for (std::int32_t kind = A; kind <= G; ++kind) {
        for (std::size_t taken = 0; taken < 4; ++taken) {
            TTestGlass t;
            TFigure& figure = Waiting(t, kind);
            const TPoint cell = EntryCells(kind)[taken];
            if (cell.Y > GlassRows)
                continue;
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", square " << taken << " taken");
            t.Glass.Grid(cell) = 1;
            t.PaintGrid();
            bool timerOffInHook = false;
            t.Form.GameOver = [&] {
                ++t.GameOvers;
                timerOffInHook = !t.Form.Timer1.Enabled();
            };
            GameStep(t.Glass);
            EXPECT_EQ(t.GameOvers, 1);
            EXPECT_TRUE(timerOffInHook);
            EXPECT_FALSE(t.Form.Timer1.Enabled());
            EXPECT_TRUE(t.ImageGlass.Dirty().IsEmpty());
            ASSERT_EQ(t.Glass.Figure.get(), &figure);
            EXPECT_EQ(figure.Cells(), EntryCells(kind));
            EXPECT_NE(t.Glass.NextFigure, nullptr);
        }
    }
}

// A figure that cannot fall lands on the next tick: its squares go into the grid, nothing is painted, landing
// points, and the next figure waits unplaced while the preview shows a new one.
TEST(GameStepTest, AFigureThatCannotFallLandsOnTheNextTick)
{
    TTestGlass t;
    Waiting(t, C);
    TFigure* next = t.Glass.NextFigure.get();
    GameStep(t.Glass);
    int ticks = 1;
    while (t.Glass.Figure.get() != next) {
        GameStep(t.Glass);
        ASSERT_LT(++ticks, 30);
    }
    EXPECT_EQ(ticks, 1 + 23 + 1) << "enter, fall from row 25 to row 2, land";
    EXPECT_EQ(t.Rows(2), (std::vector<std::string>{"...###....", ".....#...."}));
    EXPECT_EQ(t.Glass.Balls, 4);
    EXPECT_EQ(t.BallsShown.back(), 4);
    EXPECT_EQ(t.Form.LabelBalls.Caption(), "4");
    EXPECT_EQ(next->X, 0);
    EXPECT_EQ(next->Y, 0);
    EXPECT_NE(t.Glass.NextFigure, nullptr);
    EXPECT_TRUE(t.PictureFollowsModel(false));
    EXPECT_TRUE(t.Form.Timer1.Enabled());
    EXPECT_EQ(t.GameOvers, 0);
}

// A figure blocked at its entry: kinds without a square in row 26 rest there with landing points and the game
// goes on; the others lose that square, earn nothing for landing, still have their full rows removed and
// scored, and end the game.
TEST(GameStepTest, AFigureBlockedAtEntryLandsThereOrEndsTheGame)
{
    for (std::int32_t kind = A; kind <= G; ++kind) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        TTestGlass t;
        TFigure& figure = Waiting(t, kind);
        // Row 25 becomes full when the figure lands; row 24 has a gap in column 10.
        for (std::int32_t column = 1; column <= GlassColumns; ++column) {
            t.Glass.Grid(column, 25) = 1;
            t.Glass.Grid(column, 24) = column < GlassColumns;
        }
        for (const TPoint& cell : EntryCells(kind))
            if (cell.Y <= GlassRows)
                t.Glass.Grid(cell) = 0;
        t.PaintGrid();
        GameStep(t.Glass);
        ASSERT_EQ(figure.Cells(), EntryCells(kind));
        const bool partlyAbove = kind == B || kind == E || kind == F || kind == G;
        std::int32_t countRowInHook = -1;
        t.Form.GameOver = [&] {
            ++t.GameOvers;
            countRowInHook = t.Glass.CountRow;
        };

        GameStep(t.Glass);

        EXPECT_EQ(t.Glass.CountRow, 1);
        EXPECT_EQ(t.Rows(25).front(), "..........");
        EXPECT_EQ(t.Rows(24).front(), "#########.");
        EXPECT_EQ(t.Glass.Balls, partlyAbove ? 10 : 14);
        EXPECT_EQ(t.GameOvers, partlyAbove ? 1 : 0);
        EXPECT_EQ(t.Form.Timer1.Enabled(), !partlyAbove);
        EXPECT_NE(t.Glass.NextFigure, nullptr);
        if (partlyAbove) {
            EXPECT_EQ(t.Glass.Figure, nullptr);
            EXPECT_EQ(countRowInHook, 1) << "rows are removed and scored before the hook runs";
        } else {
            ASSERT_NE(t.Glass.Figure, nullptr);
            EXPECT_EQ(t.Glass.Figure->X, 0);
        }
        EXPECT_TRUE(t.PictureFollowsModel(false));
    }
}

// NewGame discards the running game without the hook and starts anew, whatever state it finds.
TEST(GameStepTest, NewGameStartsAFreshGame)
{
    TTestGlass t;
    RandSeed(7);
    NewGame(t.Glass);
    for (int tick = 0; tick < 40; ++tick)
        GameStep(t.Glass);
    t.SetRows({"####.#####", "###..##.##"});
    t.PaintGrid();
    t.Glass.SetCountRow(85);
    t.Glass.SetBalls(1234);
    const int restarts = t.Form.Timer1.Restarts();

    NewGame(t.Glass);

    EXPECT_EQ(t.GameOvers, 0);
    EXPECT_TRUE(t.Form.Timer1.Enabled());
    EXPECT_EQ(t.Form.Timer1.Interval(), 800);
    EXPECT_GT(t.Form.Timer1.Restarts(), restarts);
    EXPECT_EQ(t.Glass.SpeedFactor, 1.0);
    EXPECT_EQ(t.Glass.CountRow, 0);
    EXPECT_EQ(t.Glass.Balls, 0);
    EXPECT_EQ(t.Form.LabelCountRow.Caption(), "0");
    EXPECT_EQ(t.Form.LabelBalls.Caption(), "0");
    EXPECT_EQ(t.Rows(GlassRows), std::vector<std::string>(GlassRows, ".........."));
    EXPECT_TRUE(t.PictureFollowsModel(false));
    ASSERT_NE(t.Glass.Figure, nullptr);
    ASSERT_NE(t.Glass.NextFigure, nullptr);
    EXPECT_EQ(t.Glass.Figure->X, 0);
    EXPECT_EQ(t.Glass.Figure->Y, 0);
    std::int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    t.Glass.NextFigure->GetBounds(minX, maxX, minY, maxY);
    EXPECT_EQ(t.Glass.NextFigure->X, 1 - minX) << "the preview has shown the next figure";
    EXPECT_EQ(t.Glass.NextFigure->Y, 1 - minY);
}

} // namespace
