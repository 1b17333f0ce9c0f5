/*
 * Puts a figure on a glass, asks MoveFigure for one step or for repeated steps down, and compares
 * the figure, the grid and the picture with what the step should leave. Table cases go through
 * Arrange, which settles and paints the squares before the figure is placed. Refused steps are
 * compared with a state copied beforehand, carried-out ones with an expected list of painted
 * cells. The last test does the same for ClearGlass. Each case makes its own TTestGlass, so no
 * state passes between cases.
 */
#include "game/TestGlass.h"

#include <gtest/gtest.h>

using namespace brusvel;
using namespace brusvel::test;

namespace {

// MoveFigure takes a zero step as a request to turn, so there is no step that means "stay".
constexpr TPoint Turn{0, 0};
constexpr TPoint Left{-1, 0};
constexpr TPoint Right{1, 0};
// Row numbers grow upwards from row 1 at the floor, so falling lowers Y.
constexpr TPoint Down{0, -1};

// A figure of `Kind`, turned `Turns` times, at `At`, over a glass whose lowest rows are `Rows` (row 1 last) plus
// the settled squares `Settled`; then `Step`.
struct TMoveCase {
    const char* Name;
    TKind Kind;
    int Turns;
    TPoint At;
    TPoint Step;
    std::vector<TPoint> Settled = {};
    std::vector<std::string_view> Rows = {};
};

// The single squares are added after the rows and before PaintGrid, so the picture already shows
// both when the figure is placed.
TFigure& Arrange(TTestGlass& t, const TMoveCase& c)
{
    t.SetRows(c.Rows);
    for (const TPoint& cell : c.Settled)
        t.Glass.Grid(cell) = 1;
    t.PaintGrid();
    return t.Place(CreateFigure(c.Kind), c.At.X, c.At.Y, c.Turns);
}

// A refused step changes neither the figure (turn cells included) nor a single pixel, however often it is tried.
TEST(MoveFigureTest, RefusedStepsChangeNothingAndPaintNothing)
{
    // In the first case the flat row covers columns 4 to 7 of row 10 and would stand in column 5,
    // rows 8 to 11. The settled square at (4, 11) is in neither place, so only the turn cell can
    // refuse the turn. The row standing at column 2 would lie over columns 0 to 3. B just entered
    // has a square at (5, 26), and a shift or turn is refused as long as a square would end
    // outside the glass.
    const TMoveCase cases[] = {
        {"flat row, settled square on its turn cell 1", A, 0, {5, 10}, Turn, {{4, 11}}},
        {"standing row at column 2 would lie in column 0", A, 1, {2, 10}, Turn},
        {"standing row at column 9 would lie in column 11", A, 3, {9, 10}, Turn},
        {"turn cell below the glass", C, 0, {5, 1}, Turn},
        {"turn cell on a settled square", F, 0, {5, 5}, Turn, {{6, 4}}},
        {"square test after a passed turn test", D, 0, {5, 5}, Turn, {{4, 6}}},
        {"B just entered, square in row 26, left", B, 0, {5, 25}, Left},
        {"B just entered, square in row 26, right", B, 0, {5, 25}, Right},
        {"B just entered, square in row 26, turn", B, 0, {5, 25}, Turn},
        {"G just entered, square in row 26, left", G, 0, {5, 25}, Left},
        {"E just entered, squares in row 26, right", E, 0, {6, 25}, Right},
        {"shift into column 0", D, 0, {2, 5}, Left},
        {"shift into column 11", A, 0, {8, 5}, Right},
        {"step below row 1", C, 0, {5, 2}, Down},
        {"step onto a settled square", E, 0, {5, 3}, Down, {{5, 2}}},
        {"shift onto a settled square", B, 2, {5, 3}, Left, {{4, 2}}},
    };
    for (const TMoveCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTestGlass t;
        TFigure& figure = Arrange(t, c);
        const TFigure::TState before = figure.State();
        // The picture is 250 by 625 pixels: 10 columns and 25 rows of 25 pixels a cell.
        const std::vector<TColor> picture(t.ImageGlass.Bits(), t.ImageGlass.Bits() + 250 * 625);
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_FALSE(t.Glass.MoveFigure(c.Step.X, c.Step.Y));
            EXPECT_EQ(figure.X, before.X);
            EXPECT_EQ(figure.Y, before.Y);
            EXPECT_EQ(figure.Squares, before.Squares);
            EXPECT_EQ(figure.TurnCells, before.TurnCells);
            // This needs Arrange to return with an empty dirty area; otherwise its own painting
            // would be taken for the step's.
            EXPECT_TRUE(t.ImageGlass.Dirty().IsEmpty());
        }
        // Comparing the pixels also catches a change that was never marked dirty.
        EXPECT_TRUE(std::equal(picture.begin(), picture.end(), t.ImageGlass.Bits()));
    }
}

