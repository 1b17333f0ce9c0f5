/*
 * Checks the figures of the game against a table of expected shapes, held as cell offsets from a
 * pivot. The table is indexed by the number given to CreateFigure, so its order is part of the
 * check. Fresh figures are compared with it directly, and turned ones after four turns, while the
 * middle turns of two kinds have their own expected values. Random figures are matched back to a
 * table row by their squares, to count how often each kind comes up.
 */
#include "game/Figure.h"
#include "game/TestGlass.h"
#include "platform/Random.h"

#include <array>
#include <gtest/gtest.h>

using namespace brusvel;
using brusvel::test::PrintTo;

namespace {

using TSquares = std::array<TPoint, 3>;
using TTurnCells = std::array<TPoint, 4>;
using TBounds = std::array<std::int32_t, 4>;

// The pivot, at {0, 0}, is the fourth cell of a figure and is not listed in Squares. Arrays are
// compared slot by slot, so the order of the offsets matters too.
struct TKindCase {
    const char* Name;
    TSquares Squares;
    // Slots that a kind does not need hold {0, 0}, the pivot's own offset.
    TTurnCells TurnCells;
    // Least x, greatest x, least y, greatest y, with the pivot counted in: B has squares at {-1,
    // 0}, {0, 1} and {1, 0}, which gives -1, 1, 0, 1.
    TBounds Bounds;
};

// Kinds in the order of CreateFigure's numbers.
const TKindCase Kinds[] = {
    {"A", {{{-1, 0}, {1, 0}, {2, 0}}}, {{{-1, 1}, {0, 1}, {1, -1}, {2, -1}}}, {-1, 2, 0, 0}},
    {"B", {{{-1, 0}, {0, 1}, {1, 0}}}, {{{-1, 1}, {1, 1}, {1, -1}, {0, 0}}}, {-1, 1, 0, 1}},
    {"C", {{{-1, 0}, {1, 0}, {1, -1}}}, {{{0, -1}, {-1, 1}, {0, 0}, {0, 0}}}, {-1, 1, -1, 0}},
    {"D", {{{-1, 0}, {-1, -1}, {1, 0}}}, {{{0, -1}, {0, 1}, {0, 0}, {0, 0}}}, {-1, 1, -1, 0}},
    {"E", {{{-1, 0}, {-1, 1}, {0, 1}}}, {{{1, 1}, {1, 0}, {0, 0}, {0, 0}}}, {-1, 0, 0, 1}},
    {"F", {{{-1, 1}, {0, 1}, {1, 0}}}, {{{1, -1}, {0, 1}, {1, 0}, {0, 0}}}, {-1, 1, 0, 1}},
    {"G", {{{-1, 0}, {0, 1}, {1, 1}}}, {{{1, 0}, {-1, 1}, {0, 0}, {0, 0}}}, {-1, 1, 0, 1}},
};

TBounds Bounds(const TFigure& figure)
{
    TBounds b{};
    figure.GetBounds(b[0], b[1], b[2], b[3]);
    return b;
}

TEST(FigureTest, EveryKindStartsUnplacedWithItsTableShape)
{
    for (std::int32_t kind = 0; kind < 7; ++kind) {
        SCOPED_TRACE(Kinds[kind].Name);
        const auto figure = CreateFigure(kind);
        EXPECT_EQ(figure->X, 0);
        EXPECT_EQ(figure->Y, 0);
        EXPECT_EQ(figure->Squares, Kinds[kind].Squares);
        EXPECT_EQ(figure->TurnCells, Kinds[kind].TurnCells);
        EXPECT_EQ(Bounds(*figure), Kinds[kind].Bounds);
        EXPECT_EQ(IsFigureE(*figure), kind == 4);
    }
}

// Every turn keeps the pivot, keeps empty turn-cell slots empty and the bounds around the pivot; four turns
// restore everything, also for a figure that stands somewhere in the glass.
TEST(FigureTest, FourTurnsRestoreAndEmptySlotsStayEmpty)
{
    for (std::int32_t kind = 0; kind < 7; ++kind) {
        SCOPED_TRACE(Kinds[kind].Name);
        // The second position shows that offsets turn about the pivot and not about the glass's
        // origin.
        for (const TPoint position : {TPoint{0, 0}, TPoint{4, 17}}) {
            auto figure = CreateFigure(kind);
            figure->X = position.X;
            figure->Y = position.Y;
            for (int turn = 1; turn <= 4; ++turn) {
                figure->Rotate();
                EXPECT_EQ(figure->X, position.X);
                EXPECT_EQ(figure->Y, position.Y);
                // A turn takes {x, y} to {y, -x}, so {0, 0} stays as it is and no other offset can
                // become {0, 0}.
                for (std::size_t slot = 0; slot < 4; ++slot)
                    EXPECT_EQ(figure->TurnCells[slot] == TPoint{}, Kinds[kind].TurnCells[slot] == TPoint{});
                const TBounds b = Bounds(*figure);
                // The pivot is a cell of the figure, so zero lies within both ranges whatever the
                // turn.
                EXPECT_TRUE(b[0] <= 0 && b[1] >= 0 && b[2] <= 0 && b[3] >= 0);
            }
            // Four turns take {x, y} through {y, -x}, {-x, -y} and {-y, x} back to itself, each in
            // its own slot.
            EXPECT_EQ(figure->Squares, Kinds[kind].Squares);
            EXPECT_EQ(figure->TurnCells, Kinds[kind].TurnCells);
        }
    }
}

// The four-in-a-row goes through four placements, and the 2 x 2 square swings round its pivot cell.
TEST(FigureTest, TurnsOfTheRowAndTheSquare)
{
    struct TCase {
        std::int32_t Kind;
        int Turns;
        TSquares Squares;
        TTurnCells TurnCells;
        TBounds Bounds;
    };
    // For kind 0, one turn takes {2, 0} to {0, -2}, so the bounds go from -1, 2, 0, 0 to 0, 0, -2,
    // 1.
    const TCase cases[] = {
        {0, 1, {{{0, 1}, {0, -1}, {0, -2}}}, {{{1, 1}, {1, 0}, {-1, -1}, {-1, -2}}}, {0, 0, -2, 1}},
        {0, 2, {{{1, 0}, {-1, 0}, {-2, 0}}}, {{{1, -1}, {0, -1}, {-1, 1}, {-2, 1}}}, {-2, 1, 0, 0}},
        {0, 3, {{{0, -1}, {0, 1}, {0, 2}}}, {{{-1, -1}, {-1, 0}, {1, 1}, {1, 2}}}, {0, 0, -1, 2}},
        {4, 1, {{{0, 1}, {1, 1}, {1, 0}}}, {{{1, -1}, {0, -1}, {0, 0}, {0, 0}}}, {0, 1, 0, 1}},
        {4, 2, {{{1, 0}, {1, -1}, {0, -1}}}, {{{-1, -1}, {-1, 0}, {0, 0}, {0, 0}}}, {0, 1, -1, 0}},
        {4, 3, {{{0, -1}, {-1, -1}, {-1, 0}}}, {{{-1, 1}, {0, 1}, {0, 0}, {0, 0}}}, {-1, 0, -1, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << Kinds[c.Kind].Name << " after " << c.Turns << " turns");
        // Made anew for each case, since Turns counts from the table's orientation.
        auto figure = CreateFigure(c.Kind);
        for (int turn = 0; turn < c.Turns; ++turn)
            figure->Rotate();
        EXPECT_EQ(figure->Squares, c.Squares);
        EXPECT_EQ(figure->TurnCells, c.TurnCells);
        EXPECT_EQ(Bounds(*figure), c.Bounds);
    }
}

TEST(FigureTest, RandomFiguresAreUnplacedIndependentDrawsOfAllSevenKinds)
{
    RandSeed(12345);
    std::array<int, 7> counts{};
    int repeats = 0;
    // Matches no kind, so the first draw cannot count as a repeat.
    std::int32_t previous = -1;
    constexpr int draws = 7000;
    for (int draw = 0; draw < draws; ++draw) {
        const auto figure = CreateRandomFigure();
        ASSERT_EQ(figure->X, 0);
        ASSERT_EQ(figure->Y, 0);
        std::int32_t kind = 0;
        while (kind < 7 && figure->Squares != Kinds[kind].Squares)
            ++kind;
        // The search stops at 7 when nothing matches; this must end the test before 7 is used as
        // an index below.
        ASSERT_LT(kind, 7) << "a figure that is not in its table orientation";
        ASSERT_EQ(figure->TurnCells, Kinds[kind].TurnCells);
        ++counts[std::size_t(kind)];
        repeats += kind == previous;
        previous = kind;
    }
    // A thousand expected per kind; five standard deviations either way.
    for (int count : counts)
        EXPECT_NEAR(count, draws / 7, 150);
    EXPECT_NEAR(repeats, draws / 7, 150) << "no guard against repeats, and no bag either";
}

} // namespace