// At (0, 0) the pivot lies outside the glass, whose columns and rows start at 1. One step brings
// it to (-1, 0), (1, 0) or (0, -1), and a turn leaves it where it is, so it stays outside for
// every kind. Keys pressed before a figure enters therefore do nothing.
TEST(MoveFigureTest, AnUnplacedFigureCannotMoveAtAll)
{
    for (std::int32_t kind = A; kind <= G; ++kind) {
        TTestGlass t;
        TFigure& figure = t.Place(CreateFigure(kind), 0, 0, 0, false);
        const TFigure::TState before = figure.State();
        for (const TPoint step : {Left, Right, Down, Turn}) {
            EXPECT_FALSE(t.Glass.MoveFigure(step.X, step.Y)) << "kind " << kind;
            EXPECT_EQ(figure.Squares, before.Squares);
            EXPECT_EQ(figure.TurnCells, before.TurnCells);
            EXPECT_EQ(figure.X, 0);
            EXPECT_EQ(figure.Y, 0);
        }
        EXPECT_TRUE(t.ImageGlass.Dirty().IsEmpty());
    }
}

// What a carried-out step paints, in order: the new squares from pivot to square 3, then the old cells that the
// figure left, from old pivot to old square 3. Nothing else, and a covered old cell never.
TEST(MoveFigureTest, CarriedOutStepsPaintNewSquaresThenLeftCells)
{
    struct TCase {
        TMoveCase Move;
        std::vector<TPaint> Paints;
    };
    // In the first case the row leaves columns 4 to 7 for 5 to 8. Columns 5 to 7 are painted as
    // new squares, so only (4, 10) is blanked. The falling B leaves (5, 26) as well, but that cell
    // is outside the glass and gets no blank.
    const TCase cases[] = {
        {{"flat row shifted right", A, 0, {5, 10}, Right},
            {Square(6, 10), Square(5, 10), Square(7, 10), Square(8, 10), Blank(4, 10)}},
        {{"flat row shifted left", A, 0, {5, 10}, Left},
            {Square(4, 10), Square(3, 10), Square(5, 10), Square(6, 10), Blank(7, 10)}},
        {{"square turned about its pivot", E, 0, {5, 10}, Turn},
            {Square(5, 10), Square(5, 11), Square(6, 11), Square(6, 10), Blank(4, 10), Blank(4, 11)}},
        {{"flat row stood up", A, 0, {5, 10}, Turn},
            {Square(5, 10), Square(5, 11), Square(5, 9), Square(5, 8), Blank(4, 10), Blank(6, 10), Blank(7, 10)}},
        {{"B falls out of row 26: that cell paints nothing", B, 0, {5, 25}, Down},
            {Square(5, 24), Square(4, 24), Square(5, 25), Square(6, 24), Blank(4, 25), Blank(6, 25)}},
        {{"standing row falls", A, 1, {3, 10}, Down},
            {Square(3, 9), Square(3, 10), Square(3, 8), Square(3, 7), Blank(3, 11)}},
        {{"standing row at column 3 may lie down", A, 1, {3, 10}, Turn},
            {Square(3, 10), Square(4, 10), Square(2, 10), Square(1, 10), Blank(3, 11), Blank(3, 9), Blank(3, 8)}},
        {{"S falls into a notch", F, 0, {5, 3}, Down, {}, {"..........", "###...####", "####..####", "#########."}},
            {Square(5, 2), Square(4, 3), Square(5, 3), Square(6, 2), Blank(4, 4), Blank(5, 4), Blank(6, 3)}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Move.Name);
        TTestGlass t;
        TFigure& figure = Arrange(t, c.Move);
        TFigure::TState expected = figure.State();
        if (c.Move.Step == Turn) {
            auto turned = CreateFigure(c.Move.Kind);
            // The loop runs Turns + 1 times: the turns made by Arrange plus the one under test. A
            // fresh figure is used so that the expected cells don't come from the glass.
            for (int turn = 0; turn <= c.Move.Turns; ++turn)
                turned->Rotate();
            expected.Squares = turned->Squares;
            expected.TurnCells = turned->TurnCells;
        } else {
            expected.X += c.Move.Step.X;
            expected.Y += c.Move.Step.Y;
        }
        // Recording starts after Arrange, so the list holds the paints of the step alone.
        t.RecordPaints();
        ASSERT_TRUE(t.Glass.MoveFigure(c.Move.Step.X, c.Move.Step.Y));
        EXPECT_EQ(t.Paints, c.Paints);
        EXPECT_EQ(figure.X, expected.X);
        EXPECT_EQ(figure.Y, expected.Y);
        EXPECT_EQ(figure.Squares, expected.Squares);
        EXPECT_EQ(figure.TurnCells, expected.TurnCells);
        EXPECT_TRUE(t.PictureFollowsModel(true));
    }
}

// From column 2 the row would reach column 0, so both turns are refused. After the shift to column
// 3 it fits exactly, over columns 1 to 4, which shows that refused turns leave nothing behind that
// blocks a later one.
TEST(MoveFigureTest, TheStandingRowTurnsAgainOnceShiftedAwayFromTheWall)
{
    TTestGlass t;
    TFigure& figure = t.Place(CreateFigure(A), 2, 10, 1);
    EXPECT_FALSE(t.Glass.MoveFigure(0, 0));
    EXPECT_FALSE(t.Glass.MoveFigure(0, 0));
    EXPECT_TRUE(t.Glass.MoveFigure(1, 0));
    EXPECT_TRUE(t.Glass.MoveFigure(0, 0));
    EXPECT_EQ(figure.Cells(), (std::array<TPoint, 4>{{{3, 10}, {4, 10}, {2, 10}, {1, 10}}}));
    EXPECT_TRUE(t.PictureFollowsModel(true));
}

// The hard drop stops on the floor or on the settled squares below; its last, refused step changes nothing.
TEST(MoveFigureTest, HardDropStopsOnTheFloorOrOnSettledSquares)
{
    for (std::int32_t kind = A; kind <= G; ++kind) {
        for (const bool blocked : {false, true}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << (blocked ? " onto settled rows" : ""));
            TTestGlass t;
            if (blocked)
                t.SetRows({"##########", "##########", "##########"});
            t.PaintGrid();
            // Row 24 leaves room for the kinds with a square above the pivot, which then lies in
            // row 25, still inside.
            TFigure& figure = t.Place(CreateFigure(kind), kind == E ? 6 : 5, 24);
            int steps = 0;
            while (t.Glass.MoveFigure(0, -1))
                ++steps;
            std::int32_t lowest = GlassRows;
            for (const TPoint& cell : figure.Cells())
                lowest = std::min(lowest, cell.Y);
            // The flat row A falls from row 24 to row 1 in 23 steps, or to row 4 in 20 steps when
            // rows 1 to 3 are settled. Those rows are full but stay, because a move never removes
            // rows.
            EXPECT_EQ(lowest, blocked ? 4 : 1);
            EXPECT_GT(steps, 0);
            EXPECT_TRUE(t.PictureFollowsModel(true));

            const TFigure::TState rest = figure.State();
            // The drop has painted, so its dirty area is taken away first; what is found below can
            // only come from the refused step.
            t.ImageGlass.TakeDirty();
            EXPECT_FALSE(t.Glass.MoveFigure(0, -1));
            EXPECT_EQ(figure.X, rest.X);
            EXPECT_EQ(figure.Y, rest.Y);
            EXPECT_TRUE(t.ImageGlass.Dirty().IsEmpty());
        }
    }
}

// ClearGlass touches only the grid and its picture. Both figures, the counters and the speed
// survive it, so a caller that wants a fresh game must reset them separately.
TEST(MoveFigureTest, ClearGlassEmptiesAndPaintsEveryCellOnceColumnByColumn)
{
    TTestGlass t;
    for (std::int32_t column = 1; column <= GlassColumns; ++column)
        for (std::int32_t row = 1; row <= GlassRows; ++row)
            t.Glass.Grid(column, row) = 1;
    t.PaintGrid();
    t.Place(CreateFigure(B), 5, 12, 0, false);
    t.Glass.NextFigure = CreateFigure(C);
    // 33 rows give an interval of 500 ms and a speed factor of 1.6, so a reset to the starting 1.0
    // would be noticed.
    t.Glass.SetCountRow(33);
    t.Glass.SetBalls(777);
    const double speedFactor = t.Glass.SpeedFactor;

    t.RecordPaints();
    t.Glass.ClearGlass();

    // The order counts too: (1, 1), (1, 2) up to (1, 25), then (2, 1), 250 cells in all.
    std::vector<TPaint> expected;
    for (std::int32_t column = 1; column <= GlassColumns; ++column)
        for (std::int32_t row = 1; row <= GlassRows; ++row)
            expected.push_back(Blank(column, row));
    EXPECT_EQ(t.Paints, expected);
    EXPECT_EQ(t.Rows(GlassRows), std::vector<std::string>(GlassRows, ".........."));
    EXPECT_EQ(t.Glass.Figure->X, 5);
    EXPECT_NE(t.Glass.NextFigure, nullptr);
    EXPECT_EQ(t.Glass.CountRow, 33);
    EXPECT_EQ(t.Glass.Balls, 777);
    EXPECT_EQ(t.Glass.SpeedFactor, speedFactor);
}

} // namespace
